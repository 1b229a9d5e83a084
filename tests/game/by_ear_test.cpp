// The game by ear: the game screen's lines as a player hears them after a purchase and a day,
// each figure after what it is, and the commentary of a company, which only a right click
// opens, reached from the keys that step through the screen's buttons and click one.
#include "core/arith.h"
#include "core/numbers.h"
#include "core/random.h"
#include "game/game.h"
#include "gfx/keys.h"
#include "gfx/words.h"
#include "shell/shell.h"
#include "tests/support/fixture.h"

#include <algorithm>

using headless::key;
using Lines = std::vector<std::string>;

namespace {

// What the game says as it waits, and the whole screen at that moment.
struct Listener : kit::Announcer {
    Lines screen;
    void announce(const Lines&) override { screen = kit::screenLines(); }
};

class ByEar : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        probeSaveSlots();
        seedGenerator(1990);
        kit::useAnnouncer(&listener);
    }
    void TearDown() override {
        kit::useAnnouncer(nullptr);
        HeadlessTest::TearDown();
    }
    bool heard(const std::string& line) const {
        return std::find(listener.screen.begin(), listener.screen.end(), line) !=
               listener.screen.end();
    }
    static std::string trimmed(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }
    Listener listener;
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
        << ::testing::PrintToString(listener.screen);
    EXPECT_TRUE(heard("DAY 2"));
    // the rows of the list stand apart from the buttons and the panel beside them
    const std::string& name = game.stock[13].name;
    const std::string row13 = name.substr(0, name.find_last_not_of(' ') + 1) + " " +
                              trimmed(numberText(game.stock[13].price)) + " " +
                              trimmed(numberText(toSingle(INT(game.stock[13].sharesAvailable))));
    EXPECT_TRUE(heard(row13)) << row13;
    EXPECT_TRUE(heard("N NEXT"));
    for (const std::string& line : listener.screen) {
        EXPECT_EQ(line.find("CASH $"), std::string::npos) << line; // its figure says it
        EXPECT_NE(line, "10000");                                  // the gauge's scale
    }
    // the list first, then the panel, then the bar below
    const auto at = [this](const std::string& l) {
        return std::find(listener.screen.begin(), listener.screen.end(), l) -
               listener.screen.begin();
    };
    EXPECT_LT(at(row13), at("DAY 2"));
    EXPECT_EQ(listener.screen.back(), "KEYS: RIGHT PAGE2, LEFT PAGE1");
}

} // namespace
