// One game, one entry in the score table: whichever way a game was scored (M, its last day),
// the main menu's quit afterwards shows the table without asking for a name again, while a
// new game or a load brings a game that is scored as any other, and a game that was never
// scored is still scored at the menu's quit. Whole runs through the top-level loop.
#include "game/game.h"
#include "game/save_file.h"
#include "gfx/keys.h"
#include "shell/shell.h"
#include "tests/game/game_setup.h"
#include "tests/support/fixture.h"

#include <bit>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

using headless::extended;
using headless::key;
using headless::Step;

namespace {

struct Row {
    std::string name;
    double score;
    bool operator==(const Row&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& r) {
        return out << r.name << " " << r.score;
    }
};

// The places of "Hiscore.dat" that hold a name, best first, the names without their blanks.
std::vector<Row> tableRows() {
    const std::vector<uint8_t> bytes = readFileBytes("Hiscore.dat");
    std::vector<Row> rows;
    for (size_t at = 0; at + 23 <= bytes.size(); at += 23) {
        std::string name(bytes.begin() + static_cast<long>(at),
                         bytes.begin() + static_cast<long>(at) + 15);
        name.erase(name.find_last_not_of(' ') + 1);
        uint64_t bits = 0;
        for (size_t b = 0; b < 8; b++) bits |= uint64_t{bytes[at + 15 + b]} << (8 * b);
        if (!name.empty()) rows.push_back({name, std::bit_cast<double>(bits)});
    }
    return rows;
}

std::vector<Step> steps(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Step> named(const std::string& name) {
    std::vector<Step> keys;
    for (char c : name) keys.push_back(key(std::string(1, c)));
    keys.push_back(key(KEY_ENTER));
    return keys;
}

const Step ANY_KEY = key(" ");
const Step UP = extended(SCAN_UP);
const Step DOWN = extended(SCAN_DOWN);
// The first skill (5000 in cash), the first scenario, one year.
const std::vector<Step> NEW_GAME = {key(KEY_ENTER), key("O")};
// The main menu's quit with a game that is scored already: the table, then the credits.
const std::vector<Step> QUIT_SCORED = {UP, key(KEY_ENTER), ANY_KEY, ANY_KEY};

class ScoreOnce : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        setFirstValues();
    }
    // A run of the program from the top-level loop in `mode` (with whatever game is in memory,
    // not scored yet) to its end; true when it ended.
    bool run(int16_t mode, const std::vector<Step>& script) {
        gameScored = false;
        ProgramMode = mode;
        headless::script(script);
        const bool ended = runUntilScriptEnds(topLevelLoop);
        EXPECT_EQ(ProgramMode, MODE_LEAVE);
        EXPECT_EQ(headless::stepsLeft(), 0u);
        return ended;
    }
};

} // namespace

TEST_F(ScoreOnce, AScoredGameIsNotScoredAgainAtTheMenusQuit) {
    // A new game ended by M at once and entered as ONCE; the main menu follows.
    const std::vector<Step> once = steps({NEW_GAME, {key("M")}, named("ONCE"), {ANY_KEY}});
    const std::vector<Step> loadSlot1 = {DOWN, key(KEY_ENTER), key("1")};
    const struct {
        const char* what;
        int16_t mode;
        std::vector<Step> script;
        std::vector<Row> rows;
    } cases[] = {
        {"M, then the menu's quit", MODE_NEW_GAME, steps({once, QUIT_SCORED}), {{"ONCE", 5000}}},
        {"M, a load left without loading, then the menu's quit",
         MODE_NEW_GAME,
         steps({once, {DOWN, key(KEY_ENTER), key(KEY_ESC)}, QUIT_SCORED}),
         {{"ONCE", 5000}}},
        // Backing out of the skill screen starts no game: the one scored stays in memory.
        {"M, a new game backed out of, then the menu's quit",
         MODE_NEW_GAME,
         steps({once, {key(KEY_ENTER), UP, key(KEY_ENTER)}, QUIT_SCORED}),
         {{"ONCE", 5000}}},
        {"M, then a new game left by Q",
         MODE_NEW_GAME,
         steps({once, {key(KEY_ENTER)}, NEW_GAME, {key("Q")}, named("TWICE"), {ANY_KEY, ANY_KEY}}),
         {{"ONCE", 5000}, {"TWICE", 5000}}},
        {"M, then a loaded game left by Q",
         MODE_NEW_GAME,
         steps({once, loadSlot1, {key("Q")}, named("LOADED"), {ANY_KEY, ANY_KEY}}),
         {{"ONCE", 5000}, {"LOADED", 4321}}},
        {"M, then a loaded game scored by M, then the menu's quit",
         MODE_NEW_GAME,
         steps({once, loadSlot1, {key("M")}, named("LOADED"), {ANY_KEY}, QUIT_SCORED}),
         {{"ONCE", 5000}, {"LOADED", 4321}}},
        // The day that ends the period: the end-of-game screen, then the table.
        {"the last day, then the menu's quit",
         MODE_CONTINUE,
         steps({{key("N"), ANY_KEY}, named("ONCE"), {ANY_KEY}, QUIT_SCORED}),
         {{"ONCE", 4321}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setUpGameInPlay(); // cash 4321.25, no loan
        game.dayNumber = game.gameLength;
        game.weekDay = 1;
        writeFileBytes("game1.sav", encodeSaveFile("SAVED", game));
        probeSaveSlots();
        std::filesystem::remove("Hiscore.dat");
        EXPECT_TRUE(run(c.mode, c.script));
        EXPECT_EQ(tableRows(), c.rows);
    }
}

// A game that went back to the menu unscored (a ruin does not lead to the table), or none at
// all right after start-up, which is worth 0: the menu's quit scores what is in memory. The
// table's ten places are empty at -10, so either takes the first.
TEST_F(ScoreOnce, AnUnscoredGameIsScoredAtTheMenusQuit) {
    const struct {
        const char* what;
        double cash;
        std::vector<Row> rows;
    } cases[] = {
        {"a game never scored", 250, {{"UNSCORED", 250}}},
        {"right after start-up", 0, {{"UNSCORED", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> low;
        for (int place = 1; place <= HISCORE_PLACES; place++) {
            low.insert(low.end(), 15, ' ');
            const auto bits = std::bit_cast<uint64_t>(-10.0);
            for (int b = 0; b < 8; b++) low.push_back(static_cast<uint8_t>(bits >> (8 * b)));
        }
        writeFileBytes("Hiscore.dat", low);
        game.cash = c.cash;
        EXPECT_TRUE(run(MODE_MAIN_MENU,
                        steps({{UP, key(KEY_ENTER)}, named("UNSCORED"), {ANY_KEY, ANY_KEY}})));
        EXPECT_EQ(tableRows(), c.rows);
    }
}
