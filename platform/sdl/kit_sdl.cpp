// The real window: the 320x200 frame scaled to a 4:3 picture with black borders, the pointer
// painted over it, keys and the mouse read from the window, the bell through the sound card.
// Waiting sleeps until input arrives, or until a frame or a pause is due, so an idle game
// costs nothing.
#include "platform/sdl/kit_sdl.h"

#include "gfx/backend.h"
#include "gfx/frame.h"
#include "gfx/keys.h"
#include "gfx/pad.h"
#include "gfx/waiting.h"
#include "platform/sdl/kit_sdl_desktop.h"
#include "platform/sdl/kit_sdl_pad.h"
#include "platform/sdl/kit_sdl_picture.h"
#include "platform/sdl/kit_sdl_probe.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int ASPECT_W = 320, ASPECT_H = 240; // 200 lines shown as tall as 240
constexpr int DEFAULT_SCALE = 3;
constexpr int FALLBACK_REFRESH_HZ = 60;
constexpr int SCREENSHOT_LIMIT = 1000;
constexpr int BELL_RATE = 22050, BELL_HZ = 880;
constexpr double BELL_SECONDS = 0.12;
constexpr int16_t BELL_AMPLITUDE = 6000;
constexpr double PUMP_INTERVAL_S = 0.002;
constexpr double FOREVER = std::numeric_limits<double>::infinity();
constexpr char NO_MESSAGE_BOX_ENV[] = "STOCKGAME_NO_MESSAGE_BOX";

std::string keyOf(int c) {
    return std::string(1, static_cast<char>(c));
}

bool keyWaiting(const std::string& key) {
    return std::find(kit::keyBuffer.begin(), kit::keyBuffer.end(), key) != kit::keyBuffer.end();
}

// Seconds since local midnight when the window opened, so the game's timer shows the time
// of day; from there the steady clock counts on (past midnight too).
double secondsSinceMidnightNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const double fraction = std::chrono::duration<double>(sinceEpoch).count() -
                            std::floor(std::chrono::duration<double>(sinceEpoch).count());
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

// The largest whole multiple of 320x240 up to three that fits the desktop.
// The desktop says how large a window may open; the display's work area, how large it can.
int windowScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return std::min(DEFAULT_SCALE, sdldesktop::MOST_WINDOW_SCALE);
    return kit::windowScale(usable.w, usable.h, sdldesktop::MOST_WINDOW_SCALE);
}

struct SdlBackend final : kit::Backend {
    SDL_Window* window = nullptr;
    sdlpicture::Picture picture;
    bool windowTried = false;
    SDL_AudioDeviceID audio = 0;
    bool audioTried = false;

    std::chrono::steady_clock::time_point opened;
    double clockAtOpen_s = 0;
    double frameInterval_s = 1.0 / FALLBACK_REFRESH_HZ;
    double lastPresent_s = -1;
    uint64_t presentedVersion = ~uint64_t{0};
    bool wholeDue = true; // the next frame redraws borders and all
    int surfaceW = 0, surfaceH = 0;
    std::vector<uint32_t> shownFrame = std::vector<uint32_t>(SCREEN_W * SCREEN_H, 0);
    std::vector<uint32_t> nextFrame = std::vector<uint32_t>(SCREEN_W * SCREEN_H, 0);
    bool quitRequested = false;
    double lastPump_s = -1;
    char keypadEcho = 0;        // a keypad digit just typed, whose text event may follow
    bool repeatedKey = false;   // the key just pressed is the keyboard's auto-repeat
    bool ownFullscreen = false; // full screen placed by the game itself (no window manager)
    SDL_Rect windowed{};        // where the window was before that

    kit::WaitNotes notes; // what the next waitForInput may sleep on
    // The end of the last pause, while only looks for input have come since: a pause that
    // follows at once counts from there, so a chain of pauses (the ticker) keeps its pace.
    double lastPauseEnd_s = -1;

    kit::Buttons buttons;
    bool waitedSinceRead = false; // a pause or a wait came since the last read of the buttons

