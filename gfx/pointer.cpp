// The mouse pointer: position, range, buttons and the hand cursor. The pointer is never drawn
// into the screen itself; the window paints it over each frame, so blocks and screen copies
// never pick it up.
#include "gfx/backend.h"
#include "gfx/pad.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int HOT_SPOT_MAX_X = 15, HOT_SPOT_MAX_Y = 23;

void fullRange() {
    kit::pointer.x1 = 0;
    kit::pointer.y1 = 0;
    kit::pointer.x2 = SCREEN_W - 1;
    kit::pointer.y2 = SCREEN_H - 1;
}

} // namespace

namespace kit {

void placePointer(int x, int y) {
    const int16_t nx = static_cast<int16_t>(std::clamp(x, pointer.x1, pointer.x2));
    const int16_t ny = static_cast<int16_t>(std::clamp(y, pointer.y1, pointer.y2));
    if (nx == pointer.x && ny == pointer.y) return;
    pointer.x = nx;
    pointer.y = ny;
    if (pointer.shown) touched();
}

} // namespace kit

// Two buttons, a PS/2 mouse on interrupt 12, driver 8.20.
int16_t mouseDetect() {
    return 2;
}

void mouseInfo(int16_t& major, int16_t& minor, int16_t& type, int16_t& irq) {
    major = 8;
    minor = 20;
    type = 4;
    irq = 12;
}

void mouseEnter() {
    fullRange();
    kit::pointer.shown = false;
    kit::touched();
}

void mouseRelease() {
    fullRange();
    kit::pointer.shown = false;
    kit::touched();
}

bool setMouseCursor(const CursorImage& cursor) {
    if (cursor[0] > HOT_SPOT_MAX_X || cursor[1] > HOT_SPOT_MAX_Y) return false;
    kit::pointer.cursor = cursor;
    kit::pointer.hasCursor = true;
    kit::touched();
    return true;
}

void showMouse() {
    if (kit::pointer.shown) return;
    kit::pointer.shown = true;
    kit::touched();
}

void hideMouse() {
    if (!kit::pointer.shown) return;
    kit::pointer.shown = false;
    kit::touched();
}

void readMouse(int16_t& x, int16_t& y, int16_t& buttons) {
    static int16_t before = 0; // a button down now that was not at the last read is a click
    buttons = kit::backend().mouseButtons();
    if (buttons & ~before) kit::wordsPressed();
    before = buttons;
    x = kit::pointer.x;
    y = kit::pointer.y;
}

void dropButtonPresses() {
    kit::backend().dropPresses();
    kit::padDropPresses();
}

void setMouseRange(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    kit::pointer.x1 = std::clamp(x1, 0, SCREEN_W - 1);
    kit::pointer.y1 = std::clamp(y1, 0, SCREEN_H - 1);
    kit::pointer.x2 = std::clamp(x2, 0, SCREEN_W - 1);
    kit::pointer.y2 = std::clamp(y2, 0, SCREEN_H - 1);
    kit::placePointer((kit::pointer.x1 + kit::pointer.x2) / 2,
                      (kit::pointer.y1 + kit::pointer.y2) / 2);
    kit::backend().pointerPlaced();
}
