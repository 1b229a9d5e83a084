// A desktop without a speech service the game knows yet (Windows): --speak says so once and
// the game plays on silent.
#include "platform/sdl/speech.h"

#include <cstdio>

namespace speech {

const char* const VARIABLES_HELP = "";

void start() {
    std::fprintf(stderr, "stockgame: --speak: no speech service on this system yet; the game "
                         "goes on silent\n");
}
void sayWholeScreen() {}
void sayButton(const std::string&) {}
void stop() {}

} // namespace speech
