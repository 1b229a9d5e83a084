// The whole program on the headless kit: the information screen, both logos, the main menu,
// and the way out through the high scores and the credits.
#include "gfx/backend.h"
#include "gfx/keys.h"
#include "shell/shell.h"
#include "shell/shell_steps.h"
#include "tests/support/fixture.h"

#include <algorithm>
#include <vector>

using headless::extended;
using headless::key;

namespace {

// Each test replays the program from switch-on with a scripted input and looks at the state left
// where it stops. The inherited set-up still gives a work folder, and runProgramWith then resets
// and starts everything again.
class StartupTest : public HeadlessTest {
  protected:
    // Must be set in the constructor, because SetUp reads it. With false, SetUp makes no tables,
    // graphics mode or resources, so what the tests find was made by runProgram itself.
    StartupTest() { loadResourcesOnSetUp = false; }

    // The program from switch-on, stopped where it waits after the given input.
    bool runProgramWith(const std::vector<headless::Step>& steps) {
        // One test may call this several times, so each call begins from the reset state and no
        // screen, mode or game carries over from the run before.
        resetProgramState();
        headless::start();
        setDataFolder(sourceDataFolder());
        headless::script(steps);
        // False means the script ran out while the program still waited for input; true means
        // runProgram came to its end.
        return runUntilScriptEnds([] { runProgram(); });
    }

    // A copy, one byte per pixel, so it outlives the redrawing that pictureAlone does on the same
    // screen.
    static std::vector<uint8_t> screenNow() {
        return std::vector<uint8_t>(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H);
    }
    // What the screen holds with only the picture drawn (and the menu pointer, if asked).
    static std::vector<uint8_t> pictureAlone(const std::string& file, bool menuPointer = false) {
        // This draws over the live screen, so a caller must take screenNow() of the program's
        // picture first.
        clearScreen(0);
        EXPECT_EQ(showPicture(MODE_COPY, 0, 0, file), 1) << file;
        // (86, 65) is the pointer's place at the first menu item, where it stands before an arrow
        // key is pressed.
        if (menuPointer) putBlock(MODE_COPY, 86, 65, menuPointerBlock);
        return screenNow();
    }
    static bool fadedIn() {
        // Compares the first 240 colours, 720 bytes of three per colour; the registers from 240 up
        // are not looked at.
        return std::equal(palette.begin(), palette.begin() + 240 * 3, colourRegisters());
    }
    // Both corners belong to the box: 126..130 by 61..67 covers 5 * 7 = 35 pixels.
    static int countColour(int colour, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) n += pixelAt(x, y) == colour;
        return n;
    }
};

const std::vector<headless::Step> ANY_KEY = {key(" ")};

// The count is also the number of screens or menu moves passed: 3 stops at the main menu, 6 at the
// high scores, 8 runs to the end. It must not exceed 8, or the copy would read past the list.
std::vector<headless::Step> firstSteps(size_t count) {
    const std::vector<headless::Step> all = {
        key(" "),            // information screen
        key(" "),            // first logo
        key(" "),            // second logo
        extended(SCAN_DOWN), // menu: load
        extended(SCAN_DOWN), // menu: quit
        key(KEY_ENTER),      // accepted: the high scores
        key(" "),            // the credits
        key(" "),            // the end
    };
    return std::vector<headless::Step>(all.begin(), all.begin() + static_cast<long>(count));
}

} // namespace

TEST_F(StartupTest, InformationScreenInStandardColours) {
    // With no input at all the program stops at its first wait, the information screen.
    EXPECT_FALSE(runProgramWith({}));
    EXPECT_EQ(videoCardName, "VESA compatible SuperVGA");
    EXPECT_EQ(mouseTypeName, "PS/2 mouse");
    EXPECT_EQ(xmsStatus, 1);
    EXPECT_NEAR(speedFactor, headless::VIRTUAL_LOOP_RATE, headless::VIRTUAL_LOOP_RATE / 100);

    // The mode switch leaves the standard VGA colours in the registers: 13 is light magenta.
    const uint8_t* reg = colourRegisters();
    // A register holds three values of 0 to 63, red, green and blue, so colour 13 starts at byte
    // 39.
    EXPECT_EQ(reg[13 * 3 + 0], 63);
    EXPECT_EQ(reg[13 * 3 + 1], 21);
    EXPECT_EQ(reg[13 * 3 + 2], 63);
    // Two opposite corners of the frame carry colour 13, while the pixel diagonally inside the
    // first is black.
    EXPECT_EQ(pixelAt(25, 30), 13);
    EXPECT_EQ(pixelAt(280, 80), 13);
    EXPECT_EQ(pixelAt(26, 31), 0);
    // The counts only ask for some pixel of the colour in the box; they show that text stands
    // there, not what it says.
    EXPECT_GT(countColour(10, 112, 34, 181, 40), 0) << "title";
    EXPECT_GT(countColour(10, 30, 43, 124, 76), 0) << "labels";
    EXPECT_GT(countColour(40, 131, 43, 250, 49), 0) << "card name";
    EXPECT_GT(countColour(40, 131, 52, 146, 58), 0) << "YES";
    EXPECT_GT(countColour(40, 131, 61, 175, 67), 0) << "speed figure";
    EXPECT_EQ(countColour(40, 126, 61, 130, 67), 0) << "the blank before the figure";
    EXPECT_GT(countColour(40, 131, 70, 180, 76), 0) << "mouse type";
}

