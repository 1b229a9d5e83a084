// The ticker strip: the day's prices scrolling from right to left across the top of the game
// screen, two pixels a step, starting again at the right edge once the text has gone by.
#include "core/game_state.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

constexpr int TICKER_Y = 11;
constexpr int TICKER_COLOUR = 4, TICKER_BACKGROUND = 0;
constexpr int STEP = 2;
constexpr int16_t RIGHT_EDGE = 320;

} // namespace

void tickerStep() {
    selectFont(gridFont);
    busyDelay(25);
    // the whole text is drawn in the background colour to wipe it at its old place
    drawText(MODE_COPY, TICKER_BACKGROUND, TICKER_BACKGROUND, game.tickerText, game.tickerX,
             TICKER_Y);
    game.tickerX = static_cast<int16_t>(game.tickerX - STEP);
    if (game.tickerX < -game.tickerWidth) game.tickerX = RIGHT_EDGE;
    drawText(MODE_COPY, TICKER_COLOUR, TICKER_BACKGROUND, game.tickerText, game.tickerX, TICKER_Y);
    selectFont(listFont);
}
