// The gamepad's mapping as every port feeds it: the keys and mouse buttons each button gives,
// the pointer under the d-pad and the stick, a pad pulled out mid-hold, the waits it keeps
// ticking, and the picker that types a field's characters.
#include "gfx/backend.h"
#include "gfx/frame.h"
#include "gfx/pad.h"
#include "gfx/screen_keys.h"
#include "tests/support/fixture.h"

#include <cmath>
#include <vector>

namespace {

using kit::PadButton;

class PadTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        mouseEnter();
        setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1); // the pointer at (159, 99)
    }
    void press(PadButton b) {
        kit::padButton(b, true);
        kit::padButton(b, false);
    }
    std::string keys() {
        std::string all;
        for (std::string k = readKey(); !k.empty(); k = readKey()) all += k;
        return all;
    }
    // Ticks at 70 Hz for `seconds`, from t0.
    double tickFor(double t0, double seconds) {
        double t = t0;
        for (; t < t0 + seconds; t += 1 / 70.0) kit::padTick(t);
        return t;
    }
};

TEST_F(PadTest, EachButtonGivesItsKeyOrMouseButton) {
    const struct {
        PadButton button;
        std::string key;
        int16_t mouse;
    } cases[] = {
        {PadButton::SOUTH, "", 1},        {PadButton::EAST, "", 2},
        {PadButton::WEST, "N", 0},        {PadButton::NORTH, "J", 0},
        {PadButton::L1, KEY_LEFT, 0},     {PadButton::R1, KEY_RIGHT, 0},
        {PadButton::L2, "L", 0},          {PadButton::R2, "D", 0},
        {PadButton::L3, "W", 0},          {PadButton::R3, " ", 0},
        {PadButton::START, KEY_ENTER, 0}, {PadButton::SELECT, KEY_ESC, 0},
    };
    for (const auto& c : cases) {
        kit::padButton(c.button, true);
        EXPECT_EQ(keys(), c.key) << static_cast<int>(c.button);
        EXPECT_EQ(kit::padHeldButtons(), c.mouse) << static_cast<int>(c.button);
        kit::padButton(c.button, true); // the same state again is no second press
        EXPECT_EQ(keys(), "");
        kit::padButton(c.button, false);
        EXPECT_EQ(kit::padHeldButtons(), 0);
        EXPECT_EQ(kit::padReadButtons(), c.mouse) << "a press between two reads counts once";
        EXPECT_EQ(kit::padReadButtons(), 0);
    }
    EXPECT_EQ(kit::pointer.x, 159);
    EXPECT_EQ(kit::pointer.y, 99);
}

TEST_F(PadTest, TheHeldButtonReachesTheGameThroughReadMouse) {
    kit::padButton(PadButton::SOUTH, true);
    for (int read = 0; read < 3; read++) {
        int16_t x, y, b;
        readMouse(x, y, b);
        EXPECT_EQ(b, 1) << "read " << read;
    }
    EXPECT_TRUE(kit::padTimedWork()) << "a held button keeps the waits ticking";
    kit::padReleaseAll(); // pulled out mid-hold
    int16_t x, y, b;
    readMouse(x, y, b);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(kit::padTimedWork());
}

// Start is the open screen's OK: Enter unless the screen names another key, and Enter in a
// field, which always takes it.
TEST_F(PadTest, StartTypesTheOpenScreensAcceptKey) {
    press(PadButton::SOUTH); // the pad is in use
    kit::padReadButtons();
    acceptKeyIs("O");
    press(PadButton::START);
    EXPECT_EQ(keys(), "O");
    press(PadButton::SELECT);
    EXPECT_EQ(keys(), KEY_ESC) << "only Start";
    textWanted("0123456789", 92);
    press(PadButton::START);
    EXPECT_EQ(keys(), KEY_ENTER) << "a field over the screen ends on Enter";
    textDone();
    press(PadButton::START);
    EXPECT_EQ(keys(), "O");
    acceptKeyDone();
    press(PadButton::START);
    EXPECT_EQ(keys(), KEY_ENTER);
    acceptKeyIs("O");
    kit::resetPad();
    press(PadButton::START);
    EXPECT_EQ(keys(), KEY_ENTER) << "a restart forgets the screen that was open";
}

