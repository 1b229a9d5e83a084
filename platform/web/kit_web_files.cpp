// The game's own files in a browser tab: each one a record of its own in the browser's
// IndexedDB (the page's files.js), written whole in one transaction while the game waits
// for the answer, then copied into the folder in memory that the game reads. A write the browser
// refuses (no room, a closed database, any error) leaves the stored file and the copy as they
// were and fails like a failed write on a disk.
#include "gfx/kit.h"

#include <emscripten.h>

namespace {

// clang-format off

// 0 when the file is stored and copied into the folder, 1 when it was not kept.
EM_ASYNC_JS(int, kitStoreFile, (const char* path, const uint8_t* bytes, size_t size), {
    const copy = HEAPU8.slice(bytes, bytes + size);
    if (!Module.files) return 1;
    return await Module.files.store(UTF8ToString(path), copy);
});

EM_ASYNC_JS(int, kitRefreshFiles, (), {
    if (!Module.files) return 0;
    return (await Module.files.refresh()) ? 1 : 0;
});

EM_ASYNC_JS(void, kitTakeTurn, (), {
    if (Module.files) await Module.files.takeTurn();
});

EM_JS(void, kitEndTurn, (), {
    if (Module.files) Module.files.endTurn();
});

// clang-format on

} // namespace

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return kitStoreFile(path.c_str(), bytes.data(), bytes.size()) == 0;
}

bool refreshOwnFiles() {
    return kitRefreshFiles() != 0;
}

OwnFilesTurn::OwnFilesTurn() {
    kitTakeTurn();
}

OwnFilesTurn::~OwnFilesTurn() {
    kitEndTurn();
}
