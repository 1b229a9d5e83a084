// A POSIX desktop built without X11 (Wayland alone, say): there is no display to ask about a
// window manager, so full screen is left to SDL and the desktop, which carry it out there.
#include "platform/sdl/kit_sdl_desktop.h"

namespace sdldesktop {

bool withoutWindowManager(SDL_Window*) {
    return false;
}

} // namespace sdldesktop
