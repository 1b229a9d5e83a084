// The OK buttons of the day's windows: the dividend, the weekly bill and the two rescue notices
// close on a click inside their button and stay open on a click on its edge or beyond, one pixel
// each way on every side.
#include "core/game_state.h"
#include "core/random.h"
#include "market/market.h"
#include "platform/headless/headless.h"
#include "tests/market/market_game.h"
#include "tests/support/fixture.h"

#include <functional>

namespace {

// An OK button by the pixels just outside it (the bounds belong to the window, not the button).
struct OkButton {
    const char* window;
    int xAfter, xBefore, yAfter, yBefore;
    std::function<void()> open;
};

class OkButtons : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        setUpQuietMarket();
        game.stock[1].sharesOwned = 100;
        game.stock[1].dividendPerShare = 0.05f;
        game.dividendStock = 1;
    }
    void TearDown() override {
        scriptDraws({});
        HeadlessTest::TearDown();
    }
    // Whether one click at (x, y) closes the window.
    bool closesOnClick(const OkButton& b, int x, int y) {
        scriptDraws({0.0, 0.0}); // the bill's two random lines
        const int screensBefore = headless::savedScreensInUse();
        headless::script({headless::click(x, y)});
        const bool closed = runUntilScriptEnds(b.open);
        // a window left open keeps the game screen it covers
        EXPECT_EQ(headless::savedScreensInUse(), screensBefore + (closed ? 0 : 1));
        return closed;
    }
};

TEST_F(OkButtons, EachEdgeOnePixelInAndOnePixelOut) {
    const OkButton buttons[] = {
        {"dividend", 206, 221, 110, 122, [] { showDividend(); }},
        {"weekly bill", 203, 218, 112, 124, [] { weeklyExpenses(); }},
        {"loan notice", 203, 218, 112, 124, [] { forcedLoanNotice(); }},
        {"sale notice", 203, 218, 112, 124, [] { forcedSaleNotice(); }},
    };
    for (const OkButton& b : buttons) {
        SCOPED_TRACE(b.window);
        const int midX = (b.xAfter + b.xBefore) / 2, midY = (b.yAfter + b.yBefore) / 2;
        const struct {
            int x, y;
            bool closes;
        } clicks[] = {
            {b.xAfter + 1, midY, true},         {b.xAfter, midY, false},              // left edge
            {b.xBefore - 1, midY, true},        {b.xBefore, midY, false},             // right edge
            {midX, b.yAfter + 1, true},         {midX, b.yAfter, false},              // top edge
            {midX, b.yBefore - 1, true},        {midX, b.yBefore, false},             // bottom edge
            {b.xAfter + 1, b.yAfter + 1, true}, {b.xBefore - 1, b.yBefore - 1, true}, // corners
        };
        for (const auto& c : clicks)
            EXPECT_EQ(closesOnClick(b, c.x, c.y), c.closes) << c.x << "," << c.y;
    }
}

} // namespace
