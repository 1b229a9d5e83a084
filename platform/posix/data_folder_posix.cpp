// The window's data on a POSIX system, looked for from the program's own place: Linux tells it
// in /proc/self/exe. Only the program that is the game looks there; a game inside another
// program (a front end's core) would find that program instead.
#include "platform/posix/data_folder_posix.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

} // namespace

namespace posixdata {

std::string besideProgram() {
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
    return {};
}

} // namespace posixdata
