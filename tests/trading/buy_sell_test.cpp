// The buy/sell dialog through its keys and its mouse areas: the cost formed in double from
// the single price, refused trades that leave the dialog open, the quantity held between 0
// and 60 000, held and right buttons, page 2 rows and the redraw on closing.
#include "core/pauses.h"
#include "gfx/backend.h"
#include "gfx/keys.h"
#include "tests/support/fixture.h"
#include "tests/trading/screen_check.h"
#include "trading/trading.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using headless::click;
using headless::key;

// hot spots inside the dialog's areas
constexpr int LESS_X = 67, MORE_X = 125, STEP_Y = 84;
constexpr int COMMAND_X = 220, GRAPH_Y = 90, BUY_Y = 101, SELL_Y = 112, CLOSE_Y = 123;

class BuySell : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fillTestStocks();
        drawStockList(1);
        showMouse();
    }
    // The game screen's click on list row r.
    static void clickRow(int r) {
        game.clickX = 50;
        game.clickY = static_cast<int16_t>(listRowY[static_cast<size_t>(r)] + 4);
        game.selectedStock = 0;
    }
    // Runs the dialog on row 1 with `steps`; true when it closed.
    bool tradeOnRow1(const std::vector<headless::Step>& steps) {
        clickRow(1);
        headless::script(steps);
        return runUntilScriptEnds([] { buySellDialog(); });
    }
    static std::vector<headless::Step> plus(int times) {
        return std::vector<headless::Step>(static_cast<size_t>(times), key("+"));
    }
    static std::vector<headless::Step> then(std::vector<headless::Step> a,
                                            const std::vector<headless::Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

struct BuyCase {
    const char* what;
    float price;
    int tens;
    double cash;
    bool bought;
    float available = 5000; // on the market
};

TEST_F(BuySell, ABuyNeedsTheCostInCashAndTheSharesOnTheMarket) {
    const BuyCase cases[] = {
        {"10 x 12.34000015 = 123.4000015 is not above 123.41", 12.34f, 1, 123.41, true},
        {"but it is above 123.40", 12.34f, 1, 123.40, false},
        {"exactly the cash", 1.0f, 1, 10.0, true},
        {"a cent short", 5.0f, 2, 99.99, false},
        {"1000 x .0099999998 = 9.9999998", 0.01f, 100, 10.0, true},
        {"exactly the shares left on the market", 5.0f, 2, 1000.0, true, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stock& s = game.stock[1];
        s.price = c.price;
        s.sharesAvailable = c.available;
        s.sharesOwned = 0;
        game.cash = c.cash;
        const float q = static_cast<float>(10 * c.tens);
        EXPECT_EQ(tradeOnRow1(then(plus(c.tens), {key("B")})), c.bought);
        if (c.bought) {
            EXPECT_EQ(game.cash, c.cash - static_cast<double>(c.price) * q);
            EXPECT_EQ(s.sharesOwned, q);
            EXPECT_EQ(s.sharesAvailable, c.available - q);
        } else {
            EXPECT_EQ(game.cash, c.cash);
            EXPECT_EQ(s.sharesOwned, 0);
            EXPECT_EQ(s.sharesAvailable, c.available);
        }
    }
}

TEST_F(BuySell, TheFractionLeftByABuyIsCutByTheMoneyPanel) {
    game.stock[1].price = 12.34f;
    game.cash = 123.41;
    ASSERT_TRUE(tradeOnRow1({key("+"), key("b")}));                  // lower case works too
    EXPECT_EQ(game.cash, 123.41 - static_cast<double>(12.34f) * 10); // about .0099985
    drawMoneyPanel();
    EXPECT_EQ(game.cash, 0);
    EXPECT_TRUE(showsText(" .00", 255, 133, 2, 21));
}

TEST_F(BuySell, ASellPaysThePriceTimesTheQuantity) {
    Stock& s = game.stock[1];
    s.price = 12.34f;
    s.sharesOwned = 100;
    game.cash = 5;
    ASSERT_TRUE(tradeOnRow1(then(plus(3), {key("S")})));
    EXPECT_EQ(game.cash, static_cast<double>(12.34f) * 30 + 5);
    EXPECT_EQ(s.sharesOwned, 70);
    EXPECT_EQ(s.sharesAvailable, 5030);
    EXPECT_EQ(game.selectedStock, 0);
}

TEST_F(BuySell, RefusedTradesLeaveEverythingAndTheDialogOpen) {
    Stock& s = game.stock[1];
    s.sharesOwned = 10;
    s.sharesAvailable = 10;
    game.cash = 1000000;
    // selling 20 of 10 held, then buying 20 of 10 on the market
    EXPECT_FALSE(tradeOnRow1(then(plus(2), {key("S"), key("B")})));
    EXPECT_EQ(tradeQuantity, 20);
    EXPECT_EQ(game.cash, 1000000);
    EXPECT_EQ(s.sharesOwned, 10);
    EXPECT_EQ(s.sharesAvailable, 10);
    EXPECT_EQ(headless::savedScreensInUse(), 1); // still open
}

struct SellCase {
    float owned;
    int tens;
    float sold; // 0: refused, the dialog stays open
};

TEST_F(BuySell, ASaleOfLessThanOneStepAboveTheHoldingSellsItAll) {
    const SellCase cases[] = {
        {6, 1, 6},   // the odd lot a forced sale leaves
        {13, 2, 13}, // the last step goes past the holding
        {9, 1, 9},   // one short of a step
        {10, 2, 0},  // a whole step more than is held
        {9, 2, 0},   // more than a step
        {0, 1, 0},   // nothing held
        {16, 1, 10}, // less than is held: the quantity as set
    };
    for (const SellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << " held, " << c.tens * 10 << " to sell");
        Stock& s = game.stock[1];
        s.price = 2.5f;
        s.sharesOwned = c.owned;
        s.sharesAvailable = 5000;
        game.cash = 100;
        const bool closed = tradeOnRow1(then(plus(c.tens), {key("S")}));
        EXPECT_EQ(closed, c.sold > 0);
        EXPECT_EQ(s.sharesOwned, c.owned - c.sold);
        EXPECT_EQ(s.sharesAvailable, 5000 + c.sold);
        EXPECT_EQ(game.cash, 100 + 2.5 * c.sold);
    }
}

TEST_F(BuySell, ATradeOfNothingCloses) {
    game.cash = 50;
    EXPECT_TRUE(tradeOnRow1({key("-"), key("B")}));
    EXPECT_EQ(game.cash, 50);
    EXPECT_EQ(game.stock[1].sharesOwned, 0);
}

TEST_F(BuySell, QuantityStopsAt60000) {
    EXPECT_FALSE(tradeOnRow1({click(MORE_X, STEP_Y, 1, 6005)})); // held: one step a pass
    EXPECT_EQ(tradeQuantity, 60000);
    EXPECT_TRUE(showsText(" 60000 ", 75, 82, 0, 28));
}

TEST_F(BuySell, QuantityStopsAt0AndRedrawsItWithABlank) {
    EXPECT_FALSE(tradeOnRow1({click(MORE_X, STEP_Y, 1, 3), click(LESS_X, STEP_Y, 1, 5)}));
    EXPECT_EQ(tradeQuantity, 0);
    EXPECT_TRUE(showsText(" 0 ", 75, 82, 0, 28));
}

TEST_F(BuySell, KeysStepTheQuantityByTen) {
    EXPECT_FALSE(tradeOnRow1({key("+"), key("+"), key("+"), key("-")}));
    EXPECT_EQ(tradeQuantity, 20);
    EXPECT_TRUE(showsText(" 20 ", 75, 82, 0, 28));
}

TEST_F(BuySell, TheDialogShowsTheStock) {
    Stock& s = game.stock[1];
    s.name = "AB-MINING CORP.";
    s.sharesOwned = 50;
    s.price = 12.34f;
    s.previousPrice = 12.0;
    EXPECT_FALSE(tradeOnRow1({}));
    EXPECT_TRUE(showsText("MINING CORP.", 110, 41, 0, 28)); // without its prefix
    EXPECT_TRUE(showsText(" 50", 75, 61, 0, 28));
    EXPECT_TRUE(showsText(" 0", 75, 82, 0, 28));
    EXPECT_TRUE(showsText(" 12.34", 109, 103, 0, 28));
    EXPECT_TRUE(showsText(" .34", 109, 114, 0, 28));
}

TEST_F(BuySell, MouseAreasBuySellAndClose) {
    game.cash = 1000;
    ASSERT_TRUE(tradeOnRow1({click(MORE_X, STEP_Y), click(COMMAND_X, BUY_Y)}));
    EXPECT_EQ(game.stock[1].sharesOwned, 10);
    ASSERT_TRUE(tradeOnRow1({click(MORE_X, STEP_Y), click(COMMAND_X, SELL_Y)}));
    EXPECT_EQ(game.stock[1].sharesOwned, 0);
    EXPECT_EQ(game.cash, 1000);
    ASSERT_TRUE(tradeOnRow1({click(MORE_X, STEP_Y), click(COMMAND_X, CLOSE_Y)}));
    EXPECT_EQ(game.cash, 1000);
    EXPECT_TRUE(tradeOnRow1({key("c")}));
    EXPECT_TRUE(tradeOnRow1({key(KEY_ESC)}));
    EXPECT_EQ(headless::savedScreensInUse(), 0);
    EXPECT_TRUE(headless::pointerShown());
}

// What a click in the dialog did.
struct Outcome {
    bool closed;
    float quantity, owned;
    int screensOpened; // the dialog's own, and the graph's over it
    bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.closed ? "closed" : "open") << ", quantity " << o.quantity << ", owned "
               << o.owned << ", screens opened " << o.screensOpened;
}

