// A restart brings the whole program back to switch-on: a game played for some days and left
// in the middle of a dialog, then the program run again, comes out as a first start does.
#include "core/random.h"
#include "game/save_file.h"
#include "gfx/backend.h"
#include "gfx/keys.h"
#include "shell/shell.h"
#include "tests/support/fixture.h"

#include <vector>

using headless::extended;
using headless::key;

namespace {

// What a start leaves behind: the picture, the registers, the game and the program's own
// figures, and the random draws that would come next.
struct Outcome {
    std::vector<uint8_t> screen, registers, game;
    int16_t mode = 0;
    std::array<int16_t, SLOT_COUNT + 1> slots{};
    std::array<std::string, HISCORE_PLACES + 1> scoreNames{};
    std::vector<double> draws;
};

Outcome outcome() {
    Outcome o;
    o.screen.assign(screenPixels(), screenPixels() + SCREEN_W * SCREEN_H);
    o.registers.assign(colourRegisters(), colourRegisters() + 768);
    o.game = encodeSaveFile("", game);
    o.mode = ProgramMode;
    o.slots = slotUsed;
    o.scoreNames = hiscoreName;
    for (int i = 0; i < 3; i++) o.draws.push_back(rnd());
    return o;
}

// From switch-on through the logos to a new game, its first day and the next.
std::vector<headless::Step> toTheSecondDay() {
    std::vector<headless::Step> steps = {key(" "),       key(" "),       key(" "),
                                         key(KEY_ENTER), key(KEY_ENTER), key("O")};
    for (const char* k : {"N", "O", "O", "O", "O"}) steps.push_back(key(k));
    return steps;
}

class RestartTest : public HeadlessTest {
  protected:
    RestartTest() { loadResourcesOnSetUp = false; }

    Outcome run(const std::vector<headless::Step>& steps) {
        headless::start();
        headless::script(steps);
        EXPECT_FALSE(runUntilScriptEnds([] { runProgram(); }));
        return outcome();
    }
};

} // namespace

TEST_F(RestartTest, AGameLeftMidDialogRestartsAsTheFirstStart) {
    resetProgram();
    const Outcome first = run(toTheSecondDay());
    ASSERT_EQ(first.mode, MODE_NEW_GAME) << "the game screen of the new game";

    // three more days, the list's second page and the loan dialog over it (a screen copy
    // kept, the pointer shown), where the program stops
    resetProgram();
    std::vector<headless::Step> played = toTheSecondDay();
    for (int day = 0; day < 3; day++)
        for (const char* k : {"N", "O", "O", "O", "O"}) played.push_back(key(k));
    played.push_back(extended(SCAN_RIGHT));
    played.push_back(key("L"));
    const Outcome left = run(played);
    ASSERT_GT(kit::savedScreenCount(), 0) << "stopped inside the loan dialog";
    ASSERT_NE(left.game, first.game);

    resetProgram();
    EXPECT_EQ(kit::savedScreenCount(), 0);
    EXPECT_FALSE(kit::graphicsMode);
    EXPECT_TRUE(kit::keyBuffer.empty());
    EXPECT_FALSE(kit::pointer.shown);
    const Outcome again = run(toTheSecondDay());
    EXPECT_TRUE(again.screen == first.screen) << "the second day's picture";
    EXPECT_EQ(again.registers, first.registers);
    EXPECT_EQ(again.game, first.game) << "the game of the second day";
    EXPECT_EQ(again.mode, first.mode);
    EXPECT_EQ(again.slots, first.slots);
    EXPECT_EQ(again.scoreNames, first.scoreNames);
    EXPECT_EQ(again.draws, first.draws) << "the random sequence from there";
}
