// The bank's withdrawal dialog: savings back into cash, never more than the savings hold.
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

const std::string PICTURE = "pcx/with.pcx";
constexpr int TEXT_COLOUR = 2, BACKGROUND = 0;
constexpr int SAVINGS_X = 129, SAVINGS_Y = 52;
constexpr int CASH_X = 129, CASH_Y = 74;
constexpr int ENTRY_X = 129;
// By ear the page reads in rows before the game screen's.
constexpr ReadAs DIALOG_READING[] = {{0, 0, SCREEN_W - 1, SCREEN_H - 1, Reading::ROWS}};
constexpr ScreenMeanings DIALOG_MEANINGS = {DIALOG_READING, {}, {}, {}, true};

// An amount equal to the savings passes, so they can be emptied: with 500 saved, 500 is accepted
// and 501 refused.
bool withdrawalRefused(double amount) {
    return amount > game.savings;
}

// Does no limit check of its own; it relies on withdrawalRefused having been asked during typing.
void withdraw(float amount) {
    game.cash = amount + game.cash;
    game.savings = game.savings - amount;
}

} // namespace

void withdrawDialog() {
    const MeaningsShown meanings(DIALOG_MEANINGS);
    const int savedScreen = saveScreen();
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, numberText(game.savings), SAVINGS_X, SAVINGS_Y);
    drawText(MODE_COPY, TEXT_COLOUR, BACKGROUND, numberText(game.cash), CASH_X, CASH_Y);
    amountEntry(ENTRY_X, withdrawalRefused, withdraw);
    restoreScreen(savedScreen);
    freeScreen(savedScreen);
    drawMoneyPanel();
}
