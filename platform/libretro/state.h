// The whole game as a save state of the front end (state.cpp tells what it holds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The room the front end keeps for a state (81 920 bytes): what one takes (about 75 KiB), with
// room to spare for a longer ticker text.
inline constexpr size_t STATE_SIZE = 80 * 1024;

// Only while the game screen polls, with no window open over it.
bool stateCanBeTaken();
std::vector<uint8_t> takeState();
enum class PutBack {
    DONE,
    NOT_A_STATE, // not a whole state of this game
    UNREACHABLE, // a state whose game figures no game can reach (damaged)
};
// Anything but DONE leaves the game as it was.
PutBack putBackState(const uint8_t* bytes, size_t size);
