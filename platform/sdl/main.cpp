// The stockgame executable: the real window around the whole program.
#include "gfx/words.h"
#include "platform/sdl/kit_sdl.h"
#include "platform/sdl/speech.h"
#include "shell/shell.h"

// our own main(), as every desktop's: SDL's header does not rename it
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

namespace {

// A click made by the kit is read when the game looks at the buttons, and the game looks when
// input wakes its wait: a move of the mouse to where it is wakes it, and the click then comes
// where the pointed button is.
void wakeForClick(Uint32 windowId) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = windowId;
    SDL_GetMouseState(&move.motion.x, &move.motion.y);
    SDL_PushEvent(&move);
}

// The speech's own keys, seen as the window takes its events: the game never reads them.
int speechKeys(void*, SDL_Event* e) {
    if (e->type != SDL_KEYDOWN || e->key.repeat) return 0;
    switch (e->key.keysym.sym) {
    case SDLK_F2:
        speech::sayWholeScreen();
        break;
    case SDLK_F3:
        speech::sayButton(kit::pointAtNextButton());
        break;
    case SDLK_F4:
        if (kit::clickPointedButton()) wakeForClick(e->key.windowID);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const int status = commandLine(argc, argv); status != RUN_GAME) return status;
    if (!startWindowKit()) return 1;
    if (speech::asked) {
        speech::start();
        SDL_AddEventWatch(speechKeys, nullptr);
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
