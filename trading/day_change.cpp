// A stock's move since the start of the day, in whole cents, as the buy/sell dialog and the
// price change screen show it.
#include "core/arith.h"
#include "core/game_state.h"
#include "trading/trading.h"

float dayChange(int stock) {
    if (stock < 1 || stock > STOCK_COUNT) return 0;
    const Stock& s = game.stock[static_cast<size_t>(stock)];
    const float previous = toSingle(s.previousPrice);
    // The cents are counted in a double rather than a 16-bit integer, so that a move of more
    // than 327.67 in a day is still shown as it was instead of being held at the limit.
    const double cents = NEAREST((static_cast<double>(s.price) - previous) * 100);
    return toSingle(cents / 100);
}
