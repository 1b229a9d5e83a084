// How the market moves in one day: the daily draws, strikes, each stock's own move, gold and
// oil and the stocks that follow them, food disasters, booms, and the cut of every price to
// whole cents. Prices have no upper bound, so every product is formed in double.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/random.h"
#include "market/day_rules.h"
#include "market/market.h"

namespace {

constexpr int STRIKE_DRAW = 4;       // of 1..160: a strike starts one day in 160
constexpr int16_t STRIKE_LENGTH = 7; // days, the starting day included
constexpr int DISASTER_DRAW = 1;     // of 0..32
constexpr int16_t DISASTER_LENGTH = 6;
constexpr float SECTOR_GOLD = 1, SECTOR_FOOD = 2, SECTOR_OIL = 3;

// Prices are singles holding whole cents, so the cent thresholds are singles too: a price of
// exactly 0.14 is neither above nor below 0.14.
constexpr float CHEAP_LOW = 0.14f, CHEAP_HIGH = 0.23f;
constexpr float BOOM_DOWN_FLOOR = 0.11f;
constexpr float BOOM_REVIVAL_BELOW = 0.12f;
constexpr double BOOM_REVIVAL = 0.14;
constexpr float FULL_GOLD_DAY = 0.05f;

// What turns a draw into about that many cents: 100 for each whole dollar of the price, and
// 100 under a dollar, where the draw becomes a percentage of the price.
double centsDivisor(float price) {
    double d = INT(price) * 100.0;
    return d == 0 ? 100.0 : d;
}

void setPrice(Stock& s, double value) {
    s.price = toSingle(value);
}

} // namespace

void startDay() {
    game.tickerText = "";
    game.disasterPicture = 0;
    game.tickerX = 320;
    reseed();
}

DailyDraws drawDailyEvents() {
    DailyDraws draws;
    draws.goldMoves = INT(rnd() * 3) == 1;
    game.disasterRoll = toInt16(INT(rnd() * 33));
    draws.oilMoves = INT(rnd() * 5) == 1;
    return draws;
}

bool strikeStep(int k) {
    Stock& s = game.stock[k];
    s.previousPrice = s.price;
    const double draw = INT(rnd() * 160) + 1;
    // A strike cannot start at 1.00 or less; one already running is lengthened.
    const bool starts = s.price > 1 && draw == STRIKE_DRAW;
    if (starts) s.strikeDays = toInt16(s.strikeDays + STRIKE_LENGTH);
    if (s.strikeDays > 0) {
        // Five percent, to a tenth of a cent.
        setPrice(s, s.price - NEAREST(double(s.price) * 50) / 1000);
        s.strikeDays = toInt16(s.strikeDays - 1);
    }
    return starts;
}

void ownMove(int k) {
    Stock& s = game.stock[k];
    reseed();
    double r = INT(rnd() * double(s.volatility) + double(game.skillBias)) - double(s.moveOffset);
    // A stock near its base price does not rise on its own; it can still fall.
    if (double(s.price) > double(s.basePrice) - 3 && r > 0) return;
    r = r / centsDivisor(s.price);
    // Cheap stocks are pushed back up; both tests read the price before today's move.
    const bool cheap = s.price > CHEAP_LOW && s.price < CHEAP_HIGH;
    const bool veryCheap = s.price < CHEAP_LOW;
    if (cheap) r += 0.01;
    if (veryCheap && r <= 0.08) r += 0.12;
    setPrice(s, s.price + NEAREST(double(s.price) * r * 1000) / 1000);
}

void moveGoldAndOil(const DailyDraws& draws) {
    reseed();
    game.goldChange = toSingle((INT(rnd() * 11) - 5) / 100);
    game.oilChange = toSingle((INT(rnd() * 10) - 5) / 100);
    // Both figures are 16-bit fields of the save file: held at the 16-bit limits, never wrapped.
    if (draws.goldMoves)
        game.goldPrice =
            toInt16(game.goldPrice + INT(double(game.goldPrice) * double(game.goldChange)));
    if (draws.oilMoves)
        game.oilPrice =
            toInt16(game.oilPrice + INT(double(game.oilPrice) * double(game.oilChange)));
}

void followSectors(int k, const DailyDraws& draws) {
    Stock& s = game.stock[k];
    if (s.sector == 0) return;
    // A stock under one dollar follows only a full five-percent rise.
    if (draws.goldMoves && s.sector == SECTOR_GOLD &&
        !(s.price < 1 && game.goldChange < FULL_GOLD_DAY))
        setPrice(s, s.price + NEAREST(double(s.price) * double(game.goldChange) * 100) / 100);
    if (game.disasterRoll == DISASTER_DRAW && s.sector == SECTOR_FOOD)
        s.disasterDays = toInt16(s.disasterDays + DISASTER_LENGTH);
    if (draws.oilMoves && s.sector == SECTOR_OIL &&
        !(s.price < 1 && game.oilChange < FULL_GOLD_DAY))
        setPrice(s, s.price + NEAREST(double(s.price) * double(game.oilChange) * 100) / 100);
}

void drawDisasterPicture() {
    if (game.disasterRoll != DISASTER_DRAW) return;
    reseed();
    game.disasterPicture = toInt16(INT(rnd() * 5) + 1);
}

bool drawMarketEvent() {
    game.marketEvent = 0;
    reseed();
    const double e = INT(rnd() * 1000) + 1;
    if (e == 11 || e == 111 || e == 911)
        game.marketEvent = 0.13f;
    else if (e == 101)
        game.marketEvent = 0.53f;
    else if (e == 301 || e == 401)
        game.marketEvent = -0.15f;
    else if (e == 501)
        game.marketEvent = -0.24f;
    else if (e == 701)
        game.marketEvent = -0.47f;
    return game.marketEvent != 0;
}

void boom(int k) {
    Stock& s = game.stock[k];
    // A boom down leaves the cheapest stocks alone.
    if (s.price < BOOM_DOWN_FLOOR && game.marketEvent < 0) return;
    setPrice(s, s.price + NEAREST(double(s.price) * double(game.marketEvent) * 100) / 100);
    if (s.price < BOOM_REVIVAL_BELOW) setPrice(s, s.price + BOOM_REVIVAL);
}

void foodDisasterEffect(int k) {
    Stock& s = game.stock[k];
    if (s.disasterDays == 0 || s.sector != SECTOR_FOOD) return;
    // Ten to twenty cents for a price of a dollar or more.
    setPrice(s, s.price + NEAREST(double(s.price) / centsDivisor(s.price) * 1000) / 100);
    s.disasterDays = toInt16(s.disasterDays - 1);
}

void cutPricesToCents() {
    for (int k = 1; k <= STOCK_COUNT; k++)
        game.stock[k].price = truncateToCents(game.stock[k].price);
}

MarketDay moveMarket() {
    MarketDay day;
    startDay();
    day.draws = drawDailyEvents();
    // No reseeding inside the strike loop.
    for (int k = 1; k <= STOCK_COUNT; k++)
        if (strikeStep(k)) day.strikesStarted++;
    for (int k = 1; k <= STOCK_COUNT; k++) ownMove(k);
    moveGoldAndOil(day.draws);
    for (int k = 1; k <= STOCK_COUNT; k++) followSectors(k, day.draws);
    drawDisasterPicture();
    // Pending disaster days act, and count down, only on boom days.
    if (drawMarketEvent()) {
        for (int k = 1; k <= STOCK_COUNT; k++) boom(k);
        for (int k = 1; k <= STOCK_COUNT; k++) foodDisasterEffect(k);
    }
    cutPricesToCents();
    return day;
}
