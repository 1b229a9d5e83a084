// The two kit operations that cost the fuzzing most, done by the kit the first time and then by
// a twin that gives the same screen, colour registers and clock. Showing a shipped picture decodes
// the same file again and again; a fade writes 240 colour registers at each of its 19 steps, which
// nothing on the headless kit sees but the last. The game's calls of showPicture, fadePalette,
// fadeIn and fadeOut go through here (the link wraps them): a call is handed to the twin only once
// the kit itself has done the very same call (the same picture at the same place in the same
// mode, the same fade of the same palette) and the two results matched; a mismatch ends the run.
// The files every start-up reads (the fonts, the pointer, the colours) are read by the game the
// first time and put in place from then on as it left them.
#pragma once

#include <string>

namespace fuzz {

// Files below this folder, or this one file, stay as they are for the whole run: pictures may
// be kept decoded and the start-up's files kept as read.
void cachePictures(const std::string& folderOrFile);

} // namespace fuzz
