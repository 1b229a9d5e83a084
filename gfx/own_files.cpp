// Where the game's own files live (kit.h): the folder the port names, else the working folder.
#include "gfx/kit.h"

namespace {

std::string folder;

} // namespace

void setOwnFilesFolder(const std::string& f) {
    folder = f;
}

const std::string& ownFilesFolder() {
    return folder;
}

// Joined as text, in the folder's own UTF-8 (a Windows folder ends in its own separator).
std::string ownFilePath(const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + '/' + name;
}
