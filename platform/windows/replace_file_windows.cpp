// The game's own files on a Windows disk: written whole under a temporary name, flushed to the
// disk and moved over the old file in one step, so a crash or a full disk never leaves a slot
// or the score table half-written. (A plain rename does not replace a file that exists.)
#include "gfx/kit.h"
#include "platform/windows/wide.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool writeWhole(HANDLE file, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::wstring target = wide(path);
    const std::wstring temporary = wide(path + ".new");
    if (target.empty() || temporary.empty()) return false;
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // on disk before the move, so a crash cannot leave a moved but empty file
    bool ok = writeWhole(file, bytes) && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    ok = ok && MoveFileExW(temporary.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}
