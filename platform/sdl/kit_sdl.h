// The real window: makes SDL2 the kit's backend. Only main() calls it.
#pragma once

#include "gfx/kit.h" // ProgramExit, which main() catches

// Starts the display and the watcher that ends the program cleanly on SIGINT or SIGTERM;
// the window itself (hidden system cursor, scaled 320x200 frame) opens when the game first
// shows or reads something. False when the display cannot be started; the reason has then
// been printed.
bool startWindowKit();
void stopWindowKit();

// The command line (platform/sdl/command_line.cpp): RUN_GAME when it asks for the game, else
// the status to end with once --help or --version has printed, or an unknown option was told.
inline constexpr int RUN_GAME = -1;
int commandLine(int argc, char** argv);
