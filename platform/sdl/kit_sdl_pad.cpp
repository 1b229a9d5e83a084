// The window's game controllers: each pad SDL knows (its built-in database covers the common
// ones) is opened when it comes, before or during the game, and its buttons, left stick and
// triggers go to the kit's pad mapping; a pad pulled out lets go of all it held. SDL does not
// read the pads by itself here: a wait that reads them every millisecond would cost a core's
// share while the game idles. The window reads them at its own pace instead.
#include "platform/sdl/kit_sdl_pad.h"

#include "gfx/pad.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using kit::PadButton;

// A pad's buttons are read 30 times a second while it idles (a press waits at most a frame
// or two), at the retrace pace while it moves the pointer, and every second for a pad that is
// plugged in.
constexpr double READ_IDLE_S = 1.0 / 30, READ_MOVING_S = 1.0 / 70, LOOK_FOR_PADS_S = 1.0;
constexpr double STICK_FULL = 32767.0;
constexpr Sint16 TRIGGER_DOWN = 16384; // a trigger past halfway is pressed
constexpr char VIRTUAL_PAD_ENV[] = "STOCKGAME_TEST_VIRTUAL_PAD";

bool started = false;
double lastRead_s = -1;
int padsOpen = 0;
Uint32 virtualLineEvent = 0; // a line of the test's virtual pad, read by its thread
SDL_Joystick* virtualPad = nullptr;

bool buttonOf(Uint8 sdlButton, PadButton& b) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        b = PadButton::SOUTH;
        return true;
    case SDL_CONTROLLER_BUTTON_B:
        b = PadButton::EAST;
        return true;
    case SDL_CONTROLLER_BUTTON_X:
        b = PadButton::WEST;
        return true;
    case SDL_CONTROLLER_BUTTON_Y:
        b = PadButton::NORTH;
        return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        b = PadButton::L1;
        return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        b = PadButton::R1;
        return true;
    case SDL_CONTROLLER_BUTTON_BACK:
        b = PadButton::SELECT;
        return true;
    case SDL_CONTROLLER_BUTTON_START:
        b = PadButton::START;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        b = PadButton::UP;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        b = PadButton::DOWN;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        b = PadButton::LEFT;
        return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        b = PadButton::RIGHT;
        return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        b = PadButton::L3;
        return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        b = PadButton::R3;
        return true;
    default:
        return false;
    }
}

// The left stick of every open pad; the last one moved wins.
void stickMoved(SDL_GameController* pad) {
    if (!pad) return;
    kit::padStick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / STICK_FULL,
                  SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / STICK_FULL);
}

// --- the test's virtual pad ------------------------------------------------------------------

// Lines of the control file: "button <SDL button> <0|1>", "axis <SDL axis> <-32768..32767>",
// "unplug" and "plug". A thread reads them (the file may be a pipe that blocks) and hands each
// to the window as an event, which wakes its wait.
int readControlLines(void* path) {
    std::FILE* f = std::fopen(static_cast<const char*>(path), "r");
    if (!f) return 1;
    char line[128];
    while (std::fgets(line, sizeof line, f)) {
        SDL_Event e{};
        e.type = virtualLineEvent;
        e.user.data1 = new std::string(line);
        SDL_PushEvent(&e);
    }
    std::fclose(f);
    return 0;
}

void plugVirtualPad() {
    if (virtualPad) return;
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index >= 0) virtualPad = SDL_JoystickOpen(index);
}

void unplugVirtualPad() {
    if (!virtualPad) return;
    SDL_JoystickClose(virtualPad);
    virtualPad = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
}

void obeyLine(const std::string& line) {
    int which = 0, value = 0;
    if (std::sscanf(line.c_str(), "button %d %d", &which, &value) == 2 && virtualPad) {
        SDL_JoystickSetVirtualButton(virtualPad, which, static_cast<Uint8>(value != 0));
    } else if (std::sscanf(line.c_str(), "axis %d %d", &which, &value) == 2 && virtualPad) {
        SDL_JoystickSetVirtualAxis(virtualPad, which, static_cast<Sint16>(value));
    } else if (line.rfind("unplug", 0) == 0) {
        unplugVirtualPad();
    } else if (line.rfind("plug", 0) == 0) {
        plugVirtualPad();
    }
    SDL_GameControllerUpdate(); // the change comes in as the pad's own events
}

void startVirtualPad() {
    const char* path = std::getenv(VIRTUAL_PAD_ENV);
    if (!path || !*path) return;
    virtualLineEvent = SDL_RegisterEvents(1);
    if (virtualLineEvent == static_cast<Uint32>(-1)) return;
    plugVirtualPad();
    SDL_Thread* reader = SDL_CreateThread(readControlLines, "virtual pad", const_cast<char*>(path));
    if (reader) SDL_DetachThread(reader);
}

} // namespace

namespace sdlpad {

void start() {
    // SDL reads the pads only when asked (read()), and the buttons count by their place
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return; // no pads: no harm
    started = true;
    startVirtualPad();
    SDL_GameControllerUpdate(); // the pads plugged in already come in as events
}

void stop() {
    if (!started) return;
    unplugVirtualPad();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
    padsOpen = 0;
}

double nextRead(double now_s) {
    if (!started) return std::numeric_limits<double>::infinity();
    if (lastRead_s < 0) return now_s;
    const double every = padsOpen == 0         ? LOOK_FOR_PADS_S
                         : kit::padTimedWork() ? READ_MOVING_S
                                               : READ_IDLE_S;
    return lastRead_s + every;
}

void read(double now_s) {
    if (!started || now_s < nextRead(now_s)) return;
    lastRead_s = now_s;
    SDL_GameControllerUpdate();
}

bool handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameControllerOpen(e.cdevice.which)) padsOpen++;
        return false;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
            SDL_GameControllerClose(pad);
            padsOpen--;
        }
        kit::padReleaseAll();
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        PadButton b;
        if (!buttonOf(e.cbutton.button, b)) return false;
        kit::padButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.caxis.which);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
            e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
            const PadButton b =
                e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? PadButton::L2 : PadButton::R2;
            kit::padButton(b, e.caxis.value >= TRIGGER_DOWN);
            return true;
        }
        stickMoved(pad);
        return false;
    }
    default:
        if (virtualLineEvent != 0 && e.type == virtualLineEvent) {
            auto* line = static_cast<std::string*>(e.user.data1);
            obeyLine(*line);
            delete line;
        }
        return false;
    }
}

} // namespace sdlpad