// Each mouse area of the dialog answers a click anywhere in it, up to and including its edges,
// and a click one pixel outside any edge does nothing. The quantity is 10 when the click comes,
// with 50 shares held.
TEST_F(BuySell, EachMouseAreaReachesToItsEdgesAndNoFurther) {
    const Outcome NOTHING = {false, 10, 50, 1};
    const struct {
        const char* what;
        int x1, x2, y1, y2;
        Outcome outcome;
    } areas[] = {
        {"-", 65, 69, 81, 87, {false, 0, 50, 1}},
        {"+", 123, 127, 81, 87, {false, 20, 50, 1}},
        {"graph", 206, 237, 87, 93, {false, 10, 50, 2}},
        {"buy", 206, 237, 98, 104, {true, 10, 60, 0}},
        {"sell", 206, 237, 109, 115, {true, 10, 40, 0}},
        {"close", 206, 237, 120, 126, {true, 10, 50, 0}},
    };
    auto clickAt = [&](int x, int y) {
        game.cash = 1000;
        game.stock[1].sharesOwned = 50;
        const int screensBefore = headless::savedScreensInUse();
        const bool closed = tradeOnRow1({key("+"), click(x, y)});
        return Outcome{closed, tradeQuantity, game.stock[1].sharesOwned,
                       headless::savedScreensInUse() - screensBefore};
    };
    for (const auto& a : areas) {
        SCOPED_TRACE(a.what);
        const int inside[][2] = {{a.x1, a.y1}, {a.x2, a.y1}, {a.x1, a.y2}, {a.x2, a.y2}};
        for (const auto& p : inside)
            EXPECT_EQ(clickAt(p[0], p[1]), a.outcome) << "at " << p[0] << ", " << p[1];
        const int cx = (a.x1 + a.x2) / 2, cy = (a.y1 + a.y2) / 2;
        const int outside[][2] = {{a.x1 - 1, cy}, {a.x2 + 1, cy}, {cx, a.y1 - 1}, {cx, a.y2 + 1}};
        for (const auto& p : outside)
            EXPECT_EQ(clickAt(p[0], p[1]), NOTHING) << "at " << p[0] << ", " << p[1];
    }
}

