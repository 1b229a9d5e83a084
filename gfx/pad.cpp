// The gamepad's one mapping: what each button and the stick do to the pointer, the buttons and
// the keyboard buffer, and the picker that types a field's characters with the pad alone.
#include "gfx/pad.h"

#include "gfx/backend.h"
#include "gfx/frame.h"
#include "gfx/keys.h"
#include "gfx/screen_keys.h"
#include "gfx/waiting.h"

#include <array>
#include <cmath>

namespace {

using kit::PadButton;

constexpr int16_t LEFT_BUTTON = 1, RIGHT_BUTTON = 2;

// The pointer: the stick's speed grows with the square of its push beyond the dead zone; a
// d-pad press moves one pixel, and held it runs, faster the longer it is held.
constexpr double DEAD_ZONE = 0.25;
constexpr double STICK_TOP_SPEED = 220.0; // pixels a second, pushed all the way
constexpr double DPAD_RUN_AFTER_S = 0.3;
constexpr double DPAD_START_SPEED = 25.0, DPAD_TOP_SPEED = 200.0, DPAD_RAMP_S = 1.2;
constexpr double LONGEST_STEP_S = 0.1; // a late tick moves no further than this

// The picker: the field's characters, then Backspace and Enter, in rows of up to 13 cells. A
// held d-pad moves on by one cell after a moment, then steadily.
constexpr int PICKER_COLUMNS = 13;
constexpr int CELL_W = 14, CELL_H = 11;
constexpr int FRAME = 3;
constexpr int PICKER_MARGIN = 4;
constexpr double PICK_REPEAT_AFTER_S = 0.4, PICK_REPEAT_EVERY_S = 0.1;
constexpr char BACK_CELL = '\b', ENTER_CELL = '\r';
// In the game's palette: a navy face in a brass frame with a dark outline, paper-white
// characters, the picked cell lit in gold.
constexpr uint8_t PICKER_FACE = 60, PICKER_BRASS = 112, PICKER_DARK = 0, PICKER_TEXT = 132,
                  PICKED_FACE = 116, PICKED_TEXT = 60;

// What a button does on the game's screens: a mouse button, or a key into the buffer.
struct Mapping {
    int16_t mouseButton;
    const char* key;
};
const std::array<Mapping, kit::PAD_BUTTON_COUNT> MAPPING = [] {
    std::array<Mapping, kit::PAD_BUTTON_COUNT> m{};
    auto at = [&m](PadButton b) -> Mapping& { return m[static_cast<size_t>(b)]; };
    at(PadButton::SOUTH) = {LEFT_BUTTON, nullptr};
    at(PadButton::EAST) = {RIGHT_BUTTON, nullptr};
    at(PadButton::WEST) = {0, "N"};  // the next day
    at(PadButton::NORTH) = {0, "J"}; // the newspaper
    at(PadButton::L1) = {0, nullptr};
    at(PadButton::R1) = {0, nullptr};
    at(PadButton::L2) = {0, "L"}; // the bank: a loan
    at(PadButton::R2) = {0, "D"}; // a deposit
    at(PadButton::L3) = {0, "W"}; // a withdrawal
    at(PadButton::R3) = {0, " "}; // a trade by the stock's number
    return m;
}();

struct Direction {
    bool down = false;
    double since_s = -1; // the tick that first saw it down; -1 until then
    double repeatAt_s = 0;
};

struct Pad {
    std::array<bool, kit::PAD_BUTTON_COUNT> down{};
    Direction up, downward, left, right;
    double stickX = 0, stickY = 0;
    kit::Buttons mouse;
    bool inUse = false; // a button or the stick was used since the pad came
    double lastTick_s = -1;
    double carryX = 0, carryY = 0; // the pointer's fraction of a pixel

    bool fieldOpen = false;
    std::string cells; // the field's characters, then BACK_CELL and ENTER_CELL
    int fieldY = 0;
    int picked = 0;

