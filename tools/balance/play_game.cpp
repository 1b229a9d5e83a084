// One whole game with the real day rules: set up as a new game is, then day after day the
// player trades (as the buy and sell dialog and the bank dialogs would: lots of 10, no fee),
// the day advance runs without its windows, and the money panel cuts the cash to cents.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/random.h"
#include "game/game.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "tools/balance/balance.h"
#include "trading/trading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double MAX_LOT = 60000; // the dialog's largest quantity

void newGame(const std::vector<CompanyValues>& companies, const Skill& skill, int gameLength) {
    resetProgramState();
    resetForNewGame();
    game.cash = skill.cash;
    game.skillBias = skill.skillBias;
    game.gameLength = toInt16(gameLength);
    for (int k = 1; k <= STOCK_COUNT; k++) {
        const CompanyValues& c = companies[k - 1];
        Stock& s = game.stock[k];
        s.name = c.name;
        s.basePrice = c.basePrice;
        s.volatility = c.volatility;
        s.moveOffset = c.moveOffset;
        s.openingSpread = c.openingSpread;
        s.sector = c.sector;
        s.sharesAvailable = c.sharesAvailable;
    }
    drawOpeningPrices();
}

void cutCashToCents() {
    game.cash = textValue(moneyText(game.cash));
}

// The bank's pay back: the loan and the interest of its days so far.
void payBackLoan(const Player& player) {
    const double interest = INT(double(game.loanRate) * double(game.loanDays) * game.loan);
    if (game.loan <= 0 || game.cash < game.loan + interest + player.reserve) return;
    game.cash -= game.loan + interest;
    game.loan = 0;
    game.loanDays = 0;
}

// The bank's loan limit, as the loan dialog works it out.
double loanLimit() {
    double limit = INT((game.cash - game.loan * double(1.9f)) * double(1.1f)) + 2000;
    return std::max(0.0, std::min(limit, 500000.0));
}

// One order at the game screen, with the checks of its dialog; an order the dialog would
// refuse changes nothing. Each dialog ends with the money panel, which cuts the cash.
void carryOut(const Order& o) {
    const double amount = double(toSingle(o.amount)); // the entry holds a single
    if (o.kind == Order::Buy || o.kind == Order::Sell) {
        if (o.stock < 1 || o.stock > STOCK_COUNT) return;
        Stock& s = game.stock[o.stock];
        const double q = o.amount;
        if (q < 0 || q > MAX_LOT || std::fmod(q, 10) != 0) return;
        const double p = s.price;
        if (o.kind == Order::Buy) {
            if (p * q > game.cash || s.sharesAvailable < q) return;
            game.cash = game.cash - p * q;
            s.sharesOwned = toSingle(double(s.sharesOwned) + q);
            s.sharesAvailable = toSingle(double(s.sharesAvailable) - q);
        } else {
            if (s.sharesOwned < q) return;
            game.cash = p * q + game.cash;
            s.sharesOwned = toSingle(double(s.sharesOwned) - q);
            s.sharesAvailable = toSingle(double(s.sharesAvailable) + q);
        }
    } else if (o.kind == Order::Deposit) {
        if (amount < 0 || amount > game.cash || amount + game.savings > 9000000 ||
            amount + game.cash > 9000000)
            return;
        game.cash = game.cash - amount;
        game.savings = amount + game.savings;
    } else if (o.kind == Order::Withdraw) {
        if (amount < 0 || amount > game.savings) return;
        game.cash = amount + game.cash;
        game.savings = game.savings - amount;
    } else if (o.kind == Order::Borrow) {
        if (amount < 0 || amount > loanLimit() || game.loan + amount > 500000) return;
        game.cash = amount + game.cash;
        game.loan = amount + game.loan;
    } else if (o.kind == Order::PayBack) {
        if (game.loan == 0 || game.cash < game.loan) return;
        if (game.loanDays == 0) {
            game.cash = game.cash - game.loan;
        } else {
            game.cash =
                game.cash -
                (INT(double(game.loanRate) * double(game.loanDays) * game.loan) + game.loan);
            game.loanDays = 0;
        }
        game.loan = 0;
    }
    cutCashToCents();
}

