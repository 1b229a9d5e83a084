// The strong player: what a careful player does with the game's screens open every day. It
// reads the price graph of every stock for its steady daily gain on quiet days (days without
// a boom, and without a strike for that stock, as the newspaper told it), keeps its money in
// the few stocks that gain the most for their price, leaves a stock when it goes on strike or
// stops rising, keeps the weekly bill in cash on the day it falls due, borrows when the gain
// beats the loan's interest, parks idle money in savings and sells everything before the end.
// It sees only a ScreenView; it cannot reach the game's state.
#include "tools/balance/balance.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LOT = 10, MAX_LOT = 60000;
constexpr int WEEK = 7, BILL_DAY = 6; // the bill comes with the advance from day 6, 13, 20, ...
constexpr double LOAN_CEILING = 500000;
constexpr int MIN_QUIET_DAYS = 6;
constexpr double SAVINGS_EARN_FROM = 500; // 0.2 percent in whole dollars

struct Outlook {
    double gain = 0; // expected change a day, as a share of the price
    bool stuck = false;
};

void remember(const ScreenView& v, StrongMemory& m) {
    if (m.lastDay == v.dayNumber) return;
    m.lastDay = v.dayNumber;
    if (int(m.boomDay.size()) <= v.dayNumber) {
        m.boomDay.resize(size_t(v.dayNumber) + 1, false);
        m.strikeDay.resize(size_t(v.dayNumber) + 1, {});
    }
    m.boomDay[size_t(v.dayNumber)] = v.paper.boomPercent != 0;
    for (int k = 1; k <= VIEW_STOCKS; k++) {
        // A strike's last drop comes the day after the paper last listed it.
        const int shown = v.stock[k].strikeDaysShown;
        m.strikeDay[size_t(v.dayNumber)][size_t(k)] = shown > 0 || m.strikeShownYesterday[k] > 0;
        m.strikeShownYesterday[k] = shown;
    }
}

// The graph's quiet days: the change that led to day D is history[dayNumber - D].
Outlook outlook(const ScreenView& v, const StrongMemory& m, int k, const StrongHabits& h) {
    const StockOnScreen& s = v.stock[k];
    std::vector<float> quiet;
    int sinceRise = 0;
    bool rose = false;
    for (int d = 0; d < std::min(h.lookback, VIEW_HISTORY); d++) {
        const int day = v.dayNumber - d;
        if (day < 2) break; // the first change is that of day 2
        if (m.boomDay[size_t(day)] || m.strikeDay[size_t(day)][size_t(k)]) continue;
        quiet.push_back(s.history[size_t(d)]);
        if (s.history[size_t(d)] > 0) rose = true;
        if (!rose) sinceRise++;
    }
    Outlook o;
    if (int(quiet.size()) < MIN_QUIET_DAYS || !(s.price > 0)) return o;
    // A trimmed mean: gold and oil days and the odd big move count for less.
    std::sort(quiet.begin(), quiet.end());
    const size_t cut = quiet.size() / 8;
    double sum = 0;
    for (size_t i = cut; i < quiet.size() - cut; i++) sum += quiet[i];
    o.gain = sum / double(quiet.size() - 2 * cut) / double(s.price);
    o.stuck = sinceRise >= h.stallDays;
    return o;
}

double loanLimit(const ScreenView& v) {
    const double limit = std::floor((v.cash - v.loan * double(1.9f)) * double(1.1f)) + 2000;
    return std::max(0.0, std::min(limit, LOAN_CEILING));
}

// The dialog sells in tens: the odd shares a forced sale may leave cannot be sold.
void sell(std::vector<Order>& orders, int k, double q, double price, double& cash) {
    for (double left = std::floor(q / LOT) * LOT; left > 0;) {
        const double lot = std::min(left, MAX_LOT);
        orders.push_back({Order::Sell, k, lot});
        cash += lot * price;
        left -= lot;
    }
}

} // namespace

