// The keyboard buffer, the clock, the bell and the text-screen messages: the parts of the
// machine the game polls and waits on, handed to whichever backend is in charge.
#include "gfx/backend.h"

#include <cmath>

namespace {
constexpr double SECONDS_PER_DAY = 86400.0;
}

namespace kit {

void pushKey(const std::string& key) {
    if (key.empty() || keyBuffer.size() >= KEY_BUFFER_SIZE) return;
    keyBuffer.push_back(key);
    wordsPressed();
}

} // namespace kit

std::string readKey() {
    if (kit::keyBuffer.empty()) return "";
    std::string key = kit::keyBuffer.front();
    kit::keyBuffer.pop_front();
    return key;
}

void waitForInput() {
    kit::announceNewLines();
    kit::backend().waitForInput();
}

// Seconds since midnight in single precision, as the game's timer reads them: the figure
// starts again from 0 at midnight.
float timerSeconds() {
    const double t = std::fmod(kit::backend().clock_s(), SECONDS_PER_DAY);
    return static_cast<float>(t < 0 ? t + SECONDS_PER_DAY : t);
}

void sleepSeconds(double seconds) {
    if (seconds > 0) kit::backend().sleepSeconds(seconds);
}

void countEmptyLoop(double n) {
    kit::backend().countEmptyLoop(n);
}

void consoleBell() {
    kit::backend().beep();
}

std::array<std::string, 3> builtWith() {
    return kit::backend().builtWith();
}

void textModeMessage(const std::string& text) {
    kit::backend().message(text);
}
