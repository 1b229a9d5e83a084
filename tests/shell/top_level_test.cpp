// The top-level loop over ProgramMode: each pass acts on 1 and 7 (game screen), 10 (menu),
// 11 (quit) and 17 (leave) in turn, so a mode set in a pass is acted on later in that pass.
#include "gfx/keys.h"
#include "shell/shell.h"
#include "tests/support/fixture.h"

using headless::key;

namespace {

class TopLevelTest : public HeadlessTest {
  protected:
    bool runLoopFrom(int16_t mode, const std::vector<headless::Step>& steps) {
        ProgramMode = mode;
        headless::script(steps);
        return runUntilScriptEnds([] { topLevelLoop(); });
    }
};

} // namespace

TEST_F(TopLevelTest, QuitRequestLeavesInTheSamePass) {
    mouseEnter();
    showMouse();
    EXPECT_TRUE(runLoopFrom(MODE_QUIT, {}));
    EXPECT_EQ(ProgramMode, MODE_LEAVE);
    EXPECT_FALSE(headless::pointerShown()) << "the pointer released";
}

TEST_F(TopLevelTest, MenuQuitThroughScoresAndCredits) {
    const auto up = headless::extended(SCAN_UP);
    EXPECT_TRUE(runLoopFrom(MODE_MAIN_MENU, {up, key(KEY_ENTER), key(" "), key(" ")}));
    EXPECT_EQ(ProgramMode, MODE_LEAVE);
    EXPECT_EQ(headless::stepsLeft(), 0u);
}
