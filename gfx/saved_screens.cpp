// Whole-screen copies, the "extended memory" every dialog keeps the screen under it in while
// it is open. Handles count up from 1; a handle that was freed or never given does nothing.
#include "gfx/backend.h"

#include <map>
#include <memory>
#include <vector>

namespace {

// Dialogs nest a few deep at most; a program that never frees its copies fails here.
constexpr size_t MAX_SAVED_SCREENS = 64;

using Copy = std::array<uint8_t, SCREEN_W * SCREEN_H>;
std::map<int, std::unique_ptr<Copy>> saved;
std::map<int, std::vector<kit::ShownText>> savedWords; // the words on each copy
int lastHandle = 0;
// Freed copies wait here for the next window: every window of the game opens with one, and a
// fresh 64 KB each time (and, under the memory checkers, fresh pages) costs more than the copy.
std::vector<std::unique_ptr<Copy>> spare;

} // namespace

namespace kit {

// Every copy is given up; their memory stays for the next start.
void releaseSavedScreens() {
    for (auto& [handle, copy] : saved)
        if (spare.size() < MAX_SAVED_SCREENS) spare.push_back(std::move(copy));
    saved.clear();
    savedWords.clear();
    lastHandle = 0;
}

int savedScreenCount() {
    return static_cast<int>(saved.size());
}

} // namespace kit

int saveScreen() {
    if (saved.size() >= MAX_SAVED_SCREENS) return 0;
    if (++lastHandle <= 0) lastHandle = 1;
    std::unique_ptr<Copy> copy;
    if (spare.empty()) {
        copy = std::make_unique<Copy>(kit::screen);
    } else {
        copy = std::move(spare.back());
        spare.pop_back();
        *copy = kit::screen;
    }
    saved[lastHandle] = std::move(copy);
    savedWords[lastHandle] = kit::wordsSaved();
    return lastHandle;
}

void restoreScreen(int handle) {
    const auto it = saved.find(handle);
    if (it == saved.end()) return;
    kit::screen = *it->second;
    kit::wordsRestored(savedWords[handle]);
    kit::touched();
}

void freeScreen(int handle) {
    const auto it = saved.find(handle);
    if (it == saved.end()) return;
    if (spare.size() < MAX_SAVED_SCREENS) spare.push_back(std::move(it->second));
    saved.erase(it);
    savedWords.erase(handle);
}
