// Placeholders until each routine has its own file; removed as they arrive.
#include "trading/trading.h"

std::string numberText(int16_t) { return ""; }
std::string numberText(float) { return ""; }
std::string numberText(double) { return ""; }
std::string moneyText(double) { return ""; }
double textValue(const std::string&) { return 0; }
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
