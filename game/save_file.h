// A saved game as it lies on disk: the 9742-byte slot file (a header with the player's name
// for the slot and the money and calendar, 28 company records, the price history) and the
// "stock.cfg" list of the slots in use.
#pragma once

#include "core/game_state.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int SAVE_FILE_SIZE = 9742;
inline constexpr int SLOT_NAME_WIDTH = 30;
inline constexpr int SLOT_INDEX_SIZE = 20;
inline const std::string SLOT_INDEX_FILE = "stock.cfg";

// The slot file of `state` under the name the player typed.
std::vector<uint8_t> encodeSaveFile(const std::string& name, const GameState& state);
// Reads a slot file over `state`: only the fields the file holds change, the others keep
// their values. A file that is not exactly SAVE_FILE_SIZE bytes is refused (false) and
// nothing changes; so is one whose calendar or figures no game can reach (a day outside the
// game's length, a number that is not finite).
bool decodeSaveFile(const std::vector<uint8_t>& bytes, std::string& name, GameState& state);

// " 0 \r\n" or " 1 \r\n" for each of the four slots.
std::string slotIndexText();

// The whole file, or false when it cannot be read or is longer than `limit` bytes.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit);
