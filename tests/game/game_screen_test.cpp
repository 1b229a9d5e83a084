// The game screen: which command each key and click selects, the pressed buttons, the two
// switches (automatic newspaper, ticker strip) and the pointer range under the strip, and
// the ways out to the main menu and to quit.
#include "game/game.h"
#include "game/save_file.h"
#include "shell/shell.h"
#include "tests/game/game_setup.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"

using headless::click;
using headless::extended;
using headless::key;
using headless::keyWithClick;
using headless::Step;

namespace {

// Centres of the right column's buttons and the lower bar's.
constexpr int COLUMN_X = 205;
constexpr int N_Y = 38, J_Y = 55, A_Y = 74, T_Y = 92, H_Y = 110, RIGHT_Y = 127, LEFT_Y = 143;
constexpr int BAR_ROW1_Y = 170, BAR_ROW2_Y = 188;

class GameScreen : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        probeSaveSlots();
        setUpGameInPlay();
        game.dayNumber = 1;
        game.weekDay = 1; // no weekly expenses within the first days
    }
    // Runs the game screen of a loaded game on `steps`; true when it was left.
    bool play(const std::vector<Step>& steps) {
        ProgramMode = MODE_CONTINUE;
        headless::script(steps);
        return runUntilScriptEnds(runGameScreen);
    }
    static void expectRange(int x1, int y1, int x2, int y2) {
        int a = 0, b = 0, c = 0, d = 0;
        headless::pointerRange(a, b, c, d);
        EXPECT_EQ(a, x1);
        EXPECT_EQ(b, y1);
        EXPECT_EQ(c, x2);
        EXPECT_EQ(d, y2);
    }
    // The first company of `page` stands in the list's first row.
    static bool showsPage(int page) {
        return showsText(game.stock[page == 2 ? 15u : 1u].name, 14, 37, 45, 0);
    }
};

const Step RIGHT = extended(SCAN_RIGHT);
const Step LEFT = extended(SCAN_LEFT);

} // namespace

TEST_F(GameScreen, OpensOnPageOneFadedInWithThePointerShown) {
    game.listPage = 2;
    EXPECT_FALSE(play({}));
    EXPECT_TRUE(showsPage(1));
    EXPECT_EQ(game.listPage, 1);
    EXPECT_TRUE(fadedIn());
    EXPECT_TRUE(headless::pointerShown());
}

TEST_F(GameScreen, KeysAndButtonsSelectTheirCommandInEitherCase) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        int16_t day, page, tickerMode;
        float autoNewspaper;
    } cases[] = {
        {"N", {key("N")}, 2, 1, 1, 8.0f},
        {"n", {key("n")}, 2, 1, 1, 8.0f},
        {"N button", {click(COLUMN_X, N_Y)}, 2, 1, 1, 8.0f},
        {"N button's last column", {click(213, 43)}, 2, 1, 1, 8.0f},
        {"beside the N button", {click(214, 38)}, 1, 1, 1, 8.0f},
        {"N button held for three passes", {click(COLUMN_X, N_Y, 1, 3)}, 4, 1, 1, 8.0f},
        {"a", {key("a")}, 1, 1, 1, 0.125f},
        {"A button", {click(COLUMN_X, A_Y, 2)}, 1, 1, 1, 0.125f},
        {"right arrow", {RIGHT}, 1, 2, 1, 8.0f},
        {"right arrow button", {click(COLUMN_X, RIGHT_Y)}, 1, 2, 1, 8.0f},
        {"and back with the left arrow", {RIGHT, LEFT}, 1, 1, 1, 8.0f},
        {"left arrow button", {RIGHT, click(COLUMN_X, LEFT_Y)}, 1, 1, 1, 8.0f},
        {"i", {key("i")}, 1, 1, 2, 8.0f},
        {"I button", {click(250, BAR_ROW2_Y)}, 1, 1, 2, 8.0f},
        // the K button's first column is one pixel right of the I button's
        {"I button's first column", {click(241, 190)}, 1, 1, 2, 8.0f},
        {"other keys", {key("z"), key("5"), extended(SCAN_UP), key("\r")}, 1, 1, 1, 8.0f},
        {"clicks outside every button",
         {click(5, 5), click(300, 100), click(150, 155)},
         1,
         1,
         1,
         8.0f},
        // a key read in the same pass as a held button is taken, the button is not
        {"key beats click", {keyWithClick("N", COLUMN_X, A_Y)}, 2, 1, 1, 8.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setUpGameInPlay();
        game.dayNumber = 1;
        game.weekDay = 1;
        EXPECT_FALSE(play(c.steps));
        EXPECT_EQ(game.dayNumber, c.day);
        EXPECT_EQ(game.listPage, c.page);
        EXPECT_EQ(game.tickerMode, c.tickerMode);
        EXPECT_EQ(game.autoNewspaper, c.autoNewspaper);
        EXPECT_EQ(ProgramMode, MODE_CONTINUE);
        EXPECT_TRUE(headless::pointerShown());
        EXPECT_EQ(headless::savedScreensInUse(), 0);
    }
}

