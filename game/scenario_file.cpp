// The scenario data files "marquel1.dat" and "marquel2.dat": the 28 listed companies of a
// scenario with the six figures that drive their prices, then one line of commentary on each.
#include "core/game_state.h"
#include "game/game.h"
#include "game/save_file.h"
#include "gfx/kit.h"

#include <array>
#include <bit>
#include <cctype>

namespace {

constexpr size_t NAME_WIDTH = 15;
constexpr size_t RECORD_SIZE = 39;
constexpr size_t COMMENT_WIDTH = 50;
constexpr size_t COMMENTS_OFFSET = RECORD_SIZE * STOCK_COUNT;                        // 1092
constexpr size_t SCENARIO_FILE_SIZE = COMMENTS_OFFSET + COMMENT_WIDTH * STOCK_COUNT; // 2492

float singleAt(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; i++) bits |= uint32_t{bytes[at + i]} << (8 * i);
    return std::bit_cast<float>(bits);
}

std::string textAt(const std::vector<uint8_t>& bytes, size_t at, size_t width) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + at), width);
}

} // namespace

bool readScenarioFile() {
    // Only the first 2492 bytes are the scenario; anything after them is never looked at.
    std::vector<uint8_t> bytes;
    readWholeFile(dataPath(game.scenarioFile), bytes, SCENARIO_FILE_SIZE);
    if (bytes.size() < SCENARIO_FILE_SIZE) return false;

    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[static_cast<size_t>(k)];
        const size_t at = RECORD_SIZE * static_cast<size_t>(k - 1);
        s.name = textAt(bytes, at, NAME_WIDTH); // all 15 characters, trailing blanks kept
        for (char& c : s.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        s.basePrice = singleAt(bytes, at + 15);
        s.volatility = singleAt(bytes, at + 19);
        s.moveOffset = singleAt(bytes, at + 23);
        s.openingSpread = singleAt(bytes, at + 27);
        s.sector = singleAt(bytes, at + 31);
        s.sharesAvailable = singleAt(bytes, at + 35);
    }
    for (int k = 1; k <= STOCK_COUNT; k++)
        game.stock[static_cast<size_t>(k)].comment = textAt(
            bytes, COMMENTS_OFFSET + COMMENT_WIDTH * static_cast<size_t>(k - 1), COMMENT_WIDTH);
    return true;
}
