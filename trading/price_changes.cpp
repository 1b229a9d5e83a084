// The price change view: the day's move of all 28 companies in whole cents, rises, falls and
// unchanged prices each in their colour, the names of the stocks held marked as in the
// portfolio view.
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

const std::string PICTURE = "pcx/changed.pcx";
constexpr int PICTURE_X = -3; // its three left columns fall off the screen
constexpr int COLUMN_ROWS = 14;
constexpr int LEFT_NAME_X = 16, LEFT_CHANGE_X = 106;
constexpr int RIGHT_NAME_X = 168, RIGHT_CHANGE_X = 258;
constexpr int FIRST_ROW_Y = 37, ROW_HEIGHT = 8;
constexpr int HELD_COLOUR = 2, NAME_COLOUR = 45, BACKGROUND = 0;
constexpr int RISE_COLOUR = 47, SAME_COLOUR = 43, FALL_COLOUR = 40;

} // namespace

void showPriceChanges() {
    const int savedScreen = saveScreen();
    clearScreen(0);
    showPictureOrDie(MODE_COPY, PICTURE_X, 0, PICTURE);
    for (int i = 1; i <= STOCK_COUNT; i++) {
        const Stock& s = game.stock[static_cast<size_t>(i)];
        const bool left = i <= COLUMN_ROWS;
        const int r = left ? i : i - COLUMN_ROWS;
        const int y = FIRST_ROW_Y + ROW_HEIGHT * (r - 1);

        drawText(MODE_COPY, s.sharesOwned > 0 ? HELD_COLOUR : NAME_COLOUR, BACKGROUND, s.name,
                 left ? LEFT_NAME_X : RIGHT_NAME_X, y);
        // the colour follows the figure as shown
        const std::string change = numberText(dayChange(i));
        const double shown = textValue(change);
        const int colour = shown > 0 ? RISE_COLOUR : shown < 0 ? FALL_COLOUR : SAME_COLOUR;
        drawText(MODE_COPY, colour, BACKGROUND, change, left ? LEFT_CHANGE_X : RIGHT_CHANGE_X, y);
    }
    busyDelay(6);
    waitForKeyOrButton();
    restoreScreen(savedScreen);
    freeScreen(savedScreen);
    busyDelay(10);
}
