// What the game-management tests look for on the headless screen: a text standing at its
// place in its colours (drawing it there again changes no pixel), and whole-screen copies.
#pragma once

#include "core/game_state.h"
#include "gfx/kit.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "tests/support/screen_text.h"

#include <cstring>
#include <string>
#include <vector>

// The colour registers are the palette's: the screen is faded in.
inline bool fadedIn() {
    return std::memcmp(colourRegisters(), palette.data(), 240 * 3) == 0;
}
inline bool fadedOut() {
    for (int i = 0; i < 240 * 3; i++)
        if (colourRegisters()[i] != 0) return false;
    return true;
}

// A fresh kit after a screen that was left open to be looked at (its screen copies dropped),
// with the graphics mode, fonts and palette of the start-up.
inline void restartKit() {
    headless::start();
    setGraphicsMode();
    loadResources();
}
