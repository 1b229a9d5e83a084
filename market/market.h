// The market: the day advance and what it opens (newspaper, dividends, weekly expenses, the
// rescue of an overdrawn player, ruin and the end of the game), and the opening prices.
#pragma once

void showNewspaper();
void showDividend();
void weeklyExpenses();
void rescueIfOverdrawn();
void forcedLoanNotice();
void forcedSaleNotice();
void ruinScreen();
void endOfGameScreen();
void drawOpeningPrices();
float truncateToCents(float x);