TEST_F(GameScreen, CommandsThatOpenAScreenOrDialog) {
    // Each is left open waiting for the player: the screen under it is kept aside meanwhile.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"J", {key("j")}},
        {"J button", {click(COLUMN_X, J_Y)}},
        {"T", {key("t")}},
        {"T button", {click(COLUMN_X, T_Y)}},
        {"H", {key("h")}},
        {"H button", {click(COLUMN_X, H_Y)}},
        {"L", {key("l")}},
        {"L button", {click(40, BAR_ROW1_Y)}},
        {"D", {key("d")}},
        {"D button", {click(120, BAR_ROW1_Y)}},
        {"W", {key("w")}},
        {"W button", {click(200, BAR_ROW1_Y)}},
        {"K", {key("k")}},
        {"K button", {click(250, BAR_ROW1_Y)}},
        {"G", {key("g")}},
        {"G button", {click(40, BAR_ROW2_Y)}},
        {"left click in the list", {click(50, 60)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.selectedStock = 0;
        EXPECT_FALSE(play(c.steps));
        EXPECT_GE(headless::savedScreensInUse(), 1);
        EXPECT_EQ(game.dayNumber, 1);
        restartKit(); // drops the screen copies of the command left open
    }
}

TEST_F(GameScreen, ListClickOpensBuySellOrTheCommentByButton) {
    const struct {
        int buttons;
        bool buySell;
    } cases[] = {{1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        game.selectedStock = 0;
        EXPECT_FALSE(play({click(50, 61, c.buttons)})); // row 4 of page 1
        EXPECT_EQ(game.clickX, 50);
        EXPECT_EQ(game.clickY, 61);
        EXPECT_EQ(game.selectedStock, c.buySell ? 4 : 0);
        EXPECT_EQ(headless::savedScreensInUse(), c.buySell ? 1 : 0);
        // the commentary strip shows the company's comment
        if (!c.buySell) {
            EXPECT_TRUE(showsText(game.stock[4].comment, 36, 62, 40, 26));
        }
        restartKit();
    }
}

TEST_F(GameScreen, NewspaperSwitchTwiceIsExactlyOffAgain) {
    ASSERT_FALSE(play({}));
    EXPECT_EQ(pixelAt(310, 120), 29);
    EXPECT_FALSE(play({key("A")}));
    EXPECT_EQ(game.autoNewspaper, 0.125f);
    EXPECT_EQ(pixelAt(310, 120), 4);
    game.autoNewspaper = 8.0f;
    ProgramMode = MODE_CONTINUE;
    headless::script({key("A"), key("A")});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    EXPECT_EQ(game.autoNewspaper, 8.0f);
    EXPECT_EQ(pixelAt(310, 120), 29);
}

TEST_F(GameScreen, PressedButtonIsPutBackAfterItsCommand) {
    EXPECT_FALSE(play({}));
    const std::vector<uint8_t> before = screenCopy();
    EXPECT_FALSE(play({RIGHT, LEFT, key("A"), key("A")}));
    EXPECT_EQ(screenCopy(), before);
}

TEST_F(GameScreen, TickerStripOnAndOff) {
    EXPECT_FALSE(play({RIGHT, key("I")}));
    EXPECT_EQ(game.tickerMode, 2);
    expectRange(0, 25, 319, 199);
    EXPECT_EQ(game.listPage, 2);

    // off again: the full picture, and the list page that was on show
    ProgramMode = MODE_CONTINUE;
    headless::script({RIGHT, key("I"), key("I")});
    game.tickerMode = 1;
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    EXPECT_EQ(game.tickerMode, 1);
    expectRange(0, 0, 319, 199);
    EXPECT_TRUE(showsPage(2));
    EXPECT_EQ(game.listPage, 2);
}

// The ticker's switch is no part of a save, so a game loaded while the ticker runs keeps it
// running: the screen opens with the strip and the pointer below it, as the I switch leaves them.
TEST_F(GameScreen, AGameLoadedWithTheTickerOnOpensWithItsStrip) {
    game.cash = 0; // no new high score to ask a name for
    // the strip's rows left of where the scrolling text has come to
    auto stripLeftPart = [] {
        std::vector<uint8_t> rows;
        for (int y = 6; y <= 24; y++)
            for (int x = 0; x < 300; x++) rows.push_back(pixelAt(x, y));
        return rows;
    };
    game.tickerMode = 1;
    EXPECT_FALSE(play({key("I")}));
    const std::vector<uint8_t> switchedOn = stripLeftPart();

    // saved in the first slot; the ticker on, M, and that game loaded from the main menu
    restartKit();
    writeFileBytes(ownFilePath("game1.sav"), encodeSaveFile("WITH THE TICKER", game));
    probeSaveSlots();
    game.tickerMode = 1;
    ProgramMode = MODE_CONTINUE;
    headless::script({key("I"), key("M"), key(" "), extended(SCAN_DOWN), key(KEY_ENTER), key("1")});
    EXPECT_FALSE(runUntilScriptEnds([] { topLevelLoop(); }));
    EXPECT_EQ(headless::stepsLeft(), 0u);
    EXPECT_EQ(ProgramMode, MODE_CONTINUE) << "on the loaded game's screen";
    EXPECT_EQ(game.tickerMode, 2);
    EXPECT_TRUE(stripLeftPart() == switchedOn) << "the strip as the I switch draws it";
    expectRange(0, 25, 319, 199);
    EXPECT_TRUE(showsPage(1));
}

TEST_F(GameScreen, TickerScrollsWhileTheScreenWaits) {
    game.tickerMode = 2;
    game.tickerX = 320;
    EXPECT_FALSE(play({headless::move(100, 100), headless::move(100, 101)}));
    // one step before each of the three waits
    EXPECT_EQ(game.tickerX, 320 - 3 * 2);
}

// A pass of the idle loop is the ticker's pause of a 25th of a second and nothing more: the
// wait after that pause only looks for input, so the strip moves 25 steps a second.
TEST_F(GameScreen, TickerKeepsItsPaceOfTwentyFiveStepsASecond) {
    auto idleFor = [&](size_t passes) {
        game.tickerMode = 2;
        game.tickerX = 320;
        const double start = headless::clock_s();
        EXPECT_FALSE(play(std::vector<Step>(passes, Step{})));
        return headless::clock_s() - start;
    };
    const double entry_s = idleFor(0); // drawing the screen, its fade, one ticker step
    const double took = idleFor(100) - entry_s;
    EXPECT_EQ(game.tickerX, 320 - 101 * 2);
    EXPECT_NEAR(100 / took, 25.0, 0.01) << "100 steps in " << took << " s";
}

TEST_F(GameScreen, PointerRangeWithTheTickerOn) {
    game.tickerMode = 1;
    // a dialog of the lower bar may use the whole screen while it is open
    EXPECT_FALSE(play({key("I"), key("L")}));
    expectRange(0, 0, 319, 199);
    restartKit();

    game.tickerMode = 1;
    EXPECT_FALSE(play({key("I"), key("L"), key("\x1b")}));
    expectRange(0, 25, 319, 199);

    // the price changes keep the range under the strip
    game.tickerMode = 1;
    EXPECT_FALSE(play({key("I"), key("K")}));
    expectRange(0, 25, 319, 199);
}

// With the ticker strip on, the pointer stays below it (from y 25), but the dialogs and screens
// of the lower bar may use the whole screen while they are open; the price changes may not.
TEST_F(GameScreen, WithTheStripOnEachLowerBarCommandHasItsPointerRange) {
    game.cash = 0; // no new high score to ask a name for
    const struct {
        const char* key;
        bool wholeScreen;
    } cases[] = {
        {"L", true}, {"D", true}, {"W", true}, {"K", false}, {"G", true}, {"M", true}, {"Q", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        game.tickerMode = 1;
        EXPECT_FALSE(play({key("I"), key(c.key), headless::move(0, 24)}));
        const int top = c.wholeScreen ? 0 : 25;
        expectRange(0, top, 319, 199);
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        EXPECT_EQ(y, c.wholeScreen ? 24 : 25);
        restartKit();
    }
}

TEST_F(GameScreen, MAndQLeaveWithTheirMode) {
    game.cash = 0; // no new high score to ask a name for
    const Step anyKey = key(" ");
    const struct {
        const char* what;
        std::vector<Step> steps;
        int16_t mode;
        bool tickerOn;
    } cases[] = {
        {"M", {key("m"), anyKey}, MODE_MAIN_MENU, false},
        {"M button", {click(120, BAR_ROW2_Y), anyKey}, MODE_MAIN_MENU, false},
        {"Q: high scores, then the credits", {key("q"), anyKey, anyKey}, MODE_QUIT, false},
        {"Q button", {click(200, BAR_ROW2_Y), anyKey, anyKey}, MODE_QUIT, false},
        {"M with the ticker on", {key("I"), key("M"), anyKey}, MODE_MAIN_MENU, true},
        {"Q with the ticker on", {key("I"), key("Q"), anyKey, anyKey}, MODE_QUIT, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.tickerMode = 1;
        setMouseRange(0, 0, 319, 199);
        EXPECT_TRUE(play(c.steps));
        EXPECT_EQ(ProgramMode, c.mode);
        EXPECT_EQ(headless::stepsLeft(), 0u);
        EXPECT_TRUE(fadedOut());
        if (c.tickerOn) {
            expectRange(0, 25, 319, 199);
        } else {
            expectRange(0, 0, 319, 199);
        }
    }
}

TEST_F(GameScreen, ADayThatEndsTheGameLeavesAtOnce) {
    game.cash = 0;
    game.gameLength = 365;
    game.dayNumber = 365;
    game.weekDay = 1;
    // the end-of-game screen and the high scores each wait for a key
    std::vector<Step> steps = {key("N")};
    for (int i = 0; i < 6; i++) steps.push_back(key(" "));
    EXPECT_TRUE(play(steps));
    EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
}

TEST_F(GameScreen, ATradeByStockNumberShowsTheNewCash) {
    game.cash = 5000;
    game.stock[1].price = 2.5f;
    const double before = game.cash;
    EXPECT_FALSE(play({key(" "), key("1"), key(KEY_ENTER), key("+"), key("B")}));
    EXPECT_EQ(game.stock[1].sharesOwned, 10);
    EXPECT_DOUBLE_EQ(game.cash, before - 25);
    EXPECT_TRUE(showsText(" 4975", 255, 133, 2, 21));
}

TEST_F(GameScreen, TheOddLotOfAForcedSaleCanBeSoldFromTheDialog) {
    // overdrawn with the loan at its 3000 already: the rescue sells shares one at a time
    game.cash = -30;
    game.savings = 0;
    game.loan = 3000;
    game.stock[1].sharesOwned = 16;
    EXPECT_FALSE(play({key("N"), key("O")}));
    const Stock& s = game.stock[1];
    const float left = s.sharesOwned;
    ASSERT_GT(left, 0);
    ASSERT_GT(game.cash, 0);
    ASSERT_NE(static_cast<int>(left) % 10, 0) << left; // no multiple of the dialog's step
    restartKit();

    const double cash = game.cash;
    const float available = s.sharesAvailable;
    std::vector<Step> steps = {click(50, 38)}; // the first row of the list
    for (float q = 0; q < left; q += 10) steps.push_back(key("+"));
    steps.push_back(key("S"));
    EXPECT_FALSE(play(steps));
    EXPECT_EQ(s.sharesOwned, 0);
    EXPECT_EQ(s.sharesAvailable, available + left);
    EXPECT_EQ(game.cash, static_cast<double>(s.price) * left + cash);
}
