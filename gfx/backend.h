// Inside the kit: the state every port shares (the 320x200 frame, the colour registers, the
// pointer, the keyboard buffer) and the drawing helpers over it. What a port itself provides is
// in gfx/port.h. Game code never sees this.
#pragma once

#include "gfx/kit.h"
#include "gfx/port.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>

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
