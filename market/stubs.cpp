// Placeholders until each routine has its own file; removed as they arrive.
#include "market/market.h"

void advanceDay() {}
void showNewspaper() {}
void showDividend() {}
void weeklyExpenses() {}
void rescueIfOverdrawn() {}
void forcedLoanNotice() {}
void forcedSaleNotice() {}
void ruinScreen() {}
void endOfGameScreen() {}
void drawOpeningPrices() {}
float truncateToCents(float x) { return x; }
