// The window's speech (--speak): the screen's words said through the desktop's speech service,
// what is new after each key or click, and the whole screen on the player's key of its own
// (F2, which the game does not use). Each desktop gives its own service (platform/posix/:
// speech-dispatcher; elsewhere none yet).
#pragma once

#include <string>

namespace speech {

// The key that says the whole screen, as --help and the manual name it; the keys that point
// at the next button only a click works, saying it, and that click it (the game uses none).
inline constexpr const char* WHOLE_SCREEN_KEY = "F2";
inline constexpr const char* POINT_KEY = "F3";
inline constexpr const char* CLICK_KEY = "F4";

// The variables the service is found by, for --help ("" where there are none).
extern const char* const VARIABLES_HELP;

// Set by --speak.
inline bool asked = false;

// Finds the service and says, from now on, what the game shows as it waits. Where there is
// none the game goes on silent, and says so once on the terminal.
void start();
// Every line of the screen, from the top; what was being said stops first.
void sayWholeScreen();
// The button pointed at, said at once ("": there is none on this screen, said so).
void sayButton(const std::string& name);
void stop();

} // namespace speech
