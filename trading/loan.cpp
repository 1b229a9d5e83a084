// The bank's loan dialog: pay back the whole loan with its interest, or borrow more up to a
// limit worked out from cash and the loan already owed, never above 500 000 in all.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/keys.h"
#include "gfx/kit.h"
#include "trading/input.h"
#include "trading/trading.h"

namespace {

const std::string PICTURE = "pcx/loan.pcx";
constexpr int TEXT_COLOUR = 2, BACKGROUND = 0;
constexpr int RATE_X = 177, RATE_Y = 58;
constexpr int CASH_X = 77, CASH_Y = 79;
constexpr int LOAN_X = 77, LOAN_Y = 58;
constexpr int LIMIT_X = 168, LIMIT_Y = 79;
constexpr int ENTRY_X = 168;
// By ear the page reads in rows before the game screen's, the rate and the limit each with the
// picture's heading above it.
constexpr ReadAs DIALOG_READING[] = {headedFigure(RATE_X, RATE_Y),
                                     headedFigure(LIMIT_X, LIMIT_Y),
                                     {0, 0, SCREEN_W - 1, SCREEN_H - 1, Reading::ROWS}};
constexpr ScreenMeanings DIALOG_MEANINGS = {DIALOG_READING, {}, {}, {}, true};

// hot areas: x1, x2, y1, y2
constexpr int PAY_BACK_AREA[4] = {72, 112, 89, 99};
constexpr int BORROW_AREA[4] = {128, 161, 89, 99};

// The factors are the singles nearest 1.9 and 1.1, as the bank has always used them.
constexpr float DEBT_FACTOR = 1.9f;
constexpr float LIMIT_FACTOR = 1.1f;
constexpr double LIMIT_BASE = 2000;

double loanLimit = 0;

bool borrowingRefused(double amount) {
    return amount > loanLimit;
}

void borrow(float amount) {
    // a loan that would pass the ceiling is dropped whole
    if (game.loan + amount > LOAN_CEILING) return;
    game.cash = amount + game.cash;
    game.loan = amount + game.loan;
}

// The test compares cash with the loan alone, so the interest can leave cash below zero;
// the next day's rescue deals with that.
void payBack() {
    if (game.loan == 0 || game.cash < game.loan) return;
    if (game.loanDays == 0) {
        game.cash = game.cash - game.loan;
        game.loan = 0;
        return;
    }
    const double interest =
        INT(static_cast<double>(game.loanRate) * static_cast<double>(game.loanDays) * game.loan);
    game.cash = game.cash - (interest + game.loan);
    game.loan = 0;
    game.loanDays = 0;
}

} // namespace

double computeLoanLimit() {
    double limit = INT((game.cash - game.loan * static_cast<double>(DEBT_FACTOR)) *
                       static_cast<double>(LIMIT_FACTOR)) +
                   LIMIT_BASE;
    if (limit > LOAN_CEILING) limit = LOAN_CEILING;
    return limit;
}

void loanDialog() {
    const MeaningsShown meanings(DIALOG_MEANINGS);
    const int savedScreen = saveScreen();
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);
    loanLimit = computeLoanLimit();
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, "7%", RATE_X, RATE_Y);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, numberText(game.cash), CASH_X, CASH_Y);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, numberText(game.loan), LOAN_X, LOAN_Y);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, numberText(loanLimit), LIMIT_X, LIMIT_Y);
    // a negative limit is shown as it is, then allows nothing
    if (loanLimit < 0) loanLimit = 0;

    showMouse();
    for (;;) {
        const std::string key = upperKey(readKey());
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        if (key == KEY_ESC) break;
        if (key.empty() && buttons == 0) {
            waitForInput();
            continue;
        }
        const bool pointing = key.empty() && buttons != 0;
        auto on = [&](const int(&a)[4]) {
            return pointing && pointerIn(x, y, a[0], a[1], a[2], a[3]);
        };
        if (key == "P" || on(PAY_BACK_AREA)) {
            payBack();
            break;
        }
        if (key == "B" || on(BORROW_AREA)) {
            hideMouse();
            amountEntry(ENTRY_X, borrowingRefused, borrow);
            break;
        }
    }
    hideMouse();
    restoreScreen(savedScreen);
    freeScreen(savedScreen);
    drawMoneyPanel();
}
