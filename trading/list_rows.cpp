// Which company of the stock list a click lands on, for the buy/sell dialog and the
// commentary strip. Rows are ten pixels tall but eight apart, so neighbours overlap by two
// pixels; the upper row wins there.
#include "core/game_state.h"
#include "trading/trading.h"

namespace {

constexpr int ROWS = 14;
constexpr int ROW_X1 = 10, ROW_X2 = 90;
constexpr int ROW_SPAN = 9; // below the row's listRowY

} // namespace

int16_t rowAtClick() {
    for (int j = 1; j <= ROWS; j++) {
        const int top = listRowY[static_cast<size_t>(j)];
        if (game.clickX >= ROW_X1 && game.clickX <= ROW_X2 && game.clickY >= top &&
            game.clickY <= top + ROW_SPAN) {
            return static_cast<int16_t>(game.listPage == 2 ? j + ROWS : j);
        }
    }
    return 0;
}
