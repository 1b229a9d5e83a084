// The game in a browser tab: the 320x200 frame through the colour registers into the page's
// canvas (the pointer painted in, as the window paints it), keys from the whole page and the
// mouse over the canvas, the bell through Web Audio, the screen's words into the page's region
// that screen readers read. Waiting hands the tab back to the browser until input arrives or
// the next frame is due, so a waiting screen costs next to nothing.
#include "platform/web/kit_web.h"

#include "gfx/backend.h"
#include "gfx/frame.h"
#include "gfx/keys.h"
#include "gfx/pad.h"
#include "gfx/waiting.h"
#include "gfx/words.h"
#include "platform/web/kit_js.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// The page's canvas is "#screen"; "#stage" holds it and the black border around it.
constexpr char STAGE[] = "#stage";
constexpr char DATA_FOLDER[] = "/data";
// the folder in memory the page fills from the browser's storage (files.js), which keeps each
// file under its bare name
constexpr char OWN_FILES_FOLDER[] = "/saves";
// A loop that reads the mouse without waiting still lets the browser deliver events this
// often; the calibration's counting loop lets the page breathe as often.
constexpr double LONGEST_WITHOUT_EVENTS_S = 0.05;
constexpr double COUNT_STEP = 1 << 20;
constexpr double ROW_OF_PAUSES_GAP_S = 0.005;
constexpr double TIMER_GRAIN_S = 0.001;
constexpr double BELL_HZ = 880, BELL_SECONDS = 0.12, BELL_GAIN = 0.18;
constexpr double FOREVER = std::numeric_limits<double>::infinity();
constexpr double SECOND_FINGER_MS = 80, TWO_FINGER_TAP_MS = 500, TOUCH_SLOP_PX = 12;
constexpr int16_t BUTTON_LEFT = 1, BUTTON_RIGHT = 2, BUTTON_MIDDLE = 4;

// --- the frame ------------------------------------------------------------------------------

bool pictureVisible() {
    return kit::graphicsMode && kit::displayEnabled;
}

// Whether two rows of colour indices are the same, eight pixels at a time: the frame is
// compared with what the canvas shows at every step of the ticker.
bool sameRow(const uint8_t* a, const uint8_t* b) {
    static_assert(SCREEN_W % sizeof(uint64_t) == 0);
    for (int x = 0; x < SCREEN_W; x += static_cast<int>(sizeof(uint64_t))) {
        uint64_t left = 0, right = 0;
        std::memcpy(&left, a + x, sizeof left);
        std::memcpy(&right, b + x, sizeof right);
        if (left != right) return false;
    }
    return true;
}

// What the canvas shows, kept beside the game's frame so that only what changed is sent: the
// rows whose shown colour indices changed (the pointer's and the overlay's included), and
// everything when the colours the registers give changed (the display switched too).
struct Canvas {
    std::array<uint32_t, SCREEN_W * SCREEN_H> pixels{}; // as on the canvas, red green blue alpha
    kit::FrameIndices indices{};                        // what these pixels were made from
    kit::FrameIndices next{};
    std::array<uint32_t, 256> colours{};
    bool known = false; // false until the first frame reached the canvas

    void update() {
        kit::composeIndices(next);
        const std::array<uint32_t, 256> nextColours =
            kit::shownColours(kit::PixelLayout::RGBA_BYTES);
        const bool all = !known || colours != nextColours;
        std::array<bool, SCREEN_H> changed{};
        for (int y = 0; y < SCREEN_H; y++) {
            const auto row = static_cast<std::ptrdiff_t>(y) * SCREEN_W;
            const bool differs = all || !sameRow(next.data() + row, indices.data() + row);
            changed[static_cast<size_t>(y)] = differs;
            if (!differs) continue;
            std::copy(next.begin() + row, next.begin() + row + SCREEN_W, indices.begin() + row);
            std::transform(next.begin() + row, next.begin() + row + SCREEN_W, pixels.begin() + row,
                           [&](uint8_t i) { return nextColours[i]; });
        }
        colours = nextColours;
        known = true;

        // each run of changed rows in one piece
        for (int y = 0; y < SCREEN_H;) {
            if (!changed[static_cast<size_t>(y)]) {
                y++;
                continue;
            }
            int end = y;
            while (end < SCREEN_H && changed[static_cast<size_t>(end)]) end++;
            kitPutRows(reinterpret_cast<const uint8_t*>(pixels.data()), SCREEN_W, SCREEN_H, y,
                       end - y);
            y = end;
        }
    }
};

