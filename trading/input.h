// The small input tests that the trading dialogs share: keys are compared in upper case, and
// the pointer's hot areas are inclusive rectangles.
#pragma once

#include <cctype>
#include <string>

inline std::string upperKey(std::string key) {
    if (key.size() == 1)
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

inline bool isDigitKey(const std::string& key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

inline bool pointerIn(int x, int y, int x1, int x2, int y1, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}
