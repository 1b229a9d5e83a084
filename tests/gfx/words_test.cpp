// The screen's words: what the kit keeps of every text drawn, what it forgets where something
// is drawn over it, what a saved screen, a block or a picture brings back, the lines it reads
// out and what it counts as new since the last key or click.
#include "gfx/backend.h"
#include "gfx/words.h"
#include "tests/support/fixture.h"
#include "tests/support/screen_words.h"

#include <functional>

using Lines = std::vector<std::string>;

namespace {

class Words : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        selectFont(listFont); // 5x6 cells
    }
    static void text(const std::string& s, int x, int y) { drawText(MODE_COPY, 15, 0, s, x, y); }
};

// "HELLO WORLD" at (10, 10): its characters' cells are 5 pixels wide, 6 tall, W at x = 40.
TEST_F(Words, WhatIsDrawnOverATextCutsItWhereItLands) {
    Sprite dot(4);
    dot.bytes()[0] = dot.bytes()[1] = dot.bytes()[2] = dot.bytes()[3] = 0; // one pixel
    const struct {
        const char* what;
        std::function<void()> draw;
        Lines said;
    } cases[] = {
        {"a box over WORLD", [] { fillRect(MODE_COPY, 3, 40, 0, 100, 12); }, {"HELLO"}},
        {"a box over O W", [] { fillRect(MODE_COPY, 3, 33, 12, 42, 12); }, {"HELL ORLD"}},
        {"a box just under", [] { fillRect(MODE_COPY, 3, 0, 16, 100, 20); }, {"HELLO WORLD"}},
        {"XOR with 0", [] { fillRect(MODE_XOR, 0, 0, 0, 100, 20); }, {"HELLO WORLD"}},
        {"a text in one colour", [] { drawText(MODE_COPY, 4, 4, "HELLO", 10, 10); }, {"WORLD"}},
        {"a text over part", [] { text("JELLY", 10, 10); }, {"JELLY WORLD"}},
        {"a text half a cell down", [] { text("ABC", 10, 13); }, {"LO WORLD", "ABC"}},
        {"an outline round it", [] { drawRect(MODE_COPY, 3, 9, 9, 66, 16); }, {"HELLO WORLD"}},
        {"an outline through E", [] { drawRect(MODE_COPY, 3, 16, 0, 60, 12); }, {"H"}},
        {"a line through R", [] { drawLine(MODE_COPY, 3, 51, 0, 51, 30); }, {"HELLO WO LD"}},
        {"a sprite's pixel on L",
         [&dot] { putSprite(MODE_COPY, 255, 22, 11, dot); },
         {"HE LO WORLD"}},
        {"a sprite's clear pixel",
         [&dot] { putSprite(MODE_COPY, 0, 22, 11, dot); },
         {"HELLO WORLD"}},
        {"the screen cleared", [] { clearScreen(0); }, {}},
        {"graphics mode again", [] { setGraphicsMode(); }, {}},
    };
    for (const auto& c : cases) {
        clearScreen(0);
        text("HELLO WORLD", 10, 10);
        c.draw();
        EXPECT_EQ(kit::screenLines(), c.said) << c.what;
        EXPECT_EQ(keptTextsNotShown(), "") << c.what;
    }
}

TEST_F(Words, LinesReadTopToBottomAndLeftToRight) {
    text("DAY", 250, 100);
    text("CASH", 250, 120);
    text("13", 270, 100);
    text("OAN", 15, 120); // touches the L drawn after it
    text("L", 10, 120);
    text("ON THE LEFT EDGE", -12, 60); // its first three cells are not on the screen
    text("BOTTOM ROW", 10, 197);       // half off the screen: not shown, not said
    EXPECT_EQ(kit::screenLines(), (Lines{"THE LEFT EDGE", "DAY 13", "LOAN CASH"}));
    EXPECT_EQ(keptTextsNotShown(), "");
    displayOff();
    EXPECT_EQ(kit::screenLines(), Lines{});
    displayOn();
    setTextMode();
    EXPECT_EQ(kit::screenLines(), Lines{});
}

