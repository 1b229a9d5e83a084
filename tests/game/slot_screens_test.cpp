// The load and save screens: choosing a slot by key or click, Esc, the name entry with its
// bell and Backspace, replacing a used slot, and the slot files a load refuses.
#include "game/game.h"
#include "game/save_file.h"
#include "gfx/keys.h"
#include "shell/shell.h"
#include "tests/game/game_setup.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"

#include <filesystem>
#include <random>

using headless::click;
using headless::key;
using headless::Step;

namespace fs = std::filesystem;

namespace {

// Text height of a slot's name, indexed by slot number, so entry 0 is only a filler. The rows
// stand 19 pixels apart: slot 2 is looked for at y 92, slot 3 at 111.
constexpr int NAME_Y[] = {0, 73, 92, 111, 130};

// Drives the real load and save screens with scripted keys and clicks, then checks the files, the
// slot tables and the picture they leave. A test usually stores something with saveAs, runs a
// screen through run, and compares bytes on disk or text on the screen. The slot tables and the
// game in play are globals, so what one run leaves behind is the starting point of the next within
// a test.
class SlotScreens : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        probeSaveSlots();
        setUpGameInPlay();
        // Gives the load tests a known mode: a load that is refused or left must still show
        // MODE_MAIN_MENU, while a successful one sets MODE_CONTINUE.
        ProgramMode = MODE_MAIN_MENU;
    }
    // True when the screen returns by itself, false when the script runs out while it still waits
    // for input. Tests use the false case on purpose, with a script that stops short, to leave the
    // screen open for showsText.
    bool run(void (*screen)(), const std::vector<Step>& steps) {
        headless::script(steps);
        return runUntilScriptEnds(screen);
    }
    static std::vector<Step> typed(const std::string& text) {
        std::vector<Step> steps;
        for (char c : text) steps.push_back(key(std::string(1, c)));
        return steps;
    }
    // Saves the game in play into `slot` under `name` through the save screen.
    void saveAs(int slot, const std::string& name) {
        // The slot goes in as one key, then a key per character of the name, then Enter. A failed
        // ASSERT here leaves only this helper, and the calling test carries on.
        std::vector<Step> steps = {key(std::to_string(slot))};
        for (const Step& s : typed(name)) steps.push_back(s);
        steps.push_back(key(KEY_ENTER));
        ASSERT_TRUE(run(saveGame, steps));
    }
    static std::string slotNameOnDisk(int slot) {
        const std::vector<uint8_t> b = readFileBytes("game" + std::to_string(slot) + ".sav");
        // The name is the first 30 bytes of a save file; the min keeps the range inside a shorter
        // file.
        return std::string(b.begin(), b.begin() + std::min<size_t>(30, b.size()));
    }
    // Takes at most 30 characters: the subtraction is unsigned, so a longer name would wrap to a
    // huge count. "AB" comes back followed by 28 blanks.
    static std::string padded(const std::string& s) { return s + std::string(30 - s.size(), ' '); }
};

} // namespace