// Where a screen has buttons that step a figure while held, L1 and R1 put the pointer on the
// less and the more button and hold it there; elsewhere they are the list's pages.
TEST_F(PadTest, TheShouldersHoldAScreensStepButtons) {
    stepButtonsAt(67, 84, 125, 84);
    const struct {
        PadButton shoulder;
        int16_t x, y;
    } cases[] = {{PadButton::R1, 125, 84}, {PadButton::L1, 67, 84}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shoulder));
        kit::padButton(c.shoulder, true);
        EXPECT_EQ(keys(), "");
        EXPECT_EQ(kit::pointer.x, c.x);
        EXPECT_EQ(kit::pointer.y, c.y);
        EXPECT_EQ(kit::padHeldButtons(), 1);
        EXPECT_TRUE(kit::padTimedWork()) << "the waits tick while it is held";
        tickFor(40, 1.0);
        EXPECT_EQ(kit::padHeldButtons(), 1) << "held for as long as the shoulder is";
        kit::padButton(c.shoulder, false);
        EXPECT_EQ(kit::padHeldButtons(), 0);
        EXPECT_EQ(kit::padReadButtons(), 1) << "one press between the reads";
    }

    // the bottom button and a shoulder hold the one left button: it is up when both are
    kit::padButton(PadButton::SOUTH, true);
    kit::padButton(PadButton::R1, true);
    kit::padButton(PadButton::SOUTH, false);
    EXPECT_EQ(kit::padHeldButtons(), 1);
    kit::padButton(PadButton::R1, false);
    EXPECT_EQ(kit::padHeldButtons(), 0);

    // a screen closing under a held shoulder takes the hold with it
    kit::padButton(PadButton::R1, true);
    stepButtonsDone();
    EXPECT_EQ(kit::padHeldButtons(), 0);
    kit::padButton(PadButton::R1, false);
    press(PadButton::L1);
    press(PadButton::R1);
    EXPECT_EQ(keys(), KEY_LEFT + KEY_RIGHT) << "the list's pages again";
    EXPECT_EQ(kit::padHeldButtons(), 0);
}

// A press moves one pixel; held, the d-pad stays a moment, then runs ever faster.
TEST_F(PadTest, TheDpadMovesAPixelAPressAndRunsWhileHeld) {
    const struct {
        PadButton button;
        int dx, dy;
    } cases[] = {
        {PadButton::RIGHT, 1, 0},
        {PadButton::LEFT, -1, 0},
        {PadButton::DOWN, 0, 1},
        {PadButton::UP, 0, -1},
    };
    double t = 10;
    for (const auto& c : cases) {
        setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1);
        kit::padButton(c.button, true);
        EXPECT_EQ(kit::pointer.x, 159 + c.dx);
        EXPECT_EQ(kit::pointer.y, 99 + c.dy);
        t = tickFor(t, 0.25);
        EXPECT_EQ(kit::pointer.x, 159 + c.dx) << "still for a moment";
        EXPECT_EQ(kit::pointer.y, 99 + c.dy);
        t = tickFor(t, 0.25);
        const int early = std::abs(kit::pointer.x - 159) + std::abs(kit::pointer.y - 99);
        EXPECT_GT(early, 1);
        EXPECT_LT(early, 15) << "a crawl at first";
        t = tickFor(t, 0.5);
        const int later = std::abs(kit::pointer.x - 159) + std::abs(kit::pointer.y - 99);
        EXPECT_GT(later - early, 2 * early) << "faster the longer it is held";
        kit::padButton(c.button, false);
        EXPECT_FALSE(kit::padTimedWork());
        const int16_t x = kit::pointer.x, y = kit::pointer.y;
        t = tickFor(t, 0.5);
        EXPECT_EQ(kit::pointer.x, x);
        EXPECT_EQ(kit::pointer.y, y);
    }
}

// A held d-pad runs the way it is held, along its own axis alone; two held at once run both
// ways, and two that pull against each other keep that axis still.
TEST_F(PadTest, AHeldDpadRunsTheWayItIsHeld) {
    const struct {
        std::vector<PadButton> held;
        int dx, dy; // the run's signs
    } cases[] = {
        {{PadButton::RIGHT}, 1, 0},
        {{PadButton::LEFT}, -1, 0},
        {{PadButton::DOWN}, 0, 1},
        {{PadButton::UP}, 0, -1},
        {{PadButton::RIGHT, PadButton::UP}, 1, -1},
        {{PadButton::LEFT, PadButton::DOWN}, -1, 1},
        {{PadButton::LEFT, PadButton::RIGHT}, 0, 0},
        {{PadButton::UP, PadButton::DOWN, PadButton::RIGHT}, 1, 0},
    };
    double t = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.dx) + "," + testing::PrintToString(c.dy));
        setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1);
        for (const PadButton b : c.held) kit::padButton(b, true);
        // from where the presses left it: the run alone
        const int x0 = kit::pointer.x, y0 = kit::pointer.y;
        t = tickFor(t, 1.0);
        const int dx = kit::pointer.x - x0, dy = kit::pointer.y - y0;
        for (const PadButton b : c.held) kit::padButton(b, false);
        const auto along = [](int moved, int sign) {
            return sign == 0 ? moved == 0 : moved * sign > 20;
        };
        EXPECT_TRUE(along(dx, c.dx)) << "moved " << dx << " across";
        EXPECT_TRUE(along(dy, c.dy)) << "moved " << dy << " down";
    }
}

