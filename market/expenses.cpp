// The weekly bill: two random costs of living, a fixed cost and the interest on the bank loan
// for the days of the week it was outstanding, charged to the cash in a window over the game
// screen. The cash may go below zero; the rescue of the same day deals with that.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/random.h"
#include "gfx/kit.h"
#include "market/day_rules.h"
#include "market/expense_window.h"
#include "market/market.h"

namespace {
constexpr int TEXT_FG = 0, TEXT_BG = 15;
constexpr int COST_X = 114, COST_A_Y = 58, COST_B_Y = 68, COST_C_Y = 84, INTEREST_Y = 100;
constexpr int TOTAL_X = 133, TOTAL_Y = 116;
} // namespace

ExpenseFigures drawWeeklyExpenses() {
    reseed();
    ExpenseFigures bill;
    bill.costA = toInt16(INT(rnd() * 10) + 50);
    bill.costB = toInt16(INT(rnd() * 30) + 130);
    bill.costC = 10;
    // The single 0.01 lies just below 0.01, so a week on a loan of 3000 costs 209, not 210.
    if (game.loanDays > 0)
        bill.interest = INT(double(game.loanRate) * double(game.loanDays) * game.loan);
    bill.total = toSingle(double(bill.costA + bill.costB + bill.costC) + bill.interest);
    return bill;
}

void weeklyExpenses() {
    const int handle = openExpenseWindow();
    const ExpenseFigures bill = drawWeeklyExpenses();
    drawText(MODE_COPY, TEXT_FG, TEXT_BG, numberText(bill.costA), COST_X, COST_A_Y);
    drawText(MODE_COPY, TEXT_FG, TEXT_BG, numberText(bill.costB), COST_X, COST_B_Y);
    drawText(MODE_COPY, TEXT_FG, TEXT_BG, numberText(bill.costC), COST_X, COST_C_Y);
    drawText(MODE_COPY, TEXT_FG, TEXT_BG, numberText(bill.interest), COST_X, INTEREST_Y);
    drawText(MODE_COPY, TEXT_FG, TEXT_BG, numberText(bill.total), TOTAL_X, TOTAL_Y);
    game.cash -= bill.total;
    showMouse();
    closeExpenseWindowOnOk(handle);
}