Canvas canvas;

// --- keys -----------------------------------------------------------------------------------

// The game's key for a browser key, "" for keys the game never sees. The keypad's arrows
// (Num Lock off) are arrows, as in the window; its other keys count as their digits whether
// Num Lock is on or off; keypad Enter is Enter.
std::string gameKey(const std::string& key, const std::string& code) {
    if (key == "Enter") return KEY_ENTER;
    if (key == "Escape") return KEY_ESC;
    if (key == "Backspace") return KEY_BACKSPACE;
    if (key == "ArrowUp") return KEY_UP;
    if (key == "ArrowDown") return KEY_DOWN;
    if (key == "ArrowLeft") return KEY_LEFT;
    if (key == "ArrowRight") return KEY_RIGHT;
    if (code.size() == 7 && code.rfind("Numpad", 0) == 0 && code[6] >= '0' && code[6] <= '9')
        return std::string(1, code[6]);
    // Printable characters of the code page's ASCII half; others have no glyph in the fonts.
    if (key.size() == 1 && key[0] >= 32 && key[0] < 127) return key;
    return "";
}

bool waiting(const std::string& key) {
    return std::find(kit::keyBuffer.begin(), kit::keyBuffer.end(), key) != kit::keyBuffer.end();
}

int16_t buttonBit(unsigned short domButton) {
    switch (domButton) {
    case 0:
        return BUTTON_LEFT;
    case 2:
        return BUTTON_RIGHT;
    case 1:
        return BUTTON_MIDDLE;
    default:
        return 0;
    }
}

int screenshotCount = 0;

// --- the screen's words ---------------------------------------------------------------------

// The lines as the page says them: one a line.
std::string pageLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += kit::speakable(line);
    }
    return text;
}

// What changed on the screen after a key or a click goes to the page's live region, once: the
// kit hands it over only when the words kept changed.
struct PageAnnouncer final : kit::Announcer {
    void announce(const std::vector<std::string>& lines) override {
        kitAnnounce(pageLines(lines).c_str());
    }
};

PageAnnouncer announcer;

// The page's own key (F2, which the game does not use): the whole screen, said again even when
// nothing changed.
void sayWholeScreen() {
    const std::vector<std::string> lines = kit::screenLines();
    if (!lines.empty()) kitAnnounce(pageLines(lines).c_str());
}

// F3: the pointer onto the next place of the screen that only a click works, said at once.
void sayNextButton() {
    const std::string name = kit::pointAtNextButton();
    kitAnnounce(pageLines({name.empty() ? std::string("NO BUTTON TO CLICK") : name}).c_str());
}

struct WebBackend final : kit::Backend {
    double startMs = 0;
    double clockAtStart_s = 0;
    double lastEvents_s = 0;     // when the browser last had the chance to deliver events
    bool sleptSinceRead = false; // the tab slept since the last read of the buttons
    uint64_t presentedVersion = ~uint64_t{0};

    // The waiting rules: a loop that read the clock, holds a button or just paused is timed
    // work, polled at the retrace pace or (after a pause) at once; any other loop sleeps
    // until input arrives.
    double pauseMs = 0, pauseWoke_s = -1;
    kit::WaitNotes notes;
    bool wakeOnInput = false;
    kit::Buttons buttons;
    int16_t mouseHeld = 0; // those of the held buttons that the mouse holds, not a finger

    double now_s() const { return (emscripten_get_now() - startMs) / 1000.0; }

    // --- Backend ----------------------------------------------------------------------------

    double clock_s() override {
        notes.clockRead = true;
        return clockAtStart_s + now_s();
    }

