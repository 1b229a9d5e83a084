// The "Computer Infos" box of the start-up: card, extended memory, the calibrated speed and
// the mouse, in the standard colours that the mode switch leaves in the registers.
#include "core/game_state.h"
#include "core/numbers.h"
#include "shell/shell_steps.h"

namespace {

constexpr int FRAME_COLOUR = 13;
constexpr int FRAME_X1 = 25, FRAME_Y1 = 30, FRAME_X2 = 280, FRAME_Y2 = 80;
constexpr int TITLE_X = 112, TITLE_Y = 34;
constexpr int LABEL_COLOUR = 10;
constexpr int LABEL_X = 30;
constexpr int CARD_Y = 43, XMS_Y = 52, SPEED_Y = 61, MOUSE_Y = 70;
constexpr int VALUE_COLOUR = 40;
constexpr int VALUE_X = 131;
constexpr int SPEED_X = 126; // five pixels left, for the blank before a positive number
constexpr int BACKGROUND = 0;

} // namespace

void drawInformationScreen() {
    drawRect(MODE_COPY, FRAME_COLOUR, FRAME_X1, FRAME_Y1, FRAME_X2, FRAME_Y2);
    drawText(MODE_COPY, LABEL_COLOUR, BACKGROUND, "Computer Infos", TITLE_X, TITLE_Y);
    drawText(MODE_COPY, LABEL_COLOUR, BACKGROUND, "Type of video card:", LABEL_X, CARD_Y);
    drawText(MODE_COPY, LABEL_COLOUR, BACKGROUND, "     XMS available:", LABEL_X, XMS_Y);
    drawText(MODE_COPY, LABEL_COLOUR, BACKGROUND, "Constante of Speed:", LABEL_X, SPEED_Y);
    drawText(MODE_COPY, LABEL_COLOUR, BACKGROUND, "     Type of mouse:", LABEL_X, MOUSE_Y);
    drawText(MODE_COPY, VALUE_COLOUR, BACKGROUND, videoCardName, VALUE_X, CARD_Y);
    drawText(MODE_COPY, VALUE_COLOUR, BACKGROUND, "YES", VALUE_X, XMS_Y);
    drawText(MODE_COPY, VALUE_COLOUR, BACKGROUND, numberText(speedFactor), SPEED_X, SPEED_Y);
    drawText(MODE_COPY, VALUE_COLOUR, BACKGROUND, mouseTypeName, VALUE_X, MOUSE_Y);
}