    double now_s() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
    }

    // --- Backend ----------------------------------------------------------------------------

    double clock_s() override {
        notes.clockRead = true;
        return clockAtOpen_s + now_s();
    }

    // Input that came in since the last wait (taken by a read of the mouse, or during a
    // pause) may be a key the loop has not read yet: then only a look, as after a pause.
    void waitForInput() override {
        const auto wait =
            notes.next(heldButtons(), [this] { return audioPlaying() || kit::padTimedWork(); });
        if (wait == kit::WaitNotes::Wait::LOOK) {
            waitedSinceRead = true;
            pump();
        } else {
            lastPauseEnd_s = -1;
            waitUntil(wait == kit::WaitNotes::Wait::UNTIL_TICK ? nextTick() : FOREVER, true);
        }
        notes.done();
    }

    void sleepSeconds(double seconds) override {
        const double now = now_s();
        const double from = lastPauseEnd_s >= 0 && now - lastPauseEnd_s < 1.0 / kit::RETRACE_HZ
                                ? lastPauseEnd_s
                                : now;
        waitUntil(from + seconds, false);
        lastPauseEnd_s = from + seconds;
        notes.paused = true;
    }

    void waitRetrace() override {
        lastPauseEnd_s = -1;
        waitUntil(nextTick(), false);
    }

    double nextTick() const { return kit::nextRetrace(now_s()); }

    // The calibration really counts: the counter lives in memory so the loop is not removed.
    void countEmptyLoop(double n) override {
        volatile double i = 1;
        while (i <= n) {
            const double next = i + 1;
            i = next;
        }
    }

    // A loop that reads only the mouse still sees a release; one that also waits has just
    // taken the events. A loop that reads the buttons again and again while one is held,
    // without a pause or a wait between (the game screen's, the button on no hot area), is
    // polled at the retrace pace and wakes at the release: a held button costs no core.
    int16_t mouseButtons() override {
        if (heldButtons() != 0 && !waitedSinceRead) {
            waitUntil(nextTick(), true);
        } else if (now_s() - lastPump_s > PUMP_INTERVAL_S) {
            pump();
        }
        waitedSinceRead = false;
        return static_cast<int16_t>(buttons.read() | kit::padReadButtons());
    }

    // The mouse's buttons and those the pad holds as mouse buttons.
    int16_t heldButtons() const {
        return static_cast<int16_t>(buttons.held | kit::padHeldButtons());
    }
    void dropPresses() override { buttons.dropPresses(); }

    void pointerPlaced() override {
        if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_FOCUS)) return;
        const SDL_Rect r = picture.drawRect();
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        picture.outputSize(ow, oh);
        if (ow <= 0 || oh <= 0) return;
        const double px = r.x + (kit::pointer.x + 0.5) * r.w / SCREEN_W;
        const double py = r.y + (kit::pointer.y + 0.5) * r.h / SCREEN_H;
        SDL_WarpMouseInWindow(window, static_cast<int>(px * ww / ow),
                              static_cast<int>(py * wh / oh));
    }

    void beep() override {
        if (!audioTried) openAudio();
        if (!audio) return;
        const int samples = static_cast<int>(BELL_RATE * BELL_SECONDS);
        std::vector<int16_t> wave(static_cast<size_t>(samples));
        const int half = BELL_RATE / BELL_HZ / 2;
        for (int i = 0; i < samples; i++)
            wave[static_cast<size_t>(i)] = (i / half) % 2 ? BELL_AMPLITUDE : -BELL_AMPLITUDE;
        SDL_QueueAudio(audio, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
        SDL_PauseAudioDevice(audio, 0);
    }

    std::array<std::string, 3> builtWith() const override {
        return {"Window, keys and mouse: SDL2", "Screenshots: libpng   Tests: GoogleTest",
                sdldesktop::NOTES};
    }

    void message(const std::string& text) override {
        sdldesktop::keep(text);
        const char* noBox = std::getenv(NO_MESSAGE_BOX_ENV);
        if (noBox && *noBox) return;
        openWindow();
        if (window) {
            present(true);
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "stockgame", text.c_str(), window);
        }
    }

    // --- the window -------------------------------------------------------------------------

    // The window opens when the game first shows or reads something, after the calibration,
    // by which time the OpenGL probe has answered. OpenGL is loaded only for a graphics card,
    // or when the player chose an SDL render driver.
    void openWindow() {
        if (windowTried) return;
        windowTried = true;
        const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool useRenderer = (chosen && *chosen) || sdlprobe::openGlOnCard();
        // without a card: the window's own surface, not an OpenGL texture behind it
        if (!useRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const int scale = windowScale();
        const Uint32 flags =
            SDL_WINDOW_RESIZABLE | (useRenderer && !(chosen && *chosen) ? SDL_WINDOW_OPENGL : 0);
        window = SDL_CreateWindow("stockgame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  ASPECT_W * scale, ASPECT_H * scale, flags);
        if (!window || !picture.open(window, useRenderer)) {
            sdldesktop::fatal(std::string("stockgame: cannot open the window: ") + SDL_GetError());
            if (window) SDL_DestroyWindow(window);
            window = nullptr;
            throw ProgramExit{1};
        }
        sdldesktop::giveIcon(window);
        SDL_DisplayMode mode{};
        if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
            frameInterval_s = 1.0 / mode.refresh_rate;
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        wholeDue = true;
        present(true);
    }

    void closeWindow() {
        picture.close();
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
    }

    // --- sound ------------------------------------------------------------------------------

    // No sound device is no failure: the bell is then silent.
    void openAudio() {
        audioTried = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{}, have{};
        want.freq = BELL_RATE;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }

    bool audioPlaying() const {
        return audio && SDL_GetAudioDeviceStatus(audio) == SDL_AUDIO_PLAYING;
    }

    // A drained bell stops the sound thread, so an idle game wakes nothing.
    void quietenAudio() {
        if (audioPlaying() && SDL_GetQueuedAudioSize(audio) == 0) SDL_PauseAudioDevice(audio, 1);
    }

    // --- waiting ----------------------------------------------------------------------------

    // Until `deadline` (or, with untilInput, the first input), presenting frames as they fall
    // due and keeping every key that arrives. A deadline of FOREVER sleeps until an event.
    // SDL_WaitEventTimeout is the only sleep, as it takes every event the display library
    // has read already before it sleeps on the connection: presenting a frame, and any other
    // question to the X server, reads the events ahead of the answer off the connection, so
    // a sleep on the connection alone would not wake for a close button pressed meanwhile.
    void waitUntil(double deadline, bool untilInput) {
        waitedSinceRead = true;
        bool input = pump();
        for (;;) {
            if (input && untilInput) return;
            const double now = now_s();
            if (now >= deadline) return;
            double wake = deadline;
            if (kit::frameVersion != presentedVersion)
                wake = std::min(wake, lastPresent_s + frameInterval_s);
            wake = std::min(wake, sdlpad::nextRead(now));
            const int timeout_ms =
                wake == FOREVER ? -1
                                : std::max(0, static_cast<int>(std::ceil((wake - now) * 1000.0)));
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, timeout_ms)) {
                input = handle(e);
                notes.inputArrived = notes.inputArrived || input;
                input = pump() || input;
            } else {
                endIfAsked();
                sdlpad::read(now_s());
                input = pump() || input;
            }
        }
    }

    // Takes every waiting event; true when any of them was input. Ends the program when the
    // window was closed or a signal came.
    bool pump() {
        openWindow();
        bool input = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) input = handle(e) || input;
        notes.inputArrived = notes.inputArrived || input;
        lastPump_s = now_s();
        kit::padTick(lastPump_s);
        endIfAsked();
        quietenAudio();
        present(false);
        return input;
    }

    void endIfAsked() const {
        if (sdldesktop::endRequested() || quitRequested) throw ProgramExit{0};
    }

    bool handle(const SDL_Event& e) {
        if (e.type != SDL_TEXTINPUT) keypadEcho = 0;
        switch (e.type) {
        case SDL_QUIT:
            quitRequested = true;
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested = true;
            redrawWhole(); // exposed, resized: draw again
            return false;
        case SDL_TEXTINPUT: {
            const char echo = keypadEcho;
            keypadEcho = 0;
            if (echo && e.text.text[0] == echo && e.text.text[1] == 0) return false;
            return typed(e.text.text);
        }
        case SDL_KEYDOWN:
            repeatedKey = e.key.repeat != 0;
            return pressed(e.key.keysym);
        case SDL_MOUSEMOTION:
            pointTo(e.motion.x, e.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            pointTo(e.button.x, e.button.y);
            buttons.change(buttonBit(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        default:
            return sdlpad::handle(e);
        }
    }

    static int16_t buttonBit(int sdlButton) {
        switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            return 0;
        }
    }

    // A held key repeats into the buffer as the keyboard's typematic does, but a repeat is
    // dropped while the same key still waits there: a screen slower than the repeat then
    // stops within one step of the key's release instead of working off a full buffer.
    void queueKey(const std::string& key) {
        if (repeatedKey && keyWaiting(key)) return;
        kit::pushKey(key);
    }

    // Printable characters of the code page's ASCII half; others have no glyph in the fonts.
    bool typed(const char* text) {
        bool any = false;
        for (const char* p = text; *p; p++) {
            const auto c = static_cast<unsigned char>(*p);
            if (c >= 32 && c < 127) {
                queueKey(keyOf(c));
                any = true;
            }
        }
        return any;
    }

    // With Num Lock off the keypad's arrows are arrows, as in the browser.
    static SDL_Keycode keypadArrow(const SDL_Keysym& k) {
        if (k.mod & KMOD_NUM) return k.sym;
        switch (k.sym) {
        case SDLK_KP_8:
            return SDLK_UP;
        case SDLK_KP_2:
            return SDLK_DOWN;
        case SDLK_KP_4:
            return SDLK_LEFT;
        case SDLK_KP_6:
            return SDLK_RIGHT;
        default:
            return k.sym;
        }
    }

    // The window's own keys (fullscreen, screenshot) act once and never reach the game.
    bool pressed(const SDL_Keysym& k) {
        const bool alt = (k.mod & KMOD_ALT) != 0;
        if (k.sym == SDLK_F11 || (alt && (k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER))) {
            if (!repeatedKey) toggleFullscreen();
            return false;
        }
        if (k.sym == SDLK_F12) {
            if (!repeatedKey) screenshot();
            return false;
        }
        std::string key;
        switch (keypadArrow(k)) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = "\r";
            break;
        case SDLK_ESCAPE:
            key = "\x1b";
            break;
        case SDLK_BACKSPACE:
            key = "\b";
            break;
        case SDLK_UP:
            key = KEY_UP;
            break;
        case SDLK_DOWN:
            key = KEY_DOWN;
            break;
        case SDLK_LEFT:
            key = KEY_LEFT;
            break;
        case SDLK_RIGHT:
            key = KEY_RIGHT;
            break;
        default:
            // Keypad digits count whether or not Num Lock gives them a text event too; that
            // text event, when it follows, is the same key and is dropped.
            if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9)
                key = keyOf('1' + static_cast<int>(k.sym - SDLK_KP_1));
            else if (k.sym == SDLK_KP_0)
                key = "0";
            if (!key.empty()) keypadEcho = key[0];
            break;
        }
        if (key.empty()) return false;
        queueKey(key);
        return true;
    }

    // Desktop full screen, which a window manager carries out. Without one SDL takes the
    // window for the desktop's size while it keeps its own, and the picture would be cut; the
    // window is then moved over the whole display and back by the game itself.
    void toggleFullscreen() {
        if (ownFullscreen || sdldesktop::withoutWindowManager(window)) {
            toggleOwnFullscreen();
        } else {
            const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        redrawWhole();
    }

    void toggleOwnFullscreen() {
        if (ownFullscreen) {
            SDL_SetWindowSize(window, windowed.w, windowed.h);
            SDL_SetWindowPosition(window, windowed.x, windowed.y);
            ownFullscreen = false;
            return;
        }
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
        ownFullscreen = true;
    }

    void redrawWhole() {
        wholeDue = true;
        presentedVersion = ~uint64_t{0};
    }

    // stockgame-000.png, -001, ...: the next number not yet taken among the game's own files.
    static void screenshot() {
        for (int n = 0; n < SCREENSHOT_LIMIT; n++) {
            const std::string name = ownFilePath(kit::screenshotName(n));
            std::error_code ec;
            if (std::filesystem::exists(name, ec)) continue;
            errno = 0;
            if (!writeScreenshotPng(name))
                std::fprintf(stderr, "could not write %s: %s\n", name.c_str(),
                             errno ? std::strerror(errno) : "the picture could not be made");
            return;
        }
    }

    // --- the picture ------------------------------------------------------------------------

    // A window position (borders too) to the pixel under it, kept on the screen; the kit then
    // keeps it inside the mouse range.
    void pointTo(int wx, int wy) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        picture.outputSize(ow, oh);
        const SDL_Rect r = picture.drawRect();
        if (ww <= 0 || wh <= 0) return;
        // the middle of the window pixel, in the picture's output pixels
        kit::pointAtPicture((wx + 0.5) * ow / ww, (wy + 0.5) * oh / wh, r.x, r.y, r.w, r.h);
    }

    // At most once a display refresh, and only when something changed (or `now`); only the
    // part of the frame that differs from the one shown last is drawn again.
    void present(bool now) {
        if (!window) return;
        if (!now && kit::frameVersion == presentedVersion) return;
        const double t = now_s();
        if (!now && lastPresent_s >= 0 && t - lastPresent_s < frameInterval_s) return;
        presentedVersion = kit::frameVersion;
        lastPresent_s = t;

        // A size that changed without an event (full screen without a window manager) is
        // drawn whole too.
        int w = 0, h = 0;
        picture.outputSize(w, h);
        if (w != surfaceW || h != surfaceH) wholeDue = true;
        surfaceW = w;
        surfaceH = h;

        kit::composeFrame(nextFrame.data(), kit::PixelLayout::XRGB8888);
        sdlpicture::Area changed{SCREEN_W, SCREEN_H, -1, -1};
        for (int y = 0; y < SCREEN_H; y++) {
            const uint32_t* a = &nextFrame[static_cast<size_t>(y * SCREEN_W)];
            const uint32_t* b = &shownFrame[static_cast<size_t>(y * SCREEN_W)];
            if (std::equal(a, a + SCREEN_W, b)) continue;
            int x1 = 0, x2 = SCREEN_W - 1;
            while (a[x1] == b[x1]) x1++;
            while (a[x2] == b[x2]) x2--;
            changed = {std::min(changed.x1, x1), std::min(changed.y1, y), std::max(changed.x2, x2),
                       y};
        }
        const bool whole = wholeDue;
        if (!whole && changed.x2 < 0) return;
        wholeDue = false;
        picture.show(nextFrame.data(), changed, whole);
        shownFrame.swap(nextFrame);
    }
};

