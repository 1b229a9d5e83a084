// A new game: the skill screen (its box, the arrows with wrap, Enter, clicks, the way back),
// the scenario screen (both scenarios, every game length, its keys and hot areas) and the
// scenario file read into the companies.
#include "game/game.h"
#include "gfx/keys.h"
#include "shell/shell.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"

#include <filesystem>

using headless::click;
using headless::extended;
using headless::key;
using headless::Step;

namespace fs = std::filesystem;

namespace {

// Top row of each of the four boxes, indexed by item from 1; entry 0 is only there to keep the
// index equal to the item. The boxes stand 22 rows apart and their lower right corner is 12 rows
// below the top, so the second one runs from row 86 to row 98.
constexpr int BOX_Y[] = {0, 64, 86, 108, 130};
// Colour numbers found at a box's corners when it is the chosen one and when it is not.
constexpr int BOX_ON = 32, BOX_OFF = 23;

const Step DOWN = extended(SCAN_DOWN);
const Step UP = extended(SCAN_UP);

class NewGame : public HeadlessTest {
  protected:
    // True when the screen returned by itself, false when the script ran out while the screen
    // still waited for input. The tests use this to tell a screen that was left from one that
    // stayed open.
    bool run(void (*screen)(), const std::vector<Step>& steps) {
        headless::script(steps);
        return runUntilScriptEnds(screen);
    }
    // The scenario screen's figures: the scenario at (207, 127), the years at (207, 142).
    static bool showsFigures(const std::string& scenario, const std::string& years) {
        return showsText(scenario, 207, 127, 46, 25) && showsText(years, 207, 142, 46, 25);
    }
    // A scenario file of our own: names in lower case, values by company number.
    static std::vector<uint8_t> scenarioBytes() {
        // Builds the whole 2492 bytes: 28 records of 39 bytes (a 15 byte name and six 4 byte
        // floats), then 28 comments of 50 bytes starting at offset 1092.
        std::vector<uint8_t> b;
        for (int k = 1; k <= STOCK_COUNT; k++) {
            std::string name = "abc co " + std::to_string(k);
            // Names have a fixed width, so a short one is filled with blanks to keep the next
            // record at its offset.
            name.resize(15, ' ');
            b.insert(b.end(), name.begin(), name.end());
            // In file order: basePrice, volatility, moveOffset, openingSpread, sector,
            // sharesAvailable. The first and fifth depend on k, so a record read into the wrong
            // company shows. A float holds all of these exactly, which lets the test compare with
            // plain equality.
            const float values[6] = {float(100 + k), 3, 1.5f, 20, float(k % 4), 40000};
            for (float v : values) {
                const auto* p = reinterpret_cast<const uint8_t*>(&v);
                b.insert(b.end(), p, p + 4);
            }
        }
        // The comments follow as a block of their own after the last record, not beside the name
        // they belong to.
        for (int k = 1; k <= STOCK_COUNT; k++) {
            std::string line = "comment in lower case, company " + std::to_string(k);
            line.resize(50, ' ');
            b.insert(b.end(), line.begin(), line.end());
        }
        return b;
    }
};

} // namespace

// No case here confirms a choice, so the screen must still be open at the end of each script. The
// last case clicks on columns 94 and 204, the edges of the second box, which do not count as
// inside; the next test shows that 95 and 203 do.
TEST_F(NewGame, SkillScreenMovesItsBoxWithWrap) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        int item;
    } cases[] = {
        {"opens on the first", {}, 1},
        {"down", {DOWN}, 2},
        {"down to the way back", {DOWN, DOWN, DOWN}, 4},
        {"down from the way back", {DOWN, DOWN, DOWN, DOWN}, 1},
        {"up from the first", {UP}, 4},
        {"up twice", {UP, UP}, 3},
        {"other keys", {key("x"), key("2"), extended(SCAN_LEFT)}, 1},
        {"a click outside the boxes", {DOWN, click(50, 50), click(94, 90), click(204, 90)}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(run(chooseSkill, c.steps));
        // All four boxes are looked at, not just the expected one, so a box left lit after the
        // choice moved on is caught. The upper left and lower right corners together show that the
        // whole frame changed colour.
        for (int item = 1; item <= 4; item++) {
            EXPECT_EQ(pixelAt(94, BOX_Y[item]), item == c.item ? BOX_ON : BOX_OFF) << item;
            EXPECT_EQ(pixelAt(204, BOX_Y[item] + 12), item == c.item ? BOX_ON : BOX_OFF) << item;
        }
        EXPECT_TRUE(headless::pointerShown());
    }
}

