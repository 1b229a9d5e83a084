// How fast the day advance's rules run for 28 stocks: days per second of the rule steps alone
// (prices, money, calendar, history and ticker; no windows). A timing tool, not a test.
//
//   bench_day [days]
#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "market/day_rules.h"
#include "market/market.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A market of ordinary values: prices of a few dollars moving by a few cents a day, every
// sector present, the player rich enough never to be ruined.
void setUpMarket() {
    resetProgramState();
    seedGenerator(20240601);
    resetForNewGame();
    game.cash = 1e9;
    game.skillBias = 1.8f;
    game.gameLength = 32000;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        char name[32];
        std::snprintf(name, sizeof name, "%02d COMPANY      ", k);
        s.name = name;
        s.basePrice = 20.0f + float(k);
        s.volatility = 6;
        s.moveOffset = 3;
        s.openingSpread = 150;
        s.sector = float(k % 4);
        s.sharesAvailable = 50000;
        s.sharesOwned = 100;
    }
    drawOpeningPrices();
}

} // namespace

int main(int argc, char** argv) {
    const long days = argc > 1 ? std::atol(argv[1]) : 200000;
    setUpMarket();
    long played = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long d = 0; d < days; d++) {
        if (game.dayNumber >= game.gameLength) game.dayNumber = 1;
        advanceDayQuietly();
        played++;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld days of 28 stocks in %.3f s: %.0f days per second (%.2f microseconds a day)\n",
                played, seconds, played / seconds, 1e6 * seconds / played);
    return 0;
}
