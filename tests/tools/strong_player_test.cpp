// The strong player of the balancing tool may act only on what the game's screens show. Its
// orders must not change when everything the screens do not show is changed behind them: the
// companies' scenario values, the counters behind the newspaper, the dividend calendar, the
// size of the gold and oil moves (the paper shows only their direction), the skill's bias and
// the random generator.
#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "tools/balance/balance.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

void startGame(double cash, float skillBias, unsigned long long seed) {
    resetProgramState();
    seedGenerator(seed);
    resetForNewGame();
    game.cash = cash;
    game.skillBias = skillBias;
    game.gameLength = 365;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        char name[32];
        std::snprintf(name, sizeof name, "0%d COMPANY %-5d", k % 10, k);
        s.name.assign(name, 15);
        s.basePrice = 20.0f + float(k);
        s.volatility = 6 + float(k % 5);
        s.moveOffset = s.volatility / 2 - 1;
        s.openingSpread = 15;
        s.sector = float(k % 4);
        s.sharesAvailable = 30000;
    }
    drawOpeningPrices();
}

// Everything no screen shows, changed.
void changeWhatNoScreenShows(int day) {
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        s.basePrice = s.basePrice * 3 + 7;
        s.volatility += 5;
        s.moveOffset -= 2;
        s.openingSpread += 40;
        s.sector = float((int(s.sector) + 1) % 4);
        s.disasterDays = int16_t(s.disasterDays + 5);
        s.nextDividendDay = int16_t(s.nextDividendDay + 3);
        s.dividendPerShare += 0.07f;
        s.comment = "CHANGED";
    }
    game.goldChange *= 0.5f; // same sign, other size
    game.oilChange *= 3.0f;
    game.skillBias += 1;
    game.loanDays += 2;
    game.weekDay = int16_t((game.weekDay + 3) % 7);
    game.disasterPicture = int16_t((game.disasterPicture + 1) % 6);
    seedGenerator(999u + unsigned(day));
}

bool sameOrders(const std::vector<Order>& a, const std::vector<Order>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].kind != b[i].kind || a[i].stock != b[i].stock || a[i].amount != b[i].amount)
            return false;
    return true;
}

TEST(StrongPlayer, OrdersDependOnlyOnWhatTheScreensShow) {
    for (const float bias : {2.1f, 0.9f}) {
        startGame(2000, bias, bias == 2.1f ? 11 : 12);
        StrongMemory memory;
        const StrongHabits habits;
        int ordersGiven = 0;
        for (int day = 1; day < 300; day++) {
            StrongMemory memoryA = memory, memoryB = memory;
            const ScreenView before = lookAtScreens();
            const std::vector<Order> seen = strongOrders(before, memoryA, habits);
            const GameState kept = game;
            changeWhatNoScreenShows(day);
            const ScreenView after = lookAtScreens();
            ASSERT_TRUE(before == after) << "day " << day;
            const std::vector<Order> behind = strongOrders(after, memoryB, habits);
            ASSERT_TRUE(sameOrders(seen, behind)) << "day " << day;
            ASSERT_EQ(memoryA.boomDay, memoryB.boomDay);
            ASSERT_EQ(memoryA.strikeDay, memoryB.strikeDay);
            game = kept;
            seedGenerator(unsigned(day) * 7919u);
            memory = memoryA;
            ordersGiven += int(seen.size());
            // Play the orders the simple way, so that the player holds shares and money moves.
            for (const Order& o : seen) {
                Stock& s = game.stock[o.stock < 1 ? 1 : o.stock];
                if (o.kind == Order::Buy && double(s.price) * o.amount <= game.cash) {
                    game.cash -= double(s.price) * o.amount;
                    s.sharesOwned += float(o.amount);
                    s.sharesAvailable -= float(o.amount);
                } else if (o.kind == Order::Sell && s.sharesOwned >= o.amount) {
                    game.cash += double(s.price) * o.amount;
                    s.sharesOwned -= float(o.amount);
                    s.sharesAvailable += float(o.amount);
                }
            }
            if (game.cash < 0) game.cash = 0;
            advanceDayQuietly();
            if (game.cash < 0) game.cash = 1000; // keep the game going: ruin is not the point
        }
        EXPECT_GT(ordersGiven, 50) << "the player should have traded";
    }
}

// What the screens print: the dialog's change in whole cents, the paper's strike figure cut to
// two characters, the boom in percent, the gold and oil arrows.
TEST(StrongPlayer, ViewReadsTheScreensFigures) {
    startGame(2000, 1.8f, 5);
    game.stock[3].price = 10.25f;
    game.stock[3].previousPrice = 10.0;
    // a move above 327.67 in a day, which a 16-bit count of cents would hold at the limit
    game.stock[7].price = 912.5f;
    game.stock[7].previousPrice = 500.0;
    game.stock[4].strikeDays = 123;
    game.stock[5].strikeDays = 6;
    game.marketEvent = -0.47f;
    game.disasterRoll = 1;
    game.goldChange = -0.01f;
    game.oilChange = 0;
    game.priceHistory[HISTORY_DAYS * 2 + 1] = 0.25f; // stock 3's newest change
    game.priceHistory[HISTORY_DAYS * 3] = -0.5f;     // stock 3's oldest
    const ScreenView v = lookAtScreens();
    EXPECT_FLOAT_EQ(v.stock[3].dayChange, 0.25f);
    EXPECT_FLOAT_EQ(v.stock[7].dayChange, 412.5f);
    EXPECT_FLOAT_EQ(v.stock[3].history[0], 0.25f);
    EXPECT_FLOAT_EQ(v.stock[3].history[59], -0.5f);
    EXPECT_EQ(v.stock[4].strikeDaysShown, 12);
    EXPECT_EQ(v.stock[5].strikeDaysShown, 6);
    EXPECT_EQ(v.stock[6].strikeDaysShown, 0);
    EXPECT_EQ(v.paper.boomPercent, -47);
    EXPECT_TRUE(v.paper.foodDisaster);
    EXPECT_EQ(v.paper.goldSign, -1);
    EXPECT_EQ(v.paper.oilSign, 0);
}

// The player's file reaches nothing but the tool's own declarations: no game state, no rules.
TEST(StrongPlayer, ItsSourceIncludesNoGameState) {
    for (const char* file : {"strong_player.cpp", "balance.h", "screen_view.h"}) {
        std::ifstream in(std::string(checkoutDataFolder()) + "/../tools/balance/" + file);
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("#include \"", 0) != 0) continue;
            EXPECT_TRUE(line.find("tools/balance/") != std::string::npos) << file << ": " << line;
        }
    }
}

} // namespace
