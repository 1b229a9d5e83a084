// Trading and banking: the number texts, the stock list, money panel and ticker, buying and
// selling, the price graph, the bank, the portfolio, price changes and commentary.
#pragma once

#include <cstdint>
#include <string>

std::string numberText(int16_t value);
std::string numberText(float value);
std::string numberText(double value);
std::string moneyText(double amount);
// The number a text spells, as the game reads typed and shown figures (" 12.34", " .00").
double textValue(const std::string& text);

void drawStockList(int page);
void drawMoneyPanel();
void tickerStep();

int16_t rowAtClick();
float dayChange(int stock);
void buySellDialog();
void stockNumberPrompt();
void showPriceGraph();

void depositDialog();
void withdrawDialog();
void loanDialog();

void showPortfolio();
void showPriceChanges();
void showStockComment();
