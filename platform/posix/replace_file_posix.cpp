// The game's own files on a POSIX disk: written whole under a temporary name, flushed to the
// disk and renamed over the old file, so a crash or a full disk never leaves a slot or the
// score table half-written.
#include "gfx/kit.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temporary = path + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    // (an empty vector may hold no buffer at all, which fwrite must not be given)
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    // on disk before the rename, so a crash cannot leave a renamed but empty file
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}