TEST_F(Words, ASavedScreenPutBackBringsItsWordsBackAndTheyAreNotNew) {
    text("CASH 5000", 10, 10);
    text("STOCK LIST", 10, 40);
    kit::newLines();
    const int under = saveScreen();
    fillRect(MODE_COPY, 3, 0, 30, 319, 60);
    text("BUY HOW MANY?", 20, 40);
    EXPECT_EQ(kit::newLines(), Lines{"BUY HOW MANY?"});
    restoreScreen(under);
    freeScreen(under);
    EXPECT_EQ(kit::screenLines(), (Lines{"CASH 5000", "STOCK LIST"}));
    EXPECT_EQ(keptTextsNotShown(), "");
    text("CASH 4700", 10, 10);
    EXPECT_EQ(kit::newLines(), Lines{"CASH 4700"}); // the list under the dialog is not said again
}

TEST_F(Words, ABlockCarriesTheWholeCharactersItWasTakenWith) {
    text("OK BUTTON", 100, 50);
    ScreenBlock block(2000);
    getBlock(95, 45, 125, 60, block); // "OK BU" and half of the T
    fillRect(MODE_COPY, 3, 90, 40, 160, 70);
    EXPECT_EQ(kit::screenLines(), Lines{});
    putBlock(MODE_COPY, 10, 10, block);
    EXPECT_EQ(kit::screenLines(), Lines{"OK BU"});
    EXPECT_EQ(keptTextsNotShown(), "");
    putBlock(MODE_XOR, 10, 10, block); // the block mixed into itself: no words left
    EXPECT_EQ(kit::screenLines(), Lines{});
}

// A panel keeps the rectangle under it as a block, draws over it and puts it back where it
// was taken: "OK BUTTON" at (100, 50), the block from x = 95 to 122, so that U (120..124) lies
// half under it and the first T just beside it.
TEST_F(Words, ABlockPutBackBringsBackACharacterHalfUnderItWhereTheRestStillShows) {
    const struct {
        const char* what;
        std::function<void()> draw; // while the block is off the screen
        Lines said;
    } cases[] = {
        {"the panel within the block",
         [] { fillRect(MODE_COPY, 3, 95, 45, 122, 60); },
         {"OK BUTTON"}},
        {"the panel wider than the block",
         [] { fillRect(MODE_COPY, 3, 95, 45, 130, 60); },
         {"OK B ON"}},
        {"U's right half drawn over and drawn again",
         [] {
             fillRect(MODE_COPY, 3, 95, 45, 124, 60);
             text("U", 120, 50);
         },
         {"OK BUTTON"}},
        {"U's right half in another colour",
         [] {
             fillRect(MODE_COPY, 3, 95, 45, 122, 60);
             drawText(MODE_COPY, 12, 0, "U", 120, 50);
         },
         {"OK B TTON"}},
        {"U's right half drawn over in its background",
         [] {
             fillRect(MODE_COPY, 3, 95, 45, 122, 60);
             fillRect(MODE_COPY, 0, 123, 45, 124, 60);
         },
         {"OK B TTON"}},
    };
    for (const auto& c : cases) {
        clearScreen(0);
        text("OK BUTTON", 100, 50);
        ScreenBlock block(2000);
        getBlock(95, 45, 122, 60, block);
        c.draw();
        putBlock(MODE_COPY, 95, 45, block);
        EXPECT_EQ(kit::screenLines(), c.said) << c.what;
        EXPECT_EQ(keptTextsNotShown(), "") << c.what;
    }
    // and one cut by a block taken across its rows
    clearScreen(0);
    text("OK BUTTON", 100, 50);
    ScreenBlock block(2000);
    getBlock(90, 40, 160, 52, block); // the top three rows of the cells
    fillRect(MODE_COPY, 3, 90, 40, 160, 52);
    EXPECT_EQ(kit::screenLines(), Lines{});
    putBlock(MODE_COPY, 90, 40, block);
    EXPECT_EQ(kit::screenLines(), Lines{"OK BUTTON"});
    kit::newLines();
    fillRect(MODE_COPY, 3, 90, 40, 160, 52);
    putBlock(MODE_COPY, 90, 40, block);
    EXPECT_EQ(kit::newLines(), Lines{}); // what a block brings back is not new
}

