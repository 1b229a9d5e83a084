// The window on a POSIX desktop: SIGINT and SIGTERM end the game as the close button does.
// Whether a window manager carries out full screen is the X display's question (x11/).
#include "platform/sdl/kit_sdl_desktop.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

sigset_t endSignals;
// Set by the signal watcher, which also wakes the event wait.
volatile std::sig_atomic_t signalled = 0;

// SIGINT and SIGTERM are kept from every thread and taken here, in a thread of their own,
// which can then wake the event wait the game sleeps in.
void watchSignals(sigset_t signals) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) return;
    signalled = 1;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

} // namespace

namespace sdldesktop {

const char* const NOTES = "Licence and notes: see README.md";

// The program ends through its own flag, from wherever it waits.
bool prepare() {
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return true;
}

void started() {
    std::thread(watchSignals, endSignals).detach();
}

bool endRequested() {
    return signalled != 0;
}

void keep(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

void fatal(const std::string& text) {
    keep(text);
}

} // namespace sdldesktop
