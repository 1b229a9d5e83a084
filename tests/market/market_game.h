// A small market for the market tests: 28 plain companies that do not move on their own
// (no width, no offset, no skill bias), priced at 10.00 far under their base price, and the
// start-of-game money and calendar. Tests change what their case needs.
#pragma once

#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"

#include <string>
#include <vector>

inline void setUpQuietMarket() {
    const double speed = speedFactor; // the fixture's virtual speed stays
    resetProgramState();
    speedFactor = speed;
    seedGenerator(12345);
    resetForNewGame();
    game.tickerText.clear(); // so that a test sees the day's own pieces of the ticker alone
    game.cash = 5000;
    game.skillBias = 0;
    game.gameLength = 365;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        s.name = "CO" + std::string(1, char('A' + k - 1)) + "COMPANY " +
                 std::string(1, char('A' + k - 1)) + "  X";
        s.name.resize(15, ' ');
        s.price = 10.0f;
        s.previousPrice = 10.0;
        s.basePrice = 100.0f;
        s.sharesAvailable = 50000;
        s.nextDividendDay = 500;
    }
}

// The draws of one whole day of moveMarket, in the order the rules take them. The defaults
// give a day on which nothing happens: no gold or oil day, no disaster, no strike, no boom.
struct DayDraws {
    double gold = 0.0, disaster = 0.0, oil = 0.0;
    std::vector<double> strikes = std::vector<double>(STOCK_COUNT, 0.5);
    std::vector<double> own = std::vector<double>(STOCK_COUNT, 0.0);
    double goldChange = 0.5, oilChange = 0.5;
    double disasterPicture = 0.5; // taken only on a disaster day
    double marketEvent = 0.0;

    std::vector<double> list() const {
        std::vector<double> d = {gold, disaster, oil};
        d.insert(d.end(), strikes.begin(), strikes.end());
        d.insert(d.end(), own.begin(), own.end());
        d.push_back(goldChange);
        d.push_back(oilChange);
        if (disasterDay()) d.push_back(disasterPicture);
        d.push_back(marketEvent);
        return d;
    }
    bool disasterDay() const { return static_cast<int>(disaster * 33) == 1; }
};

// Draws that give these results.
inline constexpr double DRAW_STRIKE = 3.5 / 160;        // s = 4
inline constexpr double DRAW_DISASTER = 1.5 / 33;       // roll 1
inline constexpr double DRAW_GOLD_DAY = 1.5 / 3;        // gold moves
inline constexpr double DRAW_BOOM_UP_53 = 100.5 / 1000; // e = 101
inline constexpr double DRAW_BOOM_UP_13 = 10.5 / 1000;  // e = 11
inline constexpr double DRAW_BOOM_DOWN_24 = 500.5 / 1000;
// goldChange (INT(rnd * 11) - 5) / 100 of `percent`.
inline double drawGoldChange(int percent) {
    return (percent + 5 + 0.5) / 11;
}
