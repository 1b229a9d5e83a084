// The high-score table: the 230-byte "Hiscore.dat" layout, who gets a place (ties go below),
// the name entry, fresh tables for missing or short files, and the file replaced whole.
#include "game/game.h"
#include "gfx/keys.h"
#include "tests/support/fixture.h"

#include <bit>
#include <filesystem>
#include <string>
#include <vector>

using headless::key;

namespace fs = std::filesystem;

namespace {

// One place as the tests spell it out, with the name left unpadded; `fileOf` adds the blanks, so a
// table can be compared with file bytes without writing them by hand.
struct Entry {
    std::string name;
    double score;
};
using Table = std::vector<Entry>;

// The file as the game writes it: per place, the name blank-padded to 15 bytes and the score
// as a little-endian IEEE double.
std::vector<uint8_t> fileOf(const Table& table) {
    // Each entry gives 15 + 8 = 23 bytes, so a table of ten comes to the 230 bytes of a full file.
    std::vector<uint8_t> bytes;
    for (const Entry& e : table) {
        std::string name = e.name;
        name.resize(15, ' ');
        bytes.insert(bytes.end(), name.begin(), name.end());
        const auto bits = std::bit_cast<uint64_t>(e.score);
        // Shifting the bit pattern puts the lowest byte first whatever the byte order of the
        // machine running the test.
        for (int b = 0; b < 8; b++) bytes.push_back(static_cast<uint8_t>(bits >> (8 * b)));
    }
    return bytes;
}

// Strictly descending with a negative tenth score, so a game worth nothing, or even one in debt,
// can still earn a place.
const Table BASE = {{"P1", 1000}, {"P2", 900}, {"P3", 800}, {"P4", 700}, {"P5", 600},
                    {"P6", 500},  {"P7", 400}, {"P8", 300}, {"P9", 200}, {"P10", -1000}};

// A table put together by hand, not by the game: the tenth place is not the lowest.
const Table UNSORTED = {{"P1", 1000}, {"P2", 900}, {"P3", 800}, {"P4", 700}, {"P5", 100},
                        {"P6", 500},  {"P7", 400}, {"P8", 300}, {"P9", 200}, {"P10", 500}};

// `place` counts from 1 as on the score screen. The table is a copy, and the last entry drops off
// to keep its length: at place 10 the new entry goes in before P10, which then falls out.
Table withEntry(Table table, size_t place, const Entry& e) {
    table.insert(table.begin() + static_cast<long>(place - 1), e);
    table.pop_back();
    return table;
}

// One key step per character. Control characters pass through the same way, so "\r" in the string
// is the enter key and "\b" the backspace.
std::vector<headless::Step> typed(const std::string& keys) {
    std::vector<headless::Step> steps;
    for (char c : keys) steps.push_back(key(std::string(1, c)));
    return steps;
}

class HighScoresTest : public HeadlessTest {
  protected:
    // The score screen with a game, not scored yet, worth cash - loan; true when it returned.
    bool showWith(double cash, double loan, std::vector<headless::Step> steps) {
        // Cleared because a game already scored is shown the table without being asked for a name,
        // which would carry over from one call to the next.
        gameScored = false;
        game.cash = cash;
        game.loan = loan;
        headless::script(steps);
        // False means the script ran out while the screen still waited for a key. A name asked for
        // unexpectedly, or a missing key, therefore shows up in the result.
        return runUntilScriptEnds([] { showHighScores(); });
    }
    // Both corners belong to the rectangle, so x 89 to 128 and y 70 to 75 cover 40 * 6 pixels.
    static int countColour(int colour, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) n += pixelAt(x, y) == colour;
        return n;
    }
};

const headless::Step ANY_KEY = key(" ");

} // namespace

TEST(HighScoreFile, ScoreBytesAreLittleEndianDoubles) {
    // 1000.0 has the bit pattern 0x408F400000000000, so five zero bytes come first, then 0x40,
    // 0x8F, 0x40. Spelling the bytes out checks `fileOf` itself, on which the other tests'
    // expectations rest.
    const std::vector<uint8_t> bytes = fileOf({{"ANNA", 1000.0}});
    const std::vector<uint8_t> expected = {'A', 'N', 'N', 'A', ' ',  ' ',  ' ', ' ',
                                           ' ', ' ', ' ', ' ', ' ',  ' ',  ' ', 0,
                                           0,   0,   0,   0,   0x40, 0x8F, 0x40};
    EXPECT_EQ(bytes, expected);
}

