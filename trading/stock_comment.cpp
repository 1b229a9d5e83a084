// The commentary strip of a right click on the stock list: the company's one-line comment
// over the middle of the screen until a key or a button. Only the strip itself is put back,
// so a comment wider than the strip leaves its right end on the screen.
#include "core/game_state.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

namespace {

constexpr int STRIP_X1 = 21, STRIP_Y1 = 57, STRIP_X2 = 290, STRIP_Y2 = 72;
const std::string PICTURE = "pcx/zcomment.pcx";
constexpr int COMMENT_X = 36, COMMENT_Y = 62;
constexpr int COMMENT_COLOUR = 40, COMMENT_BACKGROUND = 26;
// By ear the strip reads before the list it lies over, and says what closes it.
constexpr ReadAs STRIP_READING[] = {{STRIP_X1, STRIP_Y1, STRIP_X2, STRIP_Y2, Reading::ROWS}};
constexpr KeySaid KEYS_SAID[] = {{"ANY KEY", "BACK"}};
constexpr ScreenMeanings STRIP_MEANINGS = {STRIP_READING, KEYS_SAID, {}, {}, true};

} // namespace

void showStockComment() {
    const MeaningsShown meanings(STRIP_MEANINGS);
    hideMouse();
    getBlock(STRIP_X1, STRIP_Y1, STRIP_X2, STRIP_Y2, panelUnderlay);
    fillRect(MODE_COPY, 0, STRIP_X1, STRIP_Y1, STRIP_X2, STRIP_Y2);
    showPictureOrDie(MODE_XOR, 0, 0, PICTURE);
    const int s = rowAtClick();
    if (s != 0) {
        drawText(MODE_COPY, COMMENT_COLOUR, COMMENT_BACKGROUND,
                 game.stock[static_cast<size_t>(s)].comment, COMMENT_X, COMMENT_Y);
    }
    flushKeyboard();
    busyDelay(10);
    waitForKeyOrButton();
    busyDelay(5);
    putBlock(MODE_COPY, STRIP_X1, STRIP_Y1, panelUnderlay);
    showMouse();
}
