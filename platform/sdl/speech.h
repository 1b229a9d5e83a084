// The window's speech (--speak): the screen's words said through the desktop's speech service,
// what is new after each key or click, and the whole screen on the player's key of its own
// (F2, which the game does not use). Each desktop gives its own service (platform/posix/:
// speech-dispatcher; elsewhere none yet).
#pragma once

namespace speech {

// The key that says the whole screen, as --help and the manual name it.
inline constexpr const char* WHOLE_SCREEN_KEY = "F2";

// The variables the service is found by, for --help ("" where there are none).
extern const char* const VARIABLES_HELP;

// Set by --speak.
inline bool asked = false;

// Finds the service and says, from now on, what the game shows as it waits. Where there is
// none the game goes on silent, and says so once on the terminal.
void start();
// Every line of the screen, from the top; what was being said stops first.
void sayWholeScreen();
void stop();

} // namespace speech