// Choosing a skill sets the cash and the bias, then goes straight on to the scenario screen. The
// clicks at (95, 64) and (203, 98) are the outermost corners that still count, and (150, 80) falls
// in the gap between the first box, which ends at row 76, and the second, which starts at row 86.
TEST_F(NewGame, SkillChosenByEnterOrClick) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        double cash;
        float skillBias;
    } cases[] = {
        {"enter on TO EASY", {key(KEY_ENTER)}, 5000, 2.1f},
        {"enter on SEEMS NORMAL", {DOWN, key(KEY_ENTER)}, 2000, 1.8f},
        {"enter on I'M A PRO", {UP, UP, key(KEY_ENTER)}, 2000, 0.9f},
        {"click on TO EASY", {click(95, 64)}, 5000, 2.1f},
        {"click on SEEMS NORMAL", {click(203, 98)}, 2000, 1.8f},
        {"right click on I'M A PRO", {click(150, 115, 2)}, 2000, 0.9f},
        {"click outside, then enter", {DOWN, click(150, 80), key(KEY_ENTER)}, 2000, 1.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases in a row expect 2000, so the cash is cleared to keep one case's result
        // from passing for the next one's.
        game.cash = 0;
        ProgramMode = MODE_NEW_GAME;
        // the scenario screen opens next and waits
        EXPECT_FALSE(run(chooseSkill, c.steps));
        EXPECT_EQ(game.cash, c.cash);
        EXPECT_EQ(game.skillBias, c.skillBias);
        EXPECT_EQ(ProgramMode, MODE_NEW_GAME);
        // The scenario screen starts on scenario 1 and one year, whichever skill was chosen.
        EXPECT_TRUE(showsFigures(" 1", " 1"));
    }
}

// Going back from the skill screen still leaves the day, the accounts, the rates, the ticker and
// the companies reset, while cash, skill, game length and scenario file keep their earlier values,
// since those are set only by choices the player did not make.
TEST_F(NewGame, BackingOutKeepsTheResetValuesOnly) {
    // These values are set once, before the loop, so the second way back starts from what the
    // first one left, and the kept figures must survive both.
    game.cash = 777;
    game.skillBias = 1.8f;
    game.gameLength = 730;
    game.scenarioFile = "marquel2.dat";
    game.dayNumber = 300;
    game.savings = 50;
    game.loan = 20;
    game.tickerMode = 2;
    game.autoNewspaper = 0.125f;
    game.stock[STOCK_COUNT].name = "OLD NAME"; // the last company, as every one
    game.stock[STOCK_COUNT].price = 12;
    game.stock[STOCK_COUNT].strikeDays = 4; // a running strike outlives the game
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"enter on the way back", {UP, key(KEY_ENTER)}},
        {"click on the way back", {click(150, 142)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Backing out changes the mode to the main menu, so it has to be set again for each case.
        ProgramMode = MODE_NEW_GAME;
        EXPECT_TRUE(run(startNewGame, c.steps));
        EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
        EXPECT_EQ(game.cash, 777);
        EXPECT_EQ(game.skillBias, 1.8f);
        EXPECT_EQ(game.gameLength, 730);
        EXPECT_EQ(game.scenarioFile, "marquel2.dat");
        // From here on come the values of the reset, which differ from those given above wherever
        // the test gave one.
        EXPECT_EQ(game.dayNumber, 1);
        EXPECT_EQ(game.weekDay, 1);
        EXPECT_EQ(game.savings, 0);
        EXPECT_EQ(game.loan, 0);
        EXPECT_EQ(game.goldPrice, 467);
        EXPECT_EQ(game.oilPrice, 97);
        EXPECT_EQ(game.depositRate, 0.2f);
        EXPECT_EQ(game.loanRate, 0.01f);
        EXPECT_EQ(game.tickerMode, 1);
        EXPECT_EQ(game.autoNewspaper, 8.0f);
        EXPECT_EQ(game.tickerText, WELCOME_TICKER);
        EXPECT_EQ(game.tickerWidth, 456);
        EXPECT_EQ(game.tickerX, 320);
        EXPECT_EQ(game.stock[STOCK_COUNT].name, "");
        EXPECT_EQ(game.stock[STOCK_COUNT].price, 0);
        EXPECT_EQ(game.stock[STOCK_COUNT].strikeDays, 4);
        EXPECT_TRUE(fadedOut());
        EXPECT_EQ(pixelAt(150, 100), 0);
    }
}

