// The rules of the day after the prices: savings interest, dividends, the week and its bill,
// the end of the period, the rescue of an overdrawn player, the history and the ticker.
#include "core/random.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "tests/market/market_game.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules that run once the day's prices are set, one rule or one advance at a time. The
// tests share the one global game: each fills in the fields a rule reads, calls it, then compares
// the fields and the result. SetUp lays out a market whose stocks all stand at 10.00, so a case
// changes only what it needs. Where a rule draws random numbers, scriptDraws sets them beforehand,
// and TearDown empties that list so that leftover draws do not reach the next test.
class DayRules : public ::testing::Test {
  protected:
    void SetUp() override { setUpQuietMarket(); }
    void TearDown() override { scriptDraws({}); }
};

// The figures fit 0.2 % with the fraction of a dollar dropped: 499 earns 0.998 and so nothing, 500
// earns 1, 123456.78 earns 246.91 and so 246. Cents already in the savings stay.
TEST_F(DayRules, SavingsInterestInWholeDollars) {
    const struct {
        double savings, expected;
    } cases[] = {{1000, 1002}, {499, 499}, {500, 501}, {0, 0}, {123456.78, 123702.78}};
    for (const auto& c : cases) {
        game.savings = c.savings;
        paySavingsInterest();
        EXPECT_DOUBLE_EQ(game.savings, c.expected) << c.savings;
    }
}

TEST_F(DayRules, DividendsFallDueOnlyWithSharesHeld) {
    game.dayNumber = 40;
    game.stock[3].nextDividendDay = 40;
    game.stock[3].sharesOwned = 100;
    game.stock[3].dividendPerShare = 0.05f;
    game.stock[4].nextDividendDay = 40; // no shares: passes, never rescheduled
    game.stock[5].nextDividendDay = 41;
    game.stock[5].sharesOwned = 10;
    EXPECT_TRUE(dividendDue(3));
    // A dividend that falls due moves its own date 90 days on, 40 to 130, so asking twice on one
    // day would not give it twice.
    EXPECT_EQ(game.stock[3].nextDividendDay, 130);
    EXPECT_EQ(game.dividendStock, 3);
    EXPECT_NEAR(dividendPayment(3), 5.0, 1e-6);
    EXPECT_FALSE(dividendDue(4));
    EXPECT_EQ(game.stock[4].nextDividendDay, 40);
    EXPECT_FALSE(dividendDue(5));
    // A stock with nothing due leaves dividendStock alone, so it still names the last one that
    // paid.
    EXPECT_EQ(game.dividendStock, 3);
}

TEST_F(DayRules, FirstExpensesOnTheSixthAdvanceThenEverySeventh) {
    std::vector<int> billDays;
    for (int advance = 1; advance <= 20; advance++) {
        const QuietDay day = advanceDayQuietly();
        if (day.expenses > 0) billDays.push_back(advance);
    }
    EXPECT_EQ(billDays, (std::vector<int>{6, 13, 20}));
    // The twentieth advance is itself a bill day, so the week has just gone back to 0.
    EXPECT_EQ(game.weekDay, 0);
}

TEST_F(DayRules, WeeklyBillAndTheSingleLoanRate) {
    const struct {
        float loanDays;
        double loan;
        double interest;
    } cases[] = {{1, 3000, 29}, {7, 3000, 209},    {7, 10000, 699}, {0, 3000, 0},
                 {3, 0, 0},     {7, 500000, 34999}}; // a whole week on the largest loan
    // The interest fits 1 % a day with the rate held as a float, a hair under 0.01, and the
    // fraction dropped. 3000 over 7 days comes to 209.99999 and so 209, not 210. A rate in double
    // precision would move these figures by a dollar.
    for (const auto& c : cases) {
        game.loanDays = c.loanDays;
        game.loan = c.loan;
        scriptDraws({0.0, 0.0});
        const ExpenseFigures bill = drawWeeklyExpenses();
        EXPECT_EQ(bill.interest, c.interest) << c.loanDays << " days on " << c.loan;
        EXPECT_EQ(bill.total, float(190 + c.interest));
    }
    scriptDraws({0.99999, 0.99999});
    // The last case left a loan of 500000 in the game. With no loan days it costs nothing, and the
    // total is the three costs alone: 59 + 159 + 10 = 228.
    game.loanDays = 0;
    const ExpenseFigures dear = drawWeeklyExpenses();
    EXPECT_EQ(dear.costA, 59);
    EXPECT_EQ(dear.costB, 159);
    EXPECT_EQ(dear.costC, 10);
    EXPECT_EQ(dear.total, 228.0f);
}

TEST_F(DayRules, LoanDaysCountFromTheNextAdvance) {
    game.weekDay = 1;
    // No loan stands yet, so this advance counts a day of the week but no loan day.
    EXPECT_FALSE(countWeekDay());
    EXPECT_EQ(game.loanDays, 0);
    game.loan = 500; // taken during the week
    EXPECT_FALSE(countWeekDay());
    EXPECT_EQ(game.loanDays, 1);
}

