// The game's own files in a browser tab: each one a record of its own in the browser's
// IndexedDB (the page's files.js), written whole in one transaction while the game waits
// for the answer, then copied into the folder in memory that the game reads. A write the browser
// refuses (no room, a closed database, any error) leaves the stored file and the copy as they
// were and fails like a failed write on a disk.
#include "gfx/kit.h"

#include "platform/web/kit_js.h"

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
