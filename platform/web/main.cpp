// The game in a web browser: the page's canvas around the whole program.
#include "core/game_state.h"
#include "game/save_file.h"
#include "platform/web/kit_web.h"
#include "shell/shell.h"

#include <emscripten.h>

#include <algorithm>

// Asked by the page before the tab is closed or reloaded: 1 while a game runs that holds play
// no slot has kept (it matches none of the slot files but for their names), else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int stockgameUnsavedPlay() {
    if (ProgramMode != MODE_NEW_GAME && ProgramMode != MODE_CONTINUE) return 0;
    const std::vector<uint8_t> now = encodeSaveFile("", game);
    for (int s = 1; s <= SLOT_COUNT; s++) {
        std::vector<uint8_t> kept;
        if (!readWholeFile(ownFilePath("game" + std::to_string(s) + ".sav"), kept, SAVE_FILE_SIZE))
            continue;
        if (kept.size() == now.size() &&
            std::equal(now.begin() + SLOT_NAME_WIDTH, now.end(), kept.begin() + SLOT_NAME_WIDTH))
            return 0;
    }
    return 1;
}

int main() {
    startWebKit();
    int status = 0;
    try {
        runProgram();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    stopWebKit(status);
    return status;
}
