// The game by ear: the game screen's lines as a player hears them after a purchase and a day,
// each figure after what it is, and the commentary of a company, which only a right click
// opens, reached from the keys that step through the screen's buttons and click one.
#include "core/arith.h"
#include "core/numbers.h"
#include "core/random.h"
#include "game/game.h"
#include "gfx/keys.h"
#include "gfx/words.h"
#include "market/market.h"
#include "shell/shell.h"
#include "tests/game/game_setup.h"
#include "tests/game/heard_screen.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"

#include <algorithm>

using headless::key;
using Lines = std::vector<std::string>;

namespace {

class ByEar : public HeardGameTest {
  protected:
    bool heard(const std::string& line) const {
        return std::find(lastScreen.lines.begin(), lastScreen.lines.end(), line) !=
               lastScreen.lines.end();
    }
    static std::string trimmed(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }
    static std::string trimmedName(const std::string& name) {
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }
};

TEST_F(ByEar, TheGameScreenSaysEachFigureAfterWhatItIs) {
    ProgramMode = MODE_NEW_GAME;
    // TO EASY, the first market, 30 shares of company 3, the next day
    headless::script({key(KEY_ENTER), key("O"), key(" "), key("3"), key(KEY_ENTER), key("+"),
                      key("+"), key("+"), key("B"), key("N"), key("O"), key("O")});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    ASSERT_EQ(game.stock[3].sharesOwned, 30);
    ASSERT_EQ(game.dayNumber, 2);
    ASSERT_NE(game.cash, 5000);

    EXPECT_TRUE(heard("CASH " + trimmed(moneyText(game.cash))))
        << ::testing::PrintToString(lastScreen.lines);
    EXPECT_TRUE(heard("DAY 2"));
    // the rows of the list stand apart from the buttons and the panel beside them
    const std::string& name = game.stock[13].name;
    const std::string row13 = name.substr(0, name.find_last_not_of(' ') + 1) + " " +
                              trimmed(numberText(game.stock[13].price)) + " " +
                              trimmed(numberText(toSingle(INT(game.stock[13].sharesAvailable))));
    EXPECT_TRUE(heard(row13)) << row13;
    EXPECT_TRUE(heard("N NEXT"));
    for (const std::string& line : lastScreen.lines) {
        EXPECT_EQ(line.find("CASH $"), std::string::npos) << line; // its figure says it
        EXPECT_NE(line, "10000");                                  // the gauge's scale
    }
    // the list first, then the panel, then the bar below
    const auto at = [this](const std::string& l) {
        return std::find(lastScreen.lines.begin(), lastScreen.lines.end(), l) -
               lastScreen.lines.begin();
    };
    EXPECT_LT(at(row13), at("DAY 2"));
    EXPECT_EQ(lastScreen.lines.back(), "KEYS: RIGHT PAGE2, LEFT PAGE1");
}

// The newspaper's signs of gold and oil are said as the words they stand for.
TEST_F(ByEar, TheNewspaperSaysItsSigns) {
    struct Case {
        float goldChange;
        const char *gold, *oil; // oil moves the other way
    };
    for (const Case& c :
         {Case{0.5f, "up", "down"}, Case{-0.5f, "down", "up"}, Case{0, "unchanged", "unchanged"}}) {
        setUpGameInPlay();
        game.goldChange = c.goldChange;
        game.oilChange = -c.goldChange;
        headless::script({key("X")});
        showNewspaper();
        EXPECT_TRUE(heard(std::string("GOLD ") + c.gold + " 470")) << c.gold;
        EXPECT_TRUE(heard(std::string("OIL ") + c.oil + " 95")) << c.oil;
        EXPECT_EQ(lastScreen.lines.back(), "KEYS: ANY KEY BACK");
    }
}

// A panel put back over the game screen gives back the words it covered, even the characters
// it covered only in part: the number panel of a trade by number ends on the help line's last
// O, the commentary strip on the 4 of row 4.
TEST_F(ByEar, WhatAPanelCoveredIsSaidAgainOnceItCloses) {
    const struct {
        const char* what;
        std::vector<headless::Step> steps;
        std::string line; // the start of a line of the screen
    } cases[] = {
        {"a trade by number given up",
         {key(" "), key("1"), key(KEY_ENTER), key(KEY_ESC)},
         "SPACE: STOCK NO.  CLICK: TRADE  RIGHT: INFO"},
        {"row 4's commentary closed", {headless::click(50, 61, 2), key("X")}, "04 BULLION CO "},
    };
    for (const auto& c : cases) {
        restartKit();
        ProgramMode = MODE_NEW_GAME;
        std::vector<headless::Step> steps{key(KEY_ENTER), key("O")}; // TO EASY, the first market
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        headless::script(steps);
        EXPECT_FALSE(runUntilScriptEnds(runGameScreen)) << c.what;
        const Lines screen = kit::screenLines();
        EXPECT_NE(std::find_if(screen.begin(), screen.end(),
                               [&c](const std::string& l) { return l.rfind(c.line, 0) == 0; }),
                  screen.end())
            << c.what << ": " << ::testing::PrintToString(screen);
    }
}

// A player without a mouse on the game screen: the key that points at the next click-only
// button, twice, and the one that clicks it, open the second company's commentary, which
// only a right click opens.
struct Pointer : LastScreen {
    Lines named;
    std::vector<Lines> news;
    void announce(const Lines& said) override {
        LastScreen::announce(said);
        news.push_back(said);
        if (!named.empty() || lines.empty() || lines.back().rfind("KEYS: RIGHT", 0) != 0) return;
        named.push_back(kit::pointAtNextButton());
        named.push_back(kit::pointAtNextButton());
        EXPECT_TRUE(kit::clickPointedButton());
    }
};

TEST_F(ByEar, AClickOnlyButtonIsPointedAtAndClickedFromKeys) {
    Pointer pointer;
    kit::useAnnouncer(&pointer);
    ProgramMode = MODE_NEW_GAME;
    headless::script(
        {key(KEY_ENTER), key("O"), headless::move(300, 190), headless::move(300, 190)});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    const std::string& second = game.stock[2].name;
    EXPECT_EQ(pointer.named, (Lines{"RIGHT: INFO " + trimmedName(game.stock[1].name),
                                    "RIGHT: INFO " + trimmedName(second)}));
    const std::string& comment = game.stock[2].comment;
    ASSERT_FALSE(pointer.news.empty());
    // the strip over the list first, what closes it last
    EXPECT_EQ(pointer.news.back().front(), comment.substr(0, comment.find_last_not_of(' ') + 1));
    EXPECT_EQ(pointer.news.back().back(), "KEYS: ANY KEY BACK");
}

} // namespace