void trade(const Player& player, std::vector<float>& boughtAt) {
    // Shares do not count in the score: everything is sold before the last day.
    const bool lastDay = game.dayNumber >= game.gameLength;
    int holdings = 0;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        if (s.sharesOwned <= 0) continue;
        // Sell where rises stop, or at a good gain.
        if (lastDay || s.price > s.basePrice - 3 || s.price >= boughtAt[k] * player.sellGain) {
            const double q = s.sharesOwned;
            game.cash = double(s.price) * q + game.cash;
            s.sharesAvailable = toSingle(s.sharesAvailable + q);
            s.sharesOwned = 0;
        } else {
            holdings++;
        }
    }
    // The weekly bill is paid from cash, never from a forced loan: shares of the largest
    // holding are sold, in lots of 10, to refill the reserve.
    while (game.cash < player.reserve) {
        int largest = 0;
        for (int k = 1; k <= STOCK_COUNT; k++) {
            const Stock& s = game.stock[k];
            if (s.sharesOwned >= 10 && s.price > 0 &&
                (largest == 0 || s.sharesOwned * s.price >
                                     game.stock[largest].sharesOwned * game.stock[largest].price))
                largest = k;
        }
        if (largest == 0) break;
        Stock& s = game.stock[largest];
        const double needed = std::ceil((player.reserve - game.cash) / s.price / 10) * 10;
        const double q = std::min(needed, std::floor(double(s.sharesOwned) / 10) * 10);
        game.cash = double(s.price) * q + game.cash;
        s.sharesOwned = toSingle(s.sharesOwned - q);
        s.sharesAvailable = toSingle(s.sharesAvailable + q);
        if (s.sharesOwned < 10) holdings--;
    }
    // A loan costs seven percent a week: it goes first.
    payBackLoan(player);
    // No new shares on borrowed money.
    while (!lastDay && game.loan <= 0 && holdings < player.holdings &&
           game.cash > player.reserve * 2) {
        // The cheapest stock, far enough below its base price to rise: a stock moves by
        // about the same number of cents at any price, so a cheap one gains the most.
        int best = 0;
        for (int k = 1; k <= STOCK_COUNT; k++) {
            const Stock& s = game.stock[k];
            if (s.sharesOwned > 0 || s.price <= 0 || s.price > s.basePrice - 6) continue;
            if (best == 0 || s.price < game.stock[best].price) best = k;
        }
        if (best == 0) return;
        Stock& s = game.stock[best];
        const double budget = (game.cash - player.reserve) / (player.holdings - holdings);
        double q = std::floor(budget / s.price / 10) * 10;
        q = std::min({q, MAX_LOT, std::floor(double(s.sharesAvailable) / 10) * 10});
        if (q < 10) return;
        game.cash = game.cash - double(s.price) * q;
        s.sharesOwned = toSingle(s.sharesOwned + q);
        s.sharesAvailable = toSingle(s.sharesAvailable - q);
        boughtAt[best] = s.price;
        holdings++;
    }
}

} // namespace

bool traceGames = false;

const Skill SKILLS[3] = {
    {"TO EASY", 5000, 2.1f},
    {"SEEMS NORMAL", 2000, 1.8f},
    {"I'M A PRO", 2000, 0.9f},
};

const char* strategyName(Strategy s) {
    return s == Strategy::Hold ? "hold" : s == Strategy::Trade ? "trade" : "strong";
}

GameResult playGame(const std::vector<CompanyValues>& companies, const Skill& skill, int gameLength,
                    const PlaySettings& settings, unsigned long long seed) {
    const Strategy strategy = settings.strategy;
    const Player& player = settings.player;
    StrongMemory memory;
    seedGenerator(seed);
    newGame(companies, skill, gameLength);
    GameResult r;
    r.lowPrice.assign(STOCK_COUNT + 1, 1e30f);
    r.highPrice.assign(STOCK_COUNT + 1, -1e30f);
    r.openingPrice.assign(STOCK_COUNT + 1, 0);
    r.ceilingDays.assign(STOCK_COUNT + 1, 0);
    std::vector<float> boughtAt(STOCK_COUNT + 1, 0);
    for (int k = 1; k <= STOCK_COUNT; k++) r.openingPrice[k] = game.stock[k].price;
    for (;;) {
        if (strategy == Strategy::Trade) trade(player, boughtAt);
        if (strategy == Strategy::Strong)
            for (const Order& o : strongOrders(lookAtScreens(), memory, settings.strong))
                carryOut(o);
        const QuietDay day = advanceDayQuietly();
        cutCashToCents();
        r.daysPlayed++;
        r.strikes += day.market.strikesStarted;
        if (game.marketEvent > 0) r.boomsUp++;
        if (game.marketEvent < 0) r.boomsDown++;
        if (game.disasterRoll == 1) r.disasters++;
        if (day.rescue.loanRaised) r.forcedLoans++;
        if (day.rescue.sharesSold) r.forcedSales++;
        r.dividends += day.dividends;
        r.expenses += day.expenses;
        for (int k = 1; k <= STOCK_COUNT; k++) {
            const float p = game.stock[k].price;
            r.lowPrice[k] = std::min(r.lowPrice[k], p);
            r.highPrice[k] = std::max(r.highPrice[k], p);
            if (p == 0) r.daysAtZero++;
            if (p < 0) r.negativePrices++;
            r.highestPrice = std::max(r.highestPrice, p);
            if (double(p) > double(game.stock[k].basePrice) - 3)
                r.daysAtCeiling++, r.ceilingDays[k]++;
        }
        r.highestCash = std::max({r.highestCash, game.cash, game.savings, game.loan});
        if (settings.pathStock > 0) r.pricePath.push_back(game.stock[settings.pathStock].price);
        if (traceGames && game.weekDay == 0) {
            double held = 0;
            int count = 0;
            for (int k = 1; k <= STOCK_COUNT; k++) {
                held += double(game.stock[k].sharesOwned) * double(game.stock[k].price);
                if (game.stock[k].sharesOwned > 0) count++;
            }
            std::printf("    day %4d  cash %9.2f  loan %6.0f  %d holdings worth %9.2f\n",
                        game.dayNumber, game.cash, game.loan, count, held);
        }
        if (day.ruined) {
            r.ruined = true;
            break;
        }
        if (day.periodOver) break;
    }
    // Shares and savings do not count: the score is cash minus loan.
    r.score = INT(game.cash - game.loan);
    return r;
}