TEST_F(SlotScreens, SaveWritesTheSlotAndTheIndex) {
    saveAs(2, "Week one 2");
    EXPECT_EQ(slotUsed[2], 1);
    EXPECT_EQ(readFileBytes("game2.sav"), encodeSaveFile("Week one 2", game));
    const std::vector<uint8_t> index = readFileBytes("stock.cfg");
    // The index holds one line for each of slots 1 to 4, the flag between two blanks and ended by
    // CR LF. Only slot 2 has been saved, so only the second line reads 1.
    EXPECT_EQ(std::string(index.begin(), index.end()), " 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    EXPECT_FALSE(fs::exists("game2.sav.new"));
    EXPECT_EQ(headless::savedScreensInUse(), 0);
    EXPECT_TRUE(fadedOut());

    // the name shows the next time either screen opens
    EXPECT_FALSE(run(loadGame, {}));
    EXPECT_EQ(slotName[2], padded("Week one 2"));
    EXPECT_TRUE(showsText(padded("Week one 2"), 70, NAME_Y[2], 47, 27));
}

TEST_F(SlotScreens, LeavingWithoutSavingTouchesNothing) {
    saveAs(3, "OLD");
    const std::vector<uint8_t> old = readFileBytes("game3.sav");
    // Makes the game differ from the one stored in slot 3, so an unwanted save would change the
    // file's bytes even under the same name.
    game.cash = 1;
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"Esc on the slot choice", {key(KEY_ESC)}},
        {"Esc in the name", {key("3"), key("A"), key(KEY_ESC)}},
        {"Enter on an empty name", {key("3"), key(KEY_ENTER)}},
        {"Enter after the name was rubbed out",
         {key("3"), key("A"), key(KEY_BACKSPACE), key(KEY_ENTER)}},
        {"Esc on an empty slot's name", {key("1"), key(KEY_ESC)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(run(saveGame, c.steps));
        EXPECT_EQ(readFileBytes("game3.sav"), old);
        EXPECT_EQ(slotUsed[1], 0);
        EXPECT_EQ(slotUsed[3], 1);
        EXPECT_FALSE(fs::exists("game1.sav"));
        EXPECT_EQ(headless::savedScreensInUse(), 0);
    }
}

TEST_F(SlotScreens, NameEntry) {
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    const struct {
        const char* what;
        std::vector<Step> keys;
        std::string name;
        int bells;
    } cases[] = {
        {"letters, digits and blanks", typed("My game 2"), "My game 2", 0},
        {"other keys are left out",
         {key("A"), key("-"), key("."), headless::extended(75), key("B")},
         "AB",
         0},
        {"Backspace on an empty name", {key(KEY_BACKSPACE), key("A")}, "A", 0},
        {"Backspace", {key("A"), key("B"), key(KEY_BACKSPACE), key("C")}, "AC", 0},
        {"thirty characters", typed(thirty), thirty, 0},
        {"the 31st rings the bell", typed(thirty + "X"), thirty, 1},
        {"then Backspace takes the 30th",
         [&] {
             // 32 characters are typed, so X and Y both ring the bell and are dropped. Backspace
             // then removes the 30th character, "3", and Z takes its place: 29 characters plus
             // "Z", with two bells.
             std::vector<Step> k = typed(thirty + "XY");
             k.push_back(key(KEY_BACKSPACE));
             k.push_back(key("Z"));
             return k;
         }(),
         thirty.substr(0, 29) + "Z", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The bell count runs on from case to case, so only the difference belongs to this one.
        // The slot is shared too: from the second case on, slot 4 already has a name, and the
        // entry must still start empty, giving "AB" and not "My game 2AB".
        const int bellsBefore = headless::bellCount();
        std::vector<Step> steps = {key("4")};
        steps.insert(steps.end(), c.keys.begin(), c.keys.end());
        steps.push_back(key(KEY_ENTER));
        EXPECT_TRUE(run(saveGame, steps));
        EXPECT_EQ(slotNameOnDisk(4), padded(c.name));
        EXPECT_EQ(headless::bellCount() - bellsBefore, c.bells);
    }
}

TEST_F(SlotScreens, NameIsDrawnWhileTyped) {
    // No Enter ends the script, so the save screen stays open with the half-typed name on it. With
    // nothing typed yet, as in the second run, an underscore stands in the name's place.
    EXPECT_FALSE(run(saveGame, {key("1"), key("A"), key("B"), key("C"), key(KEY_BACKSPACE)}));
    EXPECT_TRUE(showsText("AB", 70, NAME_Y[1], 47, 27));
    EXPECT_FALSE(run(saveGame, {key("2")}));
    EXPECT_TRUE(showsText("_", 70, NAME_Y[2], 47, 27));
}

TEST_F(SlotScreens, ReplacingAUsedSlot) {
    // Longer than the name that replaces it, so any letters left over after "SECOND" would show in
    // the file comparison.
    saveAs(1, "FIRST GAME WITH A LONG NAME");
    game.cash = 99.5;
    game.dayNumber = 40;
    saveAs(1, "SECOND");
    const std::vector<uint8_t> file = readFileBytes("game1.sav");
    EXPECT_EQ(file.size(), 9742u);
    EXPECT_EQ(file, encodeSaveFile("SECOND", game));
    EXPECT_EQ(slotUsed[1], 1);
    for (const auto& entry : fs::directory_iterator(workFolder))
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

TEST_F(SlotScreens, SlotChosenByClick) {
    // These points probe the edges of the rows: y 70 and 108 are 3 above the name's y, 99 and 137
    // are 7 below it. Across, x 66 and 238 still count, while 65 and 239 in the script below do
    // not, and y 84 falls between the first two rows.
    const struct {
        int x, y, slot;
    } clicks[] = {{66, 70, 1}, {238, 99, 2}, {150, 108, 3}, {100, 137, 4}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.slot);
        // clicks off the rows only wait
        EXPECT_TRUE(run(saveGame, {click(65, 75), click(150, 84), click(239, 130), click(c.x, c.y),
                                   key("Q"), key(KEY_ENTER)}));
        EXPECT_EQ(slotNameOnDisk(c.slot), padded("Q"));
    }
}

TEST_F(SlotScreens, SaveThatCannotBeWrittenKeepsTheOldSlot) {
    saveAs(3, "KEEP ME");
    const std::vector<uint8_t> old = readFileBytes("game3.sav");
    // A directory under the temporary name stops the new file from being created, so the save
    // fails before the old slot file may be touched.
    fs::create_directory("game3.sav.new"); // the new file cannot be made
    game.cash = 5;
    // The message waits for a key, so this script ends with it still on the screen. The same save
    // is then run again on a fresh kit with one more key, which closes the message and lets the
    // screen return.
    EXPECT_FALSE(run(saveGame, {key("3"), key("N"), key(KEY_ENTER)}));
    EXPECT_TRUE(showsText("COULD NOT SAVE - SLOT KEPT", 70, NAME_Y[3], 47, 27));
    restartKit();
    EXPECT_TRUE(run(saveGame, {key("3"), key("N"), key(KEY_ENTER), key(" ")}));
    EXPECT_EQ(readFileBytes("game3.sav"), old);
    EXPECT_EQ(slotUsed[3], 1);
    EXPECT_EQ(headless::savedScreensInUse(), 0);

    // a slot never saved stays empty
    fs::create_directory("game4.sav.new");
    EXPECT_TRUE(run(saveGame, {key("4"), key("N"), key(KEY_ENTER), key(" ")}));
    EXPECT_EQ(slotUsed[4], 0);
    EXPECT_FALSE(fs::exists("game4.sav"));
}

TEST_F(SlotScreens, LoadLeftOrAnEmptySlotChangesNothing) {
    // Encoding the game under an empty name serves as a snapshot: comparing the bytes later checks
    // all the saved fields at once.
    const std::vector<uint8_t> before = encodeSaveFile("", game);
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"Esc", {key(KEY_ESC)}},
        {"an empty slot", {key("2")}},
        {"a click on an empty slot", {click(100, 95)}},
        {"other keys, then Esc", {key("5"), key("x"), click(10, 10), key(KEY_ESC)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(run(loadGame, c.steps));
        EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
        EXPECT_EQ(encodeSaveFile("", game), before);
        EXPECT_EQ(headless::savedScreensInUse(), 0);
        EXPECT_TRUE(fadedOut());
        // Shows that the screen took the whole script. In the last case "5", "x" and the click at
        // 10, 10 must be passed over, so that Esc is what closes the screen.
        EXPECT_EQ(headless::stepsLeft(), 0u);
    }
}

TEST_F(SlotScreens, DamagedSlotIsRefusedAndTheGameKept) {
    saveAs(2, "GOOD");
    const std::vector<uint8_t> good = readFileBytes("game2.sav");
    // The fixed seed gives the same noise in each run, so a failure can be repeated. The noise has
    // the full 9742 bytes, so its length alone cannot get it refused.
    std::mt19937 draws(7);
    std::vector<uint8_t> noise(9742);
    for (uint8_t& b : noise) b = uint8_t(draws());
    std::vector<uint8_t> longer = good;
    longer.push_back('\n');
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"only the name", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"truncated in the history", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"one byte too long", longer},
        {"random bytes of the right length", noise},
    };
    // Changed after the save, so that even a partial load would be noticed: the file cut by one
    // byte still holds the earlier cash and day, which must not reach the game.
    game.cash = 12.5;
    game.dayNumber = 77;
    const std::vector<uint8_t> inPlay = encodeSaveFile("", game);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes("game2.sav", c.bytes);
        EXPECT_FALSE(run(loadGame, {key("2")}));
        EXPECT_TRUE(showsText("THIS SAVE FILE IS DAMAGED", 70, NAME_Y[2], 47, 27));
        restartKit();
        EXPECT_TRUE(run(loadGame, {key("2"), key(" ")}));
        EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
        EXPECT_EQ(encodeSaveFile("", game), inPlay);
        EXPECT_EQ(headless::savedScreensInUse(), 0);
    }
    // a slot whose file has gone away shows no name and loads nothing
    fs::remove("game2.sav");
    // Slot 2 was marked used by saveAs and is not probed again here, so the screen meets a used
    // slot without a file. Its name is then an empty string, not 30 blanks.
    EXPECT_TRUE(run(loadGame, {key("2"), key(" ")}));
    EXPECT_EQ(slotName[2], "");
    EXPECT_EQ(ProgramMode, MODE_MAIN_MENU);
}