SdlBackend* sdl = nullptr;

// A variable of the environment, "" when it is not set.
std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// The video drivers worth trying, in SDL's own order: X11 and Wayland only where the
// environment names their display (a Wayland display by a relative name needs
// XDG_RUNTIME_DIR, without which the Wayland library only complains on the terminal), and none
// of the drivers that show nothing, which SDL would otherwise fall back to unseen.
std::string driversToTry() {
    const std::string display = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const bool waylandReachable =
        !environment("WAYLAND_SOCKET").empty() ||
        (!wayland.empty() && (wayland[0] == '/' || !environment("XDG_RUNTIME_DIR").empty()));
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char* name = SDL_GetVideoDriver(i);
        const std::string driver = name ? name : "";
        if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev")
            continue;
        if (driver == "x11" && display.empty()) continue;
        if (driver == "wayland" && !waylandReachable) continue;
        drivers += (drivers.empty() ? "" : ",") + driver;
    }
    return drivers;
}

// Why the window cannot open. Where SDL has a desktop's displays (X11, Wayland), "no display:
// ..." with the displays the environment names, which could not be opened; elsewhere, or with
// a driver the player chose, SDL's own words.
std::string cannotOpenMessage(bool asked) {
    bool desktop = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char* name = SDL_GetVideoDriver(i);
        desktop = desktop ||
                  (name && (std::strcmp(name, "x11") == 0 || std::strcmp(name, "wayland") == 0));
    }
    if (asked || !desktop) {
        const std::string error = SDL_GetError();
        return "stockgame: cannot start the display: " +
               (error.empty() ? std::string("no video driver can show the game") : error);
    }
    const std::string display = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (display.empty() && wayland.empty())
        return "stockgame: no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string named;
    if (!display.empty()) named = "the X display " + display;
    if (!wayland.empty())
        named += (named.empty() ? "" : " and ") + ("the Wayland display " + wayland);
    return "stockgame: no display: " + named + " could not be opened";
}

} // namespace

