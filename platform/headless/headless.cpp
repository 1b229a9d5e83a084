// The headless twin of the window, for tests: the same screen and drawing, a virtual clock
// that pauses advance without costing real time, and input handed out from a script, one
// step each time the program waits.
#include "platform/headless/headless.h"

#include "gfx/backend.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

struct HeadlessBackend final : kit::Backend {
    double clock = 36000.0;
    std::vector<headless::Step> steps; // the script; those before nextStep are taken
    size_t nextStep = 0;
    int16_t heldButtons = 0;
    int readsLeft = 0;
    int bells = 0;
    std::vector<std::string> messages;
    // A pause since the last wait: that pass has already taken its time, so the next wait
    // only looks for input, as the window does.
    bool pausedSinceWait = false;
    // A pad button held for a time, let go when the clock passes releaseAt (also in the middle
    // of a loop that reads the buttons without waiting, as a held "+" does).
    kit::PadButton heldPad = kit::PadButton::SOUTH;
    double releaseAt = -1;

    // A pad steered onto a point as a player would by eye: the stick pushed towards it, the
    // further away the harder, and the last pixels a d-pad press each. True while on the way.
    static constexpr int DPAD_NEAR = 8, STEER_WAITS_LIMIT = 2000;
    std::optional<kit::PadButton> steeringPress;
    int steerWaits = 0;

    bool steer(const headless::Step& to) {
        if (steeringPress) {
            kit::padButton(*steeringPress, false);
            steeringPress.reset();
            return true;
        }
        const int dx = to.x - kit::pointer.x, dy = to.y - kit::pointer.y;
        if ((dx == 0 && dy == 0) || ++steerWaits > STEER_WAITS_LIMIT) {
            kit::padStick(0, 0);
            steerWaits = 0;
            return false;
        }
        auto push = [](int d) {
            return d == 0 ? 0.0 : std::copysign(std::min(1.0, 0.45 + std::abs(d) / 40.0), d);
        };
        if (std::abs(dx) > DPAD_NEAR || std::abs(dy) > DPAD_NEAR) {
            kit::padStick(std::abs(dx) > DPAD_NEAR ? push(dx) : 0,
                          std::abs(dy) > DPAD_NEAR ? push(dy) : 0);
            return true;
        }
        kit::padStick(0, 0);
        using kit::PadButton;
        steeringPress = dx > 0   ? PadButton::RIGHT
                        : dx < 0 ? PadButton::LEFT
                        : dy > 0 ? PadButton::DOWN
                                 : PadButton::UP;
        kit::padButton(*steeringPress, true);
        return true;
    }

    void letGoWhenDue() {
        if (releaseAt >= 0 && clock >= releaseAt) {
            releaseAt = -1;
            kit::padButton(heldPad, false);
        }
        kit::padTick(clock);
    }

    double clock_s() override { return clock; }

    void waitForInput() override {
        if (nextStep == steps.size()) throw headless::ScriptEnded{};
        if (!pausedSinceWait) clock += 1.0 / kit::RETRACE_HZ;
        pausedSinceWait = false;
        waitedSinceRead = true;
        if (steps[nextStep].pad == headless::Step::Pad::POINT && steer(steps[nextStep])) {
            letGoWhenDue();
            return;
        }
        const headless::Step& step = steps[nextStep++];
        letGoWhenDue();
        switch (step.pad) {
        case headless::Step::Pad::DOWN:
            if (step.holdFor_s >= 0 && releaseAt >= 0) kit::padButton(heldPad, false);
            kit::padButton(step.padButton, true);
            if (step.holdFor_s >= 0) {
                heldPad = step.padButton;
                releaseAt = clock + step.holdFor_s;
            }
            break;
        case headless::Step::Pad::UP:
            kit::padButton(step.padButton, false);
            break;
        case headless::Step::Pad::STICK:
            kit::padStick(step.stickX, step.stickY);
            break;
        case headless::Step::Pad::PULLED_OUT:
            kit::padReleaseAll();
            break;
        case headless::Step::Pad::POINT:
        case headless::Step::Pad::NONE:
            break;
        }
        kit::padTick(clock);
        kit::pushKey(step.key);
        if (step.mouse && step.pad == headless::Step::Pad::NONE) {
            kit::placePointer(step.x, step.y);
            heldButtons = step.buttons;
            readsLeft = step.buttons != 0 ? std::max(step.reads, 0) : 0;
        }
    }

