// Where the game's read-only files live: the fonts, cursor, palette, scenario files and the
// pcx folder of pictures. The port chooses the folder at its start (beside the program, its
// install, the browser's package, a front end's folder), after the one a player names in
// $STOCKGAME_DATA. Where no port chooses (the tests, the tools): $STOCKGAME_DATA, else the
// source tree's.
#include "gfx/kit.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string folder;
bool chosen = false;

} // namespace

std::string namedDataFolder() {
    const char* env = std::getenv("STOCKGAME_DATA");
    return env ? env : "";
}

void setDataFolder(const std::string& f) {
    folder = f;
    chosen = true;
}

const std::string& dataFolder() {
    if (!chosen) {
        const std::string named = namedDataFolder();
        setDataFolder(named.empty() ? checkoutDataFolder() : named);
    }
    return folder;
}

// The game names its pictures the DOS way too ("pcx\light.pcx"); both separators work.
std::string dataPath(const std::string& name) {
    const std::string& base = dataFolder();
    std::string relative = name;
    for (char& c : relative)
        if (c == '\\') c = '/';
    // The game asks for a file at every picture it shows: the plain case without the
    // path parser (and with the same separator on Windows).
    if (!base.empty() && base.back() != '/' && (relative.empty() || relative[0] != '/'))
        return base + '/' + relative;
    return (fs::path(base) / relative).string();
}
