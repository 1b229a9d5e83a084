// What the page's restore asks the game before it keeps a file a player brought: whether the
// game would load it, as its own loads check a slot or the score table, and the score table
// that the kept one and the brought one make together. The page hands the files over in
// buffers of the program's memory that it asks for here.
#include "core/game_state.h"
#include "game/game.h"
#include "game/save_file.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

std::array<std::vector<uint8_t>, 2> buffers;

const std::vector<uint8_t>& bytesOf(int which) {
    return buffers[static_cast<size_t>(which)];
}

} // namespace

// Buffer 0 or 1, `size` bytes long, for the page to fill before a call below.
extern "C" EMSCRIPTEN_KEEPALIVE uint8_t* stockgameFileBuffer(int which, int size) {
    if (which < 0 || which > 1 || size < 0) return nullptr;
    auto& buffer = buffers[static_cast<size_t>(which)];
    buffer.assign(static_cast<size_t>(size), 0);
    return buffer.data();
}

// 1 when buffer 0 is a slot file the game loads; its slot name (SLOT_NAME_WIDTH bytes, as the
// slot screens show it) is then in buffer 1.
extern "C" EMSCRIPTEN_KEEPALIVE int stockgameCheckSave() {
    static GameState scratch; // the game's own state is not touched
    std::string name;
    if (!decodeSaveFile(bytesOf(0), name, scratch)) return 0;
    buffers[1].assign(name.begin(), name.end());
    return 1;
}

// 1 when buffer 0 is a score table the game reads as one.
extern "C" EMSCRIPTEN_KEEPALIVE int stockgameCheckScores() {
    ScoreTable table{};
    return decodeScoreFile(bytesOf(0), table) ? 1 : 0;
}

// The kept table (buffer 0; a fresh one when it is no table) with the brought one (buffer 1)
// merged into it, as a file in buffer 0; 0 when the brought one is no table.
extern "C" EMSCRIPTEN_KEEPALIVE int stockgameMergeScores() {
    ScoreTable kept{}, brought{};
    if (!decodeScoreFile(bytesOf(1), brought)) return 0;
    decodeScoreFile(bytesOf(0), kept);
    buffers[0] = encodeScoreFile(mergeScoreTables(kept, brought));
    return 1;
}

// "stock.cfg" for the slots whose bits are set in `used` (bit 0 slot 1), into buffer 0.
extern "C" EMSCRIPTEN_KEEPALIVE int stockgameSlotIndex(int used) {
    const auto inPlay = slotUsed; // the running game's own, given back at once
    for (int s = 1; s <= SLOT_COUNT; s++)
        slotUsed[static_cast<size_t>(s)] = static_cast<int16_t>((used >> (s - 1)) & 1);
    const std::string text = slotIndexText();
    slotUsed = inPlay;
    buffers[0].assign(text.begin(), text.end());
    return static_cast<int>(text.size());
}

// Where buffer 0 or 1 is now and how long.
extern "C" EMSCRIPTEN_KEEPALIVE uint8_t* stockgameBufferAt(int which) {
    return which == 0 || which == 1 ? buffers[static_cast<size_t>(which)].data() : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE int stockgameBufferSize(int which) {
    return which == 0 || which == 1 ? static_cast<int>(buffers[static_cast<size_t>(which)].size())
                                    : 0;
}
