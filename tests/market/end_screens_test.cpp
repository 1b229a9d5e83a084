// The two ends of a game: the ruin animation's path and timing, and the closing word of the
// end-of-game screen for each skill.
#include "core/game_state.h"
#include "market/market.h"
#include "market/ruin_frames.h"
#include "platform/headless/headless.h"
#include "tests/market/screen_checks.h"
#include "tests/support/fixture.h"

namespace {

// Checks the two closing screens, first the ruin animation as plain lists of frames, then both
// screens played on the headless platform. A test scripts the input, runs the screen through
// runUntilScriptEnds and then reads the clock, the pixels and the colour registers. That call
// gives true when the screen returns by itself and false when the script runs out while it still
// waits, which leaves the waiting screen there to be read.
TEST(RuinFrames, ThePathOfTheFigures) {
    const auto jump = ruinJumpFrames();
    ASSERT_EQ(jump.size(), 7u);
    EXPECT_EQ(jump.front().x, 167);
    EXPECT_EQ(jump.front().y, 46);
    EXPECT_EQ(jump.back().x, 179);
    EXPECT_EQ(jump.back().y, 40);

    const auto fall = ruinFallFrames();
    ASSERT_EQ(fall.size(), 38u);
    EXPECT_EQ(fall.front().x, 182); // NEAREST(181.5)
    EXPECT_EQ(fall.front().y, 40);
    EXPECT_EQ(fall[1].x, 183); // 181 + 4 / 2
    EXPECT_EQ(fall[2].x, 184); // NEAREST(184.5), halves to even
    EXPECT_EQ(fall.back().x, 237);
    EXPECT_EQ(fall.back().y, 151);
    for (const RuinFrame& f : fall) {
        EXPECT_EQ(f.saveX2, f.x + 18);
        EXPECT_EQ(f.saveY2, f.y + 37);
    }

    const auto sink = ruinSinkFrames();
    ASSERT_EQ(sink.size(), 23u);
    for (size_t i = 0; i < sink.size(); i++) {
        EXPECT_EQ(sink[i].x, 238);
        EXPECT_EQ(sink[i].y, 155 + int(i));
        EXPECT_EQ(sink[i].saveY2, 199);
    }

    const auto exit = ruinExitFrames();
    ASSERT_EQ(exit.size(), 75u);
    EXPECT_EQ(exit.front().x, 245);
    EXPECT_EQ(exit.back().x, 319);
    for (const RuinFrame& f : exit) {
        EXPECT_EQ(f.y, 176);
        EXPECT_EQ(f.saveY2, 193);
        EXPECT_EQ(f.saveX2, f.x < 302 ? f.x + 18 : 319);
    }
}

class EndScreens : public HeadlessTest {};

// The seconds fit 0.1 for a jump or exit frame and 0.05 for a fall or sink frame: 7, 38, 23 and 75
// frames make 11.25, and 9 of pauses bring it to 20.25 before the fade. A changed frame count
// moves this window too.
TEST_F(EndScreens, RuinPlaysToTheEndAndLeavesNoFigureBehind) {
    const double start = headless::clock_s();
    EXPECT_TRUE(runUntilScriptEnds([] { ruinScreen(); }));
    const double took = headless::clock_s() - start;
    // 5 + 1 + 3 seconds of pauses, 0.7 + 1.9 + 1.15 + 7.5 of frames, and the fade.
    EXPECT_GT(took, 20.0);
    EXPECT_LT(took, 23.0);
    for (int c = 0; c < 240 * 3; c++) EXPECT_EQ(colourRegisters()[c], 0) << c;
    // The fade blackens the colours and leaves the pixels, so the picture can still be compared
    // after it.
    const std::vector<uint8_t> shown = screenCopy();
    const std::vector<uint8_t> picture = pictureAlone("pcx/bankroot.pcx");
    // The first area holds the place where the jump starts, the second the whole of the sink and
    // the exit, x 238 to 319. A figure not wiped there would differ from the bare picture.
    EXPECT_TRUE(sameArea(shown, picture, 160, 20, 184, 199));
    EXPECT_TRUE(sameArea(shown, picture, 236, 112, 319, 199));
    EXPECT_TRUE(showsText("Seems like", 185, 50, 140, 209));
    EXPECT_TRUE(showsText("you lost all", 260, 104, 140, 209));
}

TEST_F(EndScreens, AKeyShortensTheRuinPause) {
    // The key is waiting before the screen starts. The window lies five seconds below that of the
    // full run, the length of the longest pause.
    headless::typeAhead("x");
    const double start = headless::clock_s();
    EXPECT_TRUE(runUntilScriptEnds([] { ruinScreen(); }));
    const double took = headless::clock_s() - start;
    EXPECT_GT(took, 15.0);
    EXPECT_LT(took, 18.0);
}

struct SkillComment {
    float skillBias;
    std::vector<std::string> lines; // from y 30, one every 7 pixels
};

TEST_F(EndScreens, TheClosingWordForEachSkill) {
    const SkillComment cases[] = {
        {2.1f,
         {"   You have got across the TO EASY skill. Now you",
          "should try SEEMS NORMAL. This one could give you",
          "some work. I hope you will get to the I'M A PRO", "skill with out to mutch trouble."}},
        {1.8f,
         {"   Excellent !! You seem to know a lot about stock",
          "exchange. If you think your good enought, then try",
          "the I'M A PRO skill. This one will give you action", "and some thinking."}},
        {0.9f,
         {"   Very Good !! You have beaten the hardest skill",
          "in this game but don't think you are out of action",
          "since Quorvane Soft. will maybe create RUVADEDU DAD",
          "EXPERTS. If you are interested then inform us. This",
          "expert copy would represent the real stock exchange",
          "life. So tell us to start it !!"}},
    };
    for (const SkillComment& c : cases) {
        SCOPED_TRACE(c.skillBias);
        game.skillBias = c.skillBias;
        // With no input the screen draws itself and stops at its wait, before the fade, so the
        // text can be read.
        headless::script({});
        EXPECT_FALSE(runUntilScriptEnds([] { endOfGameScreen(); }));
        for (size_t i = 0; i < c.lines.size(); i++)
            EXPECT_TRUE(showsText(c.lines[i], 30, 30 + 7 * int(i), 0, 21)) << c.lines[i];
        // These lines are the same for all three skills. The longest comment has six lines and
        // ends at y 65, clear of y 86.
        EXPECT_TRUE(
            showsText("   If you like this game and have ideas, sugestions", 30, 86, 0, 21));
        EXPECT_TRUE(showsText("or bugs reports then write at this address.", 30, 93, 0, 21));
        EXPECT_TRUE(showsText("                 QUORVANE SOFTWARE.", 30, 107, 0, 21));
        EXPECT_TRUE(showsText("                 Today: the stockgame project,", 30, 114, 0, 21));
    }
}

TEST_F(EndScreens, AnUnknownSkillGetsThePictureAlone) {
    // 2.0 lies between the 1.8 and 2.1 of two known skills, so a choice by range would wrongly
    // give it a comment. The whole screen is compared, so the shared closing lines must be absent
    // too.
    game.skillBias = 2.0f;
    headless::script({});
    EXPECT_FALSE(runUntilScriptEnds([] { endOfGameScreen(); }));
    EXPECT_EQ(screenCopy(), pictureAlone("pcx/zfin.pcx"));
}

TEST_F(EndScreens, TheEndOfGameWaitsForAKeyOrAButtonThenFadesOut) {
    game.skillBias = 1.8f;
    // The click is the whole script, so the true below means that it alone ended the wait.
    headless::script({headless::click(5, 5, 2)});
    EXPECT_TRUE(runUntilScriptEnds([] { endOfGameScreen(); }));
    for (int c = 0; c < 240 * 3; c++) EXPECT_EQ(colourRegisters()[c], 0) << c;
}

} // namespace
