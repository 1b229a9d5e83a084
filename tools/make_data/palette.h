// The colours of "marquel.pal" by name: the fixed colours the game's texts are drawn in, the
// fields those texts sit on, and the artwork ramps the pictures are painted with. Colours 0 to
// 239 fade with the screens; 240 to 255 belong to the hand pointer and never fade.
#pragma once

#include <array>
#include <cstdint>

using PaletteBytes = std::array<uint8_t, 768>;

namespace col {

// Text colours the game draws with (kept in the hues of the standard VGA palette).
inline constexpr int BLACK = 0;
inline constexpr int MONEY_GREEN = 2;  // cash figure, deposit figures, held-stock names
inline constexpr int ALERT_RED = 4;    // ticker, gauge, gold and oil lines
inline constexpr int STRIKE_BLUE = 9;  // strike list on the paper
inline constexpr int DAY_MAGENTA = 13; // day figure, graph line
inline constexpr int YELLOW = 14;      // high-score texts
inline constexpr int WHITE = 15;       // paper, dialog faces
inline constexpr int SELECT_RING = 32; // the skill screen's selection box
inline constexpr int FALL_RED = 40;
inline constexpr int STEADY_AMBER = 43;
inline constexpr int NAME_LIME = 45;
inline constexpr int FIELD_GREEN = 46;
inline constexpr int RISE_GREEN = 47;
inline constexpr int SHARES_CYAN = 49;

// Help lines 1..14 are drawn in 16..29 on HELP_BG; several of them double as text fields.
inline constexpr int HELP_FIRST = 16;
inline constexpr int DIVIDEND_FIELD = 20; // dividend window
inline constexpr int PANEL_FIELD = 21;    // day and cash figures, end-of-game comment
inline constexpr int SKILL_FIELD = 23;    // around the skill boxes
inline constexpr int SCENARIO_FIELD = 25; // scenario and length figures
inline constexpr int COMMENT_FIELD = 26;  // commentary strip
inline constexpr int SLOT_FIELD = 27;     // save and load rows
inline constexpr int TRADE_FIELD = 28;    // buy/sell figures, "PRODUC #." label
inline constexpr int INDICATOR_OFF = 29;  // auto-newspaper lamp when off (4 when on)
inline constexpr int HELP_LAST = 29;
inline constexpr int RUIN_TEXT = 140;
inline constexpr int HELP_BG = 143;
inline constexpr int ENTRY_FIELD = 179; // digits of the stock-number panel
inline constexpr int RUIN_FIELD = 209;

// Artwork ramps, darkest first.
struct Ramp {
    int first;
    int count;
    int operator()(int i) const { return first + (i < 0 ? 0 : i >= count ? count - 1 : i); }
    int last() const { return first + count - 1; }
};
inline constexpr Ramp NAVY{56, 16};
inline constexpr Ramp TEAL{72, 16};
inline constexpr Ramp STEEL{88, 16};
inline constexpr Ramp BRASS{104, 16};
inline constexpr Ramp PAPER{120, 16};
inline constexpr Ramp SOOT{136, 4}; // 136..139 near-black greys
inline constexpr Ramp INK{141, 2};  // 141..142 deep blue inks
inline constexpr Ramp WOOD{144, 16};
inline constexpr Ramp SKIN{160, 8};
inline constexpr Ramp BRICK{168, 8};
inline constexpr Ramp LAMP{176, 3}; // 176..178 window lights
inline constexpr Ramp GRASS{180, 16};
inline constexpr Ramp WATER{196, 13}; // deep water up to ice white
inline constexpr Ramp FIRE{210, 16};  // black-red through orange to yellow-white
inline constexpr Ramp SKY{226, 14};   // night blue through violet and rose to dawn yellow

// The pointer's own colours.
inline constexpr int HAND_OUTLINE = 240;
inline constexpr Ramp HAND_SKIN{241, 6};
inline constexpr int HAND_CUFF = 247;
inline constexpr int HAND_CUFF_SHADE = 248;
inline constexpr int TRANSPARENT = 255;

} // namespace col

PaletteBytes buildPalette();
// WCAG contrast ratio of two palette entries (1 = same luminance, 21 = black on white).
double contrastRatio(const PaletteBytes& pal, int a, int b);
