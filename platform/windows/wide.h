// Windows names files in UTF-16; the game and SDL speak UTF-8.
#pragma once

#include <windows.h>

#include <string>

// The UTF-16 form of a UTF-8 text; empty when it is not valid UTF-8.
inline std::wstring wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, w.data(), n);
    w.resize(static_cast<size_t>(n - 1));
    return w;
}
