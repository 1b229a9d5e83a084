// The typed amount field of the bank dialogs: whole numbers of up to seven shown digits at
// y 92. Every digit is checked against the dialog's limit, and the digit that breaks it
// empties the whole field, so an amount over the limit never survives.
#include "core/arith.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/keys.h"
#include "gfx/kit.h"
#include "trading/input.h"
#include "trading/trading.h"

namespace {

constexpr int ENTRY_Y = 92;
constexpr int DIGIT_COLOUR = 45, BACKGROUND = 0;
constexpr int DIGIT_WIDTH = 5;
constexpr int SHOWN_DIGITS = 7;
const std::string BLANKS = "        ";

void typedAmount(int x0, bool (*refused)(double amount), void (*apply)(float amount)) {
    std::string text;
    int x = x0;
    auto blank = [&] { drawText(MODE_COPY, BACKGROUND, BACKGROUND, BLANKS, x0, ENTRY_Y); };
    for (;;) {
        const std::string key = waitForKey();
        if (key == KEY_ESC) return;
        if (key == KEY_BACKSPACE) {
            text.clear();
            blank();
            x = x0;
            continue;
        }
        if (key == KEY_ENTER) {
            if (text.empty()) return;
            blank();
            apply(toSingle(textValue(text)));
            return;
        }
        if (!isDigitKey(key)) continue;

        text += key;
        if (refused(textValue(text))) {
            text.clear();
            blank();
            x = x0;
        } else if (x == x0 + SHOWN_DIGITS * DIGIT_WIDTH) {
            // the field is full: it is blanked, but the digit stays typed
            blank();
            x = x0;
        } else {
            drawText(MODE_COPY, DIGIT_COLOUR, BACKGROUND, key, x, ENTRY_Y);
            x += DIGIT_WIDTH;
        }
    }
}

} // namespace

void amountEntry(int x0, bool (*refused)(double amount), void (*apply)(float amount)) {
    textWanted("0123456789", ENTRY_Y);
    typedAmount(x0, refused, apply);
    textDone();
}