    // What the open screen says of its controls (gfx/screen_keys.h).
    std::string acceptKey = KEY_ENTER;
    bool stepButtons = false;
    int lessX = 0, lessY = 0, moreX = 0, moreY = 0;
    bool stepHeld = false; // a shoulder button holds one of them down
};

Pad pad;

bool pickerShown() {
    return pad.fieldOpen && pad.inUse;
}

Direction* directionOf(PadButton b) {
    switch (b) {
    case PadButton::UP:
        return &pad.up;
    case PadButton::DOWN:
        return &pad.downward;
    case PadButton::LEFT:
        return &pad.left;
    case PadButton::RIGHT:
        return &pad.right;
    default:
        return nullptr;
    }
}

double stickSpeed(double push) {
    const double a = std::abs(push);
    if (a <= DEAD_ZONE) return 0;
    const double beyond = (std::min(a, 1.0) - DEAD_ZONE) / (1 - DEAD_ZONE);
    return std::copysign(STICK_TOP_SPEED * beyond * beyond, push);
}

// The d-pad's speed along one axis after it has been held `held_s`: still for a moment (the
// press itself moved one pixel), then from a crawl up to the top speed.
double dpadSpeed(const Direction& d, double now_s) {
    if (!d.down || d.since_s < 0) return 0;
    const double run_s = now_s - d.since_s - DPAD_RUN_AFTER_S;
    if (run_s <= 0) return 0;
    const double ramp = std::min(run_s / DPAD_RAMP_S, 1.0);
    return DPAD_START_SPEED + (DPAD_TOP_SPEED - DPAD_START_SPEED) * ramp;
}

bool dpadHeld() {
    return pad.up.down || pad.downward.down || pad.left.down || pad.right.down;
}

bool pointerMoving() {
    return stickSpeed(pad.stickX) != 0 || stickSpeed(pad.stickY) != 0 || dpadHeld();
}

void movePointerBy(int dx, int dy) {
    kit::placePointer(kit::pointer.x + dx, kit::pointer.y + dy);
}

// --- the picker ------------------------------------------------------------------------------

int cellCount() {
    return static_cast<int>(pad.cells.size());
}

void movePick(PadButton b) {
    const int n = cellCount();
    if (n == 0) return;
    int p = pad.picked;
    switch (b) {
    case PadButton::LEFT:
        p = (p + n - 1) % n;
        break;
    case PadButton::RIGHT:
        p = (p + 1) % n;
        break;
    case PadButton::UP:
        p = p >= PICKER_COLUMNS ? p - PICKER_COLUMNS : p;
        break;
    case PadButton::DOWN:
        p = p + PICKER_COLUMNS < n ? p + PICKER_COLUMNS : p;
        break;
    default:
        break;
    }
    if (p != pad.picked) {
        pad.picked = p;
        kit::touched();
    }
}

void typePicked() {
    const char c = pad.cells[static_cast<size_t>(pad.picked)];
    kit::pushKey(c == BACK_CELL ? KEY_BACKSPACE : c == ENTER_CELL ? KEY_ENTER : std::string(1, c));
}

void pickerButton(PadButton b) {
    if (directionOf(b)) {
        movePick(b);
        return;
    }
    switch (b) {
    case PadButton::SOUTH:
        typePicked();
        break;
    case PadButton::EAST:
    case PadButton::WEST:
        kit::pushKey(KEY_BACKSPACE);
        break;
    case PadButton::START:
        kit::pushKey(KEY_ENTER);
        break;
    case PadButton::SELECT:
        kit::pushKey(KEY_ESC);
        break;
    default:
        break;
    }
}

void pickerRepeat(Direction& d, PadButton b, double now_s) {
    if (!d.down || d.since_s < 0 || now_s < d.repeatAt_s) return;
    movePick(b);
    d.repeatAt_s = now_s + PICK_REPEAT_EVERY_S;
}

// --- the game's own use of the buttons -------------------------------------------------------

// The left mouse button is down while the bottom button or a shoulder on a step button holds it.
void holdLeftButton() {
    pad.mouse.change(LEFT_BUTTON, pad.down[static_cast<size_t>(PadButton::SOUTH)] || pad.stepHeld);
}

// On a screen with step buttons, L1 and R1 put the pointer on the less or the more button and
// hold it down, so the figure counts on for as long as the shoulder is held.
bool holdStepButton(PadButton b, bool down) {
    if (b != PadButton::L1 && b != PadButton::R1) return false;
    if (!down) {
        if (!pad.stepHeld) return false;
        pad.stepHeld = false;
        holdLeftButton();
        return true;
    }
    if (!pad.stepButtons) return false;
    if (b == PadButton::L1) {
        kit::placePointer(pad.lessX, pad.lessY);
    } else {
        kit::placePointer(pad.moreX, pad.moreY);
    }
    pad.stepHeld = true;
    holdLeftButton();
    return true;
}

void gameButton(PadButton b) {
    if (directionOf(b)) {
        const int dx = b == PadButton::LEFT ? -1 : b == PadButton::RIGHT ? 1 : 0;
        const int dy = b == PadButton::UP ? -1 : b == PadButton::DOWN ? 1 : 0;
        movePointerBy(dx, dy);
        return;
    }
    const Mapping& m = MAPPING[static_cast<size_t>(b)];
    if (m.mouseButton) {
        pad.mouse.change(m.mouseButton, true);
    } else if (m.key) {
        kit::pushKey(m.key);
    } else if (b == PadButton::L1) {
        kit::pushKey(KEY_LEFT); // the list's first page
    } else if (b == PadButton::R1) {
        kit::pushKey(KEY_RIGHT);
    } else if (b == PadButton::START) {
        kit::pushKey(pad.acceptKey); // Enter but where a screen says otherwise, and any key
    } else if (b == PadButton::SELECT) {
        kit::pushKey(KEY_ESC);
    }
}

void usedNow() {
    if (pad.inUse) return;
    pad.inUse = true;
    if (pad.fieldOpen) kit::touched(); // the picker shows from now on
}

// --- drawing ---------------------------------------------------------------------------------

void fill(kit::FrameIndices& frame, int x1, int y1, int x2, int y2, uint8_t colour) {
    for (int y = std::max(y1, 0); y <= std::min(y2, SCREEN_H - 1); y++)
        for (int x = std::max(x1, 0); x <= std::min(x2, SCREEN_W - 1); x++)
            frame[static_cast<size_t>(y * SCREEN_W + x)] = colour;
}

// One glyph of the selected font, its set bits in `rgb`.
void glyph(kit::FrameIndices& frame, unsigned char c, int x, int y, uint8_t colour) {
    const FontImage& font = kit::selectedFontImage();
    const int w = std::min<int>(font[0], 8), h = std::min<int>(font[1], 16);
    for (int row = 0; row < h; row++) {
        const uint8_t bits = font[2 + c * 16u + static_cast<size_t>(row)];
        for (int col = 0; col < w; col++)
            if (bits & (0x80 >> col)) fill(frame, x + col, y + row, x + col, y + row, colour);
    }
}

void label(kit::FrameIndices& frame, const std::string& text, int cx, int cy, uint8_t colour) {
    const FontImage& font = kit::selectedFontImage();
    const int w = std::max<int>(font[0], 1), h = font[1];
    int x = cx - w * static_cast<int>(text.size()) / 2;
    for (const char c : text) {
        glyph(frame, static_cast<unsigned char>(c), x, cy - h / 2, colour);
        x += w;
    }
}

std::string cellLabel(char c) {
    if (c == BACK_CELL) return "<-";
    if (c == ENTER_CELL) return "OK";
    if (c == ' ') return "SP";
    return std::string(1, c);
}

} // namespace

