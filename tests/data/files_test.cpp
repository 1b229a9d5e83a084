// The small files of data/: palette, fonts, hand pointer and the two scenario files, checked
// against the formats the game reads them in and the promises the screens rely on.
#include "tests/data/data_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>

namespace {

TEST(DataFiles, HaveTheSizesTheGameReads) {
    const struct {
        const char* name;
        size_t bytes;
    } files[] = {{"marquel.pal", 768}, {"stock.fnt", 4098},    {"grid.fnt", 4098},
                 {"hand.mse", 386},    {"marquel1.dat", 2492}, {"marquel2.dat", 2492}};
    for (const auto& f : files) EXPECT_EQ(dataFile(f.name).size(), f.bytes) << f.name;
}

TEST(Palette, HoldsSixBitValues) {
    const auto pal = dataFile("marquel.pal");
    ASSERT_EQ(pal.size(), 768u);
    for (size_t i = 0; i < pal.size(); i++) EXPECT_LE(pal[i], 63) << "entry " << i / 3;
}

// --- fonts ----------------------------------------------------------------------------------

struct FontCase {
    const char* name;
    int width, height;
};
const FontCase FONTS[] = {{"stock.fnt", 5, 6}, {"grid.fnt", 8, 8}};

int setBits(uint8_t b) {
    return __builtin_popcount(b);
}

TEST(Fonts, CellSizesAreWhatTheScreensAreLaidOutFor) {
    for (const FontCase& f : FONTS) {
        const auto font = dataFile(f.name);
        ASSERT_EQ(font.size(), 4098u);
        EXPECT_EQ(font[0], f.width) << f.name;
        EXPECT_EQ(font[1], f.height) << f.name;
    }
}

TEST(Fonts, NothingIsDrawnOutsideTheCell) {
    for (const FontCase& f : FONTS) {
        const auto font = dataFile(f.name);
        const uint8_t outside = static_cast<uint8_t>(0xff >> f.width);
        for (int c = 0; c < 256; c++)
            for (int r = 0; r < 16; r++) {
                if (r >= f.height)
                    EXPECT_EQ(glyphRow(font, c, r), 0) << f.name << " " << c;
                else
                    EXPECT_EQ(glyphRow(font, c, r) & outside, 0) << f.name << " " << c;
            }
    }
}

TEST(Fonts, SmallLettersKeepTheirBlankColumnSoTheyNeverTouch) {
    const auto font = dataFile("stock.fnt");
    for (int c = 0; c < 256; c++)
        for (int r = 0; r < 6; r++) EXPECT_EQ(glyphRow(font, c, r) & 0x08, 0) << "code " << c;
}

// Every printable character can turn up in a text (names, commentary, credits, numbers such
// as "-.25" or " 1.234E-05"), and the newspaper's three signs.
TEST(Fonts, EveryCharacterOfTheGamesTextsHasAGlyph) {
    for (const FontCase& f : FONTS) {
        const auto font = dataFile(f.name);
        std::vector<int> codes;
        for (int c = 33; c <= 126; c++) codes.push_back(c);
        for (int c : {252, 253, 254}) codes.push_back(c);
        for (int c : codes) {
            int bits = 0;
            for (int r = 0; r < f.height; r++) bits += setBits(glyphRow(font, c, r));
            EXPECT_GT(bits, 0) << f.name << " has no glyph for " << c;
        }
        for (int r = 0; r < 16; r++) EXPECT_EQ(glyphRow(font, ' ', r), 0) << f.name;
    }
}

// A glyph's 16 rows as one value, of a fixed size so that comparing two never needs a length.
using GlyphRows = std::array<uint8_t, 16>;
GlyphRows glyphRows(const std::vector<uint8_t>& font, int c) {
    GlyphRows rows;
    std::copy_n(font.begin() + 2 + 16 * c, rows.size(), rows.begin());
    return rows;
}

TEST(Fonts, NoTwoPrintableCharactersLookAlike) {
    for (const FontCase& f : FONTS) {
        const auto font = dataFile(f.name);
        std::set<GlyphRows> seen;
        for (int c = 32; c <= 126; c++)
            EXPECT_TRUE(seen.insert(glyphRows(font, c)).second)
                << f.name << ": " << char(c) << " repeats";
    }
}

// A sign's rows from the top: a rise has its point above its widest row, a fall below it.
struct Shape {
    int firstRow = -1, lastRow = -1, widestRow = -1;
};
Shape shapeOf(const std::vector<uint8_t>& font, int c, int height) {
    Shape s;
    int widest = 0;
    for (int r = 0; r < height; r++) {
        const int w = setBits(glyphRow(font, c, r));
        if (!w) continue;
        if (s.firstRow < 0) s.firstRow = r;
        s.lastRow = r;
        if (w > widest) widest = w, s.widestRow = r;
    }
    return s;
}

TEST(Fonts, SignsPointTheWayPricesWent) {
    const auto small = dataFile("stock.fnt"), grid = dataFile("grid.fnt");
    const Shape rise = shapeOf(small, 252, 6), fall = shapeOf(small, 253, 6);
    const Shape tickerRise = shapeOf(grid, 253, 8);
    EXPECT_LT(rise.firstRow, rise.widestRow);
    EXPECT_GT(fall.lastRow, fall.widestRow);
    // The ticker puts 253 before a rising stock.
    EXPECT_LT(tickerRise.firstRow, tickerRise.widestRow);
    std::set<GlyphRows> signs;
    for (int c : {252, 253, 254}) signs.insert(glyphRows(small, c));
    EXPECT_EQ(signs.size(), 3u) << "rise, fall and no change look different";
}

// --- the hand pointer ------------------------------------------------------------------------

TEST(Cursor, HotSpotSitsOnTheFingertip) {
    const auto m = dataFile("hand.mse");
    ASSERT_EQ(m.size(), 386u);
    const int hx = m[0], hy = m[1];
    ASSERT_LT(hx, 16);
    ASSERT_LT(hy, 24);
    auto pixel = [&m](int x, int y) { return m[2 + static_cast<size_t>(y * 16 + x)]; };
    EXPECT_NE(pixel(hx, hy), 255) << "the hot spot is on the hand";
    // Nothing of the hand lies above the fingertip.
    for (int y = 0; y < hy; y++)
        for (int x = 0; x < 16; x++) EXPECT_EQ(pixel(x, y), 255);
}

TEST(Cursor, UsesOnlyColoursThatNeverFade) {
    const auto m = dataFile("hand.mse");
    int transparent = 0, drawn = 0;
    for (size_t i = 2; i < m.size(); i++) {
        EXPECT_GE(m[i], 240) << "pixel " << i - 2;
        (m[i] == 255 ? transparent : drawn)++;
    }
    EXPECT_GT(transparent, 100);
    EXPECT_GT(drawn, 100);
}

// --- scenario files ------------------------------------------------------------------------

struct Company {
    std::string name, comment;
    float basePrice, volatility, moveOffset, openingSpread, sector, sharesAvailable;
};

std::vector<Company> companies(const std::string& file) {
    const auto b = dataFile(file);
    std::vector<Company> out;
    if (b.size() != 2492) return out;
    for (size_t i = 0; i < 28; i++) {
        Company c;
        const size_t r = 39 * i;
        c.name.assign(b.begin() + static_cast<long>(r), b.begin() + static_cast<long>(r + 15));
        float* v[] = {&c.basePrice,     &c.volatility, &c.moveOffset,
                      &c.openingSpread, &c.sector,     &c.sharesAvailable};
        for (size_t k = 0; k < 6; k++) std::memcpy(v[k], &b[r + 15 + 4 * k], 4);
        const size_t cm = 1092 + 50 * i;
        c.comment.assign(b.begin() + static_cast<long>(cm), b.begin() + static_cast<long>(cm + 50));
        out.push_back(c);
    }
    return out;
}

// The mean of INT(rnd * volatility + skillBias) - moveOffset: a stock's drift in cents a day.
double drift(const Company& c, float skillBias) {
    const int steps = 20000;
    double sum = 0;
    for (int i = 0; i < steps; i++) {
        const double u = (i + 0.5) / steps;
        sum += std::floor(u * c.volatility + skillBias) - c.moveOffset;
    }
    return sum / steps;
}

class Scenario : public ::testing::TestWithParam<const char*> {};

TEST_P(Scenario, NamesCarryTheStockNumberTheEntryPanelAsksFor) {
    const auto list = companies(GetParam());
    ASSERT_EQ(list.size(), 28u);
    for (size_t i = 0; i < list.size(); i++) {
        const std::string& name = list[i].name;
        const std::string number = {char('0' + (i + 1) / 10), char('0' + (i + 1) % 10), ' '};
        EXPECT_EQ(name.substr(0, 3), number);
        // The views that show characters 4 to 14 must not cut a letter off.
        EXPECT_EQ(name[14], ' ') << name;
        EXPECT_NE(name[3], ' ') << name;
        for (char ch : name + list[i].comment) EXPECT_TRUE(ch >= 32 && ch <= 126) << name;
        EXPECT_NE(list[i].comment.find_first_not_of(' '), std::string::npos) << name;
    }
}

TEST_P(Scenario, HasGoldFoodOilAndOtherStocks) {
    std::multiset<int> sectors;
    for (const Company& c : companies(GetParam())) {
        EXPECT_EQ(c.sector, std::floor(c.sector)) << c.name;
        sectors.insert(static_cast<int>(c.sector));
    }
    for (int s : {0, 1, 2, 3}) EXPECT_GE(sectors.count(s), 3u) << "sector " << s;
}

TEST_P(Scenario, ValuesGiveEveryStockARoomToMove) {
    for (const Company& c : companies(GetParam())) {
        // Rises stop above basePrice - 3; the opening is 2% up to openingSpread/3 + 1%.
        EXPECT_GT(c.basePrice, 6) << c.name;
        EXPECT_GE(c.openingSpread, 9) << c.name;
        EXPECT_LE(std::floor(c.openingSpread / 3 + 2) / 100 * c.basePrice, c.basePrice - 3)
            << c.name << " could open above its ceiling";
        EXPECT_GT(c.volatility, 0) << c.name;
        EXPECT_GE(c.sharesAvailable, 1000) << c.name;
        EXPECT_LE(c.sharesAvailable, 60000) << c.name;
        EXPECT_EQ(c.sharesAvailable, std::floor(c.sharesAvailable)) << c.name;
        // A few cents a day under the middle skill.
        EXPECT_LT(std::abs(drift(c, 1.8f)), 4.0) << c.name;
    }
}

TEST_P(Scenario, SkillsPlayAsTheirNamesSay) {
    double easy = 0, normal = 0, pro = 0;
    for (const Company& c : companies(GetParam())) {
        easy += drift(c, 2.1f) / 28;
        normal += drift(c, 1.8f) / 28;
        pro += drift(c, 0.9f) / 28;
    }
    EXPECT_GT(easy, normal);
    EXPECT_GT(normal, pro);
    // The weekly bill of about 209 eats a slow market: on TO EASY prices must climb well.
    EXPECT_GT(easy, 1.5) << "to easy: prices climb";
    EXPECT_LT(pro, easy - 1) << "a pro gets a slower market";
}

INSTANTIATE_TEST_SUITE_P(BothFiles, Scenario, ::testing::Values("marquel1.dat", "marquel2.dat"));

} // namespace
