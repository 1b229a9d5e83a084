// The game screen's live figures: the stock list with its padded columns, the cash gauge and
// the cash figure with its permanent cut to cents, and the ticker's wrap.
#include "tests/support/fixture.h"
#include "tests/trading/screen_check.h"
#include "trading/trading.h"

namespace {

// Each test starts from stocks refilled by fillTestStocks, sets the game fields it cares about,
// calls one drawing routine and then reads the result back from the screen and from the game
// state.
class ListAndPanel : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fillTestStocks();
    }
    // Rows count from 1 and are 8 pixels apart: row 1 is at y 37 and row 14 at 37 + 8 * 13 = 141.
    static int rowY(int r) { return 37 + 8 * (r - 1); }
};

struct RowCase {
    int row;
    float price, shares;
    const char* priceText;
    const char* sharesText;
};

// A price below 10 gets one extra blank and one below 1 gets two, so 9.99 lines up under 123.45.
// Share counts lose their fraction and get one extra blank below 10000. The fraction is cut, not
// rounded: 9999.9 shows as 9999 and keeps its blank.
TEST_F(ListAndPanel, PricesAndSharesArePaddedToLineUp) {
    const RowCase cases[] = {
        {1, 0.5f, 12345.7f, "   .5", " 12345"}, {2, 9.99f, 9999, "  9.99", "  9999"},
        {3, 10, 10000, " 10", " 10000"},        {4, 123.45f, 0, " 123.45", "  0"},
        {5, 0, 9999.9f, "   0", "  9999"},      {6, 1, 10000.5f, "  1", " 10000"},
    };
    for (const auto& c : cases) {
        game.stock[static_cast<size_t>(c.row)].price = c.price;
        game.stock[static_cast<size_t>(c.row)].sharesAvailable = c.shares;
    }
    drawStockList(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_TRUE(showsText(testStockName(c.row), 14, rowY(c.row), 45, 0));
        EXPECT_TRUE(showsText(c.priceText, 101, rowY(c.row), 47, 0));
        EXPECT_TRUE(showsText(c.sharesText, 154, rowY(c.row), 49, 0));
    }
    EXPECT_EQ(game.listPage, 1);
}

TEST_F(ListAndPanel, PageTwoShowsTheSecondFourteen) {
    drawStockList(2);
    EXPECT_TRUE(showsText(testStockName(15), 14, rowY(1), 45, 0));
    EXPECT_TRUE(showsText(testStockName(28), 14, rowY(14), 45, 0));
    EXPECT_TRUE(showsText(" 38", 101, rowY(14), 47, 0));
    EXPECT_EQ(game.listPage, 2);
}

TEST_F(ListAndPanel, ColumnsAreClearedBeforeARedraw) {
    // Colour 7 everywhere lets a cleared pixel (0) be told from one the redraw never touched.
    fillRect(MODE_COPY, 7, 0, 0, 319, 199);
    drawStockList(1);
    EXPECT_EQ(pixelAt(89, 146), 0); // corners of the three areas
    EXPECT_EQ(pixelAt(135, 35), 0);
    EXPECT_EQ(pixelAt(194, 146), 0);
    EXPECT_EQ(pixelAt(90, 100), 7); // between them the picture stays
    EXPECT_EQ(pixelAt(152, 100), 7);
}

struct GaugeCase {
    double cash;
    int lit;
};

// The expected counts follow cash / 500 + 1, rounded with halves going to the even number and held
// between 0 and 21. So 250 gives 1.5 and lights 2, 750 gives 2.5 and also lights 2, and -250 gives
// 0.5 and lights none.
TEST_F(ListAndPanel, GaugeLightsALineForEvery500OfCash) {
    const GaugeCase cases[] = {
        {0, 1},      {250, 2},      {750, 2},  {499, 2},     {1249, 3},  {9750, 20},
        {10000, 21}, {1000000, 21}, {-250, 0}, {-249.99, 1}, {-1000, 0}, {4750, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        game.cash = 1000000; // all lit first: a lower level must darken the lines above it
        drawMoneyPanel();
        game.cash = c.cash;
        drawMoneyPanel();
        for (int k = 1; k <= 21; k++) {
            const int y = 91 - 3 * (k - 1);
            EXPECT_EQ(pixelAt(253, y), k <= c.lit ? 4 : 0) << "line " << k;
            EXPECT_EQ(pixelAt(262, y), k <= c.lit ? 4 : 0) << "line " << k;
        }
    }
}

struct CashCase {
    double cash;
    const char* shown;
    double after;
};

TEST_F(ListAndPanel, CashIsShownAndCutToCentsForGood) {
    const CashCase cases[] = {
        {1234.5678, " 1234.56", 1234.56}, {5000, " 5000", 5000},    {0.0099985, " .00", 0},
        {-3.456, "-3.45", -3.45},         {123.4, " 123.4", 123.4}, {0.125, " .12", 0.12},
    };
    game.dayNumber = 17;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        game.cash = 123456.78; // a longer figure first: the blanks must wipe it
        drawMoneyPanel();
        game.cash = c.cash;
        drawMoneyPanel();
        EXPECT_EQ(game.cash, c.after);
        const std::string shown = c.shown;
        EXPECT_TRUE(showsText(shown, 255, 133, 2, 21));
        // Characters are 5 pixels wide and the field ends at x 305, room for 10. The longer figure
        // fills it exactly; " 5000" ends at 280, so five blanks must follow.
        const int end = 255 + 5 * static_cast<int>(shown.size());
        EXPECT_TRUE(
            showsText(std::string(static_cast<size_t>((305 - end) / 5), ' '), end, 133, 2, 21));
    }
    EXPECT_TRUE(showsText(" 17", 261, 117, 13, 21));
}

TEST_F(ListAndPanel, TickerWrapsOnceTheTextHasGoneBy) {
    game.tickerText = WELCOME_TICKER; // 57 characters
    game.tickerWidth = 456;
    game.tickerX = -454;
    tickerStep();
    EXPECT_EQ(game.tickerX, -456); // not yet below -456
    tickerStep();
    EXPECT_EQ(game.tickerX, 320);
    // drawn from x 320 on, off the screen: the strip's rows are left black
    for (int y = 11; y <= 18; y++)
        for (int x = 0; x < SCREEN_W; x++) ASSERT_EQ(pixelAt(x, y), 0) << x << "," << y;

    // At 2 pixels a step, 388 steps lead from 320 to -456, and the 389th goes below that and
    // wraps.
    int steps = 0;
    do {
        tickerStep();
        steps++;
    } while (game.tickerX != 320);
    EXPECT_EQ(steps, 389);

    game.tickerX = 12;
    tickerStep();
    EXPECT_TRUE(showsText(game.tickerText, 10, 11, 4, 0, gridFont));
}

TEST_F(ListAndPanel, TickerWipesTheTextAtItsOldPlace) {
    game.tickerText = "AB";
    game.tickerWidth = 16;
    game.tickerX = 100;
    // The old text covers x 100 to 115 and the new one 98 to 113. On this colour 7 ground, columns
    // 114 and 115 show the wipe and column 116 shows that it stops there.
    fillRect(MODE_COPY, 7, 0, 6, 319, 24);
    tickerStep();
    EXPECT_TRUE(showsText("AB", 98, 11, 4, 0, gridFont));
    EXPECT_EQ(pixelAt(114, 11), 0); // the old text's last two columns, now blank
    EXPECT_EQ(pixelAt(115, 11 + gridFont[1] - 1), 0);
    EXPECT_EQ(pixelAt(116, 11), 7);
}

} // namespace