TEST_F(PadTest, TheStickMovesByHowFarItIsPushed) {
    const struct {
        double x, y;
        int minDx, maxDx, minDy, maxDy; // over one second
    } cases[] = {
        {0.2, -0.2, 0, 0, 0, 0},       // inside the dead zone
        {1, 0, 160, 160, 0, 0},        // all the way right: to the range's edge
        {-0.5, 0, -30, -15, 0, 0},     // halfway: slowly
        {0, 1, 0, 0, 99, 100},         // down to the bottom edge
        {0.7, -0.7, 60, 110, -99, -60} // both axes
    };
    double t = 20;
    for (const auto& c : cases) {
        setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1);
        kit::padStick(c.x, c.y);
        EXPECT_EQ(kit::padTimedWork(), c.maxDx != 0 || c.maxDy != 0) << c.x << "," << c.y;
        t = tickFor(t, 1.0);
        const int dx = kit::pointer.x - 159, dy = kit::pointer.y - 99;
        EXPECT_GE(dx, c.minDx) << c.x << "," << c.y;
        EXPECT_LE(dx, c.maxDx) << c.x << "," << c.y;
        EXPECT_GE(dy, c.minDy) << c.x << "," << c.y;
        EXPECT_LE(dy, c.maxDy) << c.x << "," << c.y;
        kit::padStick(0, 0);
    }
    // a tick after a long sleep does not throw the pointer across the screen
    setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    kit::padStick(1, 0);
    kit::padTick(t + 5);
    kit::padTick(t + 10);
    EXPECT_LE(kit::pointer.x - 159, 45);
    kit::padStick(NAN, 0.1);
    EXPECT_FALSE(kit::padTimedWork());
}

