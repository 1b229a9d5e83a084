// The help screen: fourteen lines in their own colours, then the credits, then the game
// screen back as it was.
#include "game/game.h"
#include "shell/shell.h"
#include "tests/game/game_setup.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"

using headless::key;

namespace {

// Runs the help screen alone and from the game screen on scripted input, and compares what is left
// on the screen. Each test starts with a game in play, so that the game screen has companies and
// money to draw. A false result from runUntilScriptEnds means the screen was still open when the
// script ran out, which is what lets its pixels be checked.
class Help : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        setUpGameInPlay();
    }
};

} // namespace

TEST_F(Help, FourteenLinesEachInItsColour) {
    headless::script({});
    EXPECT_FALSE(runUntilScriptEnds(showHelp));
    EXPECT_EQ(helpLine[1], "This option is for going to the next day. This will");
    EXPECT_EQ(helpLine[4], "prices. Food deasasters and strikes are told there.");
    EXPECT_EQ(helpLine[10], "reading. ");
    EXPECT_EQ(helpLine[14], "stock.");
    for (int i = 1; i <= 14; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(showsText(helpLine[size_t(i)], 36, 8 * i + 4, 15 + i, 143));
    }
    EXPECT_TRUE(fadedIn());
}

TEST_F(Help, CreditsFollowThenTheGameScreenComesBack) {
    ProgramMode = MODE_CONTINUE;
    headless::script({});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    const std::vector<uint8_t> gameScreen = screenCopy();

    // one key leaves help, and the credits wait for another
    ProgramMode = MODE_CONTINUE;
    headless::script({key("H"), key(" ")});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    EXPECT_TRUE(showsText("Thank you for playing!", 140, 50, 9, 0));
    restartKit();

    ProgramMode = MODE_CONTINUE;
    // A click closes help as well as a key does.
    headless::script({key("h"), headless::click(5, 5), key(" ")});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    EXPECT_EQ(screenCopy(), gameScreen);
    EXPECT_TRUE(fadedIn());
    EXPECT_EQ(headless::savedScreensInUse(), 0);
}
