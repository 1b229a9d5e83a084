// Pictures: the PCX subset every screen is drawn from, its clipping and its refusals.
#include "tests/support/fixture.h"

#include <filesystem>
#include <random>

namespace {

// Builds a PCX file in memory. The maxima are inclusive, so the defaults describe a picture of
// 1x1, and a test sets just the fields it is about. bytesPerLine has to be set for a picture that
// should draw. The data is taken as already run-length encoded and is not checked, which lets a
// test write damaged files.
struct Picture {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0, bytesPerLine = 0;
    uint8_t magic = 10, version = 5, encoding = 1;
    std::vector<uint8_t> data;

    std::vector<uint8_t> bytes() const {
        // The header and the data in one buffer of the final size: nothing grows it.
        std::vector<uint8_t> b(128 + data.size(), 0);
        b[0] = magic;
        b[1] = version;
        b[2] = encoding;
        b[3] = 8;
        // Stores 16 bits, low byte first: 320 becomes 0x40, 0x01.
        auto word = [&b](size_t at, int v) {
            b[at] = static_cast<uint8_t>(v & 0xff);
            b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
        };
        word(4, xMin);
        word(6, yMin);
        word(8, xMax);
        word(10, yMax);
        b[65] = 1;
        word(66, bytesPerLine);
        std::copy(data.begin(), data.end(), b.begin() + 128);
        return b;
    }
};

class PcxTest : public ::testing::Test {
  protected:
    // The pcx folder must exist before show() writes into it, and the data folder must point at
    // the test's own folder before showPicture looks the name up.
    void SetUp() override {
        headless::start();
        setGraphicsMode();
        folder = freshTestFolder();
        std::filesystem::create_directories(folder + "/pcx");
        setDataFolder(folder);
    }
    // The data folder outlives the test, so it is put back for the tests that follow.
    void TearDown() override { setDataFolder(sourceDataFolder()); }
    // Overwrites the same file on each call, so a test can show many pictures in turn. The result
    // is showPicture's own: in these tests 1 for a picture drawn, 0 for a missing file, -2 for an
    // encoding other than run-length, and -1 for the other refusals.
    int show(const std::vector<uint8_t>& file, int m = MODE_COPY, int x = 0, int y = 0) {
        writeFileBytes(folder + "/pcx/t.pcx", file);
        return showPicture(m, x, y, "pcx/t.pcx");
    }
    // Both ends are included, so row(6, 4, 8) gives five pixels.
    std::vector<int> row(int y, int x1, int x2) {
        std::vector<int> r;
        for (int x = x1; x <= x2; x++) r.push_back(pixelAt(x, y));
        return r;
    }
    std::string folder;
};

// Three pixels wide, two bytes of padding to an even line: "1 2 3 pad" per line.
Picture oddWidth() {
    Picture p;
    p.xMin = 10; // the picture is drawn at the given place whatever its minimum says
    p.yMin = 20;
    p.xMax = 12;
    p.yMax = 21;
    p.bytesPerLine = 4;
    // The first line is four plain bytes, the second a run of three sevens and a 9. The 99 and the
    // 9 are padding and must not appear on the screen.
    p.data = {1, 2, 3, 99, 0xC3, 7, 9};
    return p;
}

TEST_F(PcxTest, OddWidthDrawsOnlyTheWidthAndRunsStopAtTheLineEnd) {
    clearScreen(50);
    ASSERT_EQ(show(oddWidth().bytes(), MODE_COPY, 5, 6), 1);
    // Columns 4 and 8 lie just outside the picture; padding drawn by mistake would replace the 50
    // in column 8.
    EXPECT_EQ(row(6, 4, 8), (std::vector<int>{50, 1, 2, 3, 50}));
    EXPECT_EQ(row(7, 4, 8), (std::vector<int>{50, 7, 7, 7, 50}));
    EXPECT_EQ(pixelAt(5, 8), 50);
}

TEST_F(PcxTest, RunLongerThanTheLineDoesNotCarryOver) {
    Picture p;
    p.xMax = 1;
    p.yMax = 1;
    p.bytesPerLine = 2;
    // Two of the five fours fill the first line and the other three are dropped. If they carried
    // over, the second line would start with 4 instead of 8.
    p.data = {0xC5, 4, 8, 9}; // a run of five in a line of two
    ASSERT_EQ(show(p.bytes()), 1);
    EXPECT_EQ(row(0, 0, 1), (std::vector<int>{4, 4}));
    EXPECT_EQ(row(1, 0, 1), (std::vector<int>{8, 9}));
}

// A byte of 192 or more is a count for the byte after it, of its low six bits: 191 is still a
// pixel, 192 a count of none, 255 a run of 63, and a pixel of 192 or more is written as a run
// of one. A run may end exactly at its line's end, or at the end of the picture's data.
TEST_F(PcxTest, RunLengthBytesAtTheirBoundaries) {
    auto times = [](int n, int value) { return std::vector<int>(static_cast<size_t>(n), value); };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A line is bytesPerLine decoded bytes, of which width are drawn. In the fourth case 1 and
    // three sixes make the four bytes of line one, the last six being padding, and four twos make
    // line two. In the fifth, 63 + 1 and 1 + 63 each make 64.
    const struct {
        const char* what;
        int width, bytesPerLine;
        std::vector<uint8_t> data;
        std::vector<std::vector<int>> lines;
    } cases[] = {
        {"191 is a pixel", 2, 2, {0xBF, 5}, {{191, 5}}},
        {"192 counts none: its byte is used up, nothing drawn", 2, 2, {0xC0, 9, 1, 2}, {{1, 2}}},
        {"a pixel of 192 or 255 is a run of one", 2, 2, {0xC1, 0xC0, 0xC1, 0xFF}, {{192, 255}}},
        {"a run that ends at the line's end; the next line starts afresh",
         3,
         4,
         {1, 0xC3, 6, 0xC4, 2},
         {{1, 6, 6}, {2, 2, 2}}},
        {"255 is a run of 63, the longest; the last one ends the picture",
         64,
         64,
         {0xFF, 7, 0xC1, 8, 0xC1, 4, 0xFF, 5},
         {join(times(63, 7), {8}), join({4}, times(63, 5))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p;
        p.xMax = c.width - 1;
        p.yMax = static_cast<int>(c.lines.size()) - 1;
        p.bytesPerLine = c.bytesPerLine;
        p.data = c.data;
        clearScreen(50);
        ASSERT_EQ(show(p.bytes()), 1);
        for (size_t y = 0; y < c.lines.size(); y++)
            EXPECT_EQ(row(static_cast<int>(y), 0, c.width - 1), c.lines[y]) << "line " << y;
        // The column to the right of the picture and the row below it must keep the background, so
        // drawing too much fails as well.
        EXPECT_EQ(pixelAt(c.width, 0), 50);
        EXPECT_EQ(pixelAt(0, static_cast<int>(c.lines.size())), 50);
    }
}

TEST_F(PcxTest, ClippedOnTheLeftAndAtTheScreenEdges) {
    Picture p;
    p.xMax = 4;
    p.yMax = 0;
    p.bytesPerLine = 6;
    p.data = {1, 2, 3, 4, 5, 0};
    ASSERT_EQ(show(p.bytes(), MODE_COPY, -3, 0), 1);
    // At x -3 the pixels 1, 2 and 3 fall off the left edge, so 4 and 5 land in columns 0 and 1.
    EXPECT_EQ(row(0, 0, 2), (std::vector<int>{4, 5, 0}));
    ASSERT_EQ(show(p.bytes(), MODE_COPY, 317, 199), 1);
    EXPECT_EQ(row(199, 317, 319), (std::vector<int>{1, 2, 3}));
}

TEST_F(PcxTest, DrawingModesCombineWithTheScreen) {
    Picture p;
    p.yMax = 0;
    p.bytesPerLine = 2;
    // One pixel of 12 (binary 1100) and one byte of padding, drawn over 10 (1010): xor gives 0110
    // = 6, or gives 1110 = 14, and gives 1000 = 8. MODE_NONE leaves the 10 but still reports 1.
    p.data = {0x0C, 0};
    const struct {
        int mode, expected;
    } cases[] = {{MODE_NONE, 10}, {MODE_COPY, 12}, {MODE_XOR, 6}, {MODE_OR, 14}, {MODE_AND, 8}};
    for (const auto& c : cases) {
        clearScreen(10);
        EXPECT_EQ(show(p.bytes(), c.mode), 1);
        EXPECT_EQ(pixelAt(0, 0), c.expected) << "mode " << c.mode;
    }
}

TEST_F(PcxTest, RefusalsAndDamagedFilesLeaveTheScreenAlone) {
    Picture good;
    good.xMax = 3;
    good.yMax = 2;
    good.bytesPerLine = 4;
    good.data = {0xC4, 5, 0xC4, 5, 0xC4, 5};
    // Each case starts from a new copy of the good picture with one thing changed, so that change
    // alone accounts for the refusal.
    auto with = [&](auto change) {
        Picture p = good;
        change(p);
        return p.bytes();
    };
    std::vector<uint8_t> truncatedHeader = good.bytes();
    // Cut inside the 128-byte header, with the first bytes still valid.
    truncatedHeader.resize(100);
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        int expected;
    } cases[] = {
        {"not pcx", with([](Picture& p) { p.magic = 11; }), -1},
        {"version 3", with([](Picture& p) { p.version = 3; }), -1},
        {"not rle", with([](Picture& p) { p.encoding = 0; }), -2},
        {"short header", truncatedHeader, -1},
        {"data ends early", with([](Picture& p) {
             // Two of the three lines are complete, yet the screen must stay untouched, so no line
             // may be drawn before the whole picture is known to decode.
             p.data = {0xC4, 5, 0xC4, 5};
         }),
         -1},
        {"run without its value", with([](Picture& p) {
             p.data = {0xC4, 5, 0xC4};
         }),
         -1},
        {"huge size, no data", with([](Picture& p) {
             // Claims 65535 by 65535 pixels, over four billion bytes, with the six data bytes of
             // the good picture behind it.
             p.xMax = p.yMax = 65534;
             p.bytesPerLine = 65535;
         }),
         -1},
        {"lines shorter than the width", with([](Picture& p) { p.bytesPerLine = 2; }), -1},
        {"maximum left of minimum", with([](Picture& p) { p.xMin = 5; }), -1},
        {"empty file", {}, -1},
    };
    for (const auto& c : cases) {
        clearScreen(33);
        EXPECT_EQ(show(c.file), c.expected) << c.what;
        EXPECT_EQ(pixelAt(0, 0), 33) << c.what;
    }
    EXPECT_EQ(showPicture(MODE_COPY, 0, 0, "pcx/missing.pcx"), 0);
    // The unchanged picture draws, down to its last pixel at 3, 2, which shows the refusals were
    // not for something the cases share.
    EXPECT_EQ(show(good.bytes()), 1);
    EXPECT_EQ(pixelAt(3, 2), 5);
}

TEST_F(PcxTest, PaletteTailIsIgnored) {
    // A copy taken before the picture is shown; comparing the registers with themselves afterwards
    // would prove nothing.
    const Palette before = [] {
        Palette p;
        std::copy(colourRegisters(), colourRegisters() + 768, p.begin());
        return p;
    }();
    std::vector<uint8_t> file = oddWidth().bytes();
    file.push_back(12);
    file.insert(file.end(), 768, 200);
    ASSERT_EQ(show(file), 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), colourRegisters()));
}

