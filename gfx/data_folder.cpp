// Where the game's read-only files live: the fonts, cursor, palette, scenario files and the
// pcx folder of pictures. Chosen once: $STOCKGAME_DATA, else `data` beside the program, else
// the installed share folder beside it (a plain install's or the package's), else the install
// prefix, else the source tree.
#include "gfx/kit.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string folder;
bool chosen = false;

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string defaultFolder() {
    if (const char* env = std::getenv("STOCKGAME_DATA"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Beside the program in a build folder; bin/ and share/stockgame of a plain install;
        // games/ and share/games/stockgame of the Debian package.
        const fs::path dir = exe.parent_path();
        for (const fs::path& candidate : {dir / "data", dir / ".." / "share" / "stockgame",
                                          dir / ".." / "share" / "games" / "stockgame"})
            if (isFolder(candidate)) return candidate.lexically_normal().string();
    }
#ifdef STOCKGAME_INSTALL_DATA
    if (isFolder(STOCKGAME_INSTALL_DATA)) return STOCKGAME_INSTALL_DATA;
#endif
    return checkoutDataFolder();
}

} // namespace

void setDataFolder(const std::string& f) {
    folder = f;
    chosen = true;
}

const std::string& dataFolder() {
    if (!chosen) setDataFolder(defaultFolder());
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