TEST_F(HighScoresTest, ReadsTheTableAndShowsIt) {
    writeFileBytes("Hiscore.dat", fileOf(BASE));
    // A worth of -2000 is below the tenth score of -1000, so no name is asked and a single key
    // closes the screen.
    EXPECT_TRUE(showWith(-2000, 0, {ANY_KEY}));
    EXPECT_EQ(hiscoreName[1], "P1             ") << "all 15 characters, blanks included";
    EXPECT_EQ(hiscoreName[10], "P10            ");
    EXPECT_EQ(hiscoreScore[1], 1000);
    EXPECT_EQ(hiscoreScore[10], -1000);
    EXPECT_EQ(readFileBytes("Hiscore.dat"), fileOf(BASE));
    EXPECT_GT(countColour(2, 64, 53, 74, 58), 0) << "name of place 1";
    EXPECT_GT(countColour(14, 169, 134, 200, 139), 0) << "score of place 10";
}

// The worth is cash less loan, rounded down before it is compared: -999.5 becomes -1000 and merely
// equals the tenth, while 1000 - 1500.4 = -500.4 is stored as -501. Rounding toward zero would
// give -999 and a place in the first case.
TEST_F(HighScoresTest, WhoGetsWhichPlace) {
    const struct {
        const char* what;
        double cash, loan;
        size_t place; // 0: no name asked, file untouched
        double stored;
        // Rows that name no table use BASE; the last two give UNSORTED to show that the tenth
        // score alone decides entry, and the first lower score then decides the place.
        const Table& table = BASE;
    } cases[] = {
        {"equal to the tenth", -1000, 0, 0, 0},
        {"above the tenth by less than a whole", -999.5, 0, 0, 0},
        {"negative, above the tenth", 1000, 1500.4, 10, -501},
        {"tie with the ninth goes below it", 200, 0, 10, 200},
        {"tie with the sixth goes below it", 500.99, 0, 7, 500},
        {"best of all", 5000.75, 0, 1, 5000},
        {"savings and shares do not count", 0, 0, 10, 0},
        {"unsorted: equal to the tenth, though above the fifth", 500, 0, 0, 0, UNSORTED},
        {"unsorted: above the tenth takes the first lower place", 600, 0, 5, 600, UNSORTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes("Hiscore.dat", fileOf(c.table));
        // Large savings and shares are set for all the cases, so counting either would lift the
        // score far above the expected one.
        game.savings = 99999;
        game.stock[1].sharesOwned = 1000;
        game.stock[1].price = 50;
        std::vector<headless::Step> steps = {ANY_KEY};
        // Mixed case on purpose: the name must be kept as typed. The last key closes the table
        // shown after the entry.
        if (c.place != 0) steps = {key("N"), key("e"), key("W"), key(KEY_ENTER), ANY_KEY};
        EXPECT_TRUE(showWith(c.cash, c.loan, steps));
        const Table expected =
            c.place == 0 ? c.table : withEntry(c.table, c.place, {"NeW", c.stored});
        EXPECT_EQ(readFileBytes("Hiscore.dat"), fileOf(expected));
        for (size_t i = 1; i <= 10; i++) EXPECT_EQ(hiscoreScore[i], expected[i - 1].score) << i;
        if (c.place != 0) {
            // In memory a name just typed has no padding yet; the blanks are added when the table
            // goes to the file.
            EXPECT_EQ(hiscoreName[c.place], "NeW");
        }
    }
}

// The main menu's quit after M or the last day shows the table of the same game again.
TEST_F(HighScoresTest, AGameIsScoredOnce) {
    writeFileBytes("Hiscore.dat", fileOf(BASE));
    EXPECT_TRUE(showWith(5000, 0, {key("Z"), key(KEY_ENTER), ANY_KEY}));
    // Calls the screen directly, since `showWith` would clear `gameScored` and have the same game
    // scored again.
    headless::script({ANY_KEY});
    EXPECT_TRUE(runUntilScriptEnds([] { showHighScores(); })) << "no name asked";
    EXPECT_EQ(readFileBytes("Hiscore.dat"), fileOf(withEntry(BASE, 1, {"Z", 5000})));
    // The padding shows that the second showing read the table back from the file; the name as
    // typed was just "Z".
    EXPECT_EQ(hiscoreName[1], "Z              ");
    EXPECT_GT(countColour(2, 64, 53, 74, 58), 0) << "the table is shown";
}

TEST_F(HighScoresTest, NameEntryRules) {
    const struct {
        const char* what;
        std::vector<headless::Step> keys;
        const char* name;
    } cases[] = {
        {"a ninth letter starts over", typed("ABCDEFGHIJ\r"), "J"},
        {"eight letters fit", typed("ABCDEFGH\r"), "ABCDEFGH"},
        {"enter on an empty name", typed("\r\rAB\r"), "AB"},
        {"backspace", typed("AB\b\bC\r"), "C"},
        {"backspace on an empty name", typed("\bA\r"), "A"},
        {"other keys do nothing",
         {key("1"), key(" "), key(KEY_ESC), headless::extended(SCAN_UP), key("A"), key(KEY_ENTER)},
         "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a file the table starts with ten zero scores, so a worth of 10 takes first place
        // in each case.
        fs::remove("Hiscore.dat");
        std::vector<headless::Step> steps = c.keys;
        steps.push_back(ANY_KEY);
        EXPECT_TRUE(showWith(10, 0, steps));
        EXPECT_EQ(hiscoreName[1], c.name);
        EXPECT_EQ(hiscoreScore[1], 10);
    }
}

TEST_F(HighScoresTest, NameRowAsItIsTyped) {
    // No enter key in these scripts, so the screen is left waiting in the middle of the entry,
    // with its picture there to be examined.
    EXPECT_FALSE(showWith(10, 0, typed("ABC")));
    EXPECT_GT(countColour(14, 58, 60, 262, 65), 0) << "the call for a name";
    EXPECT_GT(countColour(4, 89, 70, 93, 75), 0) << "first letter";
    // Letters stand 5 pixels apart from x 89, which puts the third at 89 + 2 * 5 = 99 and a fourth
    // at 104, where nothing may be drawn yet.
    EXPECT_GT(countColour(4, 99, 70, 103, 75), 0) << "third letter";
    EXPECT_EQ(countColour(4, 104, 70, 130, 75), 0);

    EXPECT_FALSE(showWith(10, 0, typed("ABC\b")));
    EXPECT_GT(countColour(27, 89, 70, 98, 75), 0) << "the name again, on colour 27";
    EXPECT_EQ(countColour(4, 99, 70, 103, 75), 0) << "the last letter gone";

    EXPECT_FALSE(showWith(10, 0, typed("ABCDEFGHI")));
    // Eight letters of 5 pixels make the 40 columns, 6 rows high; the ninth letter leaves them
    // entirely in colour 0.
    EXPECT_EQ(countColour(0, 89, 70, 128, 75), 40 * 6) << "the field blanked";
}

TEST_F(HighScoresTest, MissingOrShortFileGivesAFreshTable) {
    const Table fresh(10, Entry{"", 0});
    // Size 0 stands for no file at all, and 229 is one byte less than a full table.
    for (const size_t size : {size_t{0}, size_t{229}}) {
        SCOPED_TRACE(size);
        fs::remove("Hiscore.dat");
        // Filled beforehand so that the blanks and zeros expected below must come from the game
        // resetting the table, not from arrays that were empty anyway.
        for (size_t i = 1; i <= 10; i++) { // an earlier table, to the tenth place
            hiscoreName[i] = "EARLIER";
            hiscoreScore[i] = 100;
        }
        std::vector<uint8_t> bytes = fileOf(BASE);
        bytes.resize(size);
        if (size > 0) writeFileBytes("Hiscore.dat", bytes);
        // A worth of 0 ties with the fresh table's tenth score and gets no place, so nothing is
        // written.
        EXPECT_TRUE(showWith(0, 0, {ANY_KEY}));
        for (size_t i = 1; i <= 10; i++) {
            EXPECT_EQ(hiscoreName[i], "");
            EXPECT_EQ(hiscoreScore[i], 0);
        }
        EXPECT_EQ(fs::exists("Hiscore.dat"), size > 0) << "not written without a new entry";

        EXPECT_TRUE(showWith(1.5, 0, {key("M"), key("E"), key(KEY_ENTER), ANY_KEY}));
        EXPECT_EQ(readFileBytes("Hiscore.dat"), fileOf(withEntry(fresh, 1, {"ME", 1})));
    }
}

TEST_F(HighScoresTest, FileIsReplacedNotRewrittenInPlace) {
    writeFileBytes("Hiscore.dat", fileOf(BASE));
    // A second name for the old file shows whether it was rewritten in place; a file system
    // without hard links (Node's, under the WebAssembly tests) cannot tell.
    std::error_code noLinks;
    // Both names refer to the same data. Writing in place would change what Hiscore.old reads,
    // whereas putting a new file under the name leaves the old bytes there.
    fs::create_hard_link("Hiscore.dat", "Hiscore.old", noLinks);
    if (noLinks) GTEST_SKIP() << "no hard links here: " << noLinks.message();
    EXPECT_TRUE(showWith(5000, 0, {key("Z"), key(KEY_ENTER), ANY_KEY}));
    EXPECT_EQ(readFileBytes("Hiscore.old"), fileOf(BASE));
    EXPECT_EQ(readFileBytes("Hiscore.dat"), fileOf(withEntry(BASE, 1, {"Z", 5000})));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) files++;
    // The two are Hiscore.dat and its second name, so the count relies on the test starting in an
    // otherwise empty directory.
    EXPECT_EQ(files, 2) << "no temporary file left behind";
}

// A table restored from a backup joins the one kept: the best ten of both, each entry once,
// placed as a new score is (below its ties).
TEST(ScoreTableMerge, BestTenOfBothNoneTwice) {
    const Table fresh(10, Entry{"", 0});
    const Table OTHER = {{"Q1", 950},  {"Q2", 650},  {"Q3", 250},  {"Q4", -500}, {"Q5", -600},
                         {"Q6", -700}, {"Q7", -800}, {"Q8", -900}, {"Q9", -950}, {"Q10", -990}};
    // The twenty scores hold no ties, so the order is the same whichever table is the kept one;
    // the best left out is Q3 with 250.
    const Table BOTH = {{"P1", 1000}, {"Q1", 950}, {"P2", 900}, {"P3", 800}, {"P4", 700},
                        {"Q2", 650},  {"P5", 600}, {"P6", 500}, {"P7", 400}, {"P8", 300}};
    const struct {
        const char* what;
        Table kept, other, merged;
    } cases[] = {
        {"the same table twice", BASE, BASE, BASE},
        {"interleaved, the lowest drop", BASE, OTHER, BOTH},
        {"from either side", OTHER, BASE, BOTH},
        {"a tie goes below the kept one, ties of the other in its order",
         withEntry(BASE, 1, {"K", 2000}),
         {{"A", 2000}, {"B", 2000}, {"P1", 1000}},
         {{"K", 2000},
          {"A", 2000},
          {"B", 2000},
          {"P1", 1000},
          {"P2", 900},
          {"P3", 800},
          {"P4", 700},
          {"P5", 600},
          {"P6", 500},
          {"P7", 400}}},
        {"the same name with another score is another entry",
         BASE,
         {{"P1", 1100}},
         withEntry(BASE, 1, {"P1", 1100})},
        {"into a fresh table: its blank places stay above a negative score", fresh, BASE,
         withEntry(BASE, 10, {"", 0})},
        {"a fresh table's blank place is an entry, taken once", BASE, fresh,
         withEntry(BASE, 10, {"", 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreTable kept{}, other{};
        // Names decoded from a file carry their blanks while those of `other` do not, so "P1" has
        // to match its padded form to count as the same entry.
        ASSERT_TRUE(decodeScoreFile(fileOf(c.kept), kept));
        // the other as the game holds a table it placed names in, the names not padded, and
        // what it does not list below every score
        for (size_t i = 1; i <= c.other.size(); i++) {
            other.name[i] = c.other[i - 1].name;
            other.score[i] = c.other[i - 1].score;
        }
        for (size_t i = c.other.size() + 1; i <= 10; i++) other.score[i] = -1e9;
        // Compared as file bytes, where padding is the same for both sides and the order of all
        // ten places counts.
        EXPECT_EQ(encodeScoreFile(mergeScoreTables(kept, other)), fileOf(c.merged));
    }
}

TEST(ScoreTableFile, ShortFileIsRefusedLongerOneReadToItsTable) {
    ScoreTable table{};
    table.name[1] = "BEFORE";
    std::vector<uint8_t> bytes = fileOf(BASE);
    // One byte short, 229 of 230, is enough for a refusal, and the table passed in must then keep
    // its contents.
    bytes.pop_back();
    EXPECT_FALSE(decodeScoreFile(bytes, table));
    EXPECT_EQ(table.name[1], "BEFORE") << "left as it was";
    bytes = fileOf(BASE);
    bytes.resize(300, 'x');
    EXPECT_TRUE(decodeScoreFile(bytes, table));
    // The 70 extra bytes are ignored: encoding the table again gives the plain 230 bytes.
    EXPECT_EQ(encodeScoreFile(table), fileOf(BASE));
}
