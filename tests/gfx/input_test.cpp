// Scripted input of the headless kit (keys, held clicks, the end of a script, type-ahead,
// the 16-key buffer) and the pointer, which stays out of every copy of the screen.
#include "tests/support/fixture.h"

namespace {

// Each test gets a freshly started headless kit in graphics mode, with the mouse entered over the
// whole screen.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::start();
        setGraphicsMode();
        mouseEnter();
    }
    // Spends one readMouse and throws the position away. Each call therefore counts as one of the
    // reads a held click lasts for, so calling it twice is not the same as calling it once.
    int16_t buttons() {
        int16_t x, y, b;
        readMouse(x, y, b);
        return b;
    }
};

TEST_F(InputTest, StepsAreHandedOutOnePerWait) {
    headless::script({headless::key("N"), headless::extended(SCAN_DOWN), headless::key(KEY_ENTER)});
    EXPECT_EQ(readKey(), "") << "nothing before the program waits";
    waitForInput();
    EXPECT_EQ(readKey(), "N");
    EXPECT_EQ(readKey(), "");
    waitForInput();
    // The length is given because the string begins with a zero byte; built from the bare literal
    // it would be empty, the same as no key at all.
    EXPECT_EQ(readKey(), std::string("\0P", 2));
    EXPECT_EQ(headless::stepsLeft(), 1u);
    waitForInput();
    EXPECT_EQ(readKey(), "\r");
    // The three steps are used up, so a fourth wait throws instead of returning with nothing,
    // which ends a loop that would otherwise wait forever.
    EXPECT_THROW(waitForInput(), headless::ScriptEnded);
}

// A wait takes one retrace, unless a pause came since the last wait: that pass has taken
// its time, and the wait only hands out the next step.
TEST_F(InputTest, WaitingAdvancesTheClockOneRetraceUnlessAPauseCameFirst) {
    const struct {
        const char* what;
        double pause_s;
        int waits;
        double took_s;
    } cases[] = {
        {"a wait", 0, 1, 1 / 70.0},
        {"two waits", 0, 2, 2 / 70.0},
        {"a pause, then a wait", 0.04, 1, 0.04},
        {"a pause, then two waits", 0.04, 2, 0.04 + 1 / 70.0},
    };
    for (const auto& c : cases) {
        // Four steps are more than any case takes, so the count left shows that each wait took
        // exactly one: 3 after one wait, 2 after two.
        headless::script(std::vector<headless::Step>(4, headless::move(1, 1)));
        const double t0 = headless::clock_s();
        // In the first two cases this sleeps for 0 seconds, which must not count as a pause: their
        // first wait still has to cost a full 1/70 s.
        sleepSeconds(c.pause_s);
        for (int i = 0; i < c.waits; i++) waitForInput();
        EXPECT_NEAR(headless::clock_s() - t0, c.took_s, 1e-9) << c.what;
        EXPECT_EQ(headless::stepsLeft(), static_cast<size_t>(4 - c.waits)) << c.what;
    }
}

TEST_F(InputTest, ClickHoldsItsButtonsForItsReads) {
    // The first click presses button value 1 at 205, 40 for three reads, so the fourth read gives
    // 0. The last click names no number of reads and is held for one.
    headless::script(
        {headless::click(205, 40, 1, 3), headless::move(7, 8), headless::click(1, 2, 2)});
    waitForInput();
    int16_t x, y, b;
    readMouse(x, y, b);
    EXPECT_EQ(x, 205);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(buttons(), 0);
    waitForInput();
    readMouse(x, y, b);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(b, 0);
    waitForInput();
    EXPECT_EQ(buttons(), 2);
    EXPECT_EQ(buttons(), 0);
}

TEST_F(InputTest, KeyWithClickArrivesInOnePass) {
    // Key and click are a single step: one wait delivers both, and neither read needs another
    // wait.
    headless::script({headless::keyWithClick("B", 30, 40)});
    waitForInput();
    EXPECT_EQ(readKey(), "B");
    EXPECT_EQ(buttons(), 1);
}

TEST_F(InputTest, TypeAheadWaitsInTheBufferWhichHoldsSixteenKeys) {
    // Twenty keys, "a" to "t", go in without a wait. The first sixteen, "a" to "p", are kept and
    // the last four are dropped; older keys are not pushed out.
    for (int i = 0; i < 20; i++) headless::typeAhead(std::string(1, static_cast<char>('a' + i)));
    std::string read;
    // An empty string means the buffer is empty, and that ends the loop.
    for (std::string k = readKey(); !k.empty(); k = readKey()) read += k;
    EXPECT_EQ(read, "abcdefghijklmnop");
    // An extended key is one entry of the buffer.
    headless::typeAhead(std::string("\0H", 2));
    EXPECT_EQ(readKey(), std::string("\0H", 2));
}

