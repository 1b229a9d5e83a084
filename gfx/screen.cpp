// The 320x200 screen of 256 colours: the shared frame, the display modes and hardware answers,
// and the plain drawing operations (boxes, outlines, lines) with their clipping.
#include "gfx/backend.h"
#include "gfx/meanings.h"
#include "gfx/pad.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kit {

std::array<uint8_t, SCREEN_W * SCREEN_H> screen{};
Palette registers{};
bool displayEnabled = true;
bool graphicsMode = false;
uint64_t frameVersion = 0;
Pointer pointer;
std::deque<std::string> keyBuffer;

namespace {
Backend* current = nullptr;
}

Backend& backend() {
    return current ? *current : headlessBackend();
}
void useBackend(Backend* b) {
    current = b;
}

void resetCore() {
    screen.fill(0);
    registers.fill(0);
    displayEnabled = true;
    graphicsMode = false;
    pointer = Pointer{};
    keyBuffer.clear();
    releaseSavedScreens();
    resetPad();
    selectFont(FontImage{});
    wordsPowerOn();
    meaningsPowerOn();
    touched();
}

} // namespace kit

void powerOnKit() {
    kit::resetCore();
}

using kit::plot;

// --- modes and hardware ---------------------------------------------------------------

void setGraphicsMode() {
    mouseRelease();
    kit::graphicsMode = true;
    kit::screen.fill(0);
    kit::wordsCleared();
    kit::registers = kit::VGA_DEFAULT_PALETTE;
    kit::touched();
}

void setTextMode() {
    mouseRelease();
    kit::graphicsMode = false;
    kit::touched();
}

// A VESA-compatible SuperVGA: the card every modern display stands in for.
int16_t identifyCard() {
    return 16;
}
int16_t xmsCheck() {
    return 1;
}

void displayOff() {
    kit::displayEnabled = false;
    kit::touched();
}

void displayOn() {
    kit::displayEnabled = true;
    kit::touched();
}

// --- drawing ------------------------------------------------------------------------------

void clearScreen(int c) {
    kit::screen.fill(static_cast<uint8_t>(c));
    kit::wordsCleared();
    kit::touched();
}

void fillRect(int m, int c, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, SCREEN_W - 1);
    y2 = std::min(y2, SCREEN_H - 1);
    for (int y = y1; y <= y2 && x1 <= x2; y++) {
        uint8_t* row = kit::screen.data() + static_cast<size_t>(y) * SCREEN_W;
        kit::plotSpan(m, static_cast<uint8_t>(c), row + x1, row + x2 + 1);
    }
    // XOR and OR with colour 0 change no pixel
    if (!((m == MODE_XOR || m == MODE_OR) && (c & 0xff) == 0)) kit::wordsCovered(x1, y1, x2, y2);
    kit::touched();
}

// Every pixel of the outline once, so an XOR outline of a thin box does not cancel itself.
void drawRect(int m, int c, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const auto colour = static_cast<uint8_t>(c);
    const int left = std::max(x1, -1), right = std::min(x2, SCREEN_W);
    for (int x = left; x <= right; x++) {
        plot(m, colour, x, y1);
        if (y2 != y1) plot(m, colour, x, y2);
    }
    const int top = std::max(y1 + 1, -1), bottom = std::min(y2 - 1, SCREEN_H);
    for (int y = top; y <= bottom; y++) {
        plot(m, colour, x1, y);
        if (x2 != x1) plot(m, colour, x2, y);
    }
    kit::wordsCovered(x1, y1, x2, y1);
    kit::wordsCovered(x1, y2, x2, y2);
    kit::wordsCovered(x1, y1, x1, y2);
    kit::wordsCovered(x2, y1, x2, y2);
    kit::touched();
}

// Bresenham from (x1, y1) to (x2, y2), both ends drawn; pixels off the screen are skipped.
void drawLine(int m, int c, int x1, int y1, int x2, int y2) {
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    if (dx > (1 << 20) || -dy > (1 << 20)) return; // far beyond any coordinate the game uses
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    long long x = x1, y = y1;
    const auto colour = static_cast<uint8_t>(c);
    kit::wordsCovered(x1, y1, x2, y2);
    for (;;) {
        plot(m, colour, static_cast<int>(x), static_cast<int>(y));
        if (x == x2 && y == y2) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    kit::touched();
}

// --- screen contents ------------------------------------------------------------------------

const uint8_t* screenPixels() {
    return kit::screen.data();
}

int pixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return -1;
    return kit::screen[static_cast<size_t>(y) * SCREEN_W + static_cast<size_t>(x)];
}
