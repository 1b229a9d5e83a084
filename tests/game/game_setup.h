// A game in play for the game-management tests: 28 companies with names, comments and
// prices, the money and calendar of a game some days old, and a history that is not all 0.
#pragma once

#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"

#include <string>

inline void setUpGameInPlay() {
    seedGenerator(2024);
    resetForNewGame();
    game.cash = 4321.25;
    game.savings = 150.5;
    game.loanDays = 0;
    game.skillBias = 1.8f;
    game.dayNumber = 5;
    game.weekDay = 5;
    game.gameLength = 365;
    game.goldPrice = 470;
    game.oilPrice = 95;
    game.listPage = 1;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[static_cast<size_t>(k)];
        const char letter = static_cast<char>('A' + k - 1);
        s.name = std::string("CO") + letter + " COMPANY " + letter;
        s.name.resize(15, ' ');
        s.comment = std::string("A few words on company ") + letter;
        s.comment.resize(50, ' ');
        s.price = 10.0f + static_cast<float>(k);
        s.previousPrice = s.price;
        s.basePrice = 100.0f;
        s.volatility = 3;
        s.moveOffset = 1.5f;
        s.openingSpread = 20;
        s.sector = static_cast<float>(k % 4);
        s.sharesAvailable = 50000;
        s.dividendPerShare = 0.05f;
        s.nextDividendDay = 500;
    }
    for (int i = 1; i <= HISTORY_SIZE; i++)
        game.priceHistory[static_cast<size_t>(i)] = static_cast<float>(i % 7) * 0.25f - 0.5f;
}
