// The headless twin of the window, for tests: the same screen, registers and drawing, a
// virtual clock that pauses advance without costing real time, and scripted input.
//
// Input is handed out only while the program waits: each call of waitForInput() (made by a
// polling loop that found nothing) takes the next step of the script and moves the clock on
// by one retrace, unless a pause came since the last wait (that pass has taken its time
// already, as in the window). A key step puts its key
// into the keyboard buffer; a mouse step sets the pointer and holds its buttons for the given
// number of readMouse() calls, after which the buttons read 0 again. When the script is used
// up and the program waits once more, ScriptEnded is thrown.
#pragma once

#include "gfx/keys.h"
#include "gfx/kit.h"
#include "gfx/pad.h"

#include <string>
#include <vector>

namespace headless {

struct Step {
    std::string key;    // "" = no key; "\0H" style for extended keys
    bool mouse = false; // the step also sets the pointer
    int16_t x = 0, y = 0;
    int16_t buttons = 0; // held for `reads` readMouse calls
    int reads = 1;
    // A pad's change in the same pass: a button down or up, or the stick's new place.
    enum class Pad { NONE, DOWN, UP, STICK, PULLED_OUT, POINT } pad = Pad::NONE;
    kit::PadButton padButton = kit::PadButton::SOUTH;
    double stickX = 0, stickY = 0;
    double holdFor_s = -1; // DOWN: let go by itself after this long on the clock (-1 never)
};

// Steps for a script.
Step key(const std::string& k); // one key ("N", "\r", "\x1b", "\b")
Step extended(int scanCode);    // character 0 + scan code
Step click(int x, int y, int buttons = 1, int reads = 1);
Step move(int x, int y);                                                // pointer moves, no button
Step keyWithClick(const std::string& k, int x, int y, int buttons = 1); // both in one pass
// The pad (the kit's mapping, gfx/pad.h): every wait also moves the pad's pointer on by the
// retrace it takes.
Step padDown(kit::PadButton b);
Step padHold(kit::PadButton b, double seconds); // down, and up again that much later
Step padUp(kit::PadButton b);
Step padStick(double x, double y);
Step padPulledOut();
// The pad steers the pointer onto (x, y) with the stick and the d-pad, a wait at a time: the
// step lasts until the pointer is there (or plainly cannot get there).
Step padPoint(int x, int y);
Step idle(); // a wait with no input

struct ScriptEnded {};

// Makes the headless twin the kit's backend and resets screen, registers, pointer, keyboard,
// saved screens and the clock (virtual seconds since midnight).
void start(double clockStart_s = 36000.0);
void script(const std::vector<Step>& steps); // replaces the rest of the script
void append(const std::vector<Step>& steps);
void typeAhead(const std::string& k); // straight into the keyboard buffer
size_t stepsLeft();
double clock_s(); // the virtual clock (may pass midnight)
void setClock(double seconds);
int bellCount();
std::vector<std::string> textMessages(); // what textModeMessage received
bool pointerShown();
void pointerRange(int& x1, int& y1, int& x2, int& y2);
int savedScreensInUse();
bool screenshot(const std::string& path); // PNG of the screen, for debugging
// The figure the calibration's counting loop runs at on the virtual clock (passes/second).
inline constexpr double VIRTUAL_LOOP_RATE = 20000000.0;

} // namespace headless