    void waitForInput() override {
        const auto wait = notes.next(heldButtons(), [] { return kit::padTimedWork(); });
        if (wait == kit::WaitNotes::Wait::UNTIL_INPUT) firstWait();
        if (wait == kit::WaitNotes::Wait::LOOK) {
            // The pause, or a look at the mouse, let the browser deliver what came meanwhile;
            // input that came after the loop's last look is looked at first.
            notes.done();
            present();
            if (now_s() - lastEvents_s > LONGEST_WITHOUT_EVENTS_S) sleepUntil(now_s(), false);
            return;
        }
        sleepUntil(wait == kit::WaitNotes::Wait::UNTIL_TICK ? nextRetrace() : FOREVER, true);
        notes.done();
    }

    // A row of pauses of one length (the ticker's steps) keeps the beat of one repeating timer
    // of the page, whose time the browser keeps: the work between the pauses and the
    // browser's lateness in waking the tab do not add up, so the row keeps the window's pace,
    // and the tab wakes once a pause, as cheaply as a page's own interval. A pause that does
    // not follow the last one closely, or is of another length, starts the beat again.
    void sleepSeconds(double seconds) override {
        const double ms = std::max(1.0, std::round(seconds * 1000));
        const bool inRow = now_s() - pauseWoke_s < ROW_OF_PAUSES_GAP_S && ms == pauseMs;
        pauseMs = ms;
        present();
        kitPause(ms, inRow ? 0 : 1);
        woke();
        pauseWoke_s = lastEvents_s;
        notes.paused = true;
    }

    void waitRetrace() override { sleepUntil(nextRetrace(), false); }

    // The calibration really counts: the counter lives in memory so the loop is not removed.
    // Every step of a million passes lets the page breathe when it has waited long enough.
    void countEmptyLoop(double n) override {
        volatile double i = 1;
        while (i <= n) {
            const double stop = std::min(n, i + COUNT_STEP);
            while (i <= stop) {
                const double next = i + 1;
                i = next;
            }
            if (now_s() - lastEvents_s > LONGEST_WITHOUT_EVENTS_S) sleepUntil(now_s(), false);
        }
    }

    // A loop that reads the buttons again and again while one is held, without a pause or a
    // wait between (the game screen's, the button on no hot area), is polled at the retrace
    // pace, as waitForInput polls a held button: a finger resting on the picture costs no core.
    int16_t mouseButtons() override {
        if (heldButtons() != 0 && !sleptSinceRead)
            sleepUntil(nextRetrace(), true);
        else if (now_s() - lastEvents_s > LONGEST_WITHOUT_EVENTS_S)
            sleepUntil(now_s(), false);
        sleptSinceRead = false;
        return static_cast<int16_t>(buttons.read() | kit::padReadButtons());
    }

    // The mouse's and the fingers' buttons, and those the pad holds as mouse buttons.
    int16_t heldButtons() const {
        return static_cast<int16_t>(buttons.held | kit::padHeldButtons());
    }
    void dropPresses() override { buttons.dropPresses(); }

    void beep() override { kitBell(BELL_HZ, BELL_SECONDS, BELL_GAIN); }

    std::array<std::string, 3> builtWith() const override {
        return {"In the browser: WebAssembly made", "by Emscripten    Tests: GoogleTest",
                "The manual: the page's link above"};
    }

    void message(const std::string& text) override {
        present();
        kitMessage(text.c_str());
    }

    // --- waiting ----------------------------------------------------------------------------

    double nextRetrace() const { return kit::nextRetrace(now_s()); }

    // Until `deadline` (or, with untilInput, the first input), showing the frame first. A
    // deadline already reached still lets the browser deliver its events once; less than a
    // timer's grain before the deadline the wait is over.
    void sleepUntil(double deadline, bool untilInput) {
        do {
            present();
            wakeOnInput = untilInput;
            kitSleep(timeoutMs(deadline));
            wakeOnInput = false;
            woke();
        } while (!(untilInput && notes.inputArrived) && deadline - now_s() >= TIMER_GRAIN_S);
    }

    // The browser has had the chance to deliver its events.
    void woke() {
        lastEvents_s = now_s();
        kit::padTick(lastEvents_s);
        sleptSinceRead = true;
    }

