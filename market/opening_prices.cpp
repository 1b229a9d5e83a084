// The opening of a new game: every company's opening price, a whole percentage of its base
// price, then its dividend per share and the day of its first dividend. All prices are drawn
// before any dividend.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/random.h"
#include "market/market.h"

void drawOpeningPrices() {
    reseed();
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        // From 2 percent up to, never reaching, INT(openingSpread / 3 + 2) percent.
        const double factor = INT(rnd() * double(s.openingSpread) / 3 + 2) / 100;
        s.price = truncateToCents(toSingle(double(s.basePrice) * factor));
    }
    for (int k = 1; k <= STOCK_COUNT; k++) game.stock[k].previousPrice = game.stock[k].price;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        s.dividendPerShare = toSingle((INT(rnd() * 15) + 1) / 100);
        s.nextDividendDay = toInt16(INT(rnd() * 80) + 10);
    }
}