namespace kit {

void padButton(PadButton button, bool down) {
    const size_t i = static_cast<size_t>(button);
    if (i >= pad.down.size() || pad.down[i] == down) return;
    pad.down[i] = down;
    Direction* d = directionOf(button);
    if (d) {
        d->down = down;
        d->since_s = -1;
    }
    if (!down) {
        if (holdStepButton(button, false)) return;
        const int16_t bit = MAPPING[i].mouseButton;
        if (bit == LEFT_BUTTON) holdLeftButton();
        if (bit == RIGHT_BUTTON) pad.mouse.change(bit, false);
        return;
    }
    const bool wasShown = pickerShown();
    usedNow();
    if (pickerShown()) {
        // the first press of a pad on an open field only brings up the picker
        if (wasShown) pickerButton(button);
    } else if (!holdStepButton(button, true)) {
        gameButton(button);
    }
}

void padStick(double x, double y) {
    pad.stickX = std::isfinite(x) ? std::clamp(x, -1.0, 1.0) : 0;
    pad.stickY = std::isfinite(y) ? std::clamp(y, -1.0, 1.0) : 0;
    if (pointerMoving()) usedNow();
}

void padReleaseAll() {
    const bool shown = pickerShown();
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) padButton(static_cast<PadButton>(i), false);
    pad.stickX = pad.stickY = 0;
    pad.inUse = false;
    if (shown) touched();
}

bool padTimedWork() {
    return pad.mouse.held != 0 || pointerMoving();
}

