// "hand.mse": the pointing hand, 16x24, its hot spot on the tip of the index finger. It is
// painted only in colours 240..255, which never fade, so it stays sharp while a screen fades.
#include "tools/make_data/data_files.h"

#include <stdexcept>

namespace {

constexpr int HOT_X = 4, HOT_Y = 0;

// 'o' outline, '1'..'6' skin from shadow to highlight, 'c' cuff, 'd' cuff shade, '.' clear.
const char* const HAND[24] = {
    "....oo..........", "...o65o.........", "...o64o.........", "...o54o.........",
    "...o54o.........", "...o54ooo.......", "...o54o65ooo....", "...o54o54o65ooo.",
    "...o54o54o54o65o", ".ooo54o54o54o54o", "o65o54o54o54o54o", "o65554545454544o",
    "o65544444444443o", ".o6544444444443o", ".o6544444444433o", "..o654444444433o",
    "..o65444444443o.", "...o6544444433o.", "...o6544444433o.", "....o65444443o..",
    "....occcccccco..", "....ocddddddco..", "....occcccccco..", "....oooooooooo..",
};

} // namespace

std::vector<uint8_t> handCursor() {
    std::vector<uint8_t> out{HOT_X, HOT_Y};
    for (const char* row : HAND) {
        for (int x = 0; x < 16; x++) {
            const char p = row[x];
            int c;
            if (p == '.')
                c = col::TRANSPARENT;
            else if (p == 'o')
                c = col::HAND_OUTLINE;
            else if (p >= '1' && p <= '6')
                c = col::HAND_SKIN(p - '1');
            else if (p == 'c')
                c = col::HAND_CUFF;
            else if (p == 'd')
                c = col::HAND_CUFF_SHADE;
            else
                throw std::runtime_error("hand: bad pixel");
            out.push_back(static_cast<uint8_t>(c));
        }
        if (row[16] != '\0') throw std::runtime_error("hand: row not 16 wide");
    }
    return out;
}
