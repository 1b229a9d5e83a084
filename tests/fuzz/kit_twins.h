// The two kit operations that cost the fuzzing most, done by the kit the first time and then by
// a twin that gives the same screen, colour registers and clock. Showing a shipped picture decodes
// the same file again and again; a fade writes 240 colour registers at each of its 19 steps, which
// nothing on the headless kit sees but the last. The game's calls of showPicture, fadePalette,
// fadeIn and fadeOut go through here (the link wraps them): a call is handed to the twin only once
// the kit itself has done the very same call (the same picture at the same place in the same
// mode, the same fade of the same palette) and the two results matched; a mismatch ends the run.
#pragma once

#include <string>

namespace fuzz {

// Pictures below this folder, or this one file, stay as they are for the whole run and may be
// kept decoded.
void cachePictures(const std::string& folderOrFile);

} // namespace fuzz
