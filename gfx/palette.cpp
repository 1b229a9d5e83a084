// The 256 colour registers and the fades through them: a palette scaled up from black or down
// to black one step per display retrace.
#include "gfx/backend.h"

#include <algorithm>

namespace {

// Registers first..last become pal scaled by level/256.
void setScaled(const Palette& pal, int first, int last, int level) {
    for (int i = first * 3; i <= last * 3 + 2; i++)
        kit::registers[static_cast<size_t>(i)] =
            static_cast<uint8_t>(((pal[static_cast<size_t>(i)] & 63) * level) / 256);
    kit::touched();
}

} // namespace

void setPalette(const Palette& pal, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, 255);
    if (first > last) return;
    setScaled(pal, first, last, 256);
}

void fadePalette(const Palette& pal, int first, int last, int speed) {
    first = std::max(first, 0);
    last = std::min(last, 255);
    if (first > last || speed == 0) return;
    speed = std::clamp(speed, -128, 128);
    if (speed > 0) {
        for (int level = speed; level < 256; level += speed) {
            setScaled(pal, first, last, level);
            kit::backend().waitRetrace();
        }
        setScaled(pal, first, last, 256);
    } else {
        for (int level = 256 + speed; level > 0; level += speed) {
            setScaled(pal, first, last, level);
            kit::backend().waitRetrace();
        }
        setScaled(pal, first, last, 0);
    }
    kit::backend().waitRetrace();
}

const uint8_t* colourRegisters() {
    return kit::registers.data();
}