TEST_F(BuySell, ARightClickHeldOnPlusAddsTenThenCloses) {
    game.cash = 1000;
    EXPECT_TRUE(tradeOnRow1({key("+"), click(MORE_X, STEP_Y, 2)}));
    EXPECT_EQ(tradeQuantity, 20);
    EXPECT_EQ(game.stock[1].sharesOwned, 0);
    EXPECT_EQ(game.cash, 1000);
    // and anywhere else it closes without a change
    EXPECT_TRUE(tradeOnRow1({key("+"), click(150, 130, 2)}));
    EXPECT_EQ(tradeQuantity, 10);
    EXPECT_EQ(game.stock[1].sharesOwned, 0);
    // both buttons held count as a press, not as the right button alone
    EXPECT_FALSE(tradeOnRow1({click(MORE_X, STEP_Y, 3)}));
    EXPECT_EQ(tradeQuantity, 10);
}

// "-" and "+" are four pixels wide. A pad's L1 and R1 hold them without steering: the pointer
// is put on the button and held there for as long as the shoulder is, so the quantity counts
// on one step a pass and stops with the shoulder.
TEST_F(BuySell, APadsShouldersHoldMinusAndPlus) {
    using kit::PadButton;
    EXPECT_TRUE(tradeOnRow1({headless::padHold(PadButton::R1, 0.95),
                             headless::padHold(PadButton::L1, 0.25), key("C")}));
    EXPECT_EQ(tradeQuantity, 100 - 30);
    EXPECT_EQ(headless::stepsLeft(), 0u);
    headless::script({headless::padHold(PadButton::R1, 0.01)});
    EXPECT_EQ(waitForKey(), KEY_RIGHT) << "closed, R1 is the game screen's next page again";
}