TEST_F(StartupTest, FirstValuesAndTables) {
    // One key passes the information screen, so the values are read while the first logo waits,
    // before a game is chosen.
    EXPECT_FALSE(runProgramWith(firstSteps(1)));
    EXPECT_EQ(game.tickerText, "WELCOME TO THE BEST STOCK GAME. THANK YOU FOR PLAYING... ");
    // The text has 57 characters with its closing blank, at 8 pixels each: 456.
    EXPECT_EQ(game.tickerWidth, 8 * 57);
    EXPECT_EQ(game.tickerMode, 1);
    EXPECT_EQ(game.tickerX, 320);
    EXPECT_EQ(game.dayNumber, 1);
    EXPECT_EQ(game.weekDay, 1);
    EXPECT_EQ(game.goldPrice, 467);
    EXPECT_EQ(game.oilPrice, 97);
    // The f matters in an exact comparison: 0.01f and the double 0.01 are different values.
    EXPECT_EQ(game.loanRate, 0.01f);
    EXPECT_EQ(game.depositRate, 0.2f);
    EXPECT_EQ(game.autoNewspaper, 8.0f);
    EXPECT_EQ(listRowY[1], 34);
    // The 13 steps from row 1 to row 14 span 138 - 34 = 104 pixels, 8 a row.
    EXPECT_EQ(listRowY[14], 138);
    EXPECT_EQ(slotFile[1], "game1.sav");
    EXPECT_EQ(slotFile[4], "game4.sav");
    EXPECT_EQ(menuPointerBlock.width(), 11);
    EXPECT_EQ(menuPointerBlock.height(), 7);
    EXPECT_EQ(numberPanelBlock.width(), 221);
    EXPECT_EQ(ruinSpriteB.height(), 18);
}

TEST_F(StartupTest, EachScreenInTurnToTheEnd) {
    struct Stop {
        size_t steps;
        const char* picture;
        bool menuPointer;
    };
    const Stop stops[] = {
        {1, "pcx\\logo.pcx", false},
        {2, "pcx\\stocklgo.pcx", false},
        {3, "pcx\\mainmen.pcx", true},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.picture);
        // Each stop is a whole new run from switch-on, not a continuation of the previous one.
        EXPECT_FALSE(runProgramWith(firstSteps(stop.steps)));
        EXPECT_TRUE(fadedIn());
        const std::vector<uint8_t> shown = screenNow();
        // Compared inside EXPECT_TRUE, so a failure does not print lists of pixel bytes.
        EXPECT_TRUE(shown == pictureAlone(stop.picture, stop.menuPointer));
    }
    // The loop's last run stopped at the menu, and this still reads the state it left.
    EXPECT_TRUE(headless::pointerShown()) << "the menu shows the pointer";

    // Quit from the menu: the high scores of a game worth 0, which does not qualify.
    EXPECT_FALSE(runProgramWith(firstSteps(6)));
    EXPECT_EQ(ProgramMode, 0) << "the quit request comes after the credits";
    EXPECT_EQ(pixelAt(60, 140), 0);
    EXPECT_GT(countColour(14, 169, 53, 200, 58), 0) << "the score of place 1";

    EXPECT_FALSE(runProgramWith(firstSteps(7)));
    EXPECT_GT(countColour(45, 10, 15, 60, 20), 0) << "first credit line";
    EXPECT_GT(countColour(9, 140, 50, 200, 55), 0) << "the line beside";
    EXPECT_GT(countColour(40, 10, 127, 60, 132), 0) << "the last line";

    // The eighth key leaves the credits, and only then does runProgram return, back in text mode
    // with the pointer hidden.
    EXPECT_TRUE(runProgramWith(firstSteps(8)));
    EXPECT_EQ(ProgramMode, MODE_LEAVE);
    EXPECT_FALSE(kit::graphicsMode);
    EXPECT_FALSE(headless::pointerShown());
}

TEST_F(StartupTest, AClickCountsOnlyOnAScreenThatReadsTheButtons) {
    using headless::click;
    const struct {
        const char* what;
        // The picture reached tells which inputs counted. In the first case the key alone moves
        // on, to the first logo; had the click counted too, the second logo would show. In the
        // second case key and click each pass one screen.
        std::vector<headless::Step> steps;
        const char* waitingOn;
    } cases[] = {
        {"a click on the information screen is dropped at the logo",
         {click(160, 100), key(" ")},
         "pcx\\logo.pcx"},
        {"a click on the logo passes it", {key(" "), click(160, 100)}, "pcx\\stocklgo.pcx"},
        {"a pad's press on the information screen is dropped at the logo",
         {headless::padHold(kit::PadButton::SOUTH, 0.01), key(" ")},
         "pcx\\logo.pcx"},
        {"a pad's press on the logo passes it",
         {key(" "), headless::padHold(kit::PadButton::SOUTH, 0.01)},
         "pcx\\stocklgo.pcx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(runProgramWith(c.steps));
        const std::vector<uint8_t> shown = screenNow();
        EXPECT_TRUE(shown == pictureAlone(c.waitingOn));
    }
}

TEST(HardwareNames, CardAndMouseTables) {
    // Codes 0 and 21 lie just outside the named range and give the fallback name; 14 and 15 share
    // one name.
    const std::pair<int, const char*> cards[] = {
        {0, "Unknown"},
        {1, "Acumos AVGA2/3 SuperVGA"},
        {14, "Tseng Labs SuperVGA"},
        {15, "Tseng Labs SuperVGA"},
        {16, "VESA compatible SuperVGA"},
        {20, "Primus P2000 SuperVGA"},
        {21, "Unknown"},
    };
    for (const auto& [code, name] : cards) EXPECT_EQ(videoCardNameOf(code), name) << code;
    const std::pair<int, const char*> mice[] = {
        {0, "Unknown type or none"}, {1, "bus mouse"}, {4, "PS/2 mouse"}, {5, "HP mouse"},
        {6, "Unknown type or none"},
    };
    for (const auto& [type, name] : mice) EXPECT_EQ(mouseTypeNameOf(type), name) << type;
}
