// One day advance that opens a dividend window, the weekly bill and a forced-sale notice,
// answered with keys and with clicks on the OK buttons; the money after each window.
#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "platform/headless/headless.h"
#include "tests/market/market_game.h"
#include "tests/market/screen_checks.h"
#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::key;

constexpr int DIVIDEND_OK_X = 213, DIVIDEND_OK_Y = 116;
constexpr int EXPENSE_OK_X = 210, EXPENSE_OK_Y = 118;

class DayWindows : public HeadlessTest {
  protected:
    // Cash 100, a loan of 3000 for six days of the week, 100 shares of stock 1 at 30.00 paying
    // 0.05 today: the dividend brings 5, the bill of 50 + 130 + 10 + 209 takes 399, and ten
    // shares must be sold to lift the cash from -294 to 6.
    void setUpDay() {
        setUpQuietMarket();
        game.dayNumber = 10;
        game.weekDay = 6;
        game.cash = 100;
        game.loan = 3000;
        game.loanDays = 6;
        Stock& s = game.stock[1];
        s.price = 30;
        s.previousPrice = 30;
        s.sharesOwned = 100;
        s.dividendPerShare = 0.05f;
        s.nextDividendDay = 10;
        std::vector<double> draws = DayDraws().list();
        draws.insert(draws.end(), {0.0, 0.0}); // the bill's two random lines: 50 and 130
        scriptDraws(draws);
    }
    void TearDown() override {
        scriptDraws({});
        HeadlessTest::TearDown();
    }
    bool advanceWith(const std::vector<headless::Step>& steps) {
        setUpDay();
        headless::script(steps);
        return runUntilScriptEnds([] { advanceDay(); });
    }
};

TEST_F(DayWindows, TheDividendIsPaidBeforeItsWindowCloses) {
    EXPECT_FALSE(advanceWith({}));
    EXPECT_NEAR(game.cash, 105, 1e-6);
    EXPECT_EQ(game.stock[1].sharesOwned, 100);
    EXPECT_EQ(game.stock[1].nextDividendDay, 100);
    EXPECT_TRUE(showsText("COMPANY A  ", 120, 49, 45, 20));
    EXPECT_TRUE(showsText(" 100", 170, 69, 40, 20));
    EXPECT_TRUE(showsText(" .05", 170, 83, 40, 20));
    EXPECT_TRUE(showsText(" 5", 170, 97, 40, 20));
    EXPECT_FALSE(showsText(" 6", 170, 97, 40, 20));
}

TEST_F(DayWindows, OtherKeysAndClicksBesideOkLeaveTheDividendOpen) {
    EXPECT_FALSE(
        advanceWith({key("x"), click(DIVIDEND_OK_X, 110), click(206, DIVIDEND_OK_Y), key("\r")}));
    EXPECT_TRUE(showsText(" 100", 170, 69, 40, 20));
    EXPECT_NEAR(game.cash, 105, 1e-6);
}

TEST_F(DayWindows, TheBillComesAfterTheDividend) {
    EXPECT_FALSE(advanceWith({key("o")}));
    EXPECT_NEAR(game.cash, 105 - 399, 1e-6);
    EXPECT_EQ(game.stock[1].sharesOwned, 100);
    EXPECT_TRUE(showsText(" 50", 114, 58, 0, 15));
    EXPECT_TRUE(showsText(" 130", 114, 68, 0, 15));
    EXPECT_TRUE(showsText(" 10", 114, 84, 0, 15));
    EXPECT_TRUE(showsText(" 209", 114, 100, 0, 15)); // seven days of 3000 at the single 0.01
    EXPECT_TRUE(showsText(" 399", 133, 116, 0, 15));
}

TEST_F(DayWindows, TheSaleNoticeComesAfterTheBill) {
    // The right button on OK closes the dividend; a click beside OK leaves the bill open.
    EXPECT_FALSE(advanceWith({click(DIVIDEND_OK_X, DIVIDEND_OK_Y, 2), click(218, EXPENSE_OK_Y),
                              key("x"), click(EXPENSE_OK_X, EXPENSE_OK_Y)}));
    EXPECT_NEAR(game.cash, 6, 1e-6);
    EXPECT_EQ(game.stock[1].sharesOwned, 90);
    EXPECT_EQ(game.loan, 3000);
    EXPECT_TRUE(showsText("The computer sold some of", 80, 58, 4, 15));
    EXPECT_TRUE(showsText("your stock since you", 80, 65, 4, 15));
    EXPECT_TRUE(showsText("needed money to continu.", 80, 72, 4, 15));
}

