// An X display without a window manager (a bare X server, a virtual one for tests): a window
// manager that follows the desktop standard marks the root window with
// _NET_SUPPORTING_WM_CHECK; without that mark no one acts on a full-screen request. A POSIX
// desktop built with X11 asks its display this; without X11 it asks nothing
// (posix/window_manager_unknown.cpp).
#include "platform/sdl/kit_sdl_desktop.h"

#include <SDL_syswm.h>

namespace sdldesktop {

bool withoutWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          AnyPropertyType, &type, &format, &items, &after, &value);
    if (value) XFree(value);
    return status != Success || type == None || items == 0;
}

} // namespace sdldesktop
