// The slot file on disk: its byte layout checked against a file put together here from the
// table of offsets, the fields a load changes and keeps, and the files a load refuses.
#include "game/save_file.h"
#include "tests/game/game_setup.h"
#include "tests/support/fixture.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>

namespace {

// A file built by hand, field by field at its offset.
class HandFile {
  public:
    // 138 bytes of header, 28 records of 103 and 1680 floats make 9742. The 0xEE filling shows up
    // as a difference wherever no field was written, and at() throws if an offset runs past the
    // end.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(9742, 0xEE);
    void text(size_t at, const std::string& s, size_t width) {
        // Longer texts are cut at the width and shorter ones filled with blanks, with no end mark
        // or length stored.
        for (size_t i = 0; i < width; i++) bytes.at(at + i) = i < s.size() ? uint8_t(s[i]) : ' ';
    }
    // The cast to unsigned keeps the two's complement bits, so -12 becomes 0xFFF4 and is stored as
    // F4 FF.
    void i16(size_t at, int16_t v) { little(at, uint16_t(v), 2); }
    void f32(size_t at, float v) { little(at, std::bit_cast<uint32_t>(v), 4); }
    void f64(size_t at, double v) { little(at, std::bit_cast<uint64_t>(v), 8); }

  private:
    // Writes the lowest byte first by shifting, so the result does not depend on the byte order of
    // the machine running the test.
    void little(size_t at, uint64_t v, int n) {
        for (int i = 0; i < n; i++) bytes.at(at + size_t(i)) = uint8_t(v >> (8 * i));
    }
};

// The offsets are written out as numbers on purpose of comparison: the layout has no padding, as
// the float at offset 98 shows, so it cannot be taken from the structures in memory.
HandFile handFileOf(const std::string& name, const GameState& g) {
    HandFile f;
    f.text(0, name, 30);
    f.text(30, g.tickerText, 50);
    f.f32(80, g.marketEvent);
    f.i16(84, g.disasterRoll);
    f.i16(86, g.disasterPicture);
    f.i16(88, g.gameLength);
    f.i16(90, g.dayNumber);
    f.i16(92, g.weekDay);
    f.i16(94, g.goldPrice);
    f.i16(96, g.oilPrice);
    f.f32(98, g.skillBias);
    f.f32(102, g.depositRate);
    f.f32(106, g.loanRate);
    f.f32(110, g.loanDays);
    f.f64(114, g.cash);
    f.f64(122, g.savings);
    f.f64(130, g.loan);
    for (size_t i = 1; i <= 28; i++) {
        const Stock& s = g.stock[i];
        // Records count from 1, so company 2 starts at 241. The 103 bytes are 15 of name, eight
        // floats, three 16 bit numbers and 50 of comment.
        const size_t r = 138 + 103 * (i - 1);
        f.text(r + 0, s.name, 15);
        f.f32(r + 15, s.sharesAvailable);
        f.f32(r + 19, s.sector);
        f.f32(r + 23, s.price);
        f.f32(r + 27, s.volatility);
        f.f32(r + 31, s.moveOffset);
        f.f32(r + 35, s.basePrice);
        f.f32(r + 39, s.sharesOwned);
        f.f32(r + 43, s.dividendPerShare);
        f.i16(r + 47, s.nextDividendDay);
        f.i16(r + 49, s.strikeDays);
        f.i16(r + 51, s.disasterDays);
        f.text(r + 53, s.comment, 50);
    }
    // Entry 0 of the history is not stored. Entry 1 is at 3022 and entry 1680 at 9738, which ends
    // the file exactly.
    for (size_t i = 1; i <= 1680; i++) f.f32(3022 + 4 * (i - 1), g.priceHistory[i]);
    return f;
}

// Every field that differs from one stock to the next and from the defaults.
void giveEveryFieldItsOwnValue() {
    // The ready game comes first because the lines below overwrite parts of it.
    setUpGameInPlay();
    // Longer than the 50 characters the file keeps, so the cut is tested as well.
    game.tickerText = "GOLD UP 3 PERCENT. COA 12.50 +.25  COB 9.10 -.05  COC 1.00 +0";
    game.marketEvent = -0.24f;
    game.disasterRoll = 1;
    game.disasterPicture = 4;
    game.gameLength = 1825;
    game.dayNumber = 1234;
    game.weekDay = 3;
    // A negative price and the largest 16 bit value make an error in the sign or in either byte
    // visible.
    game.goldPrice = -12;
    game.oilPrice = 32767;
    game.loanDays = 6;
    game.cash = -12345.678;
    game.loan = 3000;
    // Figures that depend on k make two exchanged records, or two exchanged fields, show up.
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[size_t(k)];
        s.sharesOwned = float(10 * k);
        s.nextDividendDay = int16_t(100 + k);
        s.strikeDays = int16_t(k % 5);
        s.disasterDays = int16_t(-k);
        s.price = 0.01f * float(k * 37);
    }
}

} // namespace

