// The "PRODUC #." entry of the space bar: the digits that empty it, the third digit that
// blanks it, Backspace, and the number Enter hands to the buy/sell dialog.
#include "tests/support/fixture.h"
#include "tests/trading/screen_check.h"
#include "trading/trading.h"

#include <vector>

namespace {

using headless::key;

class StockNumber : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        fillTestStocks();
        game.cash = 100000;
        drawStockList(1);
    }
    static std::vector<headless::Step> keys(const std::string& typed) {
        std::vector<headless::Step> steps;
        for (char c : typed) steps.push_back(key(std::string(1, c)));
        return steps;
    }
    // Types `typed` and Enter, then buys 10 in whatever dialog opened; the stock bought or 0.
    int stockOpenedBy(const std::string& typed) {
        fillTestStocks();
        auto steps = keys(typed);
        for (const auto& s : keys("\r+B")) steps.push_back(s);
        headless::script(steps);
        EXPECT_TRUE(runUntilScriptEnds([] { stockNumberPrompt(); }));
        for (int i = 1; i <= STOCK_COUNT; i++)
            if (game.stock[static_cast<size_t>(i)].sharesOwned > 0) return i;
        return 0;
    }
};

struct EntryCase {
    const char* typed;
    int stock;
};

TEST_F(StockNumber, EnterOpensTheNumberTheEntryHolds) {
    const EntryCase cases[] = {
        {"29", 0}, // the 9 empties the entry: 29 is above 28
        {"07", 7},     {"25\b", 2}, {"015", 15},
        {"28", 28},    {"1", 1},    {"297", 7}, // typing goes on after the entry was emptied
        {"7x\x1b", 0},                          // Esc leaves without opening anything
        {"4A", 4},                              // letters are ignored
        {"\b\b3", 3},                           // Backspace on an empty entry does nothing
        {"", 0}, // an empty entry hands over 0, and the last click was on no row
    };
    for (const auto& c : cases) EXPECT_EQ(stockOpenedBy(c.typed), c.stock) << '"' << c.typed << '"';
}

TEST_F(StockNumber, EnterOnAnEmptyEntryOpensTheRowOfTheLastClick) {
    game.clickX = 50;
    game.clickY = 37 + 8 * 2; // row 3
    EXPECT_EQ(stockOpenedBy(""), 3);
}

TEST_F(StockNumber, TheEntryShowsWhatIsTyped) {
    headless::script(keys("01"));
    EXPECT_FALSE(runUntilScriptEnds([] { stockNumberPrompt(); }));
    EXPECT_TRUE(showsText("PRODUC #.", 15, 156, 15, 28));
    EXPECT_TRUE(showsText("01", 94, 156, 45, 179));
}

TEST_F(StockNumber, AThirdDigitBlanksTheEntryButStaysTyped) {
    headless::script(keys("015"));
    EXPECT_FALSE(runUntilScriptEnds([] { stockNumberPrompt(); }));
    EXPECT_TRUE(showsText("        ", 94, 156, 0, 179));
}

TEST_F(StockNumber, ADigitAboveTheLastStockBlanksTheEntry) {
    headless::script(keys("29"));
    EXPECT_FALSE(runUntilScriptEnds([] { stockNumberPrompt(); }));
    EXPECT_TRUE(showsText("        ", 94, 156, 0, 179));
}

TEST_F(StockNumber, BackspaceRedrawsTheRest) {
    headless::script(keys("25\b"));
    EXPECT_FALSE(runUntilScriptEnds([] { stockNumberPrompt(); }));
    EXPECT_TRUE(showsText("2", 94, 156, 45, 179));
    EXPECT_TRUE(showsText("       ", 99, 156, 0, 179));
}

TEST_F(StockNumber, EscPutsTheScreenBack) {
    const std::vector<uint8_t> before(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H);
    headless::script(keys("12\x1b"));
    EXPECT_TRUE(runUntilScriptEnds([] { stockNumberPrompt(); }));
    EXPECT_EQ(std::vector<uint8_t>(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H), before);
    EXPECT_TRUE(headless::pointerShown());
}

} // namespace