TEST_F(SlotScreens, OddFiguresOfALoadedGamePlayWithoutHarm) {
    // A file any game could have held by its calendar, with the widest figures elsewhere:
    // names and texts of every byte, huge and negative numbers.
    game.dayNumber = 100;
    game.weekDay = 6;
    game.cash = 1e300;
    game.loan = -1e300;
    game.savings = 1e-300;
    game.disasterRoll = 1;
    game.disasterPicture = 5;
    game.goldPrice = -32768;
    game.oilPrice = 32767;
    game.marketEvent = 3e38f;
    for (size_t k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        s.name.clear();
        s.comment.clear();
        // Stock 1 gets bytes 15 to 29 as its name and 250 down to 201 as its comment; later stocks
        // move on from there, so control codes and bytes above 127 reach the text drawing.
        for (size_t i = 0; i < 15; i++) s.name += char(k * 15 + i);
        for (size_t i = 0; i < 50; i++) s.comment += char(255 - k * 5 - i);
        s.price = k % 2 ? 3e38f : -3e38f;
        s.sharesOwned = k % 3 ? -1e30f : 1e30f;
        s.sharesAvailable = float(k) * -1e20f;
        s.sector = float(k % 4);
        s.strikeDays = k % 2 ? int16_t(-32768) : int16_t(32767);
        s.disasterDays = 32767;
        // The day after dayNumber, so the huge dividend falls due within the days played below.
        s.nextDividendDay = 101;
        s.dividendPerShare = 1e38f;
    }
    for (size_t i = 1; i <= HISTORY_SIZE; i++) game.priceHistory[i] = i % 2 ? 3e38f : -3e38f;
    game.tickerText.clear();
    for (int i = 0; i < 50; i++) game.tickerText += char(i * 5);
    writeFileBytes("game1.sav", encodeSaveFile(std::string(30, char(0xFF)), game));
    slotUsed[1] = 1;
    resetProgramState();
    restartKit();
    // Has to follow the writing of the file, since the probe is what finds slots on disk.
    probeSaveSlots();
    ASSERT_TRUE(run(loadGame, {key("1")}));
    ASSERT_EQ(ProgramMode, MODE_CONTINUE);

    // days with every window they bring, the pages, the views and the ticker
    std::vector<Step> steps;
    // (O closes every window of a day and does nothing on the game screen)
    for (int day = 0; day < 8; day++)
        for (const char* k : {"N", "O", "O", "O", "O"}) steps.push_back(key(k));
    for (const char* k : {"J", "O", "T", "O", "K", "O", "I", "A", "N", "O", "O", "O", "O"})
        steps.push_back(key(k));
    steps.push_back(headless::extended(SCAN_RIGHT));
    steps.push_back(click(50, 60, 2));
    steps.push_back(key(" "));
    headless::script(steps);
    // The script ends while the game screen is still running, hence false. The day check after it
    // proves that the keys really moved the game on, at least five days from day 100.
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    // the sanitizers of the test build watch every read and write on the way
    EXPECT_GT(game.dayNumber, 104);
}