TEST_F(DayWindows, TheWholeDayWithItsThreeWindows) {
    EXPECT_TRUE(advanceWith(
        {key("O"), click(EXPENSE_OK_X, EXPENSE_OK_Y), click(100, 100), key("x"), key("O")}));
    EXPECT_EQ(headless::stepsLeft(), 0u);
    EXPECT_NEAR(game.cash, 6, 1e-6);
    EXPECT_EQ(game.stock[1].sharesOwned, 90);
    EXPECT_EQ(game.weekDay, 0);
    EXPECT_EQ(game.loanDays, 0);
    EXPECT_EQ(game.dayNumber, 11);
    EXPECT_EQ(ProgramMode, 0); // not ruined, not over
    EXPECT_EQ(headless::savedScreensInUse(), 0);
}

TEST_F(DayWindows, KeysTypedBeforeANoticeCannotCloseIt) {
    headless::typeAhead("O");
    headless::script({key("O")});
    EXPECT_TRUE(runUntilScriptEnds([] { forcedLoanNotice(); }));
    EXPECT_EQ(headless::stepsLeft(), 0u); // the typed O was dropped; the scripted one closed it
    EXPECT_EQ(headless::savedScreensInUse(), 0);
}

TEST_F(DayWindows, TheLoanNoticeWhenTheRescueRaisesTheLoan) {
    setUpQuietMarket();
    game.cash = -500;
    game.savings = 200;
    headless::script({});
    EXPECT_FALSE(runUntilScriptEnds([] { rescueIfOverdrawn(); }));
    EXPECT_DOUBLE_EQ(game.cash, 2700);
    EXPECT_DOUBLE_EQ(game.loan, 3000);
    EXPECT_TRUE(showsText("The computer put your loan", 80, 58, 40, 15));
    EXPECT_TRUE(showsText("to 3000$ because you where", 80, 65, 40, 15));
    EXPECT_TRUE(showsText("going to be bank rupt.", 80, 72, 40, 15));
}

TEST_F(DayWindows, TheTickerBandIsWipedAndTheAutomaticPaperOpens) {
    auto setUpDayWithPaper = [] {
        setUpQuietMarket();
        scriptDraws(DayDraws().list());
        game.tickerMode = 2;
        game.autoNewspaper = 0.125f;
        fillRect(MODE_COPY, 7, 0, 0, 319, 30);
    };
    setUpDayWithPaper();
    headless::script({});
    EXPECT_FALSE(runUntilScriptEnds([] { advanceDay(); })); // waits in the paper
    EXPECT_TRUE(showsText("Day number 2", 125, 33, 0, 15));
    EXPECT_EQ(game.tickerText, "DAY 2       ");
    EXPECT_EQ(game.tickerX, 320);

    setUpDayWithPaper();
    headless::script({key(" ")});
    ASSERT_TRUE(runUntilScriptEnds([] { advanceDay(); }));
    EXPECT_EQ(headless::stepsLeft(), 0u);
    // The paper puts back what it covered: the band from y 10 to 20, wiped.
    EXPECT_EQ(pixelAt(5, 9), 7);
    EXPECT_EQ(pixelAt(5, 10), 0);
    EXPECT_EQ(pixelAt(319, 20), 0);
    EXPECT_EQ(pixelAt(5, 21), 7);
}

