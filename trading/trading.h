// Trading and banking: the stock list, money panel and ticker, buying and
// selling, the price graph, the bank, the portfolio, price changes and commentary.
#pragma once

#include "gfx/screen_keys.h"

#include <cstdint>
#include <string>

void drawStockList(int page);
void drawMoneyPanel();
// How the list and the panel read by ear, shown by the game screen they are part of.
extern const ScreenMeanings STOCK_LIST_MEANINGS, MONEY_PANEL_MEANINGS;
// A bank dialog's figure at (x, y) read by ear as one line with the picture's heading above it.
constexpr ReadAs headedFigure(int x, int y) {
    constexpr int HEADING_ABOVE = 8, FIGURE_HEIGHT = 6, FIGURE_WIDTH = 45;
    return {x, y - HEADING_ABOVE, x + FIGURE_WIDTH, y + FIGURE_HEIGHT, Reading::LINE};
}
void tickerStep();

int16_t rowAtClick();
float dayChange(int stock);
// The quantity of the buy/sell dialog open last: 0 at each opening, steps of 10, 0..60 000.
extern float tradeQuantity;
void buySellDialog();
void stockNumberPrompt();
void showPriceGraph();

inline constexpr double SAVINGS_CEILING = 9000000;
inline constexpr double LOAN_CEILING = 500000;
// The bank's typed amount at (x0, 92): `refused` is asked after every digit with the text's
// number, `apply` is run on Enter with the amount as a single.
void amountEntry(int x0, bool (*refused)(double amount), void (*apply)(float amount));
// INT((cash - loan x 1.9) x 1.1) + 2000 with the single factors, at most 500 000; negative
// limits are returned as they are.
double computeLoanLimit();
void depositDialog();
void withdrawDialog();
void loanDialog();

void showPortfolio();
void showPriceChanges();
void showStockComment();
