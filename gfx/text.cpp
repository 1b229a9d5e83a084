// Bitmap text: a row of glyph cells in the selected font, set bits in the foreground colour
// and clear bits in the background colour, as every label and figure of the game is drawn.
#include "gfx/backend.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr int TEXT_LIMIT_PX = 1280; // a longer text stops at the last whole character
constexpr int GLYPH_BYTES = 16;

FontImage currentFont{};

// For each row of glyph bits, the screen bytes it sets: byte i is 0xFF where bit 0x80 >> i is.
constexpr std::array<uint64_t, 256> SET_BYTES = [] {
    std::array<uint64_t, 256> bytes{};
    for (int bits = 0; bits < 256; bits++)
        for (int col = 0; col < 8; col++)
            if (bits & (0x80 >> col))
                bytes[static_cast<size_t>(bits)] |= uint64_t{0xFF} << (8 * col);
    return bytes;
}();

// One glyph row at p, where eight screen bytes lie inside the row: read as one word, the
// row's cells changed in drawing mode m, written back. Bytes right of the glyph stay. The
// colours come in every byte of fore and back; cells holds 0xFF in the bytes of one cell.
// Inlined: it runs for every row of every glyph drawn.
[[gnu::always_inline]] inline void plotGlyphRow(int m, uint8_t bits, uint64_t fore, uint64_t back,
                                                uint64_t cells, uint8_t* p) {
    const uint64_t set = SET_BYTES[bits];
    const uint64_t colours = ((fore & set) | (back & ~set)) & cells;
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    switch (m) {
    case MODE_COPY:
        word = (word & ~cells) | colours;
        break;
    case MODE_XOR:
        word ^= colours;
        break;
    case MODE_OR:
        word |= colours;
        break;
    case MODE_AND:
        word &= colours | ~cells;
        break;
    default:
        return;
    }
    std::memcpy(p, &word, sizeof word);
}

} // namespace

void selectFont(const FontImage& font) {
    currentFont = font;
    kit::wordsFontSelected(font);
}

const FontImage& kit::selectedFontImage() {
    return currentFont;
}

void drawText(int m, int fg, int bg, const std::string& text, int x, int y) {
    // A glyph is at most 8 bits wide and 16 rows tall, whatever a damaged font header says.
    const int width = std::min<int>(currentFont[0], 8);
    const int height = std::min<int>(currentFont[1], GLYPH_BYTES);
    if (width == 0 || height == 0) return;
    const size_t count = std::min(text.size(), static_cast<size_t>(TEXT_LIMIT_PX / width));
    kit::wordsDrawn(m, fg, bg, text, count, x, y);
    const auto fore = static_cast<uint8_t>(fg), back = static_cast<uint8_t>(bg);
    constexpr uint64_t EVERY_BYTE = 0x0101010101010101;
    const uint64_t foreBytes = fore * EVERY_BYTE, backBytes = back * EVERY_BYTE;
    const uint64_t cells = width == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * width)) - 1;
    // the glyph rows that fall on the screen
    const int firstRow = std::clamp(-y, 0, height), endRow = std::clamp(SCREEN_H - y, 0, height);
    for (size_t i = 0; i < count; i++) {
        const uint8_t* glyph = currentFont.data() + 2 + GLYPH_BYTES * static_cast<uint8_t>(text[i]);
        const int left = x + static_cast<int>(i) * width;
        if (left >= SCREEN_W) break;
        if (left + width <= 0) continue; // wholly left of the screen, as most of the ticker is
        const bool wholeWidth = left >= 0 && left + width <= SCREEN_W;
        const bool wordFits = std::endian::native == std::endian::little && left >= 0 &&
                              left + static_cast<int>(sizeof(uint64_t)) <= SCREEN_W;
        for (int row = firstRow; row < endRow; row++) {
            const uint8_t bits = glyph[row];
            const int top = y + row;
            if (!wholeWidth) {
                for (int col = 0; col < width; col++)
                    kit::plot(m, (bits & (0x80 >> col)) ? fore : back, left + col, top);
                continue;
            }
            uint8_t* p = kit::screen.data() + static_cast<size_t>(top) * SCREEN_W +
                         static_cast<size_t>(left);
            if (wordFits) {
                plotGlyphRow(m, bits, foreBytes, backBytes, cells, p);
                continue;
            }
            for (int col = 0; col < width; col++)
                kit::plotPixel(m, (bits & (0x80 >> col)) ? fore : back, p[col]);
        }
    }
    kit::touched();
}
