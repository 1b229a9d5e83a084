// A whole ten-year game on the real scenario data, day after day as the game screen plays it
// (the day advance, then the money panel), with seeded random answers to every window, to the
// end-of-game screen and the high-score table. The rules must hold on every single day.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "market/market.h"
#include "platform/headless/headless.h"
#include "tests/support/fixture.h"
#include "trading/trading.h"

#include <cstring>
#include <filesystem>
#include <random>

namespace {

// The 28 company records of a scenario file, read here so the test stands on its own.
bool readScenario(const std::string& path) {
    const std::vector<uint8_t> bytes = readFileBytes(path);
    if (bytes.size() < 2492) return false;
    auto single = [&](size_t at) {
        float f = 0;
        std::memcpy(&f, bytes.data() + at, 4);
        return f;
    };
    for (int k = 1; k <= STOCK_COUNT; k++) {
        const size_t at = 39 * size_t(k - 1);
        Stock& s = game.stock[k];
        s.name.assign(reinterpret_cast<const char*>(bytes.data() + at), 15);
        s.basePrice = single(at + 15);
        s.volatility = single(at + 19);
        s.moveOffset = single(at + 23);
        s.openingSpread = single(at + 27);
        s.sector = single(at + 31);
        s.sharesAvailable = single(at + 35);
    }
    return true;
}

// Answers for one day's windows: mostly the keys and clicks that close them, some that do not.
std::vector<headless::Step> answers(std::mt19937& input, bool lastDay) {
    std::vector<headless::Step> steps;
    for (int i = 0; i < 60; i++) {
        switch (input() % 6) {
        case 0:
            steps.push_back(headless::key("O"));
            break;
        case 1:
            steps.push_back(headless::key("o"));
            break;
        case 2:
            steps.push_back(headless::click(212, 117));
            break; // inside both OK buttons
        case 3:
            steps.push_back(headless::click(212, 117, 2));
            break;
        case 4:
            steps.push_back(headless::key("x"));
            break;
        default:
            steps.push_back(headless::click(40, 150));
            break;
        }
        // The high-score name ends with Enter.
        if (lastDay && i % 5 == 4) steps.push_back(headless::key(KEY_ENTER));
    }
    return steps;
}

class WholeGame : public HeadlessTest {};

TEST_F(WholeGame, TenYearsToTheHighScores) {
    resetForNewGame();
    ASSERT_TRUE(readScenario(sourceDataFolder() + "/marquel1.dat"));
    game.cash = 5000;
    game.skillBias = 2.1f;
    game.gameLength = 3650;
    // Savings keep this player afloat for ten years; shares bring dividends.
    game.savings = 100000;
    for (int k = 1; k <= STOCK_COUNT; k++) game.stock[k].sharesOwned = 100;
    seedGenerator(7);
    drawOpeningPrices();

    std::mt19937 input(42);
    int days = 0;
    while (ProgramMode != MODE_MAIN_MENU) {
        ASSERT_LT(days, 4000);
        const bool lastDay = game.dayNumber == game.gameLength;
        game.autoNewspaper = input() % 20 == 0 ? 0.125f : 8.0f;
        std::array<float, STOCK_COUNT + 1> newestBefore{};
        for (int k = 1; k <= STOCK_COUNT; k++)
            newestBefore[k] = game.priceHistory[60 * (k - 1) + 1];
        headless::script(answers(input, lastDay));
        ASSERT_TRUE(runUntilScriptEnds([] { advanceDay(); }))
            << "a window was left open on day " << game.dayNumber;
        if (ProgramMode != MODE_MAIN_MENU) drawMoneyPanel();
        days++;
        for (int k = 1; k <= STOCK_COUNT; k++) {
            const Stock& s = game.stock[k];
            ASSERT_GE(s.price, 0) << "stock " << k << " on day " << game.dayNumber;
            ASSERT_EQ(truncateToCents(s.price), s.price) << "stock " << k;
            const int first = 60 * (k - 1) + 1;
            ASSERT_EQ(game.priceHistory[first],
                      toSingle(NEAREST((double(s.price) - s.previousPrice) * 100) / 100));
            ASSERT_EQ(game.priceHistory[first + 1], newestBefore[k]);
        }
        if (ProgramMode != MODE_MAIN_MENU) {
            // Whole cents, as the panel's text spells them.
            const double cents = game.cash * 100;
            ASSERT_NEAR(cents, NEAREST(cents), 1e-4) << game.cash;
        }
    }
    EXPECT_EQ(days, 3650);
    EXPECT_EQ(game.dayNumber, 3651);
    EXPECT_GE(game.cash, 0);
    EXPECT_EQ(headless::savedScreensInUse(), 0);
    // The score went into the table.
    EXPECT_EQ(std::filesystem::file_size("Hiscore.dat"), 230u);
}

} // namespace
