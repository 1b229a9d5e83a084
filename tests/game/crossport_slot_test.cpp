// The game every port of the cross-port tests plays (tests/system/crossport/): the steps of
// trade.steps from switch-on with fixture.sav in slot 1, on the headless kit, and the year
// played on from the slot they write with the draws of a fixed seed, to the slot file of its
// end, as the pinned games are (year_on.sav).
// Every port's compiler runs this (the unit tests under Wine, Node.js and qemu), so the days
// that follow a slot carried from one port to another are the same on each port's arithmetic.
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/random.h"
#include "game/save_file.h"
#include "gfx/keys.h"
#include "market/day_rules.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path CROSSPORT =
    fs::path(sourceDataFolder()).parent_path() / "tests" / "system" / "crossport";

// The keys of a .steps file as the headless kit's script.
std::vector<headless::Step> stepsOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<headless::Step> steps;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name;
        if (!(words >> name)) continue;
        if (name == "space") name = " ";
        if (name == "Return") name = KEY_ENTER;
        if (name == "plus") name = "+";
        steps.push_back(name == "Down" ? headless::extended(SCAN_DOWN) : headless::key(name));
    }
    return steps;
}

class CrossportSlot : public HeadlessTest {
  protected:
    CrossportSlot() { loadResourcesOnSetUp = false; }
};

TEST_F(CrossportSlot, TheStepsOfEveryPortAndTheYearAfter) {
    const std::vector<uint8_t> fixture = readFileBytes((CROSSPORT / "fixture.sav").string());
    ASSERT_EQ(fixture.size(), size_t(SAVE_FILE_SIZE));
    writeFileBytes("game1.sav", fixture);
    const std::vector<headless::Step> steps = stepsOf(CROSSPORT / "trade.steps");
    ASSERT_EQ(steps.size(), 28u);
    headless::script(steps);
    EXPECT_FALSE(runUntilScriptEnds([] { runProgram(); }));
    EXPECT_EQ(headless::stepsLeft(), 0u);

    // slot 2: the fixture's game, 10 shares of company 7 bought and 1234 deposited, as every
    // port writes it (traded.sav, which the cross-port tests hold each port's slot 2 to)
    GameState before, traded;
    std::string name;
    ASSERT_TRUE(decodeSaveFile(fixture, name, before));
    const std::vector<uint8_t> slot2 = readFileBytes("game2.sav");
    EXPECT_EQ(slot2, readFileBytes((CROSSPORT / "traded.sav").string()));
    ASSERT_TRUE(decodeSaveFile(slot2, name, traded));
    EXPECT_EQ(name, "xp" + std::string(SLOT_NAME_WIDTH - 2, ' '));
    EXPECT_EQ(traded.stock[7].sharesOwned, before.stock[7].sharesOwned + 10);
    EXPECT_EQ(traded.savings, before.savings + 1234);
    EXPECT_EQ(encodeSaveFile("FIXTURE", before), fixture) << "the fixture does not round-trip";
    // slot 3: the next day
    GameState nextDay;
    ASSERT_TRUE(decodeSaveFile(readFileBytes("game3.sav"), name, nextDay));
    EXPECT_EQ(nextDay.dayNumber, before.dayNumber + 1);
    EXPECT_EQ(readFileBytes("game1.sav"), fixture);

    // a year on from slot 2 on the draws of a fixed seed, to the slot file of its end
    game = traded;
    seedGenerator(20270105);
    for (int day = 0; day < 365; day++) {
        const QuietDay d = advanceDayQuietly();
        game.cash = textValue(moneyText(game.cash)); // the money panel's cut
        ASSERT_FALSE(d.ruined || d.periodOver) << "day " << game.dayNumber;
    }
    const std::vector<uint8_t> yearOn = encodeSaveFile("xp", game);
    if (yearOn != readFileBytes((CROSSPORT / "year_on.sav").string())) {
        const std::string out = freshTestFolder("_out") + "/year_on.sav";
        writeFileBytes(out, yearOn);
        ADD_FAILURE() << "the year after differs from year_on.sav; written to " << out;
    }
}

} // namespace
