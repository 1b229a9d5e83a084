// What a screen says its words mean: the areas that read together, after their label or not at
// all, a window's lines before those of the screen below, the keys of the window on top, the
// signs said as words, and the click-only buttons stepped through and clicked from the keys of
// a port.
#include "gfx/backend.h"
#include "gfx/screen_keys.h"
#include "gfx/words.h"
#include "tests/support/fixture.h"
#include "tests/support/screen_words.h"

using Lines = std::vector<std::string>;

namespace {

class Meanings : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        selectFont(listFont); // 5x6 cells
    }
};

void text(const std::string& s, int x, int y) {
    drawText(MODE_COPY, 15, 0, s, x, y);
}

// A screen of a list beside a panel: the panel's figure on the list's second row.
constexpr ReadAs PANEL[] = {
    {200, 0, 319, 9, Reading::UNSAID},         // the heading "MONEY"
    {200, 10, 319, 19, Reading::LINE, "CASH"}, // its figure
    {0, 0, 150, 100, Reading::ROWS},           // the list
};
constexpr KeySaid SCREEN_KEYS[] = {{"N", "NEXT"}, {"Q", ""}};
constexpr ScreenMeanings SCREEN = {PANEL, SCREEN_KEYS};

constexpr ReadAs BOX[] = {{60, 40, 180, 80, Reading::ROWS}};
constexpr KeySaid BOX_KEYS[] = {{"O", "OK"}};
constexpr GlyphSaid SIGNS[] = {{char(252), "up"}, {char(253), "down"}};
constexpr ScreenMeanings WINDOW = {BOX, BOX_KEYS, SIGNS, {}, true};

void drawScreen() {
    text("MONEY", 200, 2);
    text("5000", 205, 12);
    text("01 ACME", 10, 4);
    text("2.5", 60, 4);
    text("02 BOLT", 10, 12);
    text("3.75", 60, 12);
}

TEST_F(Meanings, AScreenReadsItsAreasByWhatTheyMean) {
    drawScreen();
    const Lines plain = {"01 ACME 2.5 MONEY", "02 BOLT 3.75 5000"};
    EXPECT_EQ(kit::screenLines(), plain);
    {
        const MeaningsShown shown(SCREEN);
        EXPECT_EQ(kit::screenLines(),
                  (Lines{"01 ACME 2.5", "02 BOLT 3.75", "CASH 5000", "KEYS: N NEXT, Q"}));
        EXPECT_EQ(keptTextsNotShown(), ""); // the labels are no texts of the screen

        // a window over it: its lines first, the screen's own areas still read outside it
        text(std::string("GOLD ") + char(252) + " 472", 70, 50);
        text(std::string("OIL ") + char(253) + "95", 70, 60);
        const MeaningsShown window(WINDOW);
        EXPECT_EQ(kit::screenLines(), (Lines{"GOLD up 472", "OIL down 95", "01 ACME 2.5",
                                             "02 BOLT 3.75", "CASH 5000", "KEYS: O OK"}));
    }
    EXPECT_EQ(kit::screenLines()[0], "01 ACME 2.5 MONEY"); // the screen gone, its meanings too
}

// A window opened in one procedure is closed in another; a program started again before the
// second ran (a core's reset in the middle of the weekly bill) reads its screens afresh.
TEST_F(Meanings, APowerOnForgetsTheWindowsOfTheRunBefore) {
    meaningsShown(WINDOW);
    powerOnKit();
    setGraphicsMode();
    selectFont(listFont);
    drawScreen();
    EXPECT_EQ(kit::screenLines(), (Lines{"01 ACME 2.5 MONEY", "02 BOLT 3.75 5000"}));
    EXPECT_EQ(kit::pointAtNextButton(), "");
}

TEST_F(Meanings, TheKeysAreNewWhenTheyChange) {
    drawScreen();
    const MeaningsShown shown(SCREEN);
    kit::newLines();
    EXPECT_EQ(kit::newLines(), Lines{});
    {
        const MeaningsShown window(WINDOW);
        EXPECT_EQ(kit::newLines(), Lines{"KEYS: O OK"});
        EXPECT_EQ(kit::newLines(), Lines{});
    }
    EXPECT_EQ(kit::newLines(), Lines{"KEYS: N NEXT, Q"});
}

constexpr ClickButton BUTTONS[] = {{"INFO", 10, 4, 44, 9, 2}, {"OK", 100, 100, 120, 110}};
constexpr ScreenMeanings WITH_BUTTONS = {{}, {}, {}, BUTTONS};

TEST_F(Meanings, TheClickOnlyButtonsAreSteppedThroughAndClicked) {
    drawScreen();
    EXPECT_EQ(kit::pointAtNextButton(), ""); // a screen without them
    EXPECT_FALSE(kit::clickPointedButton());

    const MeaningsShown shown(WITH_BUTTONS);
    EXPECT_FALSE(kit::clickPointedButton()); // none pointed yet
    struct Said {
        std::string name;
        int x, y;
    };
    for (const Said& s :
         {Said{"INFO 01 ACME", 27, 6}, Said{"OK", 110, 105}, Said{"INFO 01 ACME", 27, 6}}) {
        EXPECT_EQ(kit::pointAtNextButton(), s.name);
        EXPECT_EQ(kit::pointer.x, s.x);
        EXPECT_EQ(kit::pointer.y, s.y);
    }

    // the click comes on the next read, with the button's mouse button, where the button is,
    // and once; a wait meanwhile does not wait
    headless::script({headless::move(300, 190)});
    ASSERT_TRUE(kit::clickPointedButton());
    waitForInput();
    int16_t x = 0, y = 0, buttons = 0;
    readMouse(x, y, buttons);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(x, 27);
    EXPECT_EQ(y, 6);
    readMouse(x, y, buttons);
    EXPECT_EQ(buttons, 0);

    // a click the screen's flush of typed-ahead input drops
    ASSERT_TRUE(kit::clickPointedButton());
    dropButtonPresses();
    readMouse(x, y, buttons);
    EXPECT_EQ(buttons, 0);
}

} // namespace
