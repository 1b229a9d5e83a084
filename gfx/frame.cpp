// The picture every port shows (frame.h): the frame's colour indices, the overlay and the
// pointer, then the registers' colours.
#include "gfx/frame.h"

#include "gfx/backend.h"

#include <algorithm>
#include <cstring>

namespace {

kit::FrameOverlay overlay = nullptr;
// the indices composeFrame colours, kept off the stack (the browser's is small)
kit::FrameIndices scratch;

uint32_t packed(kit::PixelLayout layout, uint8_t r, uint8_t g, uint8_t b) {
    if (layout == kit::PixelLayout::XRGB8888)
        return 0xff000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
    const uint8_t bytes[4] = {r, g, b, 255};
    uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

namespace kit {

void composeIndices(FrameIndices& out) {
    out = screen;
    if (overlay) overlay(out);
    if (pointer.shown && pointer.hasCursor)
        forEachPointerPixel([&](size_t at, uint8_t index) { out[at] = index; });
}

std::array<uint32_t, 256> shownColours(PixelLayout layout) {
    std::array<uint32_t, 256> colours;
    if (!(graphicsMode && displayEnabled)) {
        colours.fill(packed(layout, 0, 0, 0));
        return colours;
    }
    for (size_t i = 0; i < colours.size(); i++)
        colours[i] = packed(layout, widenColour(registers[i * 3]),
                            widenColour(registers[i * 3 + 1]), widenColour(registers[i * 3 + 2]));
    return colours;
}

void composeFrame(uint32_t* out, PixelLayout layout) {
    const std::array<uint32_t, 256> colours = shownColours(layout);
    composeIndices(scratch);
    std::transform(scratch.begin(), scratch.end(), out, [&](uint8_t i) { return colours[i]; });
}

void setFrameOverlay(FrameOverlay paint) {
    overlay = paint;
    touched();
}

} // namespace kit
