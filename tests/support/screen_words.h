// Holding the kit's words against pixels: a kept text drawn again from its font into a scratch
// frame of its own, and every cell of it compared with the picture or the screen it is said
// of.
#pragma once

#include "gfx/backend.h"
#include "gfx/words.h"

#include <sstream>
#include <string>
#include <vector>

// Where the pixels do not show characters [first, end) of `t` in `font`: "" when every set bit
// of those glyphs lies in t.fgLow..t.fgHigh and every clear bit is t.bg (bg -1: its clear bits
// are not looked at). `at(x, y)` gives the colour index there, -1 off the picture.
template <class PixelAt>
std::string textMismatch(const kit::ShownText& t, const FontImage& font, size_t first, size_t end,
                         PixelAt at) {
    const int w = std::min<int>(font[0], 8), h = std::min<int>(font[1], 16), s = t.scale;
    const int cellW = w * s, cellH = h * s;
    if (cellW == 0 || first >= end) return "no cells to look at";
    // the scratch frame: 1 a set bit, 0 a clear one
    const int scratchW = static_cast<int>(end - first) * cellW;
    std::vector<uint8_t> scratch(static_cast<size_t>(scratchW * cellH));
    for (size_t i = first; i < end; i++)
        for (int row = 0; row < cellH; row++)
            for (int col = 0; col < cellW; col++) {
                const uint8_t bits =
                    font[2 + 16 * static_cast<uint8_t>(t.text[i]) + static_cast<size_t>(row / s)];
                scratch[static_cast<size_t>(row * scratchW) +
                        (i - first) * static_cast<size_t>(cellW) + static_cast<size_t>(col)] =
                    (bits & (0x80 >> (col / s))) ? 1 : 0;
            }
    const int left = t.x + static_cast<int>(first) * cellW;
    // A letter shows where some clear bit of its cell stands apart from its set bits' colours.
    for (size_t i = first; i < end; i++) {
        bool set = false, clear = false, apart = false;
        for (int row = 0; row < cellH; row++)
            for (int col = 0; col < cellW; col++) {
                const int sx = static_cast<int>(i - first) * cellW + col;
                const bool on = scratch[static_cast<size_t>(row * scratchW + sx)];
                (on ? set : clear) = true;
                const int shown = at(left + sx, t.y + row);
                if (!on) apart |= shown < t.fgLow || shown > t.fgHigh;
            }
        if (set && clear && !apart)
            return "\"" + t.text + "\": character " + std::to_string(i) +
                   " is a block of its own colour";
    }
    for (int row = 0; row < cellH; row++)
        for (int col = 0; col < scratchW; col++) {
            const bool set = scratch[static_cast<size_t>(row * scratchW + col)];
            const int shown = at(left + col, t.y + row);
            const bool good =
                set ? shown >= t.fgLow && shown <= t.fgHigh : t.bg < 0 || shown == t.bg;
            if (good) continue;
            std::ostringstream o;
            o << "\"" << t.text << "\" at (" << t.x << ", " << t.y << "): pixel (" << left + col
              << ", " << t.y + row << ") is " << shown << ", a " << (set ? "set" : "clear")
              << " bit wants " << (set ? t.fgLow : t.bg);
            if (set && t.fgHigh != t.fgLow) o << ".." << t.fgHigh;
            return o.str();
        }
    return "";
}

// Every text the kit keeps now, its characters on the screen held against the screen: the
// mismatches, one a text ("" when there are none).
inline std::string keptTextsNotShown() {
    std::string out;
    for (const kit::ShownText& t : kit::shownTexts()) {
        int firstX = 0;
        const std::string visible = kit::visibleText(t, &firstX);
        if (visible.empty()) continue;
        const FontImage& font = kit::shownFont(t.font);
        const size_t first =
            static_cast<size_t>((firstX - t.x) / (std::min<int>(font[0], 8) * t.scale));
        const std::string problem = textMismatch(t, font, first, first + visible.size(),
                                                 [](int x, int y) { return pixelAt(x, y); });
        if (!problem.empty()) out += problem + "\n";
    }
    return out;
}
