// The bank's deposit dialog: cash into savings, which earn a daily interest. Neither the
// savings nor the cash may pass 9 000 000 by a deposit.
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

const std::string PICTURE = "pcx/depot.pcx";
constexpr int TEXT_COLOUR = 2, BACKGROUND = 0;
constexpr int RATE_X = 172, RATE_Y = 58;
constexpr int CASH_X = 77, CASH_Y = 79;
constexpr int SAVINGS_X = 77, SAVINGS_Y = 58;
constexpr int CEILING_X = 168, CEILING_Y = 79;
constexpr int ENTRY_X = 168;
// By ear the page reads in rows before the game screen's, the rate and the ceiling each with
// the picture's heading above it.
constexpr ReadAs DIALOG_READING[] = {headedFigure(RATE_X, RATE_Y),
                                     headedFigure(CEILING_X, CEILING_Y),
                                     {0, 0, SCREEN_W - 1, SCREEN_H - 1, Reading::ROWS}};
constexpr ScreenMeanings DIALOG_MEANINGS = {DIALOG_READING, {}, {}, {}, true};

// Runs after every typed digit, and true empties the field. With 500 in cash, 60 passes but 600 is
// refused; an amount equal to the cash passes this first test.
bool depositRefused(double amount) {
    return amount > game.cash || amount + game.savings > SAVINGS_CEILING ||
           amount + game.cash > SAVINGS_CEILING;
}

// Makes no check of its own: amountEntry calls it on Enter, when depositRefused has already passed
// the same digits.
void deposit(float amount) {
    game.cash = game.cash - amount;
    game.savings = amount + game.savings;
}

} // namespace

void depositDialog() {
    const MeaningsShown meanings(DIALOG_MEANINGS);
    const int savedScreen = saveScreen();
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, ".2%", RATE_X, RATE_Y);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, numberText(game.cash), CASH_X, CASH_Y);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, numberText(game.savings), SAVINGS_X, SAVINGS_Y);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, "9 000 000", CEILING_X, CEILING_Y);
    amountEntry(ENTRY_X, depositRefused, deposit);
    restoreScreen(savedScreen);
    freeScreen(savedScreen);
    drawMoneyPanel();
}
