// "marquel.pal": the standard VGA colours with the text colours brought to levels that read on
// the fields they are drawn on, a pale help ramp, and the artwork ramps of every picture.
#include "tools/make_data/palette.h"

#include "gfx/backend.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

void set(PaletteBytes& pal, int index, Rgb c) {
    pal[static_cast<size_t>(index) * 3 + 0] = static_cast<uint8_t>(c.r);
    pal[static_cast<size_t>(index) * 3 + 1] = static_cast<uint8_t>(c.g);
    pal[static_cast<size_t>(index) * 3 + 2] = static_cast<uint8_t>(c.b);
}

int mix(int a, int b, int step, int steps) {
    return (a * (steps - step) + b * step + steps / 2) / steps;
}

// A ramp through a list of stops, spread evenly over the ramp's entries.
void ramp(PaletteBytes& pal, col::Ramp r, std::initializer_list<Rgb> stops) {
    const std::vector<Rgb> s(stops);
    const int segments = static_cast<int>(s.size()) - 1;
    for (int i = 0; i < r.count; i++) {
        const int pos = r.count == 1 ? 0 : i * segments * 64 / (r.count - 1);
        const int seg = std::min(pos / 64, segments - 1);
        const int step = pos - seg * 64;
        const Rgb a = s[static_cast<size_t>(seg)], b = s[static_cast<size_t>(seg) + 1];
        set(pal, r.first + i,
            {mix(a.r, b.r, step, 64), mix(a.g, b.g, step, 64), mix(a.b, b.b, step, 64)});
    }
}

double linear(uint8_t six) {
    const double v = six / 63.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const PaletteBytes& pal, int i) {
    const size_t at = static_cast<size_t>(i) * 3;
    return 0.2126 * linear(pal[at]) + 0.7152 * linear(pal[at + 1]) + 0.0722 * linear(pal[at + 2]);
}

} // namespace

double contrastRatio(const PaletteBytes& pal, int a, int b) {
    const double la = luminance(pal, a) + 0.05, lb = luminance(pal, b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

PaletteBytes buildPalette() {
    PaletteBytes pal = kit::VGA_DEFAULT_PALETTE;

    // Text colours that are drawn both on black and on the pale fields sit at a middle level,
    // so that they read on either.
    set(pal, col::MONEY_GREEN, {4, 37, 8});
    set(pal, col::ALERT_RED, {60, 10, 6});
    set(pal, col::STRIKE_BLUE, {22, 30, 63});
    set(pal, col::DAY_MAGENTA, {50, 12, 54});
    set(pal, col::FALL_RED, {56, 8, 8});
    set(pal, col::NAME_LIME, {28, 36, 0});
    // Only the scenario screen's chosen market and length are drawn in 46: dark on the pale
    // field, so the choice reads at a glance.
    set(pal, col::FIELD_GREEN, {0, 22, 0});
    set(pal, col::RISE_GREEN, {10, 37, 6});
    // The skill screen's chosen box: a deep red ring on the pale mat, where the other boxes,
    // drawn in the mat's own 23, show nothing.
    set(pal, col::SELECT_RING, {46, 0, 0});

    // The help ramp, warm yellow through green to cyan, pale enough for the black help page
    // (7:1 at the least); the fields among them stay pale for the dark texts drawn on them. 28
    // carries the black buy/sell figures, the white "PRODUC #." label and help line 13: a
    // grey teal just bright enough for 7:1 on black, where white on it still reads at about 3:1.
    const Rgb help[14] = {{63, 58, 36}, {63, 60, 40}, {60, 62, 38}, {56, 63, 40}, {54, 63, 44},
                          {62, 60, 48}, {50, 63, 46}, {46, 62, 48}, {44, 62, 52}, {42, 62, 56},
                          {44, 62, 60}, {46, 60, 63}, {27, 39, 38}, {48, 63, 63}};
    for (int i = 0; i < 14; i++) set(pal, col::HELP_FIRST + i, help[i]);

    ramp(pal, col::NAVY, {{1, 2, 6}, {8, 12, 26}, {22, 30, 50}});
    ramp(pal, col::TEAL, {{0, 6, 8}, {6, 24, 28}, {30, 58, 56}});
    ramp(pal, col::STEEL, {{5, 7, 10}, {24, 27, 33}, {56, 58, 62}});
    ramp(pal, col::BRASS, {{14, 8, 2}, {40, 28, 6}, {63, 58, 30}});
    ramp(pal, col::PAPER, {{34, 32, 26}, {52, 50, 42}, {63, 62, 56}});
    ramp(pal, col::SOOT, {{3, 3, 4}, {12, 12, 14}});
    set(pal, col::RUIN_TEXT, {63, 54, 36});
    ramp(pal, col::INK, {{2, 3, 10}, {4, 6, 16}});
    set(pal, col::HELP_BG, {0, 0, 0}); // black, so that help line 13 in 28 reads at 7:1
    ramp(pal, col::WOOD, {{10, 5, 2}, {30, 16, 6}, {50, 36, 20}});
    ramp(pal, col::SKIN, {{20, 11, 6}, {44, 28, 18}, {63, 50, 40}});
    ramp(pal, col::BRICK, {{14, 4, 3}, {34, 12, 8}, {50, 24, 16}});
    ramp(pal, col::LAMP, {{50, 40, 10}, {63, 60, 40}});
    set(pal, col::ENTRY_FIELD, {2, 10, 12});
    ramp(pal, col::GRASS, {{2, 8, 2}, {16, 32, 6}, {50, 58, 20}});
    ramp(pal, col::WATER, {{1, 4, 12}, {12, 28, 44}, {58, 62, 63}});
    set(pal, col::RUIN_FIELD, {20, 6, 8});
    ramp(pal, col::FIRE, {{4, 0, 0}, {40, 4, 0}, {63, 36, 0}, {63, 63, 40}});
    ramp(pal, col::SKY, {{2, 3, 12}, {16, 8, 28}, {44, 16, 30}, {62, 36, 18}, {63, 56, 30}});

    // The pointer: these never fade, so the hand stays crisp while the screens fade.
    set(pal, col::HAND_OUTLINE, {2, 2, 4});
    ramp(pal, col::HAND_SKIN, {{34, 20, 12}, {63, 52, 42}});
    set(pal, col::HAND_CUFF, {60, 60, 63});
    set(pal, col::HAND_CUFF_SHADE, {34, 36, 46});
    for (int i = 249; i < 255; i++) set(pal, i, {63, 63, 63});
    set(pal, col::TRANSPARENT, {63, 0, 63});
    return pal;
}
