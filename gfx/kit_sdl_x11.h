// Inside the window: what SDL does not tell about an X display.
#pragma once

#include <SDL.h>

namespace sdlx11 {

// True when the window is on an X display that no window manager looks after, so nobody acts
// on a request for full screen and the window must be placed and sized by the game itself.
bool withoutWindowManager(SDL_Window* window);

} // namespace sdlx11