// Every file of the game's own goes through the folder the port names, the working folder
// untouched: the probe, the slot screens, the index and the score table.
TEST_F(SlotScreens, TheGamesOwnFilesLiveInTheFolderThePortNames) {
    const std::string own = workFolder + "/own";
    fs::create_directory(own);
    setOwnFilesFolder(own);
    writeFileBytes(own + "/game3.sav", encodeSaveFile("Kept there", game));
    // SetUp probed before the folder was changed, so the slots are looked up again to find the
    // file just placed there.
    probeSaveSlots();
    EXPECT_EQ(slotUsed[3], 1);
    saveAs(2, "Week one 2");
    EXPECT_EQ(readFileBytes(own + "/game2.sav"), encodeSaveFile("Week one 2", game));
    EXPECT_TRUE(fs::exists(own + "/stock.cfg"));
    EXPECT_FALSE(run(loadGame, {}));
    EXPECT_EQ(slotName[3], padded("Kept there"));
    gameScored = false;
    game.cash = 5000;
    headless::script({key("Z"), key(KEY_ENTER), key(" ")});
    EXPECT_TRUE(runUntilScriptEnds([] { showHighScores(); }));
    EXPECT_TRUE(fs::exists(own + "/Hiscore.dat"));
    std::vector<std::string> inWork;
    for (const auto& entry : fs::directory_iterator(workFolder))
        inWork.push_back(entry.path().filename().string());
    // The subfolder must be the sole entry: a save, index or score file written to the working
    // folder as well would appear in this list.
    EXPECT_EQ(inWork, std::vector<std::string>{"own"});
}
