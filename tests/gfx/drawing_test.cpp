// Drawing: boxes, outlines, lines, text, blocks, sprites and flood recolouring on the 320x200
// screen, each clipped at the edges.
#include "gfx/backend.h"
#include "tests/support/fixture.h"

namespace {

class DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::start();
        setGraphicsMode();
    }
    int count(int colour) {
        int n = 0;
        for (int i = 0; i < SCREEN_W * SCREEN_H; i++) n += screenPixels()[i] == colour;
        return n;
    }
};

// A font of 5-pixel cells: every glyph a full block, so cells are easy to count.
FontImage blockFont(int width, int height) {
    FontImage f{};
    f[0] = static_cast<uint8_t>(width);
    f[1] = static_cast<uint8_t>(height);
    for (int c = 0; c < 256; c++)
        for (int r = 0; r < 16; r++) f[static_cast<size_t>(2 + 16 * c + r)] = 0xff;
    return f;
}

TEST_F(DrawingTest, BoxesOutlinesAndLinesAreInclusiveAndClipped) {
    fillRect(MODE_COPY, 7, -5, -5, 2, 1);
    EXPECT_EQ(count(7), 3 * 2);
    clearScreen(0);
    drawRect(MODE_COPY, 9, 10, 10, 14, 13);
    EXPECT_EQ(count(9), 2 * 5 + 2 * 2);
    EXPECT_EQ(pixelAt(12, 11), 0);
    clearScreen(0);
    drawRect(MODE_XOR, 9, 10, 10, 10, 15); // a one-pixel-wide outline, each pixel once
    EXPECT_EQ(count(9), 6);
    clearScreen(0);
    drawLine(MODE_COPY, 3, 0, 0, 6, 2);
    const int expected[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
    for (const auto& p : expected) EXPECT_EQ(pixelAt(p[0], p[1]), 3) << p[0];
    EXPECT_EQ(count(3), 7);
    drawLine(MODE_COPY, 4, -100, 5, 400, 5);
    EXPECT_EQ(count(4), SCREEN_W);
}

TEST_F(DrawingTest, TextCellsUseForegroundAndBackgroundAndStopAt1280Pixels) {
    FontImage f = blockFont(5, 6);
    f[2 + 16 * 'A'] = 0x80; // top row of "A": only the leftmost pixel set
    f[2 + 16 * 'A' + 1] = 0x00;
    selectFont(f);
    clearScreen(1);
    drawText(MODE_COPY, 10, 20, "A", 0, 0);
    EXPECT_EQ(pixelAt(0, 0), 10);
    EXPECT_EQ(pixelAt(1, 0), 20);
    EXPECT_EQ(pixelAt(4, 1), 20);
    EXPECT_EQ(pixelAt(5, 0), 1); // the cell is 5 wide
    EXPECT_EQ(pixelAt(0, 6), 1); // and 6 tall

    // 1280 / 7 = 182 whole cells: drawn from x -960 they end at 313; the 183rd is not drawn
    // even where the screen would show it.
    selectFont(blockFont(7, 1));
    clearScreen(0);
    drawText(MODE_COPY, 5, 5, std::string(200, 'x'), SCREEN_W - 1280, 0);
    EXPECT_EQ(pixelAt(313, 0), 5);
    EXPECT_EQ(pixelAt(314, 0), 0);
}

// Each glyph cell changes exactly its own pixels, in every mode, wherever it lies: against the
// screen and the cell's bits worked out pixel by pixel, for cells clear of the edges, cells
// whose eight bytes would run past the right edge, and cells cut by any edge.
TEST_F(DrawingTest, TextChangesOnlyItsCellsInEveryMode) {
    for (const int width : {5, 8}) {
        FontImage f{};
        f[0] = static_cast<uint8_t>(width);
        f[1] = 3;
        for (int c = 0; c < 256; c++)
            for (int r = 0; r < 3; r++)
                f[static_cast<size_t>(2 + 16 * c + r)] = static_cast<uint8_t>(0xA5 + 37 * c + r);
        selectFont(f);
        for (const int m : {MODE_COPY, MODE_XOR, MODE_OR, MODE_AND})
            for (const int x : {-3, 0, 100, SCREEN_W - 9, SCREEN_W - 7, SCREEN_W - 2})
                for (const int y : {-1, 90, SCREEN_H - 2}) {
                    for (size_t i = 0; i < kit::screen.size(); i++)
                        kit::screen[i] = static_cast<uint8_t>(i * 7);
                    const auto before = kit::screen;
                    const std::string text = "Qz";
                    drawText(m, 0x3C, 0xC3, text, x, y);
                    for (int py = 0; py < SCREEN_H; py++)
                        for (int px = 0; px < SCREEN_W; px++) {
                            const uint8_t was = before[static_cast<size_t>(py * SCREEN_W + px)];
                            uint8_t want = was;
                            const int cell = px - x, row = py - y;
                            if (cell >= 0 && cell < width * 2 && row >= 0 && row < 3) {
                                const uint8_t ch =
                                    static_cast<uint8_t>(text[static_cast<size_t>(cell / width)]);
                                const uint8_t bits = f[static_cast<size_t>(2 + 16 * ch + row)];
                                const uint8_t c = (bits & (0x80 >> (cell % width))) ? 0x3C : 0xC3;
                                want = m == MODE_COPY  ? c
                                       : m == MODE_XOR ? was ^ c
                                       : m == MODE_OR  ? was | c
                                                       : was & c;
                            }
                            ASSERT_EQ(pixelAt(px, py), want)
                                << "width " << width << " mode " << m << " at " << x << "," << y
                                << ": " << px << "," << py;
                        }
                }
    }
}

TEST_F(DrawingTest, OffScreenBlockGetsHeaderZeroZero) {
    ScreenBlock b(81);
    b.words.assign(81, 0x5555);
    getBlock(400, 10, 420, 20, b);
    EXPECT_EQ(b.words[0], 0);
    EXPECT_EQ(b.words[1], 0);
    EXPECT_EQ(b.width(), 1);
    EXPECT_EQ(b.height(), 1);
}

TEST_F(DrawingTest, BlockThatDoesNotFitItsTableIsNotTaken) {
    ScreenBlock b(10); // 20 bytes: 4 of header, 16 of pixels
    getBlock(0, 0, 3, 3, b);
    EXPECT_EQ(b.width(), 4);
    getBlock(0, 0, 4, 3, b);
    EXPECT_EQ(b.width(), 4) << "the 5x4 block would need 24 bytes";
}

// A block lands pixel for pixel in every mode wherever it lies, cut at each edge of the screen.
TEST_F(DrawingTest, BlocksLandPixelForPixelInEveryModeAndAreCutAtEachEdge) {
    ScreenBlock b(1 + 2 + 7 * 5 / 2);
    for (size_t i = 0; i < b.words.size(); i++)
        b.words[i] = static_cast<uint16_t>(0x9E37 * (i + 1));
    b.bytes()[0] = 6; // 7 wide
    b.bytes()[1] = 0;
    b.bytes()[2] = 4; // 5 tall
    b.bytes()[3] = 0;
    for (const int m : {MODE_COPY, MODE_XOR, MODE_OR, MODE_AND})
        for (const auto& [x, y] : {std::pair{100, 50},
                                   {-3, 10},
                                   {316, 10},
                                   {20, -2},
                                   {20, 197},
                                   {-10, 50},
                                   {317, 198}}) {
            for (size_t i = 0; i < kit::screen.size(); i++)
                kit::screen[i] = static_cast<uint8_t>(i * 13);
            const auto before = kit::screen;
            putBlock(m, x, y, b);
            for (int py = 0; py < SCREEN_H; py++)
                for (int px = 0; px < SCREEN_W; px++) {
                    const uint8_t was = before[static_cast<size_t>(py * SCREEN_W + px)];
                    uint8_t want = was;
                    if (px >= x && px < x + 7 && py >= y && py < y + 5) {
                        const uint8_t c = b.bytes()[4 + (py - y) * 7 + (px - x)];
                        want = m == MODE_COPY  ? c
                               : m == MODE_XOR ? was ^ c
                               : m == MODE_OR  ? was | c
                                               : was & c;
                    }
                    ASSERT_EQ(pixelAt(px, py), want)
                        << "mode " << m << " at " << x << "," << y << ": " << px << "," << py;
                }
        }
}

TEST_F(DrawingTest, BlocksRoundTripClipAndXorBackToColourZero) {
    for (int x = 0; x < 4; x++) drawLine(MODE_COPY, 10 + x, x, 0, x, 2);
    ScreenBlock b(81);
    getBlock(0, 0, 3, 2, b);
    ASSERT_EQ(b.width(), 4);
    ASSERT_EQ(b.height(), 3);
    clearScreen(0);
    putBlock(MODE_COPY, 318, 198, b); // clipped: only 2x2 land
    EXPECT_EQ(pixelAt(318, 198), 10);
    EXPECT_EQ(pixelAt(319, 199), 11);
    putBlock(MODE_COPY, 100, 100, b);
    putBlock(MODE_XOR, 100, 100, b);
    for (int y = 100; y < 103; y++)
        for (int x = 100; x < 104; x++) EXPECT_EQ(pixelAt(x, y), 0);
    // A header promising more than the table holds draws nothing.
    ScreenBlock lying(4);
    lying.words[0] = 9;
    lying.words[1] = 9;
    putBlock(MODE_COPY, 0, 0, lying);
    EXPECT_EQ(pixelAt(0, 0), 0);
}

TEST_F(DrawingTest, SpriteSkipsItsTransparentColourAndItsUnderlayKeepsWhatItCovers) {
    // Sprite 3x1: 5, 0, 6.
    Sprite s(4);
    s.words[0] = 2;
    s.words[1] = 0;
    s.bytes()[4] = 5;
    s.bytes()[5] = 0;
    s.bytes()[6] = 6;
    for (int x = 0; x < 3; x++) drawLine(MODE_COPY, 20 + x, 10 + x, 10, 10 + x, 10);
    ScreenBlock under(4);
    getSpriteUnderlay(0, 10, 10, s, under);
    EXPECT_EQ(under.width(), 3);
    EXPECT_EQ(under.bytes()[4], 20);
    EXPECT_EQ(under.bytes()[5], 0);
    EXPECT_EQ(under.bytes()[6], 22);
    putSprite(MODE_COPY, 0, 10, 10, s);
    EXPECT_EQ(pixelAt(10, 10), 5);
    EXPECT_EQ(pixelAt(11, 10), 21);
    EXPECT_EQ(pixelAt(12, 10), 6);
    putSprite(MODE_COPY, 0, 10, 10, under); // the underlay puts the sprite's place back
    EXPECT_EQ(pixelAt(10, 10), 20);
    EXPECT_EQ(pixelAt(12, 10), 22);
}

TEST_F(DrawingTest, FloodRecolourIsFourConnectedAndCoversTheWholeScreen) {
    // A diagonal wall of colour 1: 4-connected filling cannot pass between its pixels.
    for (int i = 0; i < 200; i++) drawLine(MODE_COPY, 1, i, 199 - i, i, 199 - i);
    floodRecolour(0, 0, 0, 2);
    EXPECT_EQ(pixelAt(0, 0), 2);
    EXPECT_EQ(pixelAt(319, 199), 0);
    EXPECT_EQ(pixelAt(198, 0), 2);
    EXPECT_EQ(pixelAt(1, 199), 0);
    clearScreen(0);
    floodRecolour(160, 100, 0, 9); // 64000 pixels deep, no recursion
    EXPECT_EQ(count(9), SCREEN_W * SCREEN_H);
    floodRecolour(160, 100, 3, 4); // not the old colour there: nothing
    EXPECT_EQ(count(9), SCREEN_W * SCREEN_H);
}

TEST_F(DrawingTest, SavedScreensComeBackByHandle) {
    clearScreen(7);
    const int h = saveScreen();
    ASSERT_NE(h, 0);
    EXPECT_EQ(headless::savedScreensInUse(), 1);
    clearScreen(8);
    restoreScreen(h);
    EXPECT_EQ(pixelAt(319, 199), 7);
    freeScreen(h);
    EXPECT_EQ(headless::savedScreensInUse(), 0);
    clearScreen(8);
    restoreScreen(h); // a freed handle does nothing
    EXPECT_EQ(pixelAt(0, 0), 8);
}

} // namespace
