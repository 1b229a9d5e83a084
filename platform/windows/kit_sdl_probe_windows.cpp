// Whether OpenGL is worth it, on Windows: the question of the POSIX desktops needs a child
// process of the same program, which Windows does not make. The processor scales our small
// frame into the window's own surface, a changed strip at a time, which every Windows display
// shows; a player who wants a card's renderer names it (SDL_RENDER_DRIVER=direct3d).
#include "platform/sdl/kit_sdl_probe.h"

namespace sdlprobe {

void startOpenGlProbe() {}

bool openGlOnCard() {
    return false;
}

} // namespace sdlprobe
