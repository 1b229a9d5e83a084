// A whole game played with a gamepad alone, from switch-on to the way out: Start through the
// first screens, the pointer steered by the stick and the d-pad, "+" held in the trade dialog,
// the next days on a face button, and a loan, a save's name and the score table's name typed
// with the picker.
#include "core/game_state.h"
#include "gfx/pad.h"
#include "shell/shell.h"
#include "tests/support/fixture.h"

#include <algorithm>
#include <vector>

namespace {

using headless::idle;
using headless::padHold;
using headless::padPoint;
using kit::PadButton;

constexpr double TAP_S = 0.01; // a press shorter than one retrace

struct PadPlayer {
    std::vector<headless::Step> steps;

    void tap(PadButton b) { steps.push_back(padHold(b, TAP_S)); }
    void click(int x, int y) {
        steps.push_back(padPoint(x, y));
        tap(PadButton::SOUTH);
    }
    // The picker's cells are the field's characters in order, in rows of 13; it opens on the
    // first. Each character is reached from the last one typed along the d-pad.
    void pick(const std::string& cells, const std::string& text) {
        int at = 0;
        for (const char c : text) {
            const int to = static_cast<int>(cells.find(c));
            for (; at / 13 < to / 13; at += 13) tap(PadButton::DOWN);
            for (; at / 13 > to / 13; at -= 13) tap(PadButton::UP);
            for (; at < to; at++) tap(PadButton::RIGHT);
            for (; at > to; at--) tap(PadButton::LEFT);
            tap(PadButton::SOUTH);
        }
        tap(PadButton::START);
    }
};

const std::string DIGITS = "0123456789";
const std::string SLOT_NAME_CELLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
const std::string LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

class PadGameTest : public HeadlessTest {
  protected:
    PadGameTest() { loadResourcesOnSetUp = false; }
};

TEST_F(PadGameTest, AWholeGameWithThePadAlone) {
    PadPlayer p;
    for (int screen = 0; screen < 3; screen++) p.tap(PadButton::START); // infos, two logos
    p.tap(PadButton::START);                                            // menu: a new game
    p.tap(PadButton::START);                                            // the easy skill
    p.click(234, 47);                                                   // the scenario's OK

    p.click(40, 38);                                   // the first company: its trade dialog
    p.steps.push_back(padPoint(125, 84));              // on "+"
    p.steps.push_back(padHold(PadButton::SOUTH, 1.0)); // held: it counts on
    p.click(221, 101);                                 // Buy

    for (int day = 0; day < 3; day++) {
        p.tap(PadButton::WEST);                                       // the next day
        for (int window = 0; window < 2; window++) p.click(212, 117); // a day's OK, if any
    }

    p.tap(PadButton::L2); // the loan dialog
    p.click(145, 94);     // Borrow
    p.pick(DIGITS, "1200");

    p.click(47, 187); // Save
    p.click(150, 74); // the first slot
    p.pick(SLOT_NAME_CELLS, "PAD 1");

    p.click(196, 187); // Quit: the score table
    p.pick(LETTERS, "PADDY");
    for (int screen = 0; screen < 4; screen++) p.tap(PadButton::START); // the table, credits
    for (int i = 0; i < 10; i++) p.steps.push_back(idle());

    resetProgramState();
    headless::start();
    setDataFolder(sourceDataFolder());
    headless::script(p.steps);
    const bool ended = runUntilScriptEnds([] { runProgram(); });
    snapshot("end");

    EXPECT_TRUE(ended) << "the program ran to its end, " << headless::stepsLeft() << " steps left";
    EXPECT_EQ(ProgramMode, MODE_LEAVE);
    EXPECT_GT(game.stock[1].sharesOwned, 10) << "the held + counted on";
    EXPECT_GE(game.dayNumber, 4);
    EXPECT_EQ(game.loan, 1200);
    const std::vector<uint8_t> slot = readFileBytes("game1.sav");
    ASSERT_GE(slot.size(), 5u);
    EXPECT_EQ(std::string(slot.begin(), slot.begin() + 5), "PAD 1");
    const std::vector<uint8_t> scores = readFileBytes("Hiscore.dat");
    const std::string name = "PADDY";
    EXPECT_NE(std::search(scores.begin(), scores.end(), name.begin(), name.end()), scores.end());
}

} // namespace