TEST_F(NewGame, ScenarioScreenKeysAndHotAreas) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        const char* file;
        int16_t days;
    } cases[] = {
        {"O at once", {key("O")}, "marquel1.dat", 365},
        {"o", {key("o")}, "marquel1.dat", 365},
        {"scenario 2", {key("2"), key("O")}, "marquel2.dat", 365},
        {"2 then 1", {key("2"), key("1"), key("O")}, "marquel1.dat", 365},
        {"I", {key("X"), key("i"), key("O")}, "marquel1.dat", 365},
        {"Y", {key("y"), key("O")}, "marquel1.dat", 730},
        {"V", {key("v"), key("O")}, "marquel1.dat", 1825},
        {"X", {key("x"), key("O")}, "marquel1.dat", 3650},
        {"clicks", {click(114, 158), click(199, 98), click(214, 41)}, "marquel2.dat", 3650},
        {"click scenario 1", {key("2"), click(57, 41), click(254, 54)}, "marquel1.dat", 365},
        {"click 2 years", {click(159, 72), click(230, 50)}, "marquel1.dat", 730},
        {"click 5 years", {click(180, 85), key("O")}, "marquel1.dat", 1825},
        {"click 1 year", {key("V"), click(159, 41), key("O")}, "marquel1.dat", 365},
        {"clicks beside the areas",
         {click(115, 100), click(200, 60), click(255, 45), key("O")},
         "marquel1.dat",
         365},
        // a pad's Start is the screen's O
        {"Start", {headless::padHold(kit::PadButton::START, 0.01)}, "marquel1.dat", 365},
        {"2, X and Start",
         {key("2"), key("X"), headless::padHold(kit::PadButton::START, 0.01)},
         "marquel2.dat",
         3650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied so that the file name found afterwards was set by this run and not by the case
        // before.
        game.scenarioFile.clear();
        EXPECT_TRUE(run(chooseScenario, c.steps));
        EXPECT_EQ(game.scenarioFile, c.file);
        EXPECT_EQ(game.gameLength, c.days);
        // Had an earlier key already closed the screen, the steps after it would be left over.
        EXPECT_EQ(headless::stepsLeft(), 0u);
        EXPECT_TRUE(fadedOut());
    }
}

