// The views over the game screen: the price graph built from the stored changes, the
// portfolio, the day's price changes in their colours, and the commentary strip.
#include "tests/support/fixture.h"
#include "tests/trading/screen_check.h"
#include "trading/trading.h"

#include <vector>

namespace {

using headless::key;

class Views : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fillTestStocks();
    }
    static float& change(int stock, int daysBack) {
        return game.priceHistory[static_cast<size_t>(60 * (stock - 1) + daysBack)];
    }
    // Opens `view` and leaves it waiting, so the test can look at it.
    template <class F> void openAndLook(F view) {
        headless::script({});
        EXPECT_FALSE(runUntilScriptEnds(view));
    }
};

TEST_F(Views, GraphOfTheFirstDayIsOneSegment) {
    game.selectedStock = 2;
    game.dayNumber = 1;
    change(2, 1) = 0.25f;
    change(2, 2) = 0.10f;
    openAndLook(showPriceGraph);
    EXPECT_EQ(pixelAt(0, 120), 13);
    EXPECT_EQ(pixelAt(4, 110), 13);
    EXPECT_NE(pixelAt(8, 110), 13);
}

TEST_F(Views, GraphStartsAtTheNewestChangeAndAddsTheOlderOnes) {
    game.selectedStock = 3;
    game.dayNumber = 3;
    change(3, 1) = 0.25f; // the start height; then days 4, 3 and 2 back, oldest first
    change(3, 4) = -0.5f;
    change(3, 3) = 0.05f;
    change(3, 2) = 0.30f;
    openAndLook(showPriceGraph);
    EXPECT_EQ(pixelAt(0, 120), 13);
    EXPECT_EQ(pixelAt(4, 170), 13);
    EXPECT_EQ(pixelAt(8, 165), 13);
    EXPECT_EQ(pixelAt(12, 135), 13);
}

TEST_F(Views, AFlatHistoryIsAFlatLineAtTheBase) {
    game.selectedStock = 1;
    game.dayNumber = 200;
    openAndLook(showPriceGraph);
    for (int x = 0; x <= 240; x += 8) EXPECT_EQ(pixelAt(x, 145), 13) << x;
}

TEST_F(Views, TheSixtyFirstDayOfA60DayGraphCountsAsNoChange) {
    // the next stock's newest change lies right after this stock's 60 days
    game.selectedStock = 1;
    game.dayNumber = 60;
    change(2, 1) = 1.0f;
    openAndLook(showPriceGraph);
    EXPECT_EQ(pixelAt(240, 145), 13);
    EXPECT_NE(pixelAt(240, 45), 13);
    // the last stock has nothing after its block at all
    game.selectedStock = 28;
    openAndLook(showPriceGraph);
    EXPECT_EQ(pixelAt(240, 145), 13);
}

// The line reaches back to the change 60 days back, the oldest one a stock keeps: it is the
// first segment's rise on day 59, and the second's from day 60 on, when the first segment
// asks for the 61st day, which is not held.
TEST_F(Views, TheGraphReachesBackToTheOldestStoredDay) {
    const struct {
        int16_t day;
        int riseEndX, lineEndX;
    } cases[] = {{59, 4, 236}, {60, 8, 240}, {61, 8, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        game.selectedStock = 5;
        game.dayNumber = c.day;
        change(5, 60) = 0.30f; // 30 pixels up from the base at 145
        openAndLook(showPriceGraph);
        EXPECT_EQ(pixelAt(c.riseEndX - 4, 145), 13);
        EXPECT_EQ(pixelAt(c.riseEndX, 115), 13);
        EXPECT_EQ(pixelAt(c.lineEndX, 115), 13);
        EXPECT_NE(pixelAt(c.lineEndX + 4, 115), 13);
    }
}

TEST_F(Views, TheGraphPutsTheScreenBack) {
    fillRect(MODE_COPY, 9, 0, 0, 319, 199);
    const std::vector<uint8_t> before(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H);
    game.selectedStock = 1;
    game.dayNumber = 5;
    headless::script({key("x")});
    EXPECT_TRUE(runUntilScriptEnds(showPriceGraph));
    EXPECT_EQ(std::vector<uint8_t>(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H), before);
    EXPECT_TRUE(headless::pointerShown());
    EXPECT_EQ(headless::savedScreensInUse(), 0);
}

TEST_F(Views, PortfolioMarksTheStocksHeld) {
    game.stock[1].sharesOwned = 12500;
    game.stock[15].sharesOwned = 9990;
    game.stock[28].sharesOwned = 0.5f; // held, though less than one share shows as 0
    openAndLook(showPortfolio);
    EXPECT_TRUE(showsText(testStockName(1), 16, 37, 2, 0));
    EXPECT_TRUE(showsText(" 12500", 106, 37, 47, 0));
    EXPECT_TRUE(showsText(testStockName(2), 16, 45, 45, 0));
    EXPECT_TRUE(showsText("  0", 106, 45, 47, 0));
    EXPECT_TRUE(showsText(testStockName(15), 168, 37, 2, 0));
    EXPECT_TRUE(showsText("  9990", 258, 37, 47, 0));
    EXPECT_TRUE(showsText(testStockName(28), 168, 141, 2, 0));
    EXPECT_TRUE(showsText("  0", 258, 141, 47, 0));
}

// Both views list stocks 1 to 14 down the left column and 15 to 28 down the right one.
TEST_F(Views, StockFifteenStartsTheSecondColumn) {
    const struct {
        const char* what;
        void (*view)();
    } views[] = {{"portfolio", showPortfolio}, {"price changes", showPriceChanges}};
    const struct {
        int stock, x, y;
    } rows[] = {{13, 16, 133}, {14, 16, 141}, {15, 168, 37}, {16, 168, 45}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.what);
        openAndLook(v.view);
        for (const auto& r : rows) {
            EXPECT_TRUE(showsText(testStockName(r.stock), r.x, r.y, 45, 0)) << "stock " << r.stock;
        }
    }
}

