// The stockgame executable: the real window around the whole program.
#include "platform/sdl/kit_sdl.h"
#include "platform/sdl/speech.h"
#include "shell/shell.h"

// our own main(), as every desktop's: SDL's header does not rename it
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

namespace {

// The speech's own key, seen as the window takes its events: the game never reads it.
int wholeScreenKey(void*, SDL_Event* e) {
    if (e->type == SDL_KEYDOWN && e->key.keysym.sym == SDLK_F2 && !e->key.repeat)
        speech::sayWholeScreen();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const int status = commandLine(argc, argv); status != RUN_GAME) return status;
    if (!startWindowKit()) return 1;
    if (speech::asked) {
        speech::start();
        SDL_AddEventWatch(wholeScreenKey, nullptr);
    }
    int status = 0;
    try {
        runProgram();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    speech::stop();
    stopWindowKit();
    return status;
}
