// Placeholders until each routine has its own file; removed as they arrive.
#include "trading/trading.h"

void drawStockList(int) {}
void drawMoneyPanel() {}
void tickerStep() {}
int16_t rowAtClick() { return 0; }
float dayChange(int) { return 0; }
void buySellDialog() {}
void stockNumberPrompt() {}
void showPriceGraph() {}
void depositDialog() {}
void withdrawDialog() {}
void loanDialog() {}
void showPortfolio() {}
void showPriceChanges() {}
void showStockComment() {}
