// Writing the files of data/: the PCX encoder and plain byte files.
#pragma once

#include "tools/make_data/canvas.h"
#include "tools/make_data/palette.h"

#include <cstdint>
#include <string>
#include <vector>

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// PCX version 5, one plane of 8 bits, run-length encoded, with the 769-byte palette tail.
std::vector<uint8_t> encodePcx(const Canvas& picture, const PaletteBytes& pal);
// The picture's words file, which the game reads beside it (gfx/picture_words.cpp tells the
// format).
std::vector<uint8_t> encodeWords(const Canvas& picture);
