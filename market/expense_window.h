// The window of "pcx/expense.pcx" that the weekly bill and both rescue notices share: how it
// opens over the game screen and how it waits for O or its OK button.
#pragma once

// Saves the screen and draws the window; returns the saved screen's handle.
int openExpenseWindow();
// Until O or a click inside the OK button; then the game screen comes back.
void closeExpenseWindowOnOk(int handle);