void padTick(double now_s) {
    const double last = pad.lastTick_s;
    pad.lastTick_s = now_s;
    for (Direction* d : {&pad.up, &pad.downward, &pad.left, &pad.right})
        if (d->down && d->since_s < 0) {
            d->since_s = now_s;
            d->repeatAt_s = now_s + PICK_REPEAT_AFTER_S;
        }
    if (pickerShown()) {
        pickerRepeat(pad.up, PadButton::UP, now_s);
        pickerRepeat(pad.downward, PadButton::DOWN, now_s);
        pickerRepeat(pad.left, PadButton::LEFT, now_s);
        pickerRepeat(pad.right, PadButton::RIGHT, now_s);
        return;
    }
    if (!pointerMoving() || last < 0) {
        pad.carryX = pad.carryY = 0;
        return;
    }
    const double step_s = std::clamp(now_s - last, 0.0, LONGEST_STEP_S);
    const double vx =
        stickSpeed(pad.stickX) + dpadSpeed(pad.right, now_s) - dpadSpeed(pad.left, now_s);
    const double vy =
        stickSpeed(pad.stickY) + dpadSpeed(pad.downward, now_s) - dpadSpeed(pad.up, now_s);
    pad.carryX += vx * step_s;
    pad.carryY += vy * step_s;
    const int dx = static_cast<int>(std::trunc(pad.carryX));
    const int dy = static_cast<int>(std::trunc(pad.carryY));
    pad.carryX -= dx;
    pad.carryY -= dy;
    if (dx || dy) movePointerBy(dx, dy);
}

int16_t padHeldButtons() {
    return pad.mouse.held;
}

int16_t padReadButtons() {
    return pad.mouse.read();
}

void padDropPresses() {
    pad.mouse.dropPresses();
}

bool padPickerOpen() {
    return pickerShown();
}

// A box of cells on the half of the picture away from the field, the picked cell lit.
void drawPadPicker(FrameIndices& frame) {
    if (!pickerShown()) return;
    const int n = cellCount();
    const int columns = std::min(n, PICKER_COLUMNS);
    const int rows = (n + PICKER_COLUMNS - 1) / PICKER_COLUMNS;
    const int w = columns * CELL_W + 2 * FRAME, h = rows * CELL_H + 2 * FRAME;
    const int x1 = (SCREEN_W - w) / 2;
    const int y1 = pad.fieldY < SCREEN_H / 2 ? SCREEN_H - PICKER_MARGIN - h : PICKER_MARGIN;
    fill(frame, x1 - 1, y1 - 1, x1 + w, y1 + h, PICKER_DARK);
    fill(frame, x1, y1, x1 + w - 1, y1 + h - 1, PICKER_BRASS);
    fill(frame, x1 + 2, y1 + 2, x1 + w - 3, y1 + h - 3, PICKER_FACE);
    for (int i = 0; i < n; i++) {
        const int cx = x1 + FRAME + (i % PICKER_COLUMNS) * CELL_W;
        const int cy = y1 + FRAME + (i / PICKER_COLUMNS) * CELL_H;
        const bool lit = i == pad.picked;
        if (lit) fill(frame, cx, cy, cx + CELL_W - 1, cy + CELL_H - 1, PICKED_FACE);
        label(frame, cellLabel(pad.cells[static_cast<size_t>(i)]), cx + CELL_W / 2, cy + CELL_H / 2,
              lit ? PICKED_TEXT : PICKER_TEXT);
    }
}

void resetPad() {
    pad = Pad{};
    setFrameOverlay(nullptr);
}

} // namespace kit

void textWanted(const std::string& characters, int fieldY) {
    pad.fieldOpen = true;
    pad.cells = characters + BACK_CELL + ENTER_CELL;
    pad.fieldY = fieldY;
    pad.picked = 0;
    kit::setFrameOverlay(kit::drawPadPicker);
    if (pad.inUse) kit::touched();
}

void acceptKeyIs(const std::string& key) {
    pad.acceptKey = key;
}

void acceptKeyDone() {
    pad.acceptKey = KEY_ENTER;
}

void stepButtonsAt(int lessX, int lessY, int moreX, int moreY) {
    pad.stepButtons = true;
    pad.lessX = lessX;
    pad.lessY = lessY;
    pad.moreX = moreX;
    pad.moreY = moreY;
}

// A shoulder still held lets go with the buttons: the screen under them has none.
void stepButtonsDone() {
    pad.stepButtons = false;
    if (!pad.stepHeld) return;
    pad.stepHeld = false;
    holdLeftButton();
}

void textDone() {
    if (!pad.fieldOpen) return;
    pad.fieldOpen = false;
    pad.cells.clear();
    kit::setFrameOverlay(nullptr);
    if (pad.inUse) kit::touched();
}
