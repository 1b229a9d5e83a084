// Inside the window: what differs between the desktops the window runs on. A POSIX desktop
// (platform/posix/) keeps the player's files in the game's own folder, ends the program on
// SIGINT and SIGTERM, gives the window its icon and, with X11 (platform/x11/), asks its X
// display about a window manager; Windows (platform/windows/) finds the data beside the
// program, keeps the player's files in the player's own folder and shows a fatal error in a
// message box. The build files pick the folders.
#pragma once

#include <SDL.h>

#include <string>

namespace sdldesktop {

// Before SDL starts. False when the program cannot run; the reason has then been told.
bool prepare();
// After SDL started (the signal watcher, which wakes the event wait with SDL_QUIT).
void started();
// True once the desktop asked the program to end (a signal).
bool endRequested();
// A message the program ends with: printed, and on Windows, where a program started from the
// desktop has no console, also written to stockgame.log in the player's folder.
void keep(const std::string& text);
// The window cannot be shown: kept as above and, on Windows, shown in a message box.
void fatal(const std::string& text);
// The largest whole scale of the 320x240 picture a new window opens at, if the screen's work
// area holds it.
extern const int MOST_WINDOW_SCALE;
// Where the player finds the licence and the manual, as the credits say it.
extern const char* const NOTES;
// What --help says of where the player's files are kept, and the variables that choose it,
// each a line.
extern const char* const FILES_HELP;
// The folder of the other desktop's game, among those a game is carried between.
extern const char* const OTHER_DESKTOP_FOLDER;
extern const char* const VARIABLES_HELP;
// True when nobody acts on a request for full screen, so the game sizes the window itself.
bool withoutWindowManager(SDL_Window* window);
// The new window's icon: drawn from the logo on a POSIX desktop (kit_sdl_icon.cpp); on Windows
// the program's own resource gives it.
void giveIcon(SDL_Window* window);

} // namespace sdldesktop
