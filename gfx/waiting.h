// What every real port keeps to follow the waiting rule of waitForInput (docs/kit.md): the
// notes a polling pass leaves for the next wait, the buttons held and pressed, the retrace
// ticks, the pixel under a position on the shown picture and the screenshots' names. The
// window and the browser differ only in how they sleep and how events reach them.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// The start of the next 70 Hz retrace after `now_s` on a port's clock.
double nextRetrace(double now_s);

// Buttons held now, and those pressed since the last read: a click shorter than one polling
// pass still counts once.
struct Buttons {
    int16_t held = 0;
    int16_t pressed = 0;

    void change(int16_t bit, bool down);
    // What this readMouse call reports: the held buttons and any pressed since the last read.
    int16_t read();
    void dropPresses() { pressed = 0; }
};

// What the next waitForInput may sleep on.
struct WaitNotes {
    bool paused = false;       // a pause came since the last wait: that pass took its time
    bool clockRead = false;    // the clock was read: someone watches the time
    bool inputArrived = false; // input came in since the last wait (during a pause, or taken
                               // by a look at the mouse): maybe a key the loop has not read

    enum class Wait { LOOK, UNTIL_TICK, UNTIL_INPUT };
    // The wait this call of waitForInput makes: only a look for input after a pause or input
    // since the last wait; else until input, or the next tick while there is timed work (the
    // clock watched, a button held, or `otherTimedWork`, asked only then). Clears the pass's
    // notes but inputArrived, which the port clears when the wait is over (done()).
    template <class OtherTimedWork> Wait next(int16_t heldButtons, OtherTimedWork otherTimedWork) {
        const bool look = paused || inputArrived;
        const bool watched = clockRead;
        paused = clockRead = false;
        if (look) return Wait::LOOK;
        return watched || heldButtons != 0 || otherTimedWork() ? Wait::UNTIL_TICK
                                                               : Wait::UNTIL_INPUT;
    }
    void done() { inputArrived = false; }
};

// Places the pointer on the pixel under (x, y), given where the 320x200 picture is shown
// (left, top, width, height, in the same units); a position beside it goes to the nearest
// edge, and the kit then keeps it inside the mouse range. Nothing while nothing is shown.
void pointAtPicture(double x, double y, double left, double top, double width, double height);

// The whole scale a new window shows the 4:3 picture at (320x240 a step): the largest that
// fits a work area of areaW x areaH, at most `most`, and at least 1 however small the area.
int windowScale(int areaW, int areaH, int most);

// "stockgame-000.png", "-001", ...: the name of screenshot number n.
std::string screenshotName(int n);

} // namespace kit