TEST_F(InputTest, RangeKeepsThePointerInsideAndCentresIt) {
    setMouseRange(100, 50, 201, 150);
    int x1, y1, x2, y2;
    headless::pointerRange(x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{100, 50, 201, 150}));
    int16_t x, y, b;
    readMouse(x, y, b);
    // The centre is rounded down: (100 + 201) / 2 = 150, and (50 + 150) / 2 = 100. Setting the
    // range moves the pointer at once, with no wait in between.
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 100);
    headless::script({headless::move(0, 199)});
    waitForInput();
    readMouse(x, y, b);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 150);
}

// The ranges the screens set: the whole screen (start-up, and the game screen without its
// ticker strip) and the part below the strip. The pointer reaches the last pixel of each
// edge and is held there when the mouse goes one further.
TEST_F(InputTest, ThePointerReachesTheLastPixelOfItsRangeAndNoFurther) {
    const struct {
        const char* what;
        void (*set)();
        int x1, y1, x2, y2;
    } cases[] = {
        {"start-up", [] { mouseEnter(); }, 0, 0, 319, 199},
        {"released", [] { mouseRelease(); }, 0, 0, 319, 199},
        {"the whole screen", [] { setMouseRange(0, 0, 319, 199); }, 0, 0, 319, 199},
        {"below the ticker strip", [] { setMouseRange(0, 25, 319, 199); }, 0, 25, 319, 199},
        {"corners given the other way round", [] { setMouseRange(201, 150, 100, 50); }, 100, 50,
         201, 150},
        {"kept to the screen", [] { setMouseRange(-5, -5, 400, 300); }, 0, 0, 319, 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a setter that did nothing could pass, since SetUp has already set the whole
        // screen.
        setMouseRange(10, 10, 20, 20); // somewhere else first
        c.set();
        // The first four moves go to the corners themselves, the last four one pixel beyond them
        // on both axes. Below the ticker strip, for instance, a move to -1, 24 must end at 0, 25.
        const struct {
            int x, y, expectedX, expectedY;
        } moves[] = {
            {c.x1, c.y1, c.x1, c.y1},         {c.x2, c.y2, c.x2, c.y2},
            {c.x1, c.y2, c.x1, c.y2},         {c.x2, c.y1, c.x2, c.y1},
            {c.x1 - 1, c.y1 - 1, c.x1, c.y1}, {c.x2 + 1, c.y2 + 1, c.x2, c.y2},
            {c.x1 - 1, c.y2 + 1, c.x1, c.y2}, {c.x2 + 1, c.y1 - 1, c.x2, c.y1},
        };
        for (const auto& m : moves) {
            headless::script({headless::move(m.x, m.y)});
            waitForInput();
            int16_t x, y, b;
            readMouse(x, y, b);
            EXPECT_EQ(x, m.expectedX) << "moved to " << m.x << ", " << m.y;
            EXPECT_EQ(y, m.expectedY) << "moved to " << m.x << ", " << m.y;
        }
    }
}

TEST_F(InputTest, CursorWithHotSpotOutOfRangeIsRefused) {
    // The first two bytes are the hot spot, x then y. 15 and 23 are the largest accepted, the last
    // column and row of a 16x24 cursor.
    CursorImage hand{};
    hand[0] = 15;
    hand[1] = 23;
    EXPECT_TRUE(setMouseCursor(hand));
    CursorImage bad = hand;
    bad[0] = 16;
    EXPECT_FALSE(setMouseCursor(bad));
    // Puts x back in range, so that y alone is the reason for the second refusal.
    bad[0] = 0;
    bad[1] = 24;
    EXPECT_FALSE(setMouseCursor(bad));
}

TEST_F(InputTest, ThePointerIsNeverPartOfTheScreen) {
    CursorImage hand{};
    hand.fill(250); // an opaque 16x24 pointer
    // The fill also wrote 250 into the hot spot, which would have the cursor refused.
    hand[0] = hand[1] = 0;
    ASSERT_TRUE(setMouseCursor(hand));
    clearScreen(3);
    showMouse();
    EXPECT_TRUE(headless::pointerShown());
    ScreenBlock b(801);
    getBlock(150, 90, 170, 110, b);
    for (int i = 4; i < 4 + 21 * 21; i++) ASSERT_EQ(b.bytes()[i], 3);
    const int h = saveScreen();
    // Wipes the screen so that the 3 read below can only come from the saved copy; a pointer
    // caught in that copy would show as 250.
    clearScreen(0);
    restoreScreen(h);
    freeScreen(h);
    EXPECT_EQ(pixelAt(160, 100), 3);
    hideMouse();
    EXPECT_FALSE(headless::pointerShown());
}

TEST_F(InputTest, BellAndMessagesAreRecorded) {
    consoleBell();
    consoleBell();
    textModeMessage("hello");
    // Both checks are exact, so SetUp must ring no bell and print no message of its own.
    EXPECT_EQ(headless::bellCount(), 2);
    EXPECT_EQ(headless::textMessages(), std::vector<std::string>{"hello"});
}

} // namespace