TEST_F(Words, NewLinesAreTheRowsWithATextNotShownAtTheLastPress) {
    text("DAY", 250, 100);
    text("1", 270, 100);
    text("CASH", 250, 120);
    EXPECT_EQ(kit::newLines(), (Lines{"DAY 1", "CASH"}));
    EXPECT_EQ(kit::newLines(), Lines{});
    const uint64_t version = kit::wordsVersion();
    text("1", 270, 100); // drawn again as it was
    EXPECT_EQ(kit::wordsVersion(), version);
    EXPECT_EQ(kit::newLines(), Lines{});
    text("2", 270, 100);
    kit::wordsPressed(); // a key: what came before it is old
    text("3", 270, 100);
    EXPECT_EQ(kit::newLines(), Lines{"DAY 3"});

    // the ticker's step: the text wiped in its background colour and drawn two pixels along
    const std::string ticker = "GOLD 12.50 OIL 7.25 FOOD 3.10 CHIPS 40.00 RAIL 9.95 BANK 1.05";
    selectFont(gridFont);
    int x = 320;
    drawText(MODE_COPY, 4, 0, ticker, x, 11);
    kit::newLines();
    const uint64_t before = kit::wordsVersion();
    for (int step = 0; step < 300; step++, x -= 2) {
        drawText(MODE_COPY, 0, 0, ticker, x, 11);
        drawText(MODE_COPY, 4, 0, ticker, x - 2, 11);
        EXPECT_EQ(kit::wordsVersion(), before);
    }
    EXPECT_EQ(kit::newLines(), Lines{});
    EXPECT_EQ(keptTextsNotShown(), "");
}

TEST_F(Words, APictureShowsItsOwnWords) {
    setPalette(palette, 0, 255);
    ASSERT_EQ(showPicture(MODE_COPY, 0, 0, "pcx/mainmen.pcx"), 1);
    const Lines lines = kit::screenLines();
    for (const char* choice : {"NEW GAME", "LOAD A", "SAVED GAME", "QUIT"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), choice), lines.end()) << choice;
    EXPECT_EQ(kit::newLines(), lines); // a picture's words are news
    EXPECT_EQ(keptTextsNotShown(), "");

    // a window drawn by XOR onto black: its words in the colours they come out in
    clearScreen(0);
    ASSERT_EQ(showPicture(MODE_XOR, 0, 0, "pcx/BuySell.pcx"), 1);
    EXPECT_NE(kit::screenLines(), Lines{});
    EXPECT_EQ(keptTextsNotShown(), "");
    // and by XOR over itself, where nothing of it is left
    ASSERT_EQ(showPicture(MODE_XOR, 0, 0, "pcx/BuySell.pcx"), 1);
    EXPECT_EQ(kit::screenLines(), Lines{});
}

struct Recorder : kit::Announcer {
    std::vector<Lines> said;
    void announce(const Lines& lines) override { said.push_back(lines); }
};

TEST_F(Words, TheAnnouncerHearsWhatIsNewAsTheGameWaits) {
    Recorder recorder;
    text("MAIN MENU", 10, 10);
    kit::useAnnouncer(&recorder);
    headless::script(
        {headless::key("w"), headless::key("x"), headless::key("y"), headless::key("z")});
    waitForInput();
    text("NEW GAME", 10, 30);
    waitForInput();
    waitForInput(); // nothing drawn since
    kit::useAnnouncer(nullptr);
    text("QUIT", 10, 50);
    waitForInput();
    EXPECT_EQ(recorder.said, (std::vector<Lines>{{"MAIN MENU"}, {"NEW GAME"}}));
}

} // namespace