TEST_F(DayRules, TheGameEndsOnTheAdvancePastItsLength) {
    game.cash = 1e6;
    game.gameLength = 365;
    game.dayNumber = 364;
    // The day equal to gameLength is still played; only 366 is past 365.
    EXPECT_FALSE(advanceDayQuietly().periodOver);
    EXPECT_EQ(game.dayNumber, 365);
    EXPECT_TRUE(advanceDayQuietly().periodOver);
    EXPECT_EQ(game.dayNumber, 366);
}

struct RescueCase {
    const char* what;
    double cash, savings, loan;
    float shares, price;
    double cashAfter, savingsAfter, loanAfter;
    float sharesAfter;
    bool loanNotice, saleNotice, ruined;
    float shares2 = 0, price2 = 10, shares2After = 0; // stock 2, next in the sale
};

TEST_F(DayRules, RescueTable) {
    // The order is savings, loan, shares. All the savings move to the cash even if less would do:
    // -50 with 80 gives 30. A loan under 3000 is then raised to 3000 if the cash is still below 0:
    // -4000 with a loan of 1000 gets 2000, and three shares at 30 bring it to -1910. The sale
    // stops only above 0, so -60 with three shares at 30 passes 0 and ends at 30.
    const RescueCase cases[] = {
        {"savings, then the loan to 3000", -500, 200, 0, 0, 0, 2700, 0, 3000, 0, true, false,
         false},
        {"four shares sold", -100, 0, 3000, 10, 30, 20, 0, 3000, 6, false, true, false},
        {"sold to exactly 0: no notice, no ruin", -60, 0, 3000, 2, 30, 0, 0, 3000, 0, false, false,
         false},
        {"at exactly 0 the sale goes on: the next share lifts the cash", -60, 0, 3000, 3, 30, 30, 0,
         3000, 0, false, true, false},
        {"at exactly 0 the sale goes on to the next stock", -60, 0, 3000, 2, 30, 10, 0, 3000, 0,
         false, true, false, 5, 10, 4},
        {"nothing left: ruin", -10, 0, 3000, 0, 30, -10, 0, 3000, 0, false, false, true},
        {"a loan above 3000 is not touched", -10, 0, 5000, 1, 30, 20, 0, 5000, 0, false, true,
         false},
        {"not overdrawn: nothing happens", 0, 100, 0, 5, 30, 0, 100, 0, 5, false, false, false},
        {"savings enough", -50, 80, 0, 0, 0, 30, 0, 0, 0, false, false, false},
        {"loan raised, shares sold, still ruin", -4000, 0, 1000, 3, 30, -1910, 0, 3000, 0, true,
         false, true},
        {"shares worth nothing all go", -10, 0, 3000, 4, 0, -10, 0, 3000, 0, false, false, true},
        {"a holding beyond single steps sells what the debt needs", -1e9, 0, 3000, 1e30f, 1, 1, 0,
         3000, 1e30f - 1e9f, false, true, false},
        {"a debt beyond a hundred million sales takes the whole holding", -1e300, 0, 3000, 5e6f, 1,
         -1e300, 0, 3000, 0, false, false, true},
    };
    for (const RescueCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rescue changes money and holdings, so without a fresh market a case would start from
        // what the one before it left.
        setUpQuietMarket();
        game.cash = c.cash;
        game.savings = c.savings;
        game.loan = c.loan;
        game.stock[1].sharesOwned = c.shares;
        game.stock[1].price = c.price;
        game.stock[2].sharesOwned = c.shares2;
        game.stock[2].price = c.price2;
        const RescueResult r = rescueMoney();
        EXPECT_DOUBLE_EQ(game.cash, c.cashAfter);
        EXPECT_DOUBLE_EQ(game.savings, c.savingsAfter);
        EXPECT_DOUBLE_EQ(game.loan, c.loanAfter);
        // Near 1e30 neighbouring floats lie about 7.6e22 apart, so taking a billion shares off
        // leaves the same float. Selling one share at a time would never change such a holding;
        // there the cash shows that the sale took place.
        EXPECT_EQ(game.stock[1].sharesOwned, c.sharesAfter);
        EXPECT_EQ(game.stock[2].sharesOwned, c.shares2After);
        EXPECT_EQ(r.loanRaised, c.loanNotice);
        // The flag tells that the sale lifted the cash above 0, not that shares went: two sold to
        // reach exactly 0 leave it false, and so does a ruin.
        EXPECT_EQ(r.sharesSold, c.saleNotice);
        EXPECT_EQ(game.cash < 0, c.ruined);
        EXPECT_EQ(game.stock[1].sharesAvailable, 50000); // the forced sale leaves the market alone
    }
}

