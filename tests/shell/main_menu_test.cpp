// The main menu: the pointer image moved by Up and Down (with wrap), Enter and clicks on the
// pointer's column, and the way each item leaves.
#include "gfx/keys.h"
#include "shell/shell.h"
#include "shell/shell_steps.h"
#include "tests/support/fixture.h"

#include <vector>

using headless::click;
using headless::extended;
using headless::key;

namespace {

constexpr int POINTER_X = 86;
constexpr int ITEM_Y[] = {0, 65, 79, 108};

class MainMenuTest : public HeadlessTest {
  protected:
    bool runMenu(const std::vector<headless::Step>& steps) {
        headless::script(steps);
        return runUntilScriptEnds([] { mainMenu(); });
    }
    // The 11x7 pointer image stands at (86, y).
    static bool pointerAt(int y) {
        const uint8_t* image = menuPointerBlock.bytes() + 4;
        for (int row = 0; row < 7; row++)
            for (int col = 0; col < 11; col++)
                if (pixelAt(POINTER_X + col, y + row) != image[row * 11 + col]) return false;
        return true;
    }
    static bool blackAt(int y) {
        for (int row = 0; row < 7; row++)
            for (int col = 0; col < 11; col++)
                if (pixelAt(POINTER_X + col, y + row) != 0) return false;
        return true;
    }
};

const headless::Step DOWN = extended(SCAN_DOWN);
const headless::Step UP = extended(SCAN_UP);

} // namespace

TEST_F(MainMenuTest, ArrowsMoveThePointerAndWrap) {
    const struct {
        const char* what;
        std::vector<headless::Step> keys;
        int item;
    } cases[] = {
        {"nothing", {}, 1},
        {"down", {DOWN}, 2},
        {"down twice", {DOWN, DOWN}, 3},
        {"down from the last", {DOWN, DOWN, DOWN}, 1},
        {"up from the first", {UP}, 3},
        {"up twice", {UP, UP}, 2},
        {"down and up", {DOWN, UP}, 1},
        {"other keys", {extended(SCAN_LEFT), key("N"), key("2"), key(KEY_ESC)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(runMenu(c.keys));
        for (int item = 1; item <= 3; item++)
            EXPECT_EQ(pointerAt(ITEM_Y[item]), item == c.item) << "item " << item;
        EXPECT_TRUE(headless::pointerShown());
    }
}

TEST_F(MainMenuTest, OldPointerPlaceTurnsBlack) {
    EXPECT_FALSE(runMenu({DOWN, DOWN}));
    EXPECT_TRUE(blackAt(ITEM_Y[1]));
    EXPECT_TRUE(blackAt(ITEM_Y[2]));
    EXPECT_TRUE(pointerAt(ITEM_Y[3]));
}

TEST(MainMenuHotAreas, ThePointersColumnOnly) {
    const struct {
        int x, y, item;
    } points[] = {
        {86, 65, 1},  {97, 72, 1},  {90, 73, 0},  {90, 78, 0},
        {86, 79, 2},  {97, 95, 2},  {90, 90, 2}, // below the pointer image, still the load item
        {90, 96, 0},  {90, 107, 0}, {90, 108, 3}, {97, 115, 3},
        {90, 116, 0}, {85, 65, 0},  {98, 80, 0},  {150, 110, 0},
    };
    for (const auto& p : points) EXPECT_EQ(menuItemAt(p.x, p.y), p.item) << p.x << "," << p.y;
}

TEST_F(MainMenuTest, AcceptedItemSetsTheMode) {
    const auto anyKey = key(" ");
    const struct {
        const char* what;
        std::vector<headless::Step> steps;
        int mode;
    } cases[] = {
        {"enter on new game", {key(KEY_ENTER)}, MODE_NEW_GAME},
        {"click on new game", {click(90, 68)}, MODE_NEW_GAME},
        {"right button", {click(97, 72, 2)}, MODE_NEW_GAME},
        {"wrapped round to new game", {DOWN, DOWN, DOWN, key(KEY_ENTER)}, MODE_NEW_GAME},
        // The quit item shows the high scores and the credits, one key each.
        {"enter on quit", {UP, key(KEY_ENTER), anyKey, anyKey}, MODE_QUIT},
        {"click on quit", {click(90, 115), anyKey, anyKey}, MODE_QUIT},
        // The load screen left with Esc: the menu afresh, the first item chosen.
        {"load left without loading",
         {DOWN, key(KEY_ENTER), key(KEY_ESC), key(KEY_ENTER)},
         MODE_NEW_GAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramMode = MODE_MAIN_MENU;
        EXPECT_TRUE(runMenu(c.steps));
        EXPECT_EQ(ProgramMode, c.mode);
        EXPECT_EQ(headless::stepsLeft(), 0u);
        // The menu leaves a black screen with the palette faded out.
        EXPECT_EQ(pixelAt(90, 68), 0);
        EXPECT_EQ(colourRegisters()[15 * 3], 0);
        EXPECT_FALSE(headless::pointerShown());
    }
}

TEST_F(MainMenuTest, ClickOutsideTheHotAreasOnlyPauses) {
    ProgramMode = MODE_MAIN_MENU;
    double start = headless::clock_s();
    EXPECT_FALSE(runMenu({}));
    const double idle_s = headless::clock_s() - start;
    start = headless::clock_s();
    EXPECT_FALSE(runMenu({click(90, 73), click(98, 66), click(20, 20)}));
    EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
    EXPECT_TRUE(pointerAt(ITEM_Y[1]));
    EXPECT_TRUE(headless::pointerShown());
    // A tenth of a second for each click; of the waits for input only the first takes a
    // retrace, the others come right after a click's pause and only look for input.
    EXPECT_NEAR(headless::clock_s() - start - idle_s, 3 * 0.1 + 1 / 70.0, 0.001);
}
