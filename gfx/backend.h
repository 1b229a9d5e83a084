// Inside the kit: the state every port shares (the 320x200 frame, the colour registers, the
// pointer, the keyboard buffer) and the drawing helpers over it. What a port itself provides is
// in gfx/port.h. Game code never sees this.
#pragma once

#include "gfx/kit.h"
#include "gfx/port.h"
#include "gfx/words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace kit {

inline constexpr size_t KEY_BUFFER_SIZE = 16; // a full buffer drops further keys, as the BIOS does

// --- shared state -------------------------------------------------------------------------
extern std::array<uint8_t, SCREEN_W * SCREEN_H> screen;
extern Palette registers;
extern bool displayEnabled;
extern bool graphicsMode;
// Bumped by every change the window must show (pixels, registers, pointer, display on/off).
extern uint64_t frameVersion;

struct Pointer {
    bool shown = false;
    int16_t x = SCREEN_W / 2, y = SCREEN_H / 2;
    int x1 = 0, y1 = 0, x2 = SCREEN_W - 1, y2 = SCREEN_H - 1;
    CursorImage cursor{};
    bool hasCursor = false;
};
extern Pointer pointer;

extern std::deque<std::string> keyBuffer;

extern const Palette VGA_DEFAULT_PALETTE;

// --- the screen's words (gfx/words.cpp), told by every drawing call ------------------------
void wordsFontSelected(const FontImage& font);
int wordsFont(const FontImage& font); // the index shownFont() knows it by
// The first `count` characters of a text drawn in mode m (those drawText draws): kept when
// drawn in two colours by copy.
void wordsDrawn(int m, int fg, int bg, const std::string& text, size_t count, int x, int y);
// Something drawn over the rectangle (inclusive corners, in any order, on or off the screen).
void wordsCovered(int x1, int y1, int x2, int y2);
// The same for a picture, block or sprite of these pixels at (x, y), pixels of colour `clear`
// changing nothing (-1: every pixel draws).
void wordsCoveredBy(int x, int y, int width, int height, const uint8_t* pixels, int clear);
void wordsCleared();
void wordsPowerOn();
// Texts shown again (a block put back, a picture's own words) at an offset: not news.
void wordsShown(const std::vector<ShownText>& texts, int dx, int dy);
std::vector<ShownText> wordsSaved();
void wordsRestored(const std::vector<ShownText>& texts); // a saved screen put back
// The characters lying wholly inside the rectangle, placed from its top-left corner.
std::vector<ShownText> wordsInside(int x1, int y1, int x2, int y2);
// A block's words (gfx/blocks.cpp): the characters whose cells lie partly or wholly in
// [x1, x2] x [y1, y2], placed from its top-left corner; and, with its pixels put back by copy
// at (x, y), those of them the screen shows again: every one wholly inside the block, and one
// partly outside it where the pixels of its cell outside the block are still its glyph's.
std::vector<ShownText> wordsOfBlock(int x1, int y1, int x2, int y2);
void wordsPutBack(const std::vector<ShownText>& texts, int x, int y, int width, int height);
// Texts drawn by a picture: news.
void wordsKept(const std::vector<ShownText>& texts);
// The words a picture of the data folder carries (gfx/picture_words.cpp), shown at (x, y) in
// mode m after its pixels were drawn.
void pictureWordsShown(const std::string& pictureFile, int m, int x, int y);
// One line of a picture's words file; the lines that do not read as one are left out.
struct PictureWord {
    int x = 0, y = 0, scale = 1;
    std::string font;
    int fgLow = 0, fgHigh = 0, bg = -1;
    std::string text;
};
std::vector<PictureWord> parsePictureWords(std::string_view file);
// The fonts of the pictures' words are read again (the fonts known are gone at power-on).
void pictureFontsForgotten();

// The font drawText draws with.
const FontImage& selectedFontImage();
// Moves the pointer, kept inside its range (the input side of both backends).
void placePointer(int x, int y);
// A key into the keyboard buffer; dropped when the buffer is full.
void pushKey(const std::string& key);
// Screen, registers, pointer, keyboard buffer, saved screens and font as at power-on.
void resetCore();
void releaseSavedScreens();
int savedScreenCount();

// One pixel written in drawing mode m (1 copy, 2 XOR, 3 OR, 4 AND; anything else nothing).
inline void plotPixel(int m, uint8_t c, uint8_t& p) {
    switch (m) {
    case MODE_COPY:
        p = c;
        break;
    case MODE_XOR:
        p ^= c;
        break;
    case MODE_OR:
        p |= c;
        break;
    case MODE_AND:
        p &= c;
        break;
    default:
        break;
    }
}

// The same at (x, y); nothing outside the screen.
inline void plot(int m, uint8_t c, int x, int y) {
    if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return;
    plotPixel(m, c, screen[static_cast<size_t>(y) * SCREEN_W + static_cast<size_t>(x)]);
}

// plot() along one row already inside the screen: the pixels [first, last) in drawing mode m.
inline void plotSpan(int m, uint8_t c, uint8_t* first, uint8_t* last) {
    switch (m) {
    case MODE_COPY:
        std::fill(first, last, c);
        break;
    case MODE_XOR:
        for (uint8_t* p = first; p != last; ++p) *p ^= c;
        break;
    case MODE_OR:
        for (uint8_t* p = first; p != last; ++p) *p |= c;
        break;
    case MODE_AND:
        for (uint8_t* p = first; p != last; ++p) *p &= c;
        break;
    default:
        break;
    }
}

// The colour of a drawn pixel that leaves the screen's pixel as it was in drawing mode m
// (XOR and OR with 0, AND with 255); -1 for copy, where every pixel draws.
inline int unchangingColour(int m) {
    return m == MODE_XOR || m == MODE_OR ? 0 : m == MODE_AND ? 255 : -1;
}

// A six-bit colour register value widened to eight bits, as a screen or a picture shows it.
inline uint8_t widenColour(uint8_t sixBits) {
    return static_cast<uint8_t>((sixBits & 63) * 255 / 63);
}

inline constexpr int CURSOR_W = 16, CURSOR_H = 24;
inline constexpr uint8_t CURSOR_TRANSPARENT = 255;

// Calls put(offset, colourIndex) for every pixel of the pointer's image that lies on the
// screen (offset = y * SCREEN_W + x): its top-left corner sits at the pointer position minus
// the hot spot. Backends paint the pointer into the frame they show with it.
template <class Put> void forEachPointerPixel(Put put) {
    const CursorImage& c = pointer.cursor;
    const int left = pointer.x - c[0], top = pointer.y - c[1];
    for (int row = 0; row < CURSOR_H; row++)
        for (int col = 0; col < CURSOR_W; col++) {
            const uint8_t index = c[static_cast<size_t>(2 + row * CURSOR_W + col)];
            const int x = left + col, y = top + row;
            if (index == CURSOR_TRANSPARENT || x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H)
                continue;
            put(static_cast<size_t>(y * SCREEN_W + x), index);
        }
}

// Set by a harness that writes thousands of PNGs: the desktop encoder then packs them less
// tightly (no row filters, the fastest compression) for the same pixels. Off for the game.
inline bool quickPngs = false;

inline void touched() {
    ++frameVersion;
}

} // namespace kit
