// The price rules of the day with the draws under control: own moves, strikes, gold and oil,
// booms and food disasters, and the cut to cents.
#include "core/random.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "tests/market/market_game.h"

#include <gtest/gtest.h>

namespace {

// Puts single price rules of the market day to work on a quiet market, mostly on stock 1, and
// compares the outcome with tables worked out by hand. A case sets the stock's fields, scripts the
// random draws in the order the rule takes them, runs the step, and where a price is compared
// usually cuts it to cents first. The steps work on the shared `game` state, so what one row
// leaves behind is still there for the next unless it is set again. The later tests run the whole
// market move, and the drawing of opening prices, the same way.
class PriceRules : public ::testing::Test {
  protected:
    void SetUp() override { setUpQuietMarket(); }
    // An empty script, so that draws left over from one test cannot reach the next.
    void TearDown() override { scriptDraws({}); }
    Stock& s1() { return game.stock[1]; }
};

struct OwnMoveCase {
    const char* what;
    float price, basePrice;
    // moveOffset counts against the stock: with volatility and bias at 0, an offset of -3 gives r
    // = 3. The bias counts for it: 2.1 - 1 = 1.1, which becomes r = 1.
    float volatility, moveOffset, skillBias;
    // Scaled by the volatility: 10 * 0.15 = 1.5 gives r = 1. Rows with volatility 0 do not depend
    // on it.
    double draw;
    float expected; // after the cut to cents
};

TEST_F(PriceRules, OwnMoveTable) {
    const OwnMoveCase cases[] = {
        {"r = 1 on 25.37 moves one cent", 25.37f, 100, 10, 0, 0, 0.15, 25.38f},
        {"r = 1 with the bias making the draw", 25.37f, 100, 0, 1, 2.1f, 0.0, 25.38f},
        {"r = -10 on 5.00: d = 500", 5.0f, 100, 0, 10, 0, 0.0, 4.9f},
        {"r = 3 on 1.50: the factor price / INT(price)", 1.5f, 100, 0, -3, 0, 0.0, 1.54f},
        {"above basePrice - 3 a rise is refused", 20.0f, 22, 0, -5, 0, 0.0, 20.0f},
        {"above basePrice - 3 a fall still applies", 20.0f, 22, 0, 5, 0, 0.0, 19.95f},
        {"at exactly basePrice - 3 a rise applies", 19.0f, 22, 0, -5, 0, 0.0, 19.05f},
        {"0.10 with r = -5 gains 0.007, which the cut removes", 0.10f, 100, 0, 5, 0, 0.0, 0.10f},
        {"0.10 with r = 0 gets r = 0.12", 0.10f, 100, 0, 0, 0, 0.0, 0.11f},
        {"0.10 with r = 9: 0.09 is above 0.08, no push", 0.10f, 100, 0, -9, 0, 0.0, 0.10f},
        {"0.10 with r = 8: 8 / 100 is exactly 0.08, pushed", 0.10f, 100, 0, -8, 0, 0.0, 0.12f},
        {"0.20 with r = 5 gets 0.01 more", 0.20f, 100, 0, -5, 0, 0.0, 0.21f},
        {"0.14 is neither cheap band (0.06 stays 0.06)", 0.14f, 100, 0, -6, 0, 0.0, 0.14f},
        {"0.15 is in the cheap band (0.06 becomes 0.07)", 0.15f, 100, 0, -6, 0, 0.0, 0.16f},
        {"0.22 is in the cheap band (0.04 becomes 0.05)", 0.22f, 100, 0, -4, 0, 0.0, 0.23f},
        {"0.22 with r = 3 gains one cent, not two: 0.009", 0.22f, 100, 0, -3, 0, 0.0, 0.22f},
        {"0.13 is very cheap", 0.13f, 100, 0, 0, 0, 0.0, 0.14f},
        {"0.23 is above the cheap band", 0.23f, 100, 0, -4, 0, 0.0, 0.23f},
        {"a price of 400 (past 16 bits in cents)", 400.0f, 1000, 0, -100, 0, 0.0, 401.0f},
        {"a price of 50000", 50000.0f, 100000, 0, 1000, 0, 0.0, 49990.0f},
    };
    for (const OwnMoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh market for each row, so that nothing the last move changed carries over.
        setUpQuietMarket();
        s1().price = c.price;
        s1().basePrice = c.basePrice;
        s1().volatility = c.volatility;
        s1().moveOffset = c.moveOffset;
        game.skillBias = c.skillBias;
        scriptDraws({c.draw});
        ownMove(1);
        cutPricesToCents();
        EXPECT_FLOAT_EQ(s1().price, c.expected);
    }
}

TEST_F(PriceRules, StrikeDays) {
    // The strike starts on day 1; a second strike on day 3 adds seven more days.
    struct Day {
        double draw;
        // The day a strike starts already uses up one of its seven days: 0 + 7 - 1 = 6, and on day
        // 3, 5 + 7 - 1 = 11.
        int16_t strikeDaysAfter;
        bool starts;
    };
    const Day days[] = {
        {DRAW_STRIKE, 6, true},
        {0.5, 5, false},
        {DRAW_STRIKE, 11, true},
        {0.5, 10, false},
    };
    s1().price = 20.0f;
    float before = s1().price;
    for (const Day& d : days) {
        scriptDraws({d.draw});
        EXPECT_EQ(strikeStep(1), d.starts);
        cutPricesToCents();
        EXPECT_EQ(s1().strikeDays, d.strikeDaysAfter);
        EXPECT_LT(s1().price, before);
        // previousPrice must hold the price from before the strike's loss. Widening a float to
        // double is exact, so plain equality is right here.
        EXPECT_EQ(s1().previousPrice, double(before));
        before = s1().price;
    }
}

// The cut after each day feeds the next day's loss: 17.1475 becomes 17.14, and 95 percent of that
// gives 16.28. Four days without cuts in between would end at 16.29. Day 8 is past the strike and
// keeps the price.
TEST_F(PriceRules, AStrikeCostsFivePercentOnSevenDays) {
    s1().price = 20.0f;
    const float expected[] = {19.0f, 18.05f, 17.14f, 16.28f, 15.46f, 14.68f, 13.94f, 13.94f};
    for (int day = 0; day < 8; day++) {
        scriptDraws({day == 0 ? DRAW_STRIKE : 0.5});
        strikeStep(1);
        cutPricesToCents();
        EXPECT_FLOAT_EQ(s1().price, expected[day]) << "day " << day + 1;
    }
    EXPECT_EQ(s1().strikeDays, 0);
}

TEST_F(PriceRules, NoStrikeStartsAtOneDollarOrLess) {
    for (float price : {1.0f, 0.5f, 0.0f}) {
        s1().price = price;
        s1().strikeDays = 0;
        scriptDraws({DRAW_STRIKE});
        EXPECT_FALSE(strikeStep(1));
        EXPECT_EQ(s1().strikeDays, 0);
        EXPECT_FLOAT_EQ(s1().price, price);
    }
    // The first cent above the limit; strikeDays is still 0 from the last row.
    s1().price = 1.01f;
    scriptDraws({DRAW_STRIKE});
    EXPECT_TRUE(strikeStep(1));
}

TEST_F(PriceRules, GoldAndOilPrices) {
    struct Case {
        int16_t gold;
        int percent;
        // Whether the price follows the drawn change today. The change itself is stored either
        // way, which is why goldChange is checked in the row that does not move.
        bool moves;
        int16_t expected;
    };
    const Case cases[] = {
        {467, -1, true, 462}, // INT(-4.67) = -5
        {467, 5, true, 490},       {467, 5, false, 467},
        {32000, 5, true, 32767}, // held at the 16-bit limit, never wrapped
        {-32000, 5, true, -32768}, {100, 0, true, 100},
    };
    for (const Case& c : cases) {
        game.goldPrice = c.gold;
        // Gold's draw comes first, then oil's; 0.5 is an oil change of 0.
        scriptDraws({drawGoldChange(c.percent), 0.5});
        moveGoldAndOil({c.moves, false});
        EXPECT_FLOAT_EQ(game.goldChange, c.percent / 100.0f);
        EXPECT_EQ(game.goldPrice, c.expected) << c.gold << " " << c.percent;
        EXPECT_FLOAT_EQ(game.oilChange, 0.0f);
    }
    game.oilPrice = 32767;
    // The middle of the last of ten equal steps, away from an edge where rounding could pick the
    // neighbour. Four percent on 32767 would pass the 16-bit limit, so the price is held there.
    scriptDraws({0.5, 9.5 / 10}); // oil +4 percent
    moveGoldAndOil({false, true});
    EXPECT_EQ(game.oilPrice, 32767);
    EXPECT_FLOAT_EQ(game.oilChange, 0.04f);
}

// Sector 1 follows gold and sector 3 follows oil, but only on a day when that price moves; sectors
// 0 and 2 follow neither. The changes are set directly, so no draws are needed.
TEST_F(PriceRules, SectorStocksFollowGoldAndOil) {
    struct Case {
        float sector, price, goldChange, oilChange;
        DailyDraws draws;
        float expected;
    };
    const Case cases[] = {
        {1, 10.0f, 0.03f, 0, {true, false}, 10.3f},
        {1, 10.0f, -0.05f, 0, {true, false}, 9.5f},
        {1, 10.0f, 0.03f, 0, {false, false}, 10.0f},
        {1, 0.8f, 0.04f, 0, {true, false}, 0.8f}, // under a dollar: only a full 5 percent
        {1, 0.8f, 0.05f, 0, {true, false}, 0.84f},
        {3, 10.0f, 0, -0.02f, {false, true}, 9.8f},
        {3, 0.8f, 0, 0.04f, {false, true}, 0.8f}, // oil never reaches 5 percent
        {2, 10.0f, 0.05f, 0.04f, {true, true}, 10.0f},
        {0, 10.0f, 0.05f, 0.04f, {true, true}, 10.0f},
    };
    for (const Case& c : cases) {
        s1().sector = c.sector;
        s1().price = c.price;
        game.goldChange = c.goldChange;
        game.oilChange = c.oilChange;
        followSectors(1, c.draws);
        cutPricesToCents();
        EXPECT_FLOAT_EQ(s1().price, c.expected) << "sector " << c.sector << " at " << c.price;
    }
}

// The boom's change is rounded to whole cents before the revival test: 0.11 less 47 percent is a
// loss of 0.0517, taken as 0.05, which leaves 0.06, and 0.14 more makes 0.20. Without that
// rounding, 0.1983 would be cut to 0.19.
TEST_F(PriceRules, BoomTable) {
    struct Case {
        const char* what;
        float event, price, expected;
    };
    const Case cases[] = {
        {"53 percent up", 0.53f, 10.0f, 15.3f},
        {"13 percent up", 0.13f, 10.0f, 11.3f},
        {"47 percent down", -0.47f, 10.0f, 5.3f},
        {"a boom down does not touch a price under 0.11", -0.15f, 0.10f, 0.10f},
        {"0.06 after the boom, under 0.12: gains 0.14", -0.47f, 0.11f, 0.20f},
        {"lands on 0.12, which is not under 0.12: no revival", -0.15f, 0.14f, 0.12f},
        {"a boom up that ends under 0.12 gains 0.14 too", 0.13f, 0.05f, 0.20f},
        {"a price of 0 comes back at 0.14", 0.13f, 0.0f, 0.14f},
        {"24 percent down, to the cent", -0.24f, 0.50f, 0.38f},
        {"a price of 1000", 0.53f, 1000.0f, 1530.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.marketEvent = c.event;
        s1().price = c.price;
        boom(1);
        cutPricesToCents();
        EXPECT_FLOAT_EQ(s1().price, c.expected);
    }
}

TEST_F(PriceRules, MarketEventDraws) {
    struct Case {
        // The roll, from 1 to 1000. The draw (e - 0.5) / 1000 lies in the middle of its step, so
        // rounding cannot turn it into a neighbouring roll.
        int e;
        float event;
    };
    const Case cases[] = {{11, 0.13f},   {111, 0.13f},  {911, 0.13f},  {101, 0.53f},
                          {301, -0.15f}, {401, -0.15f}, {501, -0.24f}, {701, -0.47f},
                          {1, 0},        {1000, 0},     {12, 0}};
    for (const Case& c : cases) {
        // A leftover event, so that the rows expecting 0 show that a day without one clears it.
        game.marketEvent = 0.5f;
        scriptDraws({(c.e - 0.5) / 1000});
        EXPECT_EQ(drawMarketEvent(), c.event != 0) << c.e;
        EXPECT_FLOAT_EQ(game.marketEvent, c.event) << c.e;
    }
}

// A disaster adds six days to the food stocks (sector 2), and a second one adds to what is left.
// The days are used up, and move the price, only when a boom comes.
TEST_F(PriceRules, FoodDisasterDaysWaitForABoom) {
    s1().sector = 2;
    game.stock[2].sector = 1;
    DayDraws disaster;
    disaster.disaster = DRAW_DISASTER;
    // The middle of the third of five steps: picture 3.
    disaster.disasterPicture = 2.5 / 5;
    scriptDraws(disaster.list());
    moveMarket();
    EXPECT_EQ(game.disasterRoll, 1);
    EXPECT_EQ(game.disasterPicture, 3);
    EXPECT_EQ(s1().disasterDays, 6);
    EXPECT_EQ(game.stock[2].disasterDays, 0);
    EXPECT_FLOAT_EQ(s1().price, 10.0f); // no boom: no move, no count-down

    scriptDraws(disaster.list());
    moveMarket();
    EXPECT_EQ(s1().disasterDays, 12);
    EXPECT_FLOAT_EQ(s1().price, 10.0f);

    DayDraws boomDay;
    boomDay.marketEvent = DRAW_BOOM_UP_13;
    scriptDraws(boomDay.list());
    moveMarket();
    EXPECT_EQ(game.disasterPicture, 0);
    EXPECT_EQ(s1().disasterDays, 11);
    // 10.00 + 13 percent = 11.30, then NEAREST(11.3 / 1100 * 1000) = 10 cents.
    EXPECT_FLOAT_EQ(s1().price, 11.4f);
    // Stock 2 is in another sector and gets the boom alone, so the 10 cents between the two prices
    // are the disaster's.
    EXPECT_FLOAT_EQ(game.stock[2].price, 11.3f);
}

TEST_F(PriceRules, TheLastCompanyFollowsItsSector) {
    DayDraws goldDay, oilDay, boomDay;
    goldDay.gold = DRAW_GOLD_DAY;
    goldDay.goldChange = drawGoldChange(3);
    oilDay.oil = 1.5 / 5;        // oil moves
    oilDay.oilChange = 8.5 / 10; // +3 percent
    boomDay.marketEvent = DRAW_BOOM_UP_13;
    const struct {
        const char* what;
        float sector;
        int16_t disasterDays;
        const DayDraws& draws;
        float price;
    } cases[] = {
        {"gold", 1, 0, goldDay, 10.3f},
        {"oil", 3, 0, oilDay, 10.3f},
        {"a food disaster pending on a boom day", 2, 6, boomDay, 11.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setUpQuietMarket();
        Stock& last = game.stock[STOCK_COUNT];
        last.sector = c.sector;
        last.disasterDays = c.disasterDays;
        scriptDraws(c.draws.list());
        moveMarket();
        EXPECT_FLOAT_EQ(last.price, c.price);
    }
}

TEST_F(PriceRules, AQuietDayMovesNothing) {
    scriptDraws(DayDraws().list());
    const MarketDay day = moveMarket();
    EXPECT_FALSE(day.draws.goldMoves);
    EXPECT_FALSE(day.draws.oilMoves);
    EXPECT_EQ(day.strikesStarted, 0);
    EXPECT_EQ(game.tickerX, 320);
    for (int k = 1; k <= STOCK_COUNT; k++) EXPECT_FLOAT_EQ(game.stock[k].price, 10.0f);
}

// The cut goes towards zero, so -1.239 becomes -1.23. A price already in whole cents must survive
// it: 25.38f is stored slightly below 25.38, and a bare truncation would lose a cent each time it
// was applied.
TEST_F(PriceRules, TruncateToCents) {
    struct Case {
        float x, expected;
    };
    const Case cases[] = {
        {12.345678f, 12.34f},
        {0.999f, 0.99f},
        {12.5f, 12.5f},
        {0.005f, 0.0f},
        {2.9999999f, 3.0f},
        {-1.239f, -1.23f},
        {7.0f, 7.0f},
        {0.0f, 0.0f},
        {25.38f, 25.38f},
        {0.00001234f, 0.0f},
        {12345678.0f, 12345678.0f},
        {99999.99f, 99999.99f},
        {0.01f, 0.01f},
    };
    // Exact equality on purpose: the result must be the very float that the literal gives.
    for (const Case& c : cases) EXPECT_EQ(truncateToCents(c.x), c.expected) << c.x;
}

TEST_F(PriceRules, OpeningPriceBounds) {
    for (int k = 1; k <= STOCK_COUNT; k++) {
        game.stock[k].basePrice = 40;
        game.stock[k].openingSpread = 150;
    }
    // A base price of 0 must open at 0.
    game.stock[3].basePrice = 0;
    std::vector<double> draws;
    // The opening prices of all stocks are drawn first, then two draws per stock for its dividend.
    // Odd stocks get the lowest draw and even ones nearly the highest, so both ends of each range
    // are met.
    for (int k = 1; k <= STOCK_COUNT; k++) draws.push_back(k % 2 ? 0.0 : 0.99999999);
    for (int k = 1; k <= STOCK_COUNT; k++) {
        draws.push_back(k % 2 ? 0.0 : 0.99999999); // dividend per share
        draws.push_back(k % 2 ? 0.0 : 0.99999999); // first dividend day
    }
    scriptDraws(draws);
    drawOpeningPrices();
    // The lowest draw gives 2 percent of the base price of 40, the highest 51 percent.
    EXPECT_FLOAT_EQ(game.stock[1].price, 0.8f);
    EXPECT_FLOAT_EQ(game.stock[2].price, 20.4f);
    EXPECT_FLOAT_EQ(game.stock[3].price, 0.0f);
    for (int k = 1; k <= STOCK_COUNT; k++) {
        const Stock& s = game.stock[k];
        // No change is on record before the first day.
        EXPECT_EQ(s.previousPrice, double(s.price));
        EXPECT_FLOAT_EQ(s.dividendPerShare, k % 2 ? 0.01f : 0.15f);
        EXPECT_EQ(s.nextDividendDay, k % 2 ? 10 : 89);
    }
}

// The same bounds over fifty rounds with no draws scripted here, to catch values between the two
// ends that leave the range or are not whole cents.
TEST_F(PriceRules, OpeningPricesStayInTheirRange) {
    for (int k = 1; k <= STOCK_COUNT; k++) {
        game.stock[k].basePrice = 40;
        game.stock[k].openingSpread = 150;
    }
    for (int round = 0; round < 50; round++) {
        drawOpeningPrices();
        for (int k = 1; k <= STOCK_COUNT; k++) {
            const Stock& s = game.stock[k];
            EXPECT_GE(s.price, 0.8f);
            EXPECT_LE(s.price, 20.4f);
            EXPECT_EQ(truncateToCents(s.price), s.price);
            EXPECT_GE(s.nextDividendDay, 10);
            EXPECT_LE(s.nextDividendDay, 89);
        }
    }
}

} // namespace
