// The game's two bitmap fonts, drawn by hand in fonts.cpp: "stock.fnt" (5x6 cells) for
// every text of the game and "grid.fnt" (8x8, bold) for the ticker.
#pragma once

#include <array>
#include <cstdint>

using FontBytes = std::array<uint8_t, 4098>;

inline constexpr int SMALL_W = 5, SMALL_H = 6;
inline constexpr int GRID_W = 8, GRID_H = 8;

const FontBytes& smallFont();
const FontBytes& gridFont();
