// Front ends send a key in one of three ways. X11's driver sends one event with the key code
// and its character. The Windows and SDL drivers send the key code with character 0, then
// RETROK_UNKNOWN with the character. Some send key codes alone (a console without a text
// layer). The keys the game knows by their code (Enter, Esc, Backspace, the arrows, the
// keypad) count at their code; a key that types a character waits for its character, which
// comes next if it comes at all, and is typed from its code (letters, digits, space) when
// another key's event or a second frame comes first.
#include "platform/libretro/keyboard.h"

#include "gfx/backend.h"
#include "gfx/keys.h"

#include <libretro.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <vector>

namespace retrokeys {

namespace {

struct KeyEvent {
    bool down;
    unsigned keycode;
    uint32_t character;
    uint16_t mods;
};

std::mutex eventsLock;
std::vector<KeyEvent> events;
std::array<bool, RETROK_LAST> keyDown{};
bool eventSeen = false;
bool polledCapsLock = false;

// A key's event whose character may still follow.
struct Pending {
    bool waiting = false;
    unsigned keycode = 0;
    uint16_t mods = 0;
    bool repeat = false;
    bool fromLastFrame = false;
};
Pending pending;
// The last key went in by its code: a character that follows is the same key (the keypad's
// digits with Num Lock on).
bool typedByCode = false;

// Keys known by their code, whatever character they bring.
std::string keyByCode(unsigned keycode) {
    switch (keycode) {
    case RETROK_RETURN:
    case RETROK_KP_ENTER:
        return KEY_ENTER;
    case RETROK_ESCAPE:
        return KEY_ESC;
    case RETROK_BACKSPACE:
        return KEY_BACKSPACE;
    case RETROK_UP:
        return KEY_UP;
    case RETROK_DOWN:
        return KEY_DOWN;
    case RETROK_LEFT:
        return KEY_LEFT;
    case RETROK_RIGHT:
        return KEY_RIGHT;
    case RETROK_KP_PLUS:
        return "+";
    case RETROK_KP_MINUS:
        return "-";
    default:
        break;
    }
    if (keycode >= RETROK_KP0 && keycode <= RETROK_KP9)
        return std::string(1, static_cast<char>('0' + (keycode - RETROK_KP0)));
    return "";
}

// The printable characters of the code page's ASCII half; others have no glyph in the fonts.
std::string keyByCharacter(uint32_t character) {
    if (character >= 32 && character < 127) return std::string(1, static_cast<char>(character));
    return "";
}

// A key that types a character, from its code alone: letters (Shift and Caps Lock), digits,
// space, + and -.
std::string keyWithoutCharacter(unsigned keycode, uint16_t mods) {
    if (mods & (RETROKMOD_CTRL | RETROKMOD_ALT)) return "";
    if (keycode >= RETROK_a && keycode <= RETROK_z) {
        const bool upper = ((mods & RETROKMOD_SHIFT) != 0) != ((mods & RETROKMOD_CAPSLOCK) != 0);
        const char c = static_cast<char>(keycode);
        return std::string(1, upper ? static_cast<char>(c - 'a' + 'A') : c);
    }
    if ((keycode >= RETROK_0 && keycode <= RETROK_9) || keycode == RETROK_SPACE ||
        keycode == RETROK_PLUS || keycode == RETROK_MINUS)
        return std::string(1, static_cast<char>(keycode));
    return "";
}

bool waitingInBuffer(const std::string& key) {
    return std::find(kit::keyBuffer.begin(), kit::keyBuffer.end(), key) != kit::keyBuffer.end();
}

// A key held repeats as the front end repeats it, but a repeat is dropped while the same key
// still waits in the buffer, so a screen slower than the repeat stops at the key's release.
bool type(const std::string& key, bool repeat) {
    if (key.empty() || (repeat && waitingInBuffer(key))) return false;
    kit::pushKey(key);
    return true;
}

// The waiting key's character did not come: it is typed from its code.
bool typePending() {
    if (!pending.waiting) return false;
    pending.waiting = false;
    return type(keyWithoutCharacter(pending.keycode, pending.mods), pending.repeat);
}

bool take(const KeyEvent& e, const std::function<void()>& screenshot) {
    if (e.keycode == RETROK_UNKNOWN || e.keycode >= RETROK_LAST) {
        // a character apart from its key: the waiting key's, or one of its own (a text layer's)
        if (!e.down) return false;
        const bool repeat = pending.waiting && pending.repeat;
        const bool sameKeyTyped = typedByCode && !pending.waiting;
        pending.waiting = typedByCode = false;
        if (sameKeyTyped) return false;
        return type(keyByCharacter(e.character), repeat);
    }
    bool any = typePending();
    typedByCode = false;
    const bool repeat = e.down && keyDown[e.keycode];
    keyDown[e.keycode] = e.down;
    if (!e.down) return any;
    if (e.keycode == RETROK_F12) {
        if (!repeat) screenshot();
        return any;
    }
    const std::string byCode = keyByCode(e.keycode);
    if (!byCode.empty()) {
        typedByCode = true;
        return type(byCode, repeat) || any;
    }
    if (e.character != 0) return type(keyByCharacter(e.character), repeat) || any;
    pending = {true, e.keycode, e.mods, repeat, false};
    return any;
}

// Keys the polled keyboard is asked about, for a front end without the keyboard callback.
std::vector<unsigned> polledKeys() {
    std::vector<unsigned> keys = {RETROK_RETURN,  RETROK_KP_ENTER, RETROK_ESCAPE,  RETROK_BACKSPACE,
                                  RETROK_UP,      RETROK_DOWN,     RETROK_LEFT,    RETROK_RIGHT,
                                  RETROK_KP_PLUS, RETROK_KP_MINUS, RETROK_SPACE,   RETROK_PLUS,
                                  RETROK_MINUS,   RETROK_F12,      RETROK_CAPSLOCK};
    for (unsigned k = RETROK_a; k <= RETROK_z; k++) keys.push_back(k);
    for (unsigned k = RETROK_0; k <= RETROK_9; k++) keys.push_back(k);
    for (unsigned k = RETROK_KP0; k <= RETROK_KP9; k++) keys.push_back(k);
    return keys;
}

// The keyboard's state: a press wherever a key went down since the last frame. Caps Lock
// switches at each press, as the key does.
bool readPolled(const std::function<bool(unsigned)>& keyHeld,
                const std::function<void()>& screenshot) {
    static const std::vector<unsigned> keys = polledKeys();
    bool any = false;
    const bool shift = keyHeld(RETROK_LSHIFT) || keyHeld(RETROK_RSHIFT);
    for (unsigned k : keys) {
        const bool down = keyHeld(k);
        if (down == keyDown[k]) continue;
        keyDown[k] = down;
        if (!down) continue;
        if (k == RETROK_CAPSLOCK) {
            polledCapsLock = !polledCapsLock;
            continue;
        }
        if (k == RETROK_F12) {
            screenshot();
            continue;
        }
        const uint16_t mods = static_cast<uint16_t>((shift ? RETROKMOD_SHIFT : 0) |
                                                    (polledCapsLock ? RETROKMOD_CAPSLOCK : 0));
        std::string key = keyByCode(k);
        if (key.empty()) key = keyWithoutCharacter(k, mods);
        any = type(key, false) || any;
    }
    return any;
}

} // namespace

void keyEvent(bool down, unsigned keycode, uint32_t character, uint16_t mods) {
    std::lock_guard<std::mutex> lock(eventsLock);
    events.push_back({down, keycode, character, mods});
}

bool readKeyboard(bool polled, const std::function<bool(unsigned)>& keyHeld,
                  const std::function<void()>& screenshot) {
    std::vector<KeyEvent> frameEvents;
    {
        std::lock_guard<std::mutex> lock(eventsLock);
        frameEvents.swap(events);
    }
    if (!frameEvents.empty()) eventSeen = true;
    bool any = false;
    for (const KeyEvent& e : frameEvents) any = take(e, screenshot) || any;
    // a character comes with its key's event, in the same frame or (read in between) the next
    if (pending.waiting && pending.fromLastFrame) any = typePending() || any;
    pending.fromLastFrame = pending.waiting;
    if (polled || !eventSeen) any = readPolled(keyHeld, screenshot) || any;
    return any;
}

void forgetKeys() {
    std::lock_guard<std::mutex> lock(eventsLock);
    events.clear();
    keyDown.fill(false);
    eventSeen = false;
    polledCapsLock = false;
    pending = Pending{};
    typedByCode = false;
}

} // namespace retrokeys
