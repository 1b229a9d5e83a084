// The rest of a day's rules after the prices have moved: savings interest, which dividends fall
// due, the week and its expenses, the day count against the length of the game, the price
// history the graph reads and the ticker text of the new day.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "market/day_rules.h"

#include <algorithm>

namespace {

constexpr int16_t DIVIDEND_INTERVAL = 90; // days
constexpr int16_t WEEK_LENGTH = 7;
constexpr size_t TICKER_DAY_WIDTH = 12;
constexpr size_t TICKER_PIECE_WIDTH = 15;
constexpr size_t TICKER_NAME_WIDTH = 13;
constexpr double TICKER_RISE_ABOVE = 0.14; // only rises of 15 cents or more make the ticker
constexpr char RISE_SIGN = char(253);

std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The day's change in dollars, to the cent.
double dayChangeToCents(const Stock& s) {
    return NEAREST((double(s.price) - s.previousPrice) * 100) / 100;
}

} // namespace

void paySavingsInterest() {
    // Whole dollars only: with 0.2 percent, anything under 500 earns nothing.
    game.savings = game.savings + INT(double(game.depositRate) / 100 * game.savings);
}

bool dividendDue(int k) {
    Stock& s = game.stock[k];
    // A dividend day that passes while no shares are held is not rescheduled.
    if (s.nextDividendDay != game.dayNumber || !(s.sharesOwned > 0)) return false;
    s.nextDividendDay = toInt16(s.nextDividendDay + DIVIDEND_INTERVAL);
    game.dividendStock = toInt16(k);
    return true;
}

double dividendPayment(int k) {
    const Stock& s = game.stock[k];
    return double(s.sharesOwned) * double(s.dividendPerShare);
}

bool countWeekDay() {
    game.weekDay = toInt16(game.weekDay + 1);
    // A loan taken today counts from the next advance that finds it outstanding.
    if (game.loan > 0) game.loanDays = toSingle(double(game.loanDays) + 1);
    return game.weekDay == WEEK_LENGTH;
}

void endWeek() {
    game.weekDay = 0;
    game.loanDays = 0;
}

bool countDay() {
    game.dayNumber = toInt16(game.dayNumber + 1);
    return game.dayNumber > game.gameLength;
}

void recordHistory() {
    // Stock k owns 60 places, newest first; the oldest change drops off the end. One shift of
    // the whole table moves every block at once: the oldest change of stock k lands on the
    // newest place of stock k + 1, which the new day then fills.
    auto first = game.priceHistory.begin() + 1;
    std::copy_backward(first, first + HISTORY_SIZE - 1, first + HISTORY_SIZE);
    for (int k = 1; k <= STOCK_COUNT; k++)
        game.priceHistory[HISTORY_DAYS * (k - 1) + 1] = toSingle(dayChangeToCents(game.stock[k]));
}

std::string tickerPiece(int k, float change) {
    const std::string& name = game.stock[k].name;
    const std::string shortName =
        name.size() > 3 ? name.substr(3, TICKER_NAME_WIDTH) : std::string();
    return padded(" [ " + std::string(1, RISE_SIGN) + numberText(change) + "] " + shortName,
                  TICKER_PIECE_WIDTH);
}

void buildTickerText() {
    game.tickerText += padded("DAY" + numberText(game.dayNumber), TICKER_DAY_WIDTH);
    // On boom days every stock moves together: the ticker names only the day.
    if (game.marketEvent == 0) {
        for (int k = 1; k <= STOCK_COUNT; k++) {
            // The rise is weighed to the cent, then shown as the price change it is: a single,
            // as the history holds it (a double would write 0.56 as .5600000000000001).
            const double change = dayChangeToCents(game.stock[k]);
            if (change > TICKER_RISE_ABOVE) game.tickerText += tickerPiece(k, toSingle(change));
        }
    }
    game.tickerWidth = toInt16(8.0 * double(game.tickerText.size()));
}
