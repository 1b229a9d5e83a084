// The two ways through a day: the game's own advance with its windows, and the quiet one the
// balancing tool and the benchmark run. From the same game and the same draws they must leave
// the same game, day after day, and the quiet one must report what the windows showed: the
// dividends, the weekly bill, the forced loan, the forced sale, ruin and the end of the game.
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/random.h"
#include "game/game.h"
#include "game/save_file.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "platform/headless/headless.h"
#include "tests/market/market_game.h"
#include "tests/support/fixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// What the days of a test went through, to be sure each outcome was met.
struct Seen {
    int dividends = 0, bills = 0, loansRaised = 0, sales = 0, ruins = 0, ends = 0;
};

class DayAdvancesAgree : public HeadlessTest {
  protected:
    void TearDown() override {
        scriptDraws({});
        HeadlessTest::TearDown();
    }

    // One day both ways from the game as it stands, on the same draws; the game goes on from
    // the windowed one. False once the game is over.
    bool advanceBothWays(const std::vector<double>& draws, Seen& seen) {
        const GameState before = game;
        const int16_t modeBefore = ProgramMode;
        scriptDraws(draws);
        const QuietDay quiet = advanceDayQuietly();
        const GameState afterQuiet = game;

        game = before;
        ProgramMode = modeBefore;
        scriptDraws(draws);
        const size_t answers = 40;
        headless::script(std::vector<headless::Step>(answers, headless::key("O")));
        EXPECT_TRUE(runUntilScriptEnds([] { advanceDay(); })) << "a window still open";
        const size_t windows = answers - headless::stepsLeft();

        const int day = before.dayNumber;
        EXPECT_EQ(encodeSaveFile("", game), encodeSaveFile("", afterQuiet)) << "day " << day;
        EXPECT_EQ(game.tickerText, afterQuiet.tickerText) << "day " << day;
        EXPECT_EQ(game.goldChange, afterQuiet.goldChange) << "day " << day;
        EXPECT_EQ(game.loanDays, afterQuiet.loanDays) << "day " << day;

        // Each dividend, the bill and each notice is a window that took one O; the end of the
        // game takes two (its screen and the table), ruin none.
        int paid = 0;
        double money = 0;
        for (int k = 1; k <= STOCK_COUNT; k++) {
            if (game.stock[k].nextDividendDay == before.stock[k].nextDividendDay) continue;
            paid++;
            money += double(before.stock[k].sharesOwned) * double(before.stock[k].dividendPerShare);
        }
        EXPECT_DOUBLE_EQ(quiet.dividends, money) << "day " << day;
        EXPECT_EQ(quiet.expenses > 0, game.weekDay == 0) << "day " << day;
        const size_t expected = size_t(paid) + (quiet.expenses > 0) + quiet.rescue.loanRaised +
                                quiet.rescue.sharesSold + 2 * quiet.periodOver;
        EXPECT_EQ(windows, expected) << "day " << day;
        EXPECT_EQ(quiet.ruined, game.cash < 0) << "day " << day;
        const bool over = quiet.ruined || quiet.periodOver;
        EXPECT_EQ(ProgramMode, over ? int16_t(MODE_MAIN_MENU) : modeBefore) << "day " << day;

        seen.dividends += paid;
        seen.bills += quiet.expenses > 0;
        seen.loansRaised += quiet.rescue.loanRaised;
        seen.sales += quiet.rescue.sharesSold;
        seen.ruins += quiet.ruined;
        seen.ends += quiet.periodOver;
        game.cash = textValue(moneyText(game.cash)); // the money panel's cut, as the game screen
        return !over;
    }

    // A day's draws from the game's own generator, enough for every rule of the day.
    static std::vector<double> drawsOfTheDay() {
        std::vector<double> draws(200);
        for (double& d : draws) d = rnd();
        return draws;
    }

    // A new game on the frozen scenario table of the pinned games.
    static void startGame(uint64_t seed, double cash, int16_t length) {
        seedGenerator(seed);
        resetForNewGame();
        game.cash = cash;
        game.skillBias = 1.8f;
        game.gameLength = length;
        game.scenarioFile =
            (fs::path(sourceDataFolder()).parent_path() / "tests/market/pinned/marquel1.dat")
                .string();
        ASSERT_TRUE(readScenarioFile());
        drawOpeningPrices();
        gameScored = true; // the end of the game shows the table without asking for a name
    }
};

TEST_F(DayAdvancesAgree, AYearOfARichPlayerToTheEnd) {
    startGame(20270102, 100000, 365);
    for (int k = 1; k <= STOCK_COUNT; k++) {
        game.stock[k].sharesOwned = 100;
        game.cash -= 100 * double(game.stock[k].price);
    }
    game.loan = 3000;
    game.savings = 20000;
    game.cash -= 20000 - 3000;
    Seen seen;
    int days = 0;
    while (advanceBothWays(drawsOfTheDay(), seen) && !HasFailure()) days++;
    EXPECT_EQ(days, 364);
    EXPECT_EQ(seen.ends, 1);
    EXPECT_EQ(seen.dividends, 4 * STOCK_COUNT); // every company, the last one too, four times
    EXPECT_EQ(seen.bills, 52);
}

TEST_F(DayAdvancesAgree, APoorPlayerRescuedAndRuined) {
    // Little cash and a few shares of the last company: the bills force the loan, then the
    // sale of those shares, then ruin.
    startGame(7, 250, 3650);
    game.stock[STOCK_COUNT].sharesOwned = 200;
    Seen seen;
    while (advanceBothWays(drawsOfTheDay(), seen) && !HasFailure()) {
    }
    EXPECT_EQ(seen.loansRaised, 1);
    EXPECT_GE(seen.sales, 1);
    EXPECT_EQ(game.stock[STOCK_COUNT].sharesOwned, 0);
    EXPECT_EQ(seen.ruins, 1);
}

TEST_F(DayAdvancesAgree, CashSoldToExactlyZeroIsNoRuinEitherWay) {
    setUpQuietMarket();
    game.cash = -60;
    game.loan = 3000;
    game.stock[STOCK_COUNT].price = 30;
    game.stock[STOCK_COUNT].previousPrice = 30;
    game.stock[STOCK_COUNT].sharesOwned = 2;
    Seen seen;
    EXPECT_TRUE(advanceBothWays(DayDraws().list(), seen));
    EXPECT_EQ(game.cash, 0);
    EXPECT_EQ(game.stock[STOCK_COUNT].sharesOwned, 0);
    EXPECT_EQ(seen.sales, 0); // a sale that ends at exactly 0 shows no notice
    EXPECT_EQ(seen.ruins, 0);
}

} // namespace