TEST_F(PadTest, ThePickerTypesTheFieldsCharacters) {
    press(PadButton::L2); // the pad is in use
    EXPECT_EQ(keys(), "L");
    textWanted("0123456789", 92);
    EXPECT_TRUE(kit::padPickerOpen());
    const struct {
        std::vector<PadButton> presses;
        std::string typed;
    } cases[] = {
        {{PadButton::SOUTH}, "0"},
        {{PadButton::RIGHT, PadButton::RIGHT, PadButton::RIGHT, PadButton::SOUTH}, "3"},
        {{PadButton::LEFT, PadButton::LEFT, PadButton::LEFT, PadButton::LEFT, PadButton::SOUTH},
         KEY_ENTER}, // from 3 round past 0 to the OK cell
        {{PadButton::LEFT, PadButton::SOUTH}, KEY_BACKSPACE},
        {{PadButton::EAST}, KEY_BACKSPACE},
        {{PadButton::START}, KEY_ENTER},
        {{PadButton::SELECT}, KEY_ESC},
        {{PadButton::WEST}, KEY_BACKSPACE},
        {{PadButton::NORTH, PadButton::L1, PadButton::L2, PadButton::R3}, ""}, // no commands
        // one row: up and down stay; right from the Backspace cell past OK round to 0
        {{PadButton::DOWN, PadButton::UP, PadButton::RIGHT, PadButton::RIGHT, PadButton::SOUTH},
         "0"},
    };
    for (const auto& c : cases) {
        for (const PadButton b : c.presses) press(b);
        EXPECT_EQ(keys(), c.typed);
        EXPECT_EQ(kit::padReadButtons(), 0) << "no clicks while the picker is open";
    }
    EXPECT_EQ(kit::pointer.x, 159) << "the d-pad moves the picker, not the pointer";

    textWanted("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 150); // 28 cells: rows of 13
    press(PadButton::DOWN);
    press(PadButton::DOWN);
    press(PadButton::SOUTH);
    EXPECT_EQ(keys(), "\b") << "the third row's first cell";
    press(PadButton::UP);
    press(PadButton::RIGHT);
    press(PadButton::SOUTH);
    EXPECT_EQ(keys(), "O");

    textDone();
    EXPECT_FALSE(kit::padPickerOpen());
    press(PadButton::WEST);
    EXPECT_EQ(keys(), "N") << "the game's mapping again";
}

// In a picker of several rows, up and down keep the column from every cell: up from the top
// row and down where no cell lies below (the short last row) stay put.
TEST_F(PadTest, ThePickersUpAndDownKeepTheColumnFromEveryCell) {
    press(PadButton::START); // the pad is in use
    keys();
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string cells = letters + "\b\r"; // 28 cells: rows of 13, 13 and 2
    const int n = static_cast<int>(cells.size());
    // what the bottom button types on cell i
    auto typed = [&](int i) {
        return cells[i] == '\b' ? KEY_BACKSPACE : cells[i] == '\r' ? KEY_ENTER : cells.substr(i, 1);
    };
    for (int from = 0; from < n; from++) {
        const int column = from % 13, row = from / 13;
        const int above = row == 0 ? from : from - 13;
        const int below = from + 13 < n ? from + 13 : from;
        const struct {
            PadButton move;
            int to;
        } moves[] = {{PadButton::UP, above}, {PadButton::DOWN, below}};
        for (const auto& m : moves) {
            SCOPED_TRACE("cell " + std::to_string(from) + " (row " + std::to_string(row) +
                         ", column " + std::to_string(column) + ")");
            textWanted(letters, 150); // the picker opens on the first cell
            for (int i = 0; i < from; i++) press(PadButton::RIGHT);
            press(m.move);
            press(PadButton::SOUTH);
            EXPECT_EQ(keys(), typed(m.to)) << (m.move == PadButton::UP ? "up" : "down");
        }
    }
    textDone();
}

TEST_F(PadTest, AHeldDpadRepeatsInThePicker) {
    press(PadButton::START);
    keys();
    textWanted("ABCDEFGHIJ", 92);
    kit::padButton(PadButton::RIGHT, true); // to B
    EXPECT_TRUE(kit::padTimedWork());
    tickFor(30, 0.35);   // a moment: no repeat yet
    tickFor(30.35, 0.3); // then one cell a tenth of a second: to about E
    kit::padButton(PadButton::RIGHT, false);
    press(PadButton::SOUTH);
    const std::string k = keys();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_GE(k[0], 'D');
    EXPECT_LE(k[0], 'F');
}

TEST_F(PadTest, AFirstPressOnAnOpenFieldOnlyBringsUpThePicker) {
    textWanted("0123456789", 92);
    EXPECT_FALSE(kit::padPickerOpen()) << "a keyboard player sees nothing over the picture";
    press(PadButton::SOUTH);
    EXPECT_TRUE(kit::padPickerOpen());
    EXPECT_EQ(keys(), "");
    EXPECT_EQ(kit::padReadButtons(), 0);
    press(PadButton::SOUTH);
    EXPECT_EQ(keys(), "0");
    kit::padReleaseAll(); // pulled out: the picker goes with it
    EXPECT_FALSE(kit::padPickerOpen());
}

TEST_F(PadTest, ThePickerIsDrawnOverTheFrameAwayFromTheField) {
    kit::FrameIndices frame{};
    const auto screenBefore = kit::screen;
    auto rowsDrawn = [&](int y1, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = 0; x < SCREEN_W; x++)
                n += frame[static_cast<size_t>(y * SCREEN_W + x)] != 0;
        return n;
    };
    kit::drawPadPicker(frame);
    EXPECT_EQ(rowsDrawn(0, SCREEN_H - 1), 0) << "nothing while closed";

    press(PadButton::START);
    const uint64_t version = kit::frameVersion;
    textWanted("0123456789", 40); // a field high up: the picker below
    EXPECT_NE(kit::frameVersion, version) << "the port shows the change";
    kit::drawPadPicker(frame);
    EXPECT_EQ(rowsDrawn(0, SCREEN_H / 2), 0);
    EXPECT_GT(rowsDrawn(SCREEN_H / 2, SCREEN_H - 1), 0);

    frame.fill(0);
    textWanted("0123456789", 150); // low down: above
    kit::drawPadPicker(frame);
    EXPECT_GT(rowsDrawn(0, SCREEN_H / 2), 0);
    EXPECT_EQ(rowsDrawn(SCREEN_H / 2, SCREEN_H - 1), 0);
    EXPECT_EQ(kit::screen, screenBefore) << "the game's own screen is untouched";

    // what every port shows: the picture with the picker over it while the field is open
    kit::FrameIndices shown{};
    kit::composeIndices(shown);
    EXPECT_NE(std::vector<uint8_t>(shown.begin(), shown.end()),
              std::vector<uint8_t>(kit::screen.begin(), kit::screen.end()));
    textDone();
    kit::composeIndices(shown);
    EXPECT_EQ(std::vector<uint8_t>(shown.begin(), shown.end()),
              std::vector<uint8_t>(kit::screen.begin(), kit::screen.end()));
}

} // namespace