// The display, GL and session-bus libraries keep buffers to the end of the process (some in
// libraries already unloaded, some in threads the leak checker cannot follow), so a sanitizer
// build of the game would end with a failed status. Leaks of the game's own code are caught
// by the unit tests, which run without the window.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

bool startWindowKit() {
    // A game that no one sees would wait for its keys for ever, so only the drivers that show
    // it are tried; a player who asked for a driver (SDL_VIDEODRIVER) gets that one. Chosen
    // before the OpenGL question below, whose child process tries the same.
    const bool asked = !environment("SDL_VIDEODRIVER").empty();
    if (!asked) {
        const std::string drivers = driversToTry();
        if (drivers.empty()) {
            sdldesktop::fatal(cannotOpenMessage(false));
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // asked before this process starts SDL, and answered while the game calibrates; a render
    // driver the player chose needs no question
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!(chosen && *chosen)) sdlprobe::startOpenGlProbe();

    if (!sdldesktop::prepare()) return false;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        sdldesktop::fatal(cannotOpenMessage(asked));
        return false;
    }
    sdldesktop::started();
    sdlpad::start();

    sdl = new SdlBackend;
    sdl->opened = std::chrono::steady_clock::now();
    sdl->clockAtOpen_s = secondsSinceMidnightNow();
    kit::useBackend(sdl);
    return true;
}

void stopWindowKit() {
    if (!sdl) return;
    kit::useBackend(nullptr);
    if (sdl->audio) SDL_CloseAudioDevice(sdl->audio);
    sdl->closeWindow();
    sdlpad::stop();
    delete sdl;
    sdl = nullptr;
    SDL_Quit();
}
