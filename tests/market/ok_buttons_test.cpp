// The OK buttons of the day's windows: the dividend, the weekly bill and the two rescue notices
// close on a click inside their button and stay open on a click on its edge or beyond, one pixel
// each way on every side; a pad's Start is their O.
#include "core/game_state.h"
#include "core/pauses.h"
#include "core/random.h"
#include "market/market.h"
#include "platform/headless/headless.h"
#include "tests/market/market_game.h"
#include "tests/support/fixture.h"

#include <functional>
#include <string>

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

const OkButton WINDOWS[] = {
    {"dividend", 206, 221, 110, 122, [] { showDividend(); }},
    {"weekly bill", 203, 218, 112, 124, [] { weeklyExpenses(); }},
    {"loan notice", 203, 218, 112, 124, [] { forcedLoanNotice(); }},
    {"sale notice", 203, 218, 112, 124, [] { forcedSaleNotice(); }},
};

TEST_F(OkButtons, EachEdgeOnePixelInAndOnePixelOut) {
    for (const OkButton& b : WINDOWS) {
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

// Start gives the O these windows close on; the pad's other keys they do not take leave them
// open, and once closed, Start is Enter again.
TEST_F(OkButtons, APadsStartIsTheirO) {
    using kit::PadButton;
    const struct {
        PadButton button;
        bool closes;
    } presses[] = {{PadButton::START, true}, {PadButton::SELECT, false}, {PadButton::WEST, false}};
    for (const OkButton& b : WINDOWS) {
        for (const auto& p : presses) {
            SCOPED_TRACE(std::string(b.window) + ", button " + std::to_string(int(p.button)));
            scriptDraws({0.0, 0.0});
            headless::script({headless::padHold(p.button, 0.01)});
            EXPECT_EQ(runUntilScriptEnds(b.open), p.closes);
            kit::resetPad(); // a window left open still names its O
        }
    }
    scriptDraws({0.0, 0.0});
    headless::script({headless::padHold(PadButton::START, 0.01)});
    EXPECT_TRUE(runUntilScriptEnds(WINDOWS[0].open));
    headless::script({headless::padHold(PadButton::START, 0.01)});
    EXPECT_EQ(waitForKey(), KEY_ENTER) << "the game screen has no O to take";
}

} // namespace
