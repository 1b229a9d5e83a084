// The rescue of a player whose cash has gone below zero: the savings are used up, the loan is
// raised to 3000 and shares are sold one at a time, with a notice for each of the last two.
// What is still below zero afterwards is ruin, which the day advance declares.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "market/day_rules.h"
#include "market/expense_window.h"
#include "market/market.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
constexpr double RESCUE_LOAN = 3000;
constexpr float SINGLE_STEP_LIMIT = 16777216.0f; // 2^24
constexpr double MOST_SINGLE_SALES = 1e8;
// The notices blank the expense lines of the picture, then write three lines over them.
constexpr int BLANK_X1 = 75, BLANK_Y1 = 40, BLANK_X2 = 228, BLANK_Y2 = 105;
constexpr int BLANK_LOW_X2 = 190, BLANK_LOW_Y2 = 125;
constexpr int NOTICE_X = 80;
constexpr std::array<int, 3> NOTICE_Y = {58, 65, 72};
constexpr int LOAN_NOTICE_FG = 40, SALE_NOTICE_FG = 4, NOTICE_BG = 15;

void showNotice(int fg, const std::array<std::string, 3>& lines) {
    const int handle = openExpenseWindow();
    fillRect(MODE_COPY, 15, BLANK_X1, BLANK_Y1, BLANK_X2, BLANK_Y2);
    fillRect(MODE_COPY, 15, BLANK_X1, BLANK_Y1, BLANK_LOW_X2, BLANK_LOW_Y2);
    for (size_t i = 0; i < lines.size(); i++)
        drawText(MODE_COPY, fg, NOTICE_BG, lines[i], NOTICE_X, NOTICE_Y[i]);
    showMouse();
    // Keys typed before the notice appeared, or during this pause, cannot close it.
    busyDelay(2);
    flushKeyboard();
    closeExpenseWindowOnOk(handle);
}

// Sells `count` whole shares of one stock in one step.
void sellAtOnce(Stock& s, double count) {
    game.cash += count * double(s.price);
    s.sharesOwned = toSingle(double(s.sharesOwned) - count);
}

// Sells shares of one stock one at a time until the cash is above zero. Only whole shares are
// sold, so a damaged share count can neither loop nor go below zero.
void sellUntilAboveZero(Stock& s) {
    // Shares worth nothing cannot lift the cash: every whole share goes, for its price.
    if (!(s.price > 0)) return sellAtOnce(s, INT(s.sharesOwned));
    // A holding too large to count down by single shares (a single loses the step of one from
    // 2^24 on), or a debt that would take a hundred million sales, comes only from a damaged save:
    // it is settled in one step, with the shares the debt needs.
    const double needed = INT(-game.cash / double(s.price)) + 1;
    if (s.sharesOwned >= SINGLE_STEP_LIMIT || needed > MOST_SINGLE_SALES)
        return sellAtOnce(s, std::min(needed, INT(s.sharesOwned)));
    while (game.cash <= 0 && s.sharesOwned >= 1) {
        s.sharesOwned -= 1;
        game.cash += s.price;
    }
}

} // namespace

RescueResult rescueMoney() {
    RescueResult result;
    if (game.cash < 0) {
        game.cash += game.savings;
        game.savings = 0;
    }
    // A loan already at 3000 or more is not touched.
    if (game.cash < 0 && game.loan < RESCUE_LOAN) {
        game.cash += RESCUE_LOAN - game.loan;
        game.loan = RESCUE_LOAN;
        result.loanRaised = true;
    }
    if (game.cash < 0) {
        // The sale stops at the first share that lifts the cash above zero.
        for (int k = 1; k <= STOCK_COUNT && game.cash <= 0; k++) sellUntilAboveZero(game.stock[k]);
        result.sharesSold = game.cash > 0;
    }
    return result;
}

void rescueIfOverdrawn() {
    const RescueResult result = rescueMoney();
    if (result.loanRaised) forcedLoanNotice();
    if (result.sharesSold) forcedSaleNotice();
}

void forcedLoanNotice() {
    showNotice(LOAN_NOTICE_FG, {"The computer put your loan", "to 3000$ because you where",
                                "going to be bank rupt."});
}

void forcedSaleNotice() {
    showNotice(SALE_NOTICE_FG,
               {"The computer sold some of", "your stock since you", "needed money to continu."});
}