TEST(SaveFileLayout, MatchesTheTableOfOffsets) {
    resetProgramState();
    giveEveryFieldItsOwnValue();
    const std::vector<uint8_t> expected = handFileOf("MY GAME", game).bytes;
    const std::vector<uint8_t> written = encodeSaveFile("MY GAME", game);
    // The sizes must agree before the loop, which indexes both arrays by the length of one. The
    // loop then stops at the first differing byte and names its offset.
    ASSERT_EQ(written.size(), 9742u);
    for (size_t i = 0; i < expected.size(); i++) ASSERT_EQ(written[i], expected[i]) << "byte " << i;
}

// Each text is tried against its neighbour: one that is too long must not spill into the field
// after it, and one that is too short must not pull it forward.
TEST(SaveFileLayout, TextsAreCutOrPaddedWithBlanks) {
    resetProgramState();
    setUpGameInPlay();
    game.tickerText = std::string(57, 'T'); // the ticker keeps only its first 50
    game.stock[1].name = "AB";
    game.stock[2].comment = std::string(60, 'c');
    const std::string longName(40, 'N');
    const std::vector<uint8_t> b = encodeSaveFile(longName, game);
    auto text = [&](size_t at, size_t n) {
        return std::string(b.begin() + long(at), b.begin() + long(at + n));
    };
    EXPECT_EQ(text(0, 30), std::string(30, 'N'));
    EXPECT_EQ(text(30, 50), std::string(50, 'T'));
    EXPECT_EQ(text(80, 1), std::string(1, char(0))); // marketEvent 0 follows at once
    EXPECT_EQ(text(138, 15), "AB" + std::string(13, ' '));
    // Offset 294 is the comment of the second record; the third record begins at 344.
    EXPECT_EQ(text(138 + 103 + 53, 50), std::string(50, 'c'));
    EXPECT_EQ(text(138 + 103 + 103, 1), "C"); // the third record starts right after
}

TEST(SaveFileLoad, ReadsEveryFieldOfAHandMadeFile) {
    resetProgramState();
    giveEveryFieldItsOwnValue();
    const GameState written = game;
    const std::vector<uint8_t> bytes = handFileOf("HAND MADE", written).bytes;

    // Reset first, so that whatever is found afterwards came from the file.
    resetProgramState();
    std::string name;
    ASSERT_TRUE(decodeSaveFile(bytes, name, game));
    EXPECT_EQ(name, "HAND MADE" + std::string(21, ' '));
    EXPECT_EQ(game.tickerText, written.tickerText.substr(0, 50));
    // Writing the loaded game again must give the same bytes, which covers each stored field
    // without listing them.
    EXPECT_EQ(encodeSaveFile("HAND MADE", game), bytes);
}

// The sizes include an empty file, the name alone, everything up to the history, and one byte too
// few and too many.
TEST(SaveFileLoad, RefusesAFileOfAnyOtherLengthAndChangesNothing) {
    resetProgramState();
    giveEveryFieldItsOwnValue();
    std::vector<uint8_t> good = encodeSaveFile("X", game);
    resetProgramState();
    setUpGameInPlay();
    // The encoded bytes serve as a picture of all saved fields. The refused file holds other
    // values than this game, so even a partly stored load would change them.
    const std::vector<uint8_t> before = encodeSaveFile("X", game);
    for (size_t size :
         {size_t(0), size_t(30), size_t(3022), size_t(9741), size_t(9743), size_t(20000)}) {
        std::vector<uint8_t> damaged = good;
        // Cuts the good file or lengthens it with filler, so the part that remains is valid and
        // only the length is wrong.
        damaged.resize(size, 0x41);
        std::string name = "KEPT";
        EXPECT_FALSE(decodeSaveFile(damaged, name, game)) << size;
        EXPECT_EQ(name, "KEPT");
        EXPECT_EQ(encodeSaveFile("X", game), before) << size;
    }
}

