// The keys as the game reads them from the keyboard buffer: a typed character (Enter, Esc and
// Backspace as their control characters) or an extended key, character 0 followed by its scan
// code. Every screen, every port and the tests spell them from here.
#pragma once

#include <string>

inline constexpr int SCAN_UP = 72, SCAN_DOWN = 80, SCAN_LEFT = 75, SCAN_RIGHT = 77;

inline std::string extendedKey(int scanCode) {
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

inline const std::string KEY_ENTER = "\r";
inline const std::string KEY_ESC = "\x1b";
inline const std::string KEY_BACKSPACE = "\b";
inline const std::string KEY_UP = extendedKey(SCAN_UP);
inline const std::string KEY_DOWN = extendedKey(SCAN_DOWN);
inline const std::string KEY_LEFT = extendedKey(SCAN_LEFT);
inline const std::string KEY_RIGHT = extendedKey(SCAN_RIGHT);