// The expected figures are three characters wide here, so the cell after a one digit figure is
// checked too: after X and then I, a 0 left from \" 10\" would make \" 1 \" fail.
TEST_F(NewGame, ScenarioScreenShowsItsFigures) {
    const struct {
        std::vector<Step> steps;
        const char *scenario, *years;
    } cases[] = {
        {{}, " 1 ", " 1 "},
        {{key("2")}, " 2 ", " 1 "},
        {{key("Y")}, " 1 ", " 2 "},
        {{key("V")}, " 1 ", " 5 "},
        {{key("X")}, " 1 ", " 10"},
        // the blanks go first, so no digit of the longer figure is left
        {{key("X"), key("I")}, " 1 ", " 1 "},
        {{key("2"), key("X"), key("Y")}, " 2 ", " 2 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        EXPECT_FALSE(run(chooseScenario, c.steps));
        EXPECT_TRUE(showsFigures(c.scenario, c.years));
    }
}

// The expected names and comments are cut from the scenario file itself, so the test holds for
// whatever texts the file carries.
TEST_F(NewGame, WholeSetUpReadsTheChosenScenario) {
    for (const char* file : {"marquel1.dat", "marquel2.dat"}) {
        SCOPED_TRACE(file);
        const std::vector<uint8_t> bytes = readFileBytes(dataPath(file));
        // The offsets used below reach up to byte 2492, so a shorter file must stop the test
        // before it reads past the end.
        ASSERT_GE(bytes.size(), 2492u);
        // Character 7 of the file name is the scenario's digit, which is also the key that picks
        // it.
        const std::vector<Step> scenarioKey = {key(file[7] == '2' ? "2" : "1")};
        std::vector<Step> steps = {key(KEY_ENTER)};
        steps.insert(steps.end(), scenarioKey.begin(), scenarioKey.end());
        steps.push_back(key("V"));
        steps.push_back(key("O"));
        ProgramMode = MODE_NEW_GAME;
        EXPECT_TRUE(run(startNewGame, steps));
        EXPECT_EQ(ProgramMode, MODE_NEW_GAME);
        EXPECT_EQ(game.scenarioFile, file);
        EXPECT_EQ(game.gameLength, 1825);
        EXPECT_EQ(game.cash, 5000);
        for (int k = 1; k <= STOCK_COUNT; k++) {
            const Stock& s = game.stock[size_t(k)];
            // For company 2 the name is bytes 39 to 53 and the comment bytes 1142 to 1191. The
            // name is raised to upper case as the game does on reading; the comment is compared as
            // it stands.
            std::string name(bytes.begin() + 39 * (k - 1), bytes.begin() + 39 * (k - 1) + 15);
            for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(s.name, name) << k;
            EXPECT_EQ(s.comment, std::string(bytes.begin() + 1092 + 50 * (k - 1),
                                             bytes.begin() + 1092 + 50 * k))
                << k;
            EXPECT_GT(s.price, 0) << k; // the opening prices are drawn
            EXPECT_EQ(s.previousPrice, double(s.price)) << k;
        }
    }
}

TEST_F(NewGame, ScenarioFileNamesUpperCasedCommentsKept) {
    writeFileBytes("own.dat", scenarioBytes());
    game.scenarioFile = (fs::path(workFolder) / "own.dat").string();
    ASSERT_TRUE(readScenarioFile());
    // The first company, the last one and one between them, with numbers of one and two digits.
    for (int k : {1, 9, 28}) {
        SCOPED_TRACE(k);
        const Stock& s = game.stock[size_t(k)];
        std::string name = "ABC CO " + std::to_string(k);
        name.resize(15, ' ');
        EXPECT_EQ(s.name, name);
        std::string line = "comment in lower case, company " + std::to_string(k);
        line.resize(50, ' ');
        EXPECT_EQ(s.comment, line);
        EXPECT_EQ(s.basePrice, float(100 + k));
        EXPECT_EQ(s.volatility, 3);
        EXPECT_EQ(s.moveOffset, 1.5f);
        EXPECT_EQ(s.openingSpread, 20);
        EXPECT_EQ(s.sector, float(k % 4));
        EXPECT_EQ(s.sharesAvailable, 40000);
    }
}

// A file one byte short of 2492 lacks only the end of the last comment, yet nothing of it may be
// taken. Company 5 lies well before the cut, so a reader that stored fields as it went would
// already have changed it.
TEST_F(NewGame, MissingOrShortScenarioFileIsRefusedWhole) {
    std::vector<uint8_t> shortFile = scenarioBytes();
    shortFile.resize(2491);
    writeFileBytes("short.dat", shortFile);
    for (const char* file : {"short.dat", "missing.dat"}) {
        SCOPED_TRACE(file);
        game.stock[5].name = "KEPT NAME";
        game.stock[5].basePrice = 7;
        game.scenarioFile = (fs::path(workFolder) / file).string();
        EXPECT_FALSE(readScenarioFile());
        EXPECT_EQ(game.stock[5].name, "KEPT NAME");
        EXPECT_EQ(game.stock[5].basePrice, 7);
    }
}

TEST_F(NewGame, MissingScenarioTellsThePlayerAndGoesBackToTheMenu) {
    // a data folder with everything but the scenario files
    const fs::path data = fs::path(workFolder) / "data";
    // The data is copied into the work folder because a file is about to be removed from it.
    fs::copy(sourceDataFolder(), data, fs::copy_options::recursive);
    fs::remove(data / "marquel1.dat");
    setDataFolder(data.string());

    // skill, scenario, then the message waits for a key
    ProgramMode = MODE_NEW_GAME;
    // False because the script has no key left for the message, which keeps the screen open so
    // that its text can be checked.
    EXPECT_FALSE(run(startNewGame, {key(KEY_ENTER), key("O")}));
    EXPECT_TRUE(showsText("The scenario file marquel1.dat", 10, 90, 15, 0));
    EXPECT_TRUE(fadedIn());

    // Enter on the first skill would give 5000 and 2.1, and O a length of 365. The values set here
    // differ from all three, so finding them again shows that a failed start puts the earlier
    // game's figures back.
    game.cash = 1;
    game.skillBias = 0.9f;
    game.gameLength = 730;
    game.stock[1].name.clear();
    // The same way through skill and scenario, now with a key that answers the message, so that
    // runGameScreen returns.
    headless::script({key(KEY_ENTER), key("O"), key(" ")});
    EXPECT_TRUE(runUntilScriptEnds(runGameScreen));
    EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
    EXPECT_EQ(game.cash, 1);
    EXPECT_EQ(game.skillBias, 0.9f);
    EXPECT_EQ(game.gameLength, 730);
    EXPECT_EQ(game.stock[1].name, "");
    EXPECT_TRUE(fadedOut());
    EXPECT_EQ(headless::stepsLeft(), 0u);
}
