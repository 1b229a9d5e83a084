// The gamepad, the same in every port: the stick or the d-pad moves the pointer, the face
// buttons are the mouse buttons and the game screen's most used keys, Start is the open
// screen's OK (Enter, or the key the screen names: gfx/screen_keys.h) and Select is Esc; on a
// screen with buttons that step a figure, L1 and R1 hold them. Where the game waits for typed
// text, a small picker of the characters that field takes types them. A port feeds the pad's
// changes in here and calls padTick() while it waits; the game never sees the pad, only keys, the
// pointer and the buttons.
#pragma once

#include "gfx/frame.h"

#include <cstdint>
#include <string>

namespace kit {

// The buttons by their place on the pad, whatever they are labelled.
enum class PadButton {
    SOUTH, // bottom face button
    EAST,  // right face button
    WEST,  // left face button
    NORTH, // top face button
    L1,
    R1,
    L2,
    R2,
    SELECT,
    START,
    UP, // the d-pad
    DOWN,
    LEFT,
    RIGHT,
    L3, // the sticks pressed in
    R3,
};
inline constexpr int PAD_BUTTON_COUNT = 16;

// A button went down or up (a port that polls calls it on each change; a repeated state is
// ignored).
void padButton(PadButton button, bool down);
// The left stick, each axis -1..1 (right and down positive); inside the dead zone it is still.
void padStick(double x, double y);
// The pad was pulled out: every button it held is let go, the stick is still, the picker closes.
void padReleaseAll();
// True while the pad has work on the clock (the pointer moving, a mouse button held, a held
// d-pad repeating in the picker): the port's waits then tick instead of sleeping until input.
bool padTimedWork();
// Moves the pointer (and the picker's repeat) on to `now_s` on the port's clock; the port calls
// it at every retrace tick or frame while it waits.
void padTick(double now_s);

// The mouse buttons the pad holds now (bit 0 left, bit 1 right), and the same with any pressed
// since the last read, as kit::Buttons reads them; the port adds them to the mouse's own.
int16_t padHeldButtons();
int16_t padReadButtons();
// Presses of the pad's buttons nobody read are forgotten, as the mouse's are after a fade-in.
void padDropPresses();

// The picker of characters, open while a text field waits and the pad is in use.
bool padPickerOpen();
// The picker painted over the colour indices of the picture a port shows (gfx/frame.h, whose
// overlay it is while a field is open); nothing while it is closed. The game's own screen
// underneath stays unchanged.
void drawPadPicker(FrameIndices& frame);

// The pad as at power-on (kit::resetCore calls it).
void resetPad();

} // namespace kit
