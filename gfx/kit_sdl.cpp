// The real window (placeholder until the SDL2 backend arrives).
#include "gfx/kit_sdl.h"

bool startWindowKit() { return false; }
void stopWindowKit() {}
