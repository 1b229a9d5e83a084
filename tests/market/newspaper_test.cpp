// The newspaper: the first paper of a game, a boom-down day, a disaster picture, a strike list
// that runs off the bottom, and a paper that reads the same when opened again.
#include "core/game_state.h"
#include "market/market.h"
#include "platform/headless/headless.h"
#include "tests/market/market_game.h"
#include "tests/market/screen_checks.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

namespace {

const std::string RISE(1, char(252)), FALL(1, char(253)), STEADY(1, char(254));

class Newspaper : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        setUpQuietMarket();
    }
    // The paper as it stands while it waits for the player.
    std::vector<uint8_t> openPaper() {
        headless::script({});
        EXPECT_FALSE(runUntilScriptEnds([] { showNewspaper(); }));
        return screenCopy();
    }
};

TEST_F(Newspaper, TheFirstPaperOfAGame) {
    const std::vector<uint8_t> shown = openPaper();
    const std::vector<uint8_t> paper = pictureAlone("pcx/paper.pcx");
    EXPECT_TRUE(showsText("Day number 1", 125, 33, 0, 15));
    EXPECT_TRUE(showsText("GOLD " + STEADY + " 467", 247, 162, 4, 15));
    EXPECT_TRUE(showsText("OIL " + STEADY + " 97", 247, 169, 4, 15));
    EXPECT_TRUE(sameArea(shown, paper, 14, 44, 81, 70));         // no boom box
    EXPECT_TRUE(sameArea(shown, paper, 177, 44, 289, 120));      // no disaster picture
    EXPECT_TRUE(sameArea(shown, paper, 90, 119, 200, 199 - 40)); // no strikes
}

TEST_F(Newspaper, ABoomDownDay) {
    game.marketEvent = -0.24f;
    game.dayNumber = 12;
    game.goldChange = 0.03f;
    game.goldPrice = 472;
    game.oilChange = -0.02f;
    openPaper();
    EXPECT_TRUE(showsText("Day number 12", 125, 33, 0, 15));
    EXPECT_TRUE(showsText("BOOM DOWN", 20, 46, 0, 15));
    EXPECT_TRUE(showsText("prices " + FALL + "24%", 16, 56, 0, 15));
    EXPECT_TRUE(showsText("GOLD " + RISE + " 472", 247, 162, 4, 15));
    EXPECT_TRUE(showsText("OIL " + FALL + " 97", 247, 169, 4, 15));
    EXPECT_EQ(pixelAt(14, 44), 15);
    EXPECT_EQ(pixelAt(81, 70), 15);
}

TEST_F(Newspaper, ABoomUpDay) {
    game.marketEvent = 0.53f;
    openPaper();
    EXPECT_TRUE(showsText("BOOM UP", 25, 46, 0, 15));
    EXPECT_TRUE(showsText("prices " + RISE + "53%", 16, 56, 0, 15));
}

TEST_F(Newspaper, TheDisasterPictures) {
    const struct {
        int16_t picture;
        const char* file;
    } cases[] = {{1, "pcx/cts1.pcx"},
                 {2, "pcx/cts4.pcx"},
                 {3, "pcx/cts5.pcx"},
                 {4, "pcx/cts3.pcx"},
                 {5, "pcx/cts2.pcx"}};
    for (const auto& c : cases) {
        game.disasterRoll = 1;
        game.disasterPicture = c.picture;
        const std::vector<uint8_t> shown = openPaper();
        EXPECT_TRUE(sameArea(shown, pictureAlone(c.file), 177, 44, 289, 120)) << c.file;
    }
    game.disasterPicture = 0; // a disaster without a picture leaves the black box
    openPaper();
    EXPECT_EQ(pixelAt(177, 44), 0);
    EXPECT_EQ(pixelAt(289, 120), 0);
    EXPECT_EQ(pixelAt(233, 80), 0);
}

TEST_F(Newspaper, AStrikeListRunsOffTheBottom) {
    for (int k = 1; k <= 15; k++) game.stock[k].strikeDays = 7;
    game.stock[2].strikeDays = 12;
    game.stock[20].strikeDays = 3; // the sixteenth line, far below the screen
    openPaper();
    EXPECT_TRUE(showsText("COMPANY A  (7)", 90, 119, 9, 15));
    EXPECT_TRUE(showsText("COMPANY B  (12)", 90, 125, 9, 15));
    EXPECT_TRUE(showsText("COMPANY M  (7)", 90, 119 + 12 * 6, 9, 15)); // the thirteenth
    // The fourteenth starts at y 197 and is cut by the bottom edge.
    EXPECT_TRUE(showsText("COMPANY N  (7)", 90, 197, 9, 15));
}

TEST_F(Newspaper, TheLastCompanyOnStrikeIsListed) {
    game.stock[STOCK_COUNT].name = "CO COMPANY LAST";
    game.stock[STOCK_COUNT].strikeDays = 4;
    openPaper();
    EXPECT_TRUE(showsText("COMPANY LAS(4)", 90, 119, 9, 15));
}

TEST_F(Newspaper, OpenedAgainItReadsTheSame) {
    game.marketEvent = 0.13f;
    game.disasterRoll = 1;
    game.disasterPicture = 2;
    game.stock[4].strikeDays = 5;
    const std::vector<uint8_t> first = openPaper();
    clearScreen(0);
    const std::vector<uint8_t> second = openPaper();
    EXPECT_EQ(first, second);
}

TEST_F(Newspaper, AKeyClosesItAndIsNotPassedOn) {
    const std::vector<uint8_t> before = screenCopy();
    headless::script({headless::key("N")});
    EXPECT_TRUE(runUntilScriptEnds([] { showNewspaper(); }));
    EXPECT_EQ(readKey(), "");
    EXPECT_EQ(screenCopy(), before);
    EXPECT_EQ(headless::savedScreensInUse(), 0);
}

} // namespace
