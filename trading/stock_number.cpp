// The "PRODUC #." panel of the space bar: the player types a company's number, 1 to 28, and
// Enter opens the buy/sell dialog for it. A digit that makes the number pass 28 empties the
// entry; a third shown digit (only after a leading zero) blanks the field but stays typed.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/keys.h"
#include "gfx/kit.h"
#include "trading/input.h"
#include "trading/trading.h"

namespace {

constexpr int PANEL_X1 = 5, PANEL_Y1 = 150, PANEL_X2 = 225, PANEL_Y2 = 181;
const std::string HEADING = "PRODUC #.";
constexpr int HEADING_X = 15, HEADING_Y = 156, HEADING_COLOUR = 15, HEADING_BACKGROUND = 28;

constexpr int ENTRY_X = 94, ENTRY_Y = 156;
constexpr int DIGIT_COLOUR = 45, ENTRY_BACKGROUND = 179, BLANK_COLOUR = 0;
constexpr int DIGIT_WIDTH = 5;
constexpr int FULL_X = ENTRY_X + 2 * DIGIT_WIDTH; // two digits shown
const std::string ENTRY_BLANKS = "        ";

void blankEntry() {
    drawText(MODE_COPY, BLANK_COLOUR, ENTRY_BACKGROUND, ENTRY_BLANKS, ENTRY_X, ENTRY_Y);
}

} // namespace

void stockNumberPrompt() {
    hideMouse();
    getBlock(PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2, panelUnderlay);
    putBlock(MODE_COPY, PANEL_X1, PANEL_Y1, numberPanelBlock);
    drawText(MODE_COPY, HEADING_COLOUR, HEADING_BACKGROUND, HEADING, HEADING_X, HEADING_Y);

    std::string text;
    int x = ENTRY_X;
    textWanted("0123456789", ENTRY_Y);
    for (;;) {
        const std::string key = waitForKey();
        if (key == KEY_ESC) break;
        if (key == KEY_BACKSPACE) {
            if (text.empty()) continue;
            text.pop_back();
            blankEntry();
            drawText(MODE_COPY, DIGIT_COLOUR, ENTRY_BACKGROUND, text, ENTRY_X, ENTRY_Y);
            x -= DIGIT_WIDTH;
            continue;
        }
        if (key == KEY_ENTER) {
            game.selectedStock = toInt16(textValue(text));
            textDone();
            buySellDialog();
            break;
        }
        if (!isDigitKey(key)) continue;

        text += key;
        if (NEAREST(textValue(text)) > STOCK_COUNT) {
            text.clear();
            blankEntry();
            x = ENTRY_X;
        } else if (x == FULL_X) {
            blankEntry();
            x = ENTRY_X;
        } else {
            drawText(MODE_COPY, DIGIT_COLOUR, ENTRY_BACKGROUND, key, x, ENTRY_Y);
            x += DIGIT_WIDTH;
        }
    }
    textDone();
    putBlock(MODE_COPY, PANEL_X1, PANEL_Y1, panelUnderlay);
    showMouse();
}
