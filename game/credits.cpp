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
    {13, 36, 45, "Window, keys and mouse: SDL2"},
    {13, 43, 43, "Screenshots: libpng   Tests: GoogleTest"},
    {10, 50, 45, "Pictures, fonts and"},
    {10, 57, 45, "colours made by the"},
    {10, 64, 45, "project's own tools"},
    {140, 50, 9, "Thank you for playing!"},
    {10, 127, 40, "Licence and notes: see README.md"},
};

} // namespace

void showCredits() {
    showPictureOrDie(MODE_COPY, 0, 0, CREDITS_PICTURE);
    fadeIn();
    flushKeyboard();
    for (const CreditLine& line : LINES)
        drawText(MODE_COPY, line.colour, BACKGROUND, line.text, line.x, line.y);
    busyDelay(10);
    waitForKeyOrButton();
    fadeOut();
}
