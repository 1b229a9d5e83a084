// The bookkeeping of the waiting rule and the pointer that the window and the browser share.
#include "gfx/waiting.h"

#include "gfx/backend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kit {

double nextRetrace(double now_s) {
    const double tick = 1.0 / RETRACE_HZ;
    // Where now_s is a tick itself its division can round below the whole number: the next
    // tick is still a later one, or a wait until it would never end on a clock that only a
    // wait moves on.
    const double next = std::floor(now_s / tick + 1) * tick;
    return next > now_s ? next : next + tick;
}

void Buttons::change(int16_t bit, bool down) {
    if (down) {
        held = static_cast<int16_t>(held | bit);
        pressed = static_cast<int16_t>(pressed | bit);
    } else {
        // A release leaves the bit in pressed, so read() still reports it once.
        held = static_cast<int16_t>(held & ~bit);
    }
}

int16_t Buttons::read() {
    const int16_t b = static_cast<int16_t>(held | pressed);
    pressed = 0;
    return b;
}

void pointAtPicture(double x, double y, double left, double top, double width, double height) {
    if (width <= 0 || height <= 0) return;
    const int px = static_cast<int>(std::floor((x - left) * SCREEN_W / width));
    const int py = static_cast<int>(std::floor((y - top) * SCREEN_H / height));
    // The right edge itself maps one pixel too far: at width 640, x - left = 640 gives 320,
    // clamped to 319.
    placePointer(std::clamp(px, 0, SCREEN_W - 1), std::clamp(py, 0, SCREEN_H - 1));
}

int windowScale(int areaW, int areaH, int most) {
    constexpr int STEP_W = 320, STEP_H = 240; // 200 lines shown as tall as 240
    return std::clamp(std::min(areaW / STEP_W, areaH / STEP_H), 1, std::max(most, 1));
}

std::string screenshotName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "stockgame-%03d.png", n);
    return name;
}

} // namespace kit
