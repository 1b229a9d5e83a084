// The credits screen that closes the program, and follows the help screen: ten lines over
// the thank-you picture, until a key or a mouse button.
#include "core/game_state.h"
#include "core/pauses.h"
#include "game/game.h"

namespace {

const char* const CREDITS_PICTURE = "pcx\\zthank.pcx";
constexpr int BACKGROUND = 0;

struct CreditLine {
    int x, y, colour;
    const char* text;
};
constexpr CreditLine LINES[] = {
    {10, 15, 45, "STOCKGAME - the stock market trading game"},
    {10, 22, 45, "Made by the stockgame project"},
    {13, 29, 45, "Written in C++20, built with CMake"},
    {13, 36, 45, nullptr}, // what this build is made with: the port's own two lines
    {13, 43, 43, nullptr},
    {10, 50, 45, "Pictures, fonts and"},
    {10, 57, 45, "colours made by the"},
    {10, 64, 45, "project's own tools"},
    {140, 50, 9, "Thank you for playing!"},
    {10, 127, 40, nullptr}, // and where its notes are
};

} // namespace

void showCredits() {
    showPictureOrDie(MODE_COPY, 0, 0, CREDITS_PICTURE);
    fadeIn();
    flushKeyboard();
    const std::array<std::string, 3> built = builtWith();
    size_t next = 0;
    for (const CreditLine& line : LINES)
        drawText(MODE_COPY, line.colour, BACKGROUND, line.text ? line.text : built[next++], line.x,
                 line.y);
    busyDelay(10);
    waitForKeyOrButton();
    fadeOut();
}