TEST_F(DayRules, TheSaleGoesThroughTheStocksInOrder) {
    game.cash = -100;
    // The loan already stands at 3000, so nothing can be borrowed and the shares have to cover the
    // debt.
    game.loan = 3000;
    game.stock[2].sharesOwned = 3;
    game.stock[2].price = 20;
    game.stock[5].sharesOwned = 10;
    game.stock[5].price = 15;
    const RescueResult r = rescueMoney();
    EXPECT_TRUE(r.sharesSold);
    EXPECT_EQ(game.stock[2].sharesOwned, 0);
    EXPECT_EQ(game.stock[5].sharesOwned, 7); // -40, -25, -10, then 5
    EXPECT_DOUBLE_EQ(game.cash, 5);
}

// The history is one array of 60 days for each stock, newest first: stock 1 has 1 to 60, stock 2
// has 61 to 120, stock 28 has 1621 to 1680. The slots start out holding their own index, so a
// moved value shows where it came from. The shift must stop at the edge of a block, or the oldest
// day of stock 1 would turn up as the newest of stock 2.
TEST_F(DayRules, HistoryMovesOneDayEachAdvance) {
    for (int i = 1; i <= HISTORY_SIZE; i++) game.priceHistory[i] = float(i);
    game.stock[2].price = 10.25f; // previousPrice 10
    recordHistory();
    EXPECT_EQ(game.priceHistory[1], 0.0f);
    for (int i = 2; i <= 60; i++) EXPECT_EQ(game.priceHistory[i], float(i - 1));
    EXPECT_FLOAT_EQ(game.priceHistory[61], 0.25f);
    for (int i = 62; i <= 120; i++) EXPECT_EQ(game.priceHistory[i], float(i - 1));
    EXPECT_EQ(game.priceHistory[1621], 0.0f);
    EXPECT_EQ(game.priceHistory[1680], 1679.0f); // 1680, the oldest of stock 28, is gone
}

TEST_F(DayRules, TickerPieces) {
    game.dayNumber = 5;
    game.stock[2].name = "ABCDEFGHIJKLMNO";
    game.stock[2].price = 10.25f;
    game.stock[3].price = 10.14f; // not above 0.14
    game.stock[4].name = "XYZLONGERNAME12";
    game.stock[4].price = 22.34f;
    game.stock[5].price = 9.0f; // a fall
    buildTickerText();
    const std::string rise(1, char(253));
    // The day part is padded to 12 characters and a piece to 15. The name is read from its fourth
    // character and gets what the figure leaves: five letters beside .25, three beside 12.34.
    EXPECT_EQ(game.tickerText,
              "DAY 5       " + (" [ " + rise + " .25] DEFGH") + (" [ " + rise + " 12.34] LON"));
    EXPECT_EQ(game.tickerWidth, 8 * (12 + 15 + 15));

    game.tickerText = "";
    // Stocks 2 and 4 still stand above yesterday's price, so it is the boom that keeps their
    // pieces out.
    game.marketEvent = 0.13f; // on a boom day only the day
    game.dayNumber = 1234;
    buildTickerText();
    EXPECT_EQ(game.tickerText, "DAY 1234    ");
    EXPECT_EQ(game.tickerWidth, 96);
}

// A rise is a change of a price and shows as a price does: 0.56 as ".56", never in the digits
// of a double, which would push the bracket and the name out of the piece's 15 characters.
TEST_F(DayRules, TickerRisesShowAsPrices) {
    const struct {
        float price; // from 10.00
        // \xFD is the 253 of the rise sign. The space after it ends the escape; a hex digit there
        // would be read as part of it.
        const char* piece;
    } cases[] = {
        {10.15f, " [ \xFD .15] DEFGH"}, {10.25f, " [ \xFD .25] DEFGH"},
        {10.56f, " [ \xFD .56] DEFGH"}, {10.69f, " [ \xFD .69] DEFGH"},
        {10.81f, " [ \xFD .81] DEFGH"}, {10.94f, " [ \xFD .94] DEFGH"},
        {11.5f, " [ \xFD 1.5] DEFGH"},  {18.37f, " [ \xFD 8.37] DEFG"},
        {22.34f, " [ \xFD 12.34] DEF"}, {10.14f, ""}, // 14 cents is not above 0.14
    };
    for (const auto& c : cases) {
        setUpQuietMarket();
        game.dayNumber = 5;
        // The last stock is used, so the walk through the stocks has to reach 28.
        game.stock[28].name = "ABCDEFGHIJKLMNO";
        game.stock[28].price = c.price;
        buildTickerText();
        EXPECT_EQ(game.tickerText, "DAY 5       " + std::string(c.piece)) << c.price;
    }
}

TEST_F(DayRules, ATickerPieceIsAlwaysFifteenCharacters) {
    // A name with nothing past its third character must give blanks, not an error or a shorter
    // piece.
    game.stock[1].name = "AB";
    EXPECT_EQ(tickerPiece(1, 0.15f), " [ \xFD .15]      ");
    game.stock[1].name = "ABCD";
    EXPECT_EQ(tickerPiece(1, 1.5f), " [ \xFD 1.5] D    ");
    EXPECT_EQ(tickerPiece(1, 123456.78f).size(), 15u);
}

} // namespace
