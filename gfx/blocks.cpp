// Screen blocks and sprites: rectangles copied off the screen into fixed-size tables and put
// back later (the menu pointer, the pressed buttons, the panels under dialogs), and the
// flood recolouring of one area.
#include "gfx/backend.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int HEADER_BYTES = 4;

int headerField(const ScreenBlock& b, int at) {
    if (b.byteCapacity() < HEADER_BYTES) return -1;
    return b.bytes()[at] | (b.bytes()[at + 1] << 8);
}

void setHeader(ScreenBlock& b, int width, int height) {
    uint8_t* p = b.bytes();
    p[0] = static_cast<uint8_t>((width - 1) & 0xff);
    p[1] = static_cast<uint8_t>(((width - 1) >> 8) & 0xff);
    p[2] = static_cast<uint8_t>((height - 1) & 0xff);
    p[3] = static_cast<uint8_t>(((height - 1) >> 8) & 0xff);
}

// A block whose header promises more pixels than its table holds is not drawn.
bool holdsItsPixels(const ScreenBlock& b) {
    const long long need = static_cast<long long>(b.width()) * b.height() + HEADER_BYTES;
    return b.width() > 0 && b.height() > 0 && need <= b.byteCapacity();
}

int screenAt(int x, int y) {
    return pixelAt(x, y);
}

} // namespace

int ScreenBlock::width() const {
    return headerField(*this, 0) + 1;
}
int ScreenBlock::height() const {
    return headerField(*this, 2) + 1;
}

void getBlock(int x1, int y1, int x2, int y2, ScreenBlock& table) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, SCREEN_W - 1);
    y2 = std::min(y2, SCREEN_H - 1);
    if (table.byteCapacity() < HEADER_BYTES) return;
    if (x1 > x2 || y1 > y2) {
        setHeader(table, 1, 1); // header 0, 0 and no pixels
        table.texts.clear();
        return;
    }
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    if (width * height + HEADER_BYTES > table.byteCapacity()) return; // does not fit: not taken
    setHeader(table, width, height);
    uint8_t* out = table.bytes() + HEADER_BYTES;
    for (int y = y1; y <= y2; y++) {
        const uint8_t* row = kit::screen.data() + static_cast<size_t>(y) * SCREEN_W;
        out = std::copy(row + x1, row + x2 + 1, out);
    }
    table.texts = kit::wordsOfBlock(x1, y1, x2, y2);
}

// Only the part on the screen is drawn, a row at a time.
void putBlock(int m, int x, int y, const ScreenBlock& table) {
    if (!holdsItsPixels(table)) return;
    const int width = table.width(), height = table.height();
    const int left = std::max(0, -x), right = std::min(width, SCREEN_W - x);
    const int top = std::max(0, -y), bottom = std::min(height, SCREEN_H - y);
    if (m >= MODE_COPY && m <= MODE_AND)
        kit::wordsCoveredBy(x, y, width, height, table.bytes() + HEADER_BYTES,
                            kit::unchangingColour(m));
    for (int row = top; row < bottom && left < right; row++) {
        const uint8_t* in = table.bytes() + HEADER_BYTES + static_cast<size_t>(row) * width + left;
        uint8_t* out = kit::screen.data() + static_cast<size_t>(y + row) * SCREEN_W + (x + left);
        if (m == MODE_COPY) {
            std::copy(in, in + (right - left), out);
            continue;
        }
        for (int col = left; col < right; col++) kit::plotPixel(m, *in++, *out++);
    }
    // after the pixels: a character the block holds part of is held against what shows of it
    if (m == MODE_COPY) kit::wordsPutBack(table.texts, x, y, width, height);
    kit::touched();
}

void putSprite(int m, int t, int x, int y, const Sprite& table) {
    if (!holdsItsPixels(table)) return;
    const int width = table.width(), height = table.height();
    const uint8_t* in = table.bytes() + HEADER_BYTES;
    if (m >= MODE_COPY && m <= MODE_AND) kit::wordsCoveredBy(x, y, width, height, in, t & 0xff);
    for (int row = 0; row < height; row++)
        for (int col = 0; col < width; col++, in++)
            if (*in != static_cast<uint8_t>(t)) kit::plot(m, *in, x + col, y + row);
    kit::touched();
}

// Off the screen there is nothing to keep, so those places hold the transparent colour too.
void getSpriteUnderlay(int t, int x, int y, const Sprite& sprite, ScreenBlock& table) {
    if (!holdsItsPixels(sprite)) return;
    const int width = sprite.width(), height = sprite.height();
    if (table.byteCapacity() < width * height + HEADER_BYTES) return;
    setHeader(table, width, height);
    const auto clear = static_cast<uint8_t>(t);
    const uint8_t* in = sprite.bytes() + HEADER_BYTES;
    uint8_t* out = table.bytes() + HEADER_BYTES;
    for (int row = 0; row < height; row++)
        for (int col = 0; col < width; col++, in++, out++) {
            const int under = screenAt(x + col, y + row);
            *out = (*in != clear && under >= 0) ? static_cast<uint8_t>(under) : clear;
        }
}

// An explicit list of places to visit instead of recursion: a whole-screen area is 64000 deep.
void floodRecolour(int x, int y, int oldColour, int newColour) {
    const auto from = static_cast<uint8_t>(oldColour), to = static_cast<uint8_t>(newColour);
    if (screenAt(x, y) != from || from == to) return;
    std::vector<std::pair<int, int>> todo{{x, y}};
    kit::screen[static_cast<size_t>(y) * SCREEN_W + static_cast<size_t>(x)] = to;
    int left = x, right = x, top = y, bottom = y; // what changed lies inside
    while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
        const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& [nx, ny] : next) {
            if (screenAt(nx, ny) != from) continue;
            kit::screen[static_cast<size_t>(ny) * SCREEN_W + static_cast<size_t>(nx)] = to;
            todo.push_back({nx, ny});
        }
    }
    kit::wordsCovered(left, top, right, bottom);
    kit::touched();
}