// Each case spoils one figure of a file that is otherwise good. Non-finite numbers are placed in
// company 6, in the last company and in the last history entry, so a check that stops early is
// noticed.
TEST(SaveFileLoad, RefusesFiguresNoGameCanReach) {
    resetProgramState();
    setUpGameInPlay();
    const HandFile good = handFileOf("GOOD", game);
    const struct {
        const char* what;
        void (*damage)(HandFile&);
    } cases[] = {
        {"game length of 100 days", [](HandFile& f) { f.i16(88, 100); }},
        {"day 0", [](HandFile& f) { f.i16(90, 0); }},
        {"a day far beyond the game", [](HandFile& f) { f.i16(90, 5000); }},
        {"day 367, one past a finished game", [](HandFile& f) { f.i16(90, 367); }},
        {"negative day", [](HandFile& f) { f.i16(90, -3); }},
        {"week day 9", [](HandFile& f) { f.i16(92, 9); }},
        {"disaster picture 6", [](HandFile& f) { f.i16(86, 6); }},
        {"cash not a number",
         [](HandFile& f) { f.f64(114, std::numeric_limits<double>::quiet_NaN()); }},
        {"infinite price",
         [](HandFile& f) { f.f32(138 + 103 * 5 + 23, std::numeric_limits<float>::infinity()); }},
        {"the last company's shares not a number",
         [](HandFile& f) { f.f32(138 + 103 * 27 + 39, std::numeric_limits<float>::quiet_NaN()); }},
        {"history not a number",
         [](HandFile& f) { f.f32(3022 + 4 * 1679, std::numeric_limits<float>::quiet_NaN()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HandFile damaged = good;
        c.damage(damaged);
        std::string name;
        // Loading goes into a copy, which keeps the game as the measure for the comparison and for
        // the next case.
        GameState into = game;
        EXPECT_FALSE(decodeSaveFile(damaged.bytes, name, into));
        EXPECT_EQ(into.dayNumber, game.dayNumber);
    }
    // still games, whatever bytes their name and texts hold
    const struct {
        const char* what;
        int16_t day;
    } games[] = {
        {"the last day of a game", 365},
        {"a finished game: one past its length, as the day advance leaves it", 366},
    };
    for (const auto& [what, day] : games) {
        SCOPED_TRACE(what);
        HandFile edge = good;
        edge.i16(90, day);
        // Covers the name and the ticker, bytes 0 to 79, with values from the whole byte range,
        // such as 3 at i = 7, where 259 wraps round.
        for (size_t i = 0; i < 80; i++) edge.bytes[i] = uint8_t(i * 37);
        std::string name;
        GameState into = game;
        EXPECT_TRUE(decodeSaveFile(edge.bytes, name, into));
        EXPECT_EQ(into.dayNumber, day);
    }
}

// The same check for what a slot file leaves out but a front end's save state keeps: a game in
// play passes, and one with a figure of those no game can reach does not.
TEST(SaveFileLoad, CouldBeSavedGameChecksWhatASlotLeavesOut) {
    resetProgramState();
    setUpGameInPlay();
    // The undamaged game has to pass, otherwise the refusals below would say nothing about the
    // single figure each case spoils.
    EXPECT_TRUE(couldBeSavedGame(game));
    const struct {
        const char* what;
        void (*damage)(GameState&);
    } cases[] = {
        {"a day's starting price not a number",
         [](GameState& g) { g.stock[7].previousPrice = std::numeric_limits<double>::quiet_NaN(); }},
        {"the gold's move infinite",
         [](GameState& g) { g.goldChange = std::numeric_limits<float>::infinity(); }},
        {"the oil's move not a number",
         [](GameState& g) { g.oilChange = std::numeric_limits<float>::quiet_NaN(); }},
        {"cash infinite", [](GameState& g) { g.cash = -std::numeric_limits<double>::infinity(); }},
        {"day beyond the game", [](GameState& g) { g.dayNumber = g.gameLength + 2; }},
    };
    // The starting price and the two moves have no place in the slot layout, so only this check
    // can catch them; cash and day are figures that a slot load checks too. The day used is two
    // past the length, as one past it is a finished game.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState damaged = game;
        c.damage(damaged);
        EXPECT_FALSE(couldBeSavedGame(damaged));
    }
}