TEST_F(DayWindows, RuinOnlyWhenTheCashEndsBelowZero) {
    const struct {
        const char* what;
        double cash;
        float shares; // of stock 1 at 30.00, with the loan at 3000 already
        double cashAfter;
        bool ruined;
    } cases[] = {
        {"sold to exactly 0: no notice, no ruin", -60, 2, 0, false},
        {"nothing to sell: ruin", -10, 0, -10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setUpQuietMarket();
        scriptDraws(DayDraws().list());
        game.cash = c.cash;
        game.loan = 3000;
        game.stock[1].price = 30;
        game.stock[1].previousPrice = 30;
        game.stock[1].sharesOwned = c.shares;
        headless::script({}); // the ruin plays to its end unanswered; a notice would wait
        EXPECT_TRUE(runUntilScriptEnds([] { advanceDay(); }));
        EXPECT_DOUBLE_EQ(game.cash, c.cashAfter);
        EXPECT_EQ(game.stock[1].sharesOwned, 0);
        EXPECT_EQ(ProgramMode, c.ruined ? MODE_MAIN_MENU : 0);
        EXPECT_EQ(headless::savedScreensInUse(), 0);
    }
}

TEST_F(DayWindows, TheScoreTableIsTheLastWindowOfAFinishedGame) {
    // The last day with the automatic newspaper on, and a player the rules still have to
    // rescue or ruin after the table: the money moves, but nothing more waits in the dark.
    // Every score is below zero, so the fresh table asks for no name.
    const struct {
        const char* what;
        double cash, loan;
        float shares; // of stock 1 at 30.00
        double cashAfter, loanAfter;
        float sharesAfter;
    } cases[] = {
        {"the loan raised", -50, 0, 0, 2950, 3000, 0},
        {"shares sold", -50, 3000, 10, 10, 3000, 8},
        {"ruined", -50, 3000, 0, -50, 3000, 0},
        {"nothing owed", 100, 3000, 0, 100, 3000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setUpQuietMarket();
        scriptDraws(DayDraws().list());
        game.autoNewspaper = 0.125f;
        game.dayNumber = game.gameLength;
        game.cash = c.cash;
        game.loan = c.loan;
        game.stock[1].price = 30;
        game.stock[1].previousPrice = 30;
        game.stock[1].sharesOwned = c.shares;
        headless::script({key(" "), key(" ")}); // the end-of-game screen, then the score table
        EXPECT_TRUE(runUntilScriptEnds([] { advanceDay(); }));
        EXPECT_EQ(headless::stepsLeft(), 0u);
        EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
        EXPECT_EQ(game.dayNumber, game.gameLength + 1);
        EXPECT_DOUBLE_EQ(game.cash, c.cashAfter);
        EXPECT_DOUBLE_EQ(game.loan, c.loanAfter);
        EXPECT_EQ(game.stock[1].sharesOwned, c.sharesAfter);
        EXPECT_EQ(game.tickerText, "DAY 366     ");
        // The table faded out and nothing was drawn after it.
        for (int i = 0; i < 240 * 3; i++) EXPECT_EQ(colourRegisters()[i], 0) << i;
        EXPECT_FALSE(showsText("Seems like", 185, 50, 140, 209));
        EXPECT_EQ(headless::savedScreensInUse(), 0);
    }
}

TEST_F(DayWindows, TheQuietDayRunsTheSameRules) {
    // Two stocks on the move, a gold day and a boom: both ways through the day agree.
    auto scriptDay = [] {
        setUpQuietMarket();
        game.stock[1].sector = 1;
        game.stock[2].volatility = 20;
        game.stock[3].strikeDays = 2;
        DayDraws d;
        d.gold = DRAW_GOLD_DAY;
        d.goldChange = drawGoldChange(3);
        d.own[1] = 0.9;
        d.marketEvent = DRAW_BOOM_UP_13;
        scriptDraws(d.list());
    };
    scriptDay();
    headless::script({});
    ASSERT_TRUE(runUntilScriptEnds([] { advanceDay(); }));
    const GameState windowed = game;
    scriptDay();
    advanceDayQuietly();
    EXPECT_EQ(game.tickerText, windowed.tickerText);
    EXPECT_EQ(game.priceHistory, windowed.priceHistory);
    EXPECT_EQ(game.goldPrice, windowed.goldPrice);
    for (int k = 1; k <= STOCK_COUNT; k++) {
        EXPECT_EQ(game.stock[k].price, windowed.stock[k].price) << k;
        EXPECT_EQ(game.stock[k].strikeDays, windowed.stock[k].strikeDays) << k;
    }
    EXPECT_FLOAT_EQ(game.stock[1].price, 11.64f); // 10.30 after gold, then 1.34 of boom
}

} // namespace
