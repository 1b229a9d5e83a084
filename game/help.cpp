// The help screen: two lines on each of the seven buttons of the game screen's right column,
// each line in its own colour, then the credits, then the game screen back as it was.
#include "core/game_state.h"
#include "core/pauses.h"
#include "game/game.h"

namespace {

const char* const HELP_PICTURE = "pcx\\helps.pcx";
constexpr int LINE_X = 36;
constexpr int LINE_STEP = 8, LINE_OFFSET = 4; // line i at y 8 i + 4
constexpr int FIRST_COLOUR = 16;              // line i in colour 15 + i
constexpr int BACKGROUND = 143;
constexpr int LINE_COUNT = 14;

// Two lines a button, from the top: N, J, A, T, H, right arrow, left arrow.
const char* const LINES[LINE_COUNT + 1] = {
    "",
    "This option is for going to the next day. This will",
    "provide changes of prices, strikes, and others.",
    "This option is for having news about gold and oil",
    "prices. Food deasasters and strikes are told there.",
    "This is for putting Auto Newspaper On/Off. It will",
    "display it every new day.",
    "This option is to see all the stock you have bought",
    "in the past days.",
    "This option is for having the help you are now",
    "reading. ",
    "This is for suitching to the Page 2 listing of",
    "stock.",
    "This is for suitching to the Page 1 listing of",
    "stock.",
};

} // namespace

void showHelp() {
    const int saved = saveScreen();
    showPictureOrDie(MODE_COPY, 0, 0, HELP_PICTURE);
    fadeIn();
    flushKeyboard();
    for (int i = 1; i <= LINE_COUNT; i++) helpLine[static_cast<size_t>(i)] = LINES[i];
    for (int i = 1; i <= LINE_COUNT; i++)
        drawText(MODE_COPY, FIRST_COLOUR + i - 1, BACKGROUND, helpLine[static_cast<size_t>(i)],
                 LINE_X, LINE_STEP * i + LINE_OFFSET);
    busyDelay(6);
    waitForKeyOrButton();
    fadeOut();
    showCredits();
    restoreScreen(saved);
    freeScreen(saved);
    fadeIn();
}
