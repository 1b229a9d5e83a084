// The shipped pictures, decoded once per fuzzing process instead of on every screen of every
// input. The game's own picture reader stays in charge: every call of showPicture goes through
// here (the link wraps it), and a picture of the cached folder is drawn from memory only after
// the reader itself has drawn it once at that place in that mode and the two screens matched.
#pragma once

#include <string>

namespace fuzz {

// Pictures below this folder, or this one file, stay as they are for the whole run and may be
// kept decoded.
void cachePictures(const std::string& folderOrFile);

} // namespace fuzz