    // Timers count whole milliseconds; -1 is no timeout.
    double timeoutMs(double deadline) const {
        if (std::isinf(deadline)) return -1;
        return std::floor(std::max(0.0, deadline - now_s()) * 1000);
    }

    void input() {
        notes.inputArrived = true;
        if (wakeOnInput) kitWake();
    }

    // The page shows the way on while the program waits on its first screen, the information
    // screen, which takes only a key (a tap does nothing there): from the program's first wait
    // for input on a picture until it draws anything else.
    enum class FirstScreen { BEFORE, WAITING, OVER };
    FirstScreen firstScreen = FirstScreen::BEFORE;
    uint64_t firstScreenVersion = 0;

    void firstWait() {
        if (firstScreen != FirstScreen::BEFORE || !pictureVisible()) return;
        firstScreen = FirstScreen::WAITING;
        firstScreenVersion = kit::frameVersion;
        kitWaitsOnFirstScreen(1);
    }

    void leaveFirstScreen() {
        if (firstScreen == FirstScreen::WAITING) kitWaitsOnFirstScreen(0);
        firstScreen = FirstScreen::OVER;
    }

    // Only what changed goes to the canvas, so a step of the ticker sends its strip and a
    // frame without a change sends nothing.
    void present() {
        if (kit::frameVersion == presentedVersion) return;
        if (firstScreen == FirstScreen::WAITING && kit::frameVersion != firstScreenVersion)
            leaveFirstScreen();
        presentedVersion = kit::frameVersion;
        canvas.update();
    }

    // --- events -----------------------------------------------------------------------------

    // The page's own keys act once and never reach the game; Ctrl and Meta combinations stay
    // the browser's (reload, copy). A key the keyboard repeats is not queued again while the
    // same key still waits in the buffer, so a held key stops within one step of its release.
    bool keyDown(const EmscriptenKeyboardEvent& e) {
        if ((e.ctrlKey && !e.altKey) || e.metaKey) return false; // Ctrl+Alt is AltGr: typing
        const std::string key = e.key, code = e.code;
        if (key == "F11" || (e.altKey && key == "Enter")) {
            if (!e.repeat) kitToggleFullscreen();
            return true;
        }
        if (key == "F12") {
            if (!e.repeat) saveScreenshot();
            return true;
        }
        if (key == "F2") {
            if (!e.repeat) sayWholeScreen();
            return true;
        }
        if (key == "F3") {
            if (!e.repeat) sayNextButton();
            return true;
        }
        if (key == "F4") { // the pointed button clicked; the game reads it once it wakes
            if (!e.repeat && kit::clickPointedButton()) input();
            return true;
        }
        const std::string k = gameKey(key, code);
        if (k.empty()) return false;
        if (!(e.repeat && waiting(k))) kit::pushKey(k);
        input();
        return true;
    }

    // A key of the page's touch bar or its text field, as the keyboard would give it; a held
    // key of the bar repeats as a keyboard's does.
    void pageKey(const std::string& k, bool repeat) {
        if (k.empty()) return;
        if (!(repeat && waiting(k))) kit::pushKey(k);
        input();
    }

    // A page position (beside the canvas too) to the pixel under it, kept on the screen; the
    // kit then keeps it inside the mouse range.
    void pointTo(double clientX, double clientY) {
        double box[4] = {0, 0, 0, 0}; // left, top, width, height in the page
        kitCanvasBox(box);
        // the middle of the page's pixel
        kit::pointAtPicture(clientX + 0.5, clientY + 0.5, box[0], box[1], box[2], box[3]);
    }

    void pointTo(const EmscriptenMouseEvent& e) { pointTo(e.clientX, e.clientY); }

    void button(int16_t bit, bool down) {
        buttons.change(bit, down);
        input();
    }

    void mouseButton(int16_t bit, bool down) {
        if (!down && !(mouseHeld & bit)) return; // pressed beside the picture: never given
        mouseHeld = static_cast<int16_t>(down ? mouseHeld | bit : mouseHeld & ~bit);
        button(bit, down);
    }

