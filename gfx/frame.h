// The picture a port shows, composed in one place for every port: the 320x200 frame as the
// colour registers show it (six-bit values widened to eight bits), an overlay when one is open,
// and the pointer painted over both. Text mode and a display switched off show black. A port
// calls this when it presents a frame; the game never does.
#pragma once

#include "gfx/kit.h"

#include <array>
#include <cstdint>

namespace kit {

// How a port's 32-bit pixels hold a colour.
enum class PixelLayout {
    XRGB8888,   // the value 0xFFRRGGBB: the window's texture, a libretro front end's XRGB8888
    RGBA_BYTES, // the bytes red, green, blue, 255 in memory order: a canvas's ImageData
};

using FrameIndices = std::array<uint8_t, SCREEN_W * SCREEN_H>;

// The colour index of every pixel as shown: the frame, the overlay over it, the pointer over
// both. A port that sends only what changed compares these with the ones it showed last.
void composeIndices(FrameIndices& out);
// What each colour index shows now in `layout`; every one black while the picture is not shown
// (text mode, display off), so a change of these means every pixel may have changed.
std::array<uint32_t, 256> shownColours(PixelLayout layout);
// The whole picture, SCREEN_W * SCREEN_H pixels row by row.
void composeFrame(uint32_t* out, PixelLayout layout);

// Something drawn over the picture while it is open (a chooser of characters for a gamepad):
// it paints colour indices over the frame's; the pointer still comes on top. It calls
// touched() (gfx/backend.h) whenever its picture changes, opening and closing included, so that
// the ports present it. nullptr: none.
using FrameOverlay = void (*)(FrameIndices& indices);
void setFrameOverlay(FrameOverlay paint);

} // namespace kit
