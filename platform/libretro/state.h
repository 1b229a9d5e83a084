// The whole game as a save state of the front end (state.cpp tells what it holds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The room the front end keeps for a state: what one takes (about 75 KiB), with room to spare
// for a longer ticker text.
inline constexpr size_t STATE_SIZE = 80 * 1024;

// Only while the game screen polls, with no window open over it.
bool stateCanBeTaken();
std::vector<uint8_t> takeState();
// False, and nothing changed, for bytes that are not a whole state of this game.
bool putBackState(const uint8_t* bytes, size_t size);