    // --- touch ------------------------------------------------------------------------------

    // One finger on the picture is the left button, held as long as the finger stays, as a
    // held mouse button is (the trade dialog's + counts on under it): the pointer goes where
    // the finger lands at once, the button goes down SECOND_FINGER_MS later unless a second
    // finger came first, and up when the finger lifts (one lifted sooner is a click). Two
    // fingers down and up within TWO_FINGER_TAP_MS, neither sliding, are a right click where
    // the first one is. After the bar's right-click key the next finger is the right button.
    // Other fingers do nothing.
    enum class Gesture { NONE, LANDING, HOLDING, TWO_FINGERS, IGNORED };
    Gesture gesture = Gesture::NONE;
    std::vector<long> fingers; // those on the picture now
    long first = -1, second = -1;
    double firstX = 0, firstY = 0, secondX = 0, secondY = 0, landedMs = 0;
    int16_t touchHeld = 0;
    long landingTimer = 0;
    bool nextTouchRight = false;

    void touchStart(const EmscriptenTouchPoint& t) {
        fingers.push_back(t.identifier);
        switch (gesture) {
        case Gesture::NONE:
            first = t.identifier;
            firstX = t.clientX;
            firstY = t.clientY;
            landedMs = emscripten_get_now();
            pointTo(firstX, firstY);
            input();
            if (nextTouchRight) {
                nextTouchRight = false;
                kitRightTouchTaken();
                hold(BUTTON_RIGHT);
            } else {
                gesture = Gesture::LANDING;
                landingTimer = emscripten_set_timeout(onLanded, SECOND_FINGER_MS, nullptr);
            }
            break;
        case Gesture::LANDING:
            stopLanding();
            second = t.identifier;
            secondX = t.clientX;
            secondY = t.clientY;
            gesture = Gesture::TWO_FINGERS;
            break;
        case Gesture::TWO_FINGERS:
            gesture = Gesture::IGNORED;
            break;
        case Gesture::HOLDING:
        case Gesture::IGNORED:
            break;
        }
    }

    void landed() {
        landingTimer = 0;
        if (gesture == Gesture::LANDING) hold(BUTTON_LEFT);
    }

    void hold(int16_t bit) {
        gesture = Gesture::HOLDING;
        touchHeld = bit;
        button(bit, true);
    }

    void touchMove(const EmscriptenTouchPoint& t) {
        if (gesture == Gesture::TWO_FINGERS) {
            // fingers that slide are no tap
            const bool isFirst = t.identifier == first;
            if ((isFirst || t.identifier == second) &&
                std::hypot(t.clientX - (isFirst ? firstX : secondX),
                           t.clientY - (isFirst ? firstY : secondY)) > TOUCH_SLOP_PX)
                gesture = Gesture::IGNORED;
        } else if ((gesture == Gesture::LANDING || gesture == Gesture::HOLDING) &&
                   t.identifier == first) {
            firstX = t.clientX;
            firstY = t.clientY;
            pointTo(firstX, firstY);
            input();
        }
    }

    void touchEnd(const EmscriptenTouchPoint& t, bool cancelled) {
        const auto at = std::find(fingers.begin(), fingers.end(), t.identifier);
        if (at == fingers.end()) return;
        fingers.erase(at);
        const bool last = fingers.empty();
        switch (gesture) {
        case Gesture::LANDING:
            stopLanding();
            if (!cancelled) {
                pointTo(t.clientX, t.clientY);
                button(BUTTON_LEFT, true);
                button(BUTTON_LEFT, false);
            }
            break;
        case Gesture::HOLDING:
            if (t.identifier != first) return;
            if (!cancelled) pointTo(t.clientX, t.clientY);
            button(touchHeld, false);
            touchHeld = 0;
            break;
        case Gesture::TWO_FINGERS:
            if (cancelled) {
                gesture = Gesture::IGNORED;
            } else if (last && emscripten_get_now() - landedMs <= TWO_FINGER_TAP_MS) {
                button(BUTTON_RIGHT, true);
                button(BUTTON_RIGHT, false);
            }
            if (!last) return;
            break;
        case Gesture::NONE:
        case Gesture::IGNORED:
            if (!last) return;
            break;
        }
        gesture = last ? Gesture::NONE : Gesture::IGNORED;
    }