TEST_F(Views, AHeldButtonEndsThePortfolioAtOnce) {
    fillRect(MODE_COPY, 9, 0, 0, 319, 199);
    const std::vector<uint8_t> before(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H);
    headless::script({headless::click(200, 100)});
    EXPECT_TRUE(runUntilScriptEnds(showPortfolio));
    EXPECT_EQ(std::vector<uint8_t>(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H), before);
}

struct ChangeCase {
    int stock;
    float price;
    double previousPrice;
    const char* text;
    int colour;
};

TEST_F(Views, PriceChangesAreColouredByTheirDirection) {
    const ChangeCase cases[] = {
        {1, 12.25f, 12.0, " .25", 47}, {2, 10.0f, 10.0, " 0", 43},
        {3, 8.5f, 10.0, "-1.5", 40},   {16, 10.004f, 10.0, " 0", 43}, // under half a cent
        {28, 1.0f, 1.01, "-.01", 40},
    };
    for (const auto& c : cases) {
        game.stock[static_cast<size_t>(c.stock)].price = c.price;
        game.stock[static_cast<size_t>(c.stock)].previousPrice = c.previousPrice;
    }
    game.stock[16].sharesOwned = 10;
    openAndLook(showPriceChanges);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        const bool left = c.stock <= 14;
        const int y = 37 + 8 * ((left ? c.stock : c.stock - 14) - 1);
        EXPECT_TRUE(showsText(c.text, left ? 106 : 258, y, c.colour, 0));
        EXPECT_TRUE(
            showsText(testStockName(c.stock), left ? 16 : 168, y, c.stock == 16 ? 2 : 45, 0));
    }
}

TEST_F(Views, CommentOfTheRowClickedOnPageTwo) {
    drawStockList(2);
    game.clickX = 50;
    game.clickY = 37 + 8 * 2 + 3; // third row
    openAndLook(showStockComment);
    EXPECT_TRUE(showsText(game.stock[17].comment, 36, 62, 40, 26));
}

TEST_F(Views, OnlyTheStripIsPutBackAfterTheComment) {
    fillRect(MODE_COPY, 9, 0, 0, 319, 199);
    game.listPage = 1;
    game.clickX = 50;
    game.clickY = 40;
    game.stock[1].comment = std::string(60, 'W'); // 300 pixels from x 36: past the strip
    headless::script({headless::click(5, 5, 2)});
    EXPECT_TRUE(runUntilScriptEnds(showStockComment));
    EXPECT_EQ(pixelAt(21, 57), 9);
    EXPECT_EQ(pixelAt(290, 72), 9);
    EXPECT_EQ(pixelAt(200, 64), 9);
    EXPECT_TRUE(showsText(std::string(5, 'W'), 296, 62, 40, 26)); // left over on the right
    EXPECT_EQ(pixelAt(300, 80), 9);
    EXPECT_TRUE(headless::pointerShown());
}

TEST_F(Views, ACommentClickOnNoRowShowsAnEmptyStrip) {
    game.clickX = 50;
    game.clickY = 150;
    openAndLook(showStockComment);
    EXPECT_NE(pixelAt(40, 64), 40);
}

} // namespace
