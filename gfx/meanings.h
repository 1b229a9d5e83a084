// Inside the kit: the meanings the open screens declare (gfx/screen_keys.h), as the screen's
// words (gfx/words.cpp) read by them.
#pragma once

#include "gfx/screen_keys.h"

#include <cstdint>
#include <string>

namespace kit {

// The area that takes a text starting at (x, y): the first of the window on top that holds
// it, else of the one below, and so on. `group` tells areas apart (-1: none takes it, and the
// text reads in the rows of the screen around it); `level` counts the windows the area lies in.
struct TextOwner {
    int level = 0;
    int group = -1;
    const ReadAs* area = nullptr;
};
TextOwner ownerAt(int x, int y);
// The text with the signs the window on top names said as their words.
std::string withSignsSaid(const std::string& text);
// "KEYS: ..." of the window on top, or "".
std::string keysLine();
// Moves whenever a screen's meanings come or go.
uint64_t meaningsVersion();
// No screen open, no button pointed or clicked, as at power-on: a program started again (a
// core's reset) must not read its screens by the windows of the run before.
void meaningsPowerOn();

} // namespace kit
