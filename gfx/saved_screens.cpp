// Whole-screen copies, the "extended memory" every dialog keeps the screen under it in while
// it is open. Handles count up from 1; a handle that was freed or never given does nothing.
#include "gfx/backend.h"

#include <map>

namespace {

// Dialogs nest a few deep at most; a program that never frees its copies fails here.
constexpr size_t MAX_SAVED_SCREENS = 64;

std::map<int, std::array<uint8_t, SCREEN_W * SCREEN_H>> saved;
int lastHandle = 0;

} // namespace

namespace kit {

void releaseSavedScreens() {
    saved.clear();
    lastHandle = 0;
}

int savedScreenCount() {
    return static_cast<int>(saved.size());
}

} // namespace kit

int saveScreen() {
    if (saved.size() >= MAX_SAVED_SCREENS) return 0;
    if (++lastHandle <= 0) lastHandle = 1;
    saved[lastHandle] = kit::screen;
    return lastHandle;
}

void restoreScreen(int handle) {
    const auto it = saved.find(handle);
    if (it == saved.end()) return;
    kit::screen = it->second;
    kit::touched();
}

void freeScreen(int handle) {
    saved.erase(handle);
}
