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
// nothing changes; so is one whose game could not be played (couldBeSavedGame).
bool decodeSaveFile(const std::vector<uint8_t>& bytes, std::string& name, GameState& state);
// Whether a game's calendar and figures are ones a game can reach: a known length, a day within
// it, finite money, prices and rates. A slot file and a front end's save state that hold any
// other are refused by this one check.
bool couldBeSavedGame(const GameState& game);

// " 0 \r\n" or " 1 \r\n" for each of the four slots.
std::string slotIndexText();

// The whole file, or false when it cannot be read or is longer than `limit` bytes.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit);
