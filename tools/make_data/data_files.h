// The files of data/ besides the pictures, and the list of pictures with their painters.
#pragma once

#include "tools/make_data/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> compileScenario(const std::string& tablePath);
std::vector<uint8_t> handCursor();

struct Picture {
    const char* file; // under data/pcx/
    Canvas (*paint)();
};
std::vector<Picture> menuPictures();   // pictures_menu.cpp
std::vector<Picture> gamePictures();   // pictures_game.cpp
std::vector<Picture> marketPictures(); // pictures_market.cpp
