// How the newspaper and the dividend window name a company: without its three-character
// prefix and without its last character (characters 4 to 14 of a 15-character name).
#pragma once

#include <string>

inline std::string shortStockName(const std::string& name) {
    return name.size() > 4 ? name.substr(3, name.size() - 4) : std::string();
}