// From the dialog's opening to a held "+" counting, with the pad alone: R1 against the pointer
// steered from the clicked row onto "+" by the stick and the d-pad, then the bottom button.
TEST_F(BuySell, APadHoldsPlusAQuarterOfASecondAfterTheDialogOpens) {
    using kit::PadButton;
    const struct {
        const char* way;
        std::vector<headless::Step> steps;
        double within_s;
    } ways[] = {
        {"R1", {headless::padHold(PadButton::R1, 0.01)}, 0.3},
        {"steered",
         {headless::padPoint(MORE_X, STEP_Y), headless::padHold(PadButton::SOUTH, 0.01)},
         5.0},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        clickRow(1);
        setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1);
        kit::placePointer(game.clickX, game.clickY);
        const double opened = headless::clock_s();
        headless::script(w.steps);
        EXPECT_FALSE(runUntilScriptEnds([] { buySellDialog(); }));
        EXPECT_EQ(tradeQuantity, 10);
        // the count is drawn, then its pause of a tenth of a second runs before the next wait
        const double counted_s = headless::clock_s() - opened - 0.1;
        EXPECT_LT(counted_s, w.within_s);
        RecordProperty(std::string("counted_s_") + w.way, std::to_string(counted_s));
        std::printf("a held + counts %.3f s after the dialog opens (%s)\n", counted_s, w.way);
    }
}

TEST_F(BuySell, AKeyInThePassWinsOverTheButton) {
    EXPECT_FALSE(tradeOnRow1({headless::keyWithClick("+", LESS_X, STEP_Y)}));
    EXPECT_EQ(tradeQuantity, 10);
}

TEST_F(BuySell, OnPageTwoTheFirstRowIsStock15) {
    drawStockList(2);
    game.cash = 1000;
    ASSERT_TRUE(tradeOnRow1({key("+"), key("B")}));
    EXPECT_EQ(game.stock[15].sharesOwned, 10);
    EXPECT_EQ(game.stock[1].sharesOwned, 0);
    EXPECT_EQ(game.listPage, 2);
}

TEST_F(BuySell, AClickOnNoRowOpensNothing) {
    game.clickX = 50;
    game.clickY = 150;
    game.selectedStock = 0;
    hideMouse();
    headless::script({});
    EXPECT_TRUE(runUntilScriptEnds([] { buySellDialog(); }));
    EXPECT_EQ(headless::savedScreensInUse(), 0);
    EXPECT_TRUE(headless::pointerShown());
}

TEST_F(BuySell, ClosingRedrawsTheListAndClearsTheTickerStrip) {
    game.cash = 1000;
    game.tickerMode = 2;
    game.tickerText = WELCOME_TICKER;
    game.tickerWidth = 456;
    game.tickerX = 100;
    fillRect(MODE_COPY, 7, 0, 6, 319, 24);
    ASSERT_TRUE(tradeOnRow1({key("+"), key("B")}));
    EXPECT_TRUE(showsText("  4990", 154, 37, 49, 0));

    std::vector<uint8_t> strip(screenPixels() + 6 * SCREEN_W, screenPixels() + 25 * SCREEN_W);
    fillRect(MODE_COPY, 0, 0, 6, 319, 24);
    ASSERT_EQ(showPicture(MODE_XOR, 0, 6, "pcx/screen.pcx"), 1);
    EXPECT_EQ(std::vector<uint8_t>(screenPixels() + 6 * SCREEN_W, screenPixels() + 25 * SCREEN_W),
              strip);
}

TEST_F(BuySell, TheTickerRunsOnlyWhileItsStripIsOn) {
    game.tickerText = WELCOME_TICKER;
    game.tickerWidth = 456;
    game.tickerX = 100;
    game.tickerMode = 1;
    EXPECT_FALSE(tradeOnRow1({key("+"), key("+")}));
    EXPECT_EQ(game.tickerX, 100);
    game.tickerMode = 2;
    EXPECT_FALSE(tradeOnRow1({key("+"), key("+")}));
    EXPECT_EQ(game.tickerX, 90); // one step a pass: each key is waited for in a pass of its own
}

TEST_F(BuySell, TheGraphOpensAndTheDialogStays) {
    game.cash = 1000;
    game.dayNumber = 1;
    ASSERT_TRUE(
        tradeOnRow1({click(COMMAND_X, GRAPH_Y), key(" "), key("G"), key(" "), key("+"), key("B")}));
    EXPECT_EQ(game.stock[1].sharesOwned, 10);
}

} // namespace
