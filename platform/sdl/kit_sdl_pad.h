// The window's game controllers: SDL's controllers, plugged in before or during the game, fed
// into the kit's one pad mapping (gfx/pad.h). The pads are read at the window's own pace, so
// a waiting game with no pad sleeps as before, and one with an idle pad wakes seldom.
#pragma once

#include <SDL.h>

namespace sdlpad {

// Opens SDL's game controllers; with STOCKGAME_TEST_VIRTUAL_PAD set to a file to read, also a
// virtual pad that a test works through lines in that file (docs/kit.md).
void start();
void stop();
// When the pads are next to be read, on the window's clock (infinity: never).
double nextRead(double now_s);
// Reads the pads if due: their changes come in as events.
void read(double now_s);
// A pad's event handed to the kit; true when it was a button (input the game may read).
bool handle(const SDL_Event& e);

} // namespace sdlpad
