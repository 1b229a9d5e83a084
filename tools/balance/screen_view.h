// What the screens of the game show a player on one day, and nothing else: the stock list and
// the buy and sell dialog (price, the day's change, shares on the market, shares held), the
// price graph (the last 60 daily changes), the newspaper (boom, food disaster, the stocks on
// strike with the days the paper prints, gold and oil with their signs) and the money panel and
// bank dialogs (cash, savings, loan). The strong player is given only this.
#pragma once

#include <array>
#include <string>

inline constexpr int VIEW_STOCKS = 28;
inline constexpr int VIEW_HISTORY = 60;

struct StockOnScreen {
    std::string name;
    float price = 0;
    float dayChange = 0;       // as the dialog shows it, in whole cents
    float sharesAvailable = 0; // the list's third column
    float sharesOwned = 0;
    std::array<float, VIEW_HISTORY> history{}; // the graph: newest day first
    int strikeDaysShown = 0;                   // the paper's "(7)"; 0 when not on strike
    bool operator==(const StockOnScreen&) const = default;
};

struct Newspaper {
    int boomPercent = 0; // +13, +53, -15, -24, -47, or 0 on a day without a boom
    bool foodDisaster = false;
    int goldPrice = 0, oilPrice = 0;
    int goldSign = 0, oilSign = 0; // the arrows: +1 up, 0 level, -1 down
    bool operator==(const Newspaper&) const = default;
};

struct ScreenView {
    int dayNumber = 0;  // the money panel's day
    int gameLength = 0; // chosen on the scenario screen
    double cash = 0, savings = 0, loan = 0;
    std::array<StockOnScreen, VIEW_STOCKS + 1> stock{}; // 1..28
    Newspaper paper;
    bool operator==(const ScreenView&) const = default;
};

// The screens of the game in play, as they stand now.
ScreenView lookAtScreens();
