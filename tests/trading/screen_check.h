// What the trading tests look for on the headless screen: a text at its place in its
// colours (drawing the same text there again changes no pixel), and a few companies to trade.
#pragma once

#include "core/game_state.h"
#include "gfx/kit.h"
#include "tests/support/screen_text.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Stock i is "Snn-COMPANY nn " (15 characters), priced 10 + i with 5000 shares on the market.
inline std::string testStockName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "S%02d-COMPANY %02d ", i, i);
    return name;
}

inline void fillTestStocks() {
    for (int i = 1; i <= STOCK_COUNT; i++) {
        Stock& s = game.stock[static_cast<size_t>(i)];
        s.name = testStockName(i);
        s.comment = "COMMENT ON COMPANY " + std::to_string(i);
        s.price = static_cast<float>(10 + i);
        s.previousPrice = s.price;
        s.sharesAvailable = 5000;
        s.sharesOwned = 0;
    }
}
