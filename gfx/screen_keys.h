// What a screen says of its own controls as it opens, for a player with a gamepad and neither
// keyboard nor mouse: the key that is its OK, and the two small buttons that step a figure
// while held. The pad's mapping (gfx/pad.cpp) reads them; a screen that says nothing has Enter
// for its OK and no such buttons.
#pragma once

#include <string>

// The key that accepts or closes the screen now open ("O" where its OK button is O), until
// acceptKeyDone puts Enter back: a gamepad's Start types it there.
void acceptKeyIs(const std::string& key);
void acceptKeyDone();

// The buttons that step a figure down and up for as long as one is held, each by a pixel
// inside it, until stepButtonsDone: a gamepad's L1 and R1 then hold them down.
void stepButtonsAt(int lessX, int lessY, int moreX, int moreY);
void stepButtonsDone();