    void stopLanding() {
        if (landingTimer != 0) emscripten_clear_timeout(landingTimer);
        landingTimer = 0;
    }

    // The bar's right-click key, set or set off again; the page shows it set until a finger
    // takes it.
    void rightTouch(bool on) { nextTouchRight = on; }

    // --- buttons whose release never came ---------------------------------------------------

    // A release can be lost (the pointer left the window, a dialog of the system took the
    // press, a test driver sent the wrong button): a mouse event whose buttons no longer hold
    // one lets it go, and the window losing the focus or the tab hidden lets go of all.
    void stillHeld(unsigned short domButtons) {
        // the page's bits are the kit's: 1 left, 2 right, 4 middle
        const auto gone = static_cast<int16_t>(mouseHeld & ~domButtons);
        for (const int16_t bit : {BUTTON_LEFT, BUTTON_RIGHT, BUTTON_MIDDLE})
            if (gone & bit) mouseButton(bit, false);
    }

    void letGoOfAll() {
        stillHeld(0);
        stopLanding();
        if (touchHeld != 0) button(touchHeld, false);
        touchHeld = 0;
        fingers.clear();
        gesture = Gesture::NONE;
    }

    static void onLanded(void*);

    // stockgame-000.png, -001, ...: the screen without the pointer, as the window's F12 keeps
    // it, downloaded from the page.
    static void saveScreenshot() {
        static std::array<uint32_t, SCREEN_W * SCREEN_H> shot;
        const std::array<uint32_t, 256> colours = kit::shownColours(kit::PixelLayout::RGBA_BYTES);
        std::transform(kit::screen.begin(), kit::screen.end(), shot.begin(),
                       [&](uint8_t i) { return colours[i]; });
        kitDownloadPng(reinterpret_cast<const uint8_t*>(shot.data()), SCREEN_W, SCREEN_H,
                       kit::screenshotName(screenshotCount++).c_str());
    }
};

WebBackend* web = nullptr;

void WebBackend::onLanded(void*) {
    if (web) web->landed();
}

template <typename Step> EM_BOOL eachChangedTouch(const EmscriptenTouchEvent* e, Step step) {
    for (int i = 0; i < e->numTouches; i++)
        if (e->touches[i].isChanged) step(e->touches[i]);
    return true; // no mouse events made up from the touch, no context menu
}

EM_BOOL onTouchStart(int, const EmscriptenTouchEvent* e, void*) {
    return eachChangedTouch(e, [](const EmscriptenTouchPoint& t) { web->touchStart(t); });
}

EM_BOOL onTouchMove(int, const EmscriptenTouchEvent* e, void*) {
    return eachChangedTouch(e, [](const EmscriptenTouchPoint& t) { web->touchMove(t); });
}

EM_BOOL onTouchEnd(int, const EmscriptenTouchEvent* e, void*) {
    return eachChangedTouch(e, [](const EmscriptenTouchPoint& t) { web->touchEnd(t, false); });
}

EM_BOOL onTouchCancel(int, const EmscriptenTouchEvent* e, void*) {
    return eachChangedTouch(e, [](const EmscriptenTouchPoint& t) { web->touchEnd(t, true); });
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    return web->keyDown(*e);
}

// A button counts when pressed on the picture or its black border (at the nearest edge, as in
// the window), not on the page's header; moves and releases count anywhere on the page, so the
// pointer follows to the edges and a release beside the picture still ends a hold.
EM_BOOL onStageMouseDown(int, const EmscriptenMouseEvent* e, void*) {
    web->pointTo(*e);
    web->stillHeld(e->buttons);
    web->mouseButton(buttonBit(e->button), true);
    return true;
}

EM_BOOL onPageMouseMove(int, const EmscriptenMouseEvent* e, void*) {
    web->pointTo(*e);
    web->stillHeld(e->buttons);
    web->input();
    return false;
}

