// The real window: makes SDL2 the kit's backend. Only main() calls it.
#pragma once

#include "gfx/kit.h" // ProgramExit, which main() catches

// Opens the window (hidden system cursor, scaled 320x200 frame) and installs the handlers
// that end the program cleanly on a closed window, SIGINT or SIGTERM. False when no window
// can be opened; the reason has then been printed.
bool startWindowKit();
void stopWindowKit();
