// The start-up look at the four save slots: a slot is in use when its file can be opened.
// Only a file that does not exist marks a slot empty; anything else that goes wrong here
// ends the program.
#include "core/game_state.h"
#include "core/pauses.h"
#include "game/game.h"

#include <cerrno>
#include <cstdio>

namespace {

constexpr int16_t FILE_NOT_FOUND = 53;
constexpr int16_t OTHER_FAILURE = 75; // a path or access error

} // namespace

void probeSaveSlots() {
    refreshOwnFiles();
    for (int i = 1; i <= SLOT_COUNT; i++) slotUsed[static_cast<size_t>(i)] = 1;
    for (probeSlot = 1; probeSlot <= SLOT_COUNT; probeSlot++) {
        const std::string file = "game" + std::to_string(probeSlot) + ".sav";
        errno = 0;
        std::FILE* f = std::fopen(ownFilePath(file).c_str(), "rb");
        if (!f) {
            errorCode = errno == ENOENT ? FILE_NOT_FOUND : OTHER_FAILURE;
        } else {
            // A folder of that name opens but cannot be read: no save file either. One byte
            // tells, without a buffer's worth read.
            std::setvbuf(f, nullptr, _IONBF, 0);
            std::fgetc(f);
            errorCode = std::ferror(f) ? OTHER_FAILURE : 0;
            std::fclose(f);
        }
        if (errorCode == FILE_NOT_FOUND) {
            slotUsed[static_cast<size_t>(probeSlot)] = 0;
        } else if (errorCode != 0) {
            setTextMode();
            throw ProgramExit{1};
        }
    }
    for (int i = 1; i <= SLOT_COUNT; i++)
        slotFile[static_cast<size_t>(i)] = "game" + std::to_string(i) + ".sav";
}
