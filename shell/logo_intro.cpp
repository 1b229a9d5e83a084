// The two logo screens between the information screen and the main menu; each waits for a
// key or a mouse button.
#include "core/game_state.h"
#include "shell/shell.h"

namespace {

constexpr int QUICK_FADE_OUT = -60;
const char* const LOGOS[] = {"pcx\\logo.pcx", "pcx\\stocklgo.pcx"};

} // namespace

void logoIntro() {
    fadePalette(palette, 0, 239, QUICK_FADE_OUT);
    for (const char* logo : LOGOS) {
        showPictureOrDie(MODE_COPY, 0, 0, logo);
        fadeIn();
        flushKeyboard();
        waitForKeyOrButton(); // the pointer stays hidden
        fadeOut();
    }
}