EM_BOOL onPageMouseUp(int, const EmscriptenMouseEvent* e, void*) {
    web->pointTo(*e);
    web->mouseButton(buttonBit(e->button), false);
    web->stillHeld(e->buttons);
    return false;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
    web->letGoOfAll();
    return false;
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) web->letGoOfAll();
    return false;
}

} // namespace

// The page's screenshot button.
extern "C" EMSCRIPTEN_KEEPALIVE void stockgameScreenshot() {
    if (web) WebBackend::saveScreenshot();
}

// A key of the page's touch bar or text field: a character (Enter 13, Esc 27, Backspace 8),
// or 256 + the scan code of an extended key (the arrows); `repeat` 1 for a held key of the bar
// coming again.
extern "C" EMSCRIPTEN_KEEPALIVE void stockgameKey(int code, int repeat) {
    if (!web) return;
    if (code >= 256)
        web->pageKey(extendedKey(code - 256), repeat != 0);
    else if (code == '\r' || code == 27 || code == '\b' || (code >= 32 && code < 127))
        web->pageKey(std::string(1, static_cast<char>(code)), repeat != 0);
}

// The page's gamepad (pad.js): a button of the standard layout went down or up, the left stick
// moved, or the last pad went away.
extern "C" EMSCRIPTEN_KEEPALIVE void stockgamePadButton(int index, int down) {
    using kit::PadButton;
    static constexpr PadButton STANDARD_LAYOUT[] = {
        PadButton::SOUTH,  PadButton::EAST,  PadButton::WEST, PadButton::NORTH,
        PadButton::L1,     PadButton::R1,    PadButton::L2,   PadButton::R2,
        PadButton::SELECT, PadButton::START, PadButton::L3,   PadButton::R3,
        PadButton::UP,     PadButton::DOWN,  PadButton::LEFT, PadButton::RIGHT,
    };
    if (!web || index < 0 || index >= static_cast<int>(std::size(STANDARD_LAYOUT))) return;
    kit::padButton(STANDARD_LAYOUT[index], down != 0);
    web->input();
}

extern "C" EMSCRIPTEN_KEEPALIVE void stockgamePadStick(double x, double y) {
    if (!web) return;
    kit::padStick(x, y);
    web->input(); // a wait that slept until input now has timed work
}

extern "C" EMSCRIPTEN_KEEPALIVE void stockgamePadGone() {
    if (!web) return;
    kit::padReleaseAll();
    web->input();
}

// The bar's right-click key: 1 makes the next finger on the picture the right button, 0 (the
// key pressed again) takes that back.
extern "C" EMSCRIPTEN_KEEPALIVE void stockgameRightTouch(int on) {
    if (web) web->rightTouch(on != 0);
}

void startWebKit() {
    auto* b = new WebBackend;
    b->startMs = emscripten_get_now();
    b->clockAtStart_s = kitSecondsSinceMidnight();
    web = b;
    setDataFolder(DATA_FOLDER);
    setOwnFilesFolder(OWN_FILES_FOLDER);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, onKeyDown);
    emscripten_set_mousedown_callback(STAGE, nullptr, true, onStageMouseDown);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true,
                                      onPageMouseMove);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, onPageMouseUp);
    emscripten_set_touchstart_callback(STAGE, nullptr, true, onTouchStart);
    emscripten_set_touchmove_callback(STAGE, nullptr, true, onTouchMove);
    emscripten_set_touchend_callback(STAGE, nullptr, true, onTouchEnd);
    emscripten_set_touchcancel_callback(STAGE, nullptr, true, onTouchCancel);
    // the window's own blur, not that of a field in it
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, onBlur);
    emscripten_set_visibilitychange_callback(nullptr, false, onVisibilityChange);
    kit::useBackend(web);
    kit::useAnnouncer(&announcer);
    kitPadStart();
    web->present();
}

void stopWebKit(int status) {
    if (!web) return;
    emscripten_html5_remove_all_event_listeners();
    kitPadStop();
    web->stopLanding();
    web->present();
    web->leaveFirstScreen();
    kit::useAnnouncer(nullptr);
    kit::useBackend(nullptr);
    kitEnded(status);
}