    void sleepSeconds(double seconds) override {
        clock += seconds;
        pausedSinceWait = true;
        waitedSinceRead = true;
        letGoWhenDue();
    }
    void waitRetrace() override {
        clock += 1.0 / kit::RETRACE_HZ;
        letGoWhenDue();
    }
    void countEmptyLoop(double n) override {
        if (n > 0) clock += n / headless::VIRTUAL_LOOP_RATE;
    }

    // A loop that reads a held pad button again and again without a wait or a pause between
    // is read at the retrace pace, as in the window, so the hold ends on the clock.
    bool waitedSinceRead = true;

    int16_t mouseButtons() override {
        if (kit::padHeldButtons() != 0 && !waitedSinceRead) clock += 1.0 / kit::RETRACE_HZ;
        waitedSinceRead = false;
        letGoWhenDue();
        const int16_t pad = kit::padReadButtons();
        if (readsLeft <= 0) return pad;
        readsLeft--;
        return static_cast<int16_t>(heldButtons | pad);
    }

    void beep() override { bells++; }
    void message(const std::string& text) override { messages.push_back(text); }
};

HeadlessBackend twin;

} // namespace

namespace kit {
Backend& headlessBackend() {
    return twin;
}
} // namespace kit

namespace headless {

Step key(const std::string& k) {
    return Step{k};
}

Step extended(int scanCode) {
    return Step{std::string(1, '\0') + static_cast<char>(scanCode)};
}

Step click(int x, int y, int buttons, int reads) {
    Step s;
    s.mouse = true;
    s.x = static_cast<int16_t>(x);
    s.y = static_cast<int16_t>(y);
    s.buttons = static_cast<int16_t>(buttons);
    s.reads = reads;
    return s;
}

Step move(int x, int y) {
    return click(x, y, 0, 1);
}

Step keyWithClick(const std::string& k, int x, int y, int buttons) {
    Step s = click(x, y, buttons, 1);
    s.key = k;
    return s;
}

Step padDown(kit::PadButton b) {
    Step s;
    s.pad = Step::Pad::DOWN;
    s.padButton = b;
    return s;
}

Step padHold(kit::PadButton b, double seconds) {
    Step s = padDown(b);
    s.holdFor_s = seconds;
    return s;
}

Step padUp(kit::PadButton b) {
    Step s = padDown(b);
    s.pad = Step::Pad::UP;
    return s;
}

Step padStick(double x, double y) {
    Step s;
    s.pad = Step::Pad::STICK;
    s.stickX = x;
    s.stickY = y;
    return s;
}

Step padPulledOut() {
    Step s;
    s.pad = Step::Pad::PULLED_OUT;
    return s;
}

Step padPoint(int x, int y) {
    Step s;
    s.pad = Step::Pad::POINT;
    s.x = static_cast<int16_t>(x);
    s.y = static_cast<int16_t>(y);
    return s;
}

Step idle() {
    return Step{};
}

void start(double clockStart_s) {
    kit::useBackend(&twin);
    kit::resetCore();
    twin.clock = clockStart_s;
    twin.steps.clear();
    twin.nextStep = 0;
    twin.heldButtons = 0;
    twin.readsLeft = 0;
    twin.bells = 0;
    twin.messages.clear();
    twin.pausedSinceWait = false;
    twin.releaseAt = -1;
    twin.steeringPress.reset();
    twin.steerWaits = 0;
}

void script(const std::vector<Step>& steps) {
    twin.steps.assign(steps.begin(), steps.end());
    twin.nextStep = 0;
}
void append(const std::vector<Step>& steps) {
    twin.steps.insert(twin.steps.end(), steps.begin(), steps.end());
}
void typeAhead(const std::string& k) {
    kit::pushKey(k);
}
size_t stepsLeft() {
    return twin.steps.size() - twin.nextStep;
}
double clock_s() {
    return twin.clock;
}
void setClock(double seconds) {
    twin.clock = seconds;
}
int bellCount() {
    return twin.bells;
}
std::vector<std::string> textMessages() {
    return twin.messages;
}
bool pointerShown() {
    return kit::pointer.shown;
}

void pointerRange(int& x1, int& y1, int& x2, int& y2) {
    x1 = kit::pointer.x1;
    y1 = kit::pointer.y1;
    x2 = kit::pointer.x2;
    y2 = kit::pointer.y2;
}

int savedScreensInUse() {
    return kit::savedScreenCount();
}
bool screenshot(const std::string& path) {
    return writeScreenshotPng(path);
}

} // namespace headless