std::vector<Order> strongOrders(const ScreenView& v, StrongMemory& m, const StrongHabits& h) {
    remember(v, m);
    std::vector<Order> orders;
    double cash = v.cash;
    const bool lastDay = v.dayNumber >= v.gameLength;

    std::array<Outlook, VIEW_STOCKS + 1> look{};
    for (int k = 1; k <= VIEW_STOCKS; k++) look[k] = outlook(v, m, k, h);

    // The stocks worth holding today, best first.
    std::vector<int> best;
    for (int k = 1; k <= VIEW_STOCKS; k++) {
        const StockOnScreen& s = v.stock[k];
        if (s.strikeDaysShown > 0 || look[k].stuck || look[k].gain < h.buyGain) continue;
        if (s.sharesAvailable + s.sharesOwned < LOT) continue;
        best.push_back(k);
    }
    std::sort(best.begin(), best.end(), [&](int a, int b) { return look[a].gain > look[b].gain; });
    if (lastDay) best.clear();
    if (int(best.size()) > h.holdings) best.resize(size_t(h.holdings));

    // Leave everything that is not among them.
    for (int k = 1; k <= VIEW_STOCKS; k++) {
        const StockOnScreen& s = v.stock[k];
        if (s.sharesOwned >= 1 && std::find(best.begin(), best.end(), k) == best.end())
            sell(orders, k, s.sharesOwned, s.price, cash);
    }
    double savings = v.savings;
    if (savings > 0 && (!best.empty() || lastDay)) {
        orders.push_back({Order::Withdraw, 0, std::floor(savings)});
        cash += std::floor(savings);
        savings -= std::floor(savings);
    }

    // The loan: taken while the best gain beats its one percent a day, paid back otherwise.
    const double topGain = best.empty() ? 0 : look[best[0]].gain;
    double loan = v.loan;
    const bool wantLoan = !lastDay && topGain > h.borrowGain;
    if (loan > 0 && !wantLoan) {
        // Paying back needs the cash first: the chosen stocks give way for it, the worst first.
        while (cash < loan * 1.08 + h.keepForBill && !best.empty()) {
            const int k = best.back();
            sell(orders, k, v.stock[k].sharesOwned, v.stock[k].price, cash);
            best.pop_back();
        }
        if (cash >= loan * 1.08) {
            orders.push_back({Order::PayBack, 0, 0});
            cash -= loan * 1.08;
            loan = 0;
        }
    }
    if (wantLoan) {
        const ScreenView after = [&] {
            ScreenView a = v;
            a.cash = cash;
            return a;
        }();
        const double amount = std::floor(std::min(loanLimit(after), LOAN_CEILING - loan));
        if (amount >= 1) {
            orders.push_back({Order::Borrow, 0, amount});
            cash += amount;
            loan += amount;
        }
    }

    // The weekly bill is paid from cash, never from a forced loan.
    const bool billTonight = v.dayNumber % WEEK == BILL_DAY % WEEK;
    const double keep = billTonight ? h.keepForBill + std::floor(double(0.01f) * WEEK * loan) : 0;

    // Equal shares of the money among the chosen stocks, in lots of 10.
    double invested = 0;
    for (int k : best) invested += double(v.stock[k].sharesOwned) * double(v.stock[k].price);
    const double total = cash + invested - keep;
    auto target = [&](const StockOnScreen& s) {
        const double budget = total / double(best.size());
        const double affordable = std::floor(budget / double(s.price) / LOT) * LOT;
        const double onMarket = std::floor((s.sharesAvailable + s.sharesOwned) / LOT) * LOT;
        return std::max(0.0, std::min(affordable, onMarket));
    };
    for (int k : best)
        if (target(v.stock[k]) < v.stock[k].sharesOwned)
            sell(orders, k, v.stock[k].sharesOwned - target(v.stock[k]), v.stock[k].price, cash);
    for (int k : best) {
        const StockOnScreen& s = v.stock[k];
        double want = std::floor((target(s) - s.sharesOwned) / LOT) * LOT;
        while (want >= LOT) {
            const double lot =
                std::min({want, MAX_LOT, std::floor((cash - keep) / s.price / LOT) * LOT});
            if (lot < LOT) break;
            orders.push_back({Order::Buy, k, lot});
            cash -= lot * double(s.price);
            want -= lot;
        }
    }
    // Money with nowhere to go earns its interest in the bank.
    const double idle = std::floor(cash - keep - 250);
    if (!lastDay && best.empty() && loan <= 0 && idle + savings >= SAVINGS_EARN_FROM && idle >= 1)
        orders.push_back({Order::Deposit, 0, idle});
    return orders;
}