// Damaged copies of a real-sized picture: whatever the bytes say, the reader answers with one
// of its results and never reads or writes outside its buffers (the sanitizers watch).
TEST_F(PcxTest, RandomDamageIsAnsweredNotCrashedOn) {
    Picture p;
    p.xMax = 319;
    p.yMax = 199;
    p.bytesPerLine = 320;
    // Every line is five times 63 + 1 = 320 pixels, exactly bytesPerLine. The 0xC5 pixel needs a
    // run of one, as its plain byte would be read as a count.
    for (int line = 0; line < 200; line++)
        for (int i = 0; i < 5; i++) {
            p.data.push_back(0xC0 | 63);
            p.data.push_back(static_cast<uint8_t>(line + i));
            p.data.push_back(0xC0 | 1);
            p.data.push_back(0xC5);
        }
    const std::vector<uint8_t> good = p.bytes();
    ASSERT_EQ(show(good), 1);
    // The fixed seed repeats the same sequence of numbers on every run, so a failing round can be
    // found again.
    std::mt19937 random(20261222);
    for (int round = 0; round < 300; round++) {
        std::vector<uint8_t> file = good;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int c = 0; c < changes; c++) {
            // Every third round damages the header alone. Spread over the whole file of 4128
            // bytes, few changes would hit its 128.
            const size_t at = random() % (round % 3 == 0 ? 128 : file.size());
            file[at] = static_cast<uint8_t>(random());
        }
        // Every fifth round also cuts the file, possibly to nothing.
        if (round % 5 == 0) file.resize(random() % file.size());
        // Places run from -200 to 199 across and -150 to 149 down, so pictures that still decode
        // are clipped at different edges too.
        const int result = show(file, MODE_XOR, static_cast<int>(random() % 400) - 200,
                                static_cast<int>(random() % 300) - 150);
        // 0 is not accepted: show() has just written the file, so it cannot be missing.
        EXPECT_TRUE(result == 1 || result == -1 || result == -2) << "round " << round;
    }
}

} // namespace
