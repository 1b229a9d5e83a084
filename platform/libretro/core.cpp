// The game as a libretro core: a front end (RetroArch and its relatives) loads it with no
// content and calls retro_run 60 times a second; each call hands the game its frame, then
// shows the picture and plays the frame's sound. The game's data travels inside the core and
// is laid out in the player's folder, <save folder>/stockgame, beside the slots and the score
// table; nothing goes into the front end's working or system folder.

#include "core/game_state.h"
#include "game/game.h"
#include "gfx/backend.h"
#include "gfx/frame.h"
#include "gfx/keys.h"
#include "gfx/pad.h"
#include "platform/libretro/embedded_data.h"
#include "platform/libretro/keyboard.h"
#include "platform/libretro/kit_libretro.h"
#include "platform/libretro/state.h"
#include "shell/shell.h"

#include <libretro.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char PLAYER_FOLDER[] = "stockgame";
constexpr char DATA_SUBFOLDER[] = "data";
constexpr unsigned MESSAGE_FRAMES = 180;
constexpr unsigned ADVICE_FRAMES = 600;
constexpr unsigned REPEAT_FRAMES = 10;
// Another front end laying out the same data may hold a file open for a moment (Windows).
constexpr int LAY_OUT_ATTEMPTS = 20;
constexpr auto LAY_OUT_RETRY = std::chrono::milliseconds(50);
// RetroArch takes most of the game's letters for its hotkeys and the RetroPad until the
// player hands the keyboard to the game.
constexpr char FOCUS_ADVICE[] = "stockgame: press Scroll Lock (Game Focus) to give the game the "
                                "whole keyboard; RetroArch's hotkeys rest until you press it again";
constexpr int SCREENSHOT_LIMIT = 1000;
constexpr int POINTER_SPAN = 0x7fff; // the pointer device's -0x7fff..0x7fff across the picture
constexpr int POINTER_OFF_SCREEN = -0x8000;
constexpr double STICK_FULL = 32767.0;
constexpr int16_t LEFT_BUTTON = 1, RIGHT_BUTTON = 2, MIDDLE_BUTTON = 4;

retro_environment_t environment = nullptr;
retro_video_refresh_t showFrame = nullptr;
retro_audio_sample_batch_t playSamples = nullptr;
retro_input_poll_t pollInput = nullptr;
retro_input_state_t inputState = nullptr;
retro_log_printf_t logLine = nullptr;

bool canDupe = false;
bool keyboardCallbackTaken = false;
bool shutdownAsked = false;
bool focusAdviceDue = false;
uint64_t shownVersion = ~uint64_t{0};
uint64_t framesRun = 0;
fs::path playerFolder;
std::array<uint32_t, SCREEN_W * SCREEN_H> picture{};
std::array<int16_t, 2 * retrokit::AUDIO_FRAMES_PER_FRAME> sound{};

void say(retro_log_level level, const std::string& text) {
    if (logLine) logLine(level, "%s\n", text.c_str());
}

// A line on the front end's screen for a few seconds.
void show(const std::string& text, unsigned frames = MESSAGE_FRAMES) {
    if (!environment) return;
    retro_message m{text.c_str(), frames};
    environment(RETRO_ENVIRONMENT_SET_MESSAGE, &m);
}

// The same line in the front end's log too.
void tell(const std::string& text, unsigned frames = MESSAGE_FRAMES) {
    say(RETRO_LOG_INFO, text);
    show(text, frames);
}

// --- save states -----------------------------------------------------------------------------

// A request for a state the core refuses, told to the player in its own words, once for a
// stretch of them. A request repeated within a few frames is the front end's own (rewind asks
// every frame) and is not told; a refused keep is told a few frames late, so that the keep
// RetroArch asks for right before each load (to undo the load) is dropped when the load comes.
struct Refusal {
    const char* text;
    bool late;
    bool asked = false, due = false, toldBefore = false;
    uint64_t askedAt = 0, toldAt = 0;

    void ask() {
        const bool repeating = asked && framesRun - askedAt <= REPEAT_FRAMES;
        asked = true;
        askedAt = framesRun;
        due = late && !repeating;
        if (!late && !repeating) tellOnce();
    }
    // The request is over: taken after all, or (a keep) the backup before a load.
    void forget() { asked = due = false; }
    void startAgain() { asked = due = toldBefore = false; }
    // At each frame: a late refusal not repeated meanwhile is told.
    void settle() {
        if (!due || framesRun - askedAt <= REPEAT_FRAMES) return;
        due = false;
        tellOnce();
    }
    void tellOnce() {
        if (toldBefore && framesRun - toldAt < MESSAGE_FRAMES) return;
        tell(text);
        toldBefore = true;
        toldAt = framesRun;
    }
};
Refusal keepRefused{"A state is kept only on the game screen, with no window open", true};
Refusal putBackRefused{"A state is put back only on the game screen, with no window open", false};
Refusal notAState{"That is no state of this game: nothing was put back", false};
Refusal damagedState{"That state is damaged (figures no game can reach): nothing was put back",
                     false};

// --- files -----------------------------------------------------------------------------------

// Whether the file at `path` holds exactly the bytes the core carries for it.
bool holds(const fs::path& path, const EmbeddedFile& f) {
    std::vector<uint8_t> kept;
    if (std::FILE* in = std::fopen(path.string().c_str(), "rb")) {
        kept.resize(f.size + 1);
        kept.resize(std::fread(kept.data(), 1, kept.size(), in));
        std::fclose(in);
    }
    return kept.size() == f.size && std::equal(kept.begin(), kept.end(), f.bytes);
}

// One file of the data, whole under a name of this instance's own, then renamed into place: a
// reader (another front end's game) sees the old file or the new one, never a part. Another
// instance laying out the same file at the same moment leaves it as this one would, so a
// rename that fails is fine once the file holds the right bytes.
bool layOutFile(const fs::path& path, const EmbeddedFile& f, const std::string& ownSuffix,
                std::string& why) {
    for (int attempt = 0; attempt < LAY_OUT_ATTEMPTS; attempt++) {
        if (attempt > 0) std::this_thread::sleep_for(LAY_OUT_RETRY);
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        const fs::path temporary = path.string() + ownSuffix;
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(f.bytes), static_cast<std::streamsize>(f.size));
            out.close();
            if (!out) {
                why = "cannot write " + temporary.string();
                fs::remove(temporary, ec);
                continue;
            }
        }
        fs::rename(temporary, path, ec);
        if (ec) {
            why = "cannot rename " + temporary.string() + ": " + ec.message();
            fs::remove(temporary, ec);
        }
        if (holds(path, f)) return true;
    }
    return false;
}

// The data the core carries, laid out in the player's folder where it differs from what lies
// there already (a first start, or a new version of the core): the game reads it by name.
bool layOutData(const fs::path& folder, std::string& why) {
    std::random_device random;
    const std::string ownSuffix =
        ".new-" + std::to_string(random()) + "-" + std::to_string(random());
    for (size_t i = 0; i < EMBEDDED_FILE_COUNT; i++) {
        const EmbeddedFile& f = EMBEDDED_FILES[i];
        const fs::path path = folder / f.name;
        if (!holds(path, f) && !layOutFile(path, f, ownSuffix, why)) return false;
    }
    return true;
}

// <save folder>/stockgame, made when missing; the system folder stands in for a front end
// that names no save folder.
bool choosePlayerFolder(std::string& why) {
    const char* base = nullptr;
    if (!(environment(RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY, &base) && base && *base))
        if (!(environment(RETRO_ENVIRONMENT_GET_SYSTEM_DIRECTORY, &base) && base && *base)) {
            why = "the front end names no save folder";
            return false;
        }
    playerFolder = fs::path(base) / PLAYER_FOLDER;
    std::error_code ec;
    fs::create_directories(playerFolder, ec);
    if (fs::is_directory(playerFolder, ec)) return true;
    why = "cannot make the folder " + playerFolder.string();
    return false;
}

// stockgame-000.png, -001, ...: the next number not taken in the player's folder.
void screenshot() {
    std::error_code ec;
    for (int n = 0; n < SCREENSHOT_LIMIT; n++) {
        const std::string path = ownFilePath(kit::screenshotName(n));
        if (fs::exists(path, ec)) continue;
        if (writeScreenshotPng(path))
            tell("Screenshot: " + path);
        else
            tell("The screenshot could not be written");
        return;
    }
}

// --- the mouse, the touch screen and the pad -------------------------------------------------

int16_t mouseHeld = 0, touchHeld = 0;
int lastTouchX = POINTER_OFF_SCREEN, lastTouchY = POINTER_OFF_SCREEN;

// The pixel under a pointer device position; the kit keeps it inside the mouse range.
int pictureCoordinate(int v, int span) {
    const int p = static_cast<int>(
        std::floor((v + POINTER_SPAN) * static_cast<double>(span) / (2.0 * POINTER_SPAN + 1)));
    return std::clamp(p, 0, span - 1);
}

bool readPointing() {
    bool any = false;
    // the mouse moves the pointer by its own steps, one picture pixel a step
    const int dx = inputState(0, RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_X);
    const int dy = inputState(0, RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_Y);
    if (dx || dy) {
        kit::placePointer(kit::pointer.x + dx, kit::pointer.y + dy);
        any = true;
    }
    int16_t mouse = 0;
    if (inputState(0, RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_LEFT)) mouse |= LEFT_BUTTON;
    if (inputState(0, RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_RIGHT)) mouse |= RIGHT_BUTTON;
    if (inputState(0, RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_MIDDLE)) mouse |= MIDDLE_BUTTON;

    // a touch (or the front end's own pointer over the picture) puts the pointer where it is,
    // and held it is the left button: a tap is a click where it lands. It moves the pointer
    // only when it moves itself, so the game's own placing and the pad's moves stay; a front
    // end without a pointer answers 0 to everything, and the middle untouched is no touch.
    const int x = inputState(0, RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_X);
    const int y = inputState(0, RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_Y);
    const bool pressed = inputState(0, RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_PRESSED);
    const bool onPicture = x != POINTER_OFF_SCREEN && y != POINTER_OFF_SCREEN;
    if (onPicture && (pressed || x != lastTouchX || y != lastTouchY) &&
        (x != 0 || y != 0 || pressed)) {
        kit::placePointer(pictureCoordinate(x, SCREEN_W), pictureCoordinate(y, SCREEN_H));
        any = true;
    }
    lastTouchX = x;
    lastTouchY = y;
    const int16_t touch = pressed && onPicture ? LEFT_BUTTON : 0;

    kit::Buttons& b = retrokit::buttons();
    for (int16_t bit : {LEFT_BUTTON, RIGHT_BUTTON, MIDDLE_BUTTON}) {
        const bool was = ((mouseHeld | touchHeld) & bit) != 0;
        const bool now = ((mouse | touch) & bit) != 0;
        if (was != now) {
            b.change(bit, now);
            any = true;
        }
    }
    mouseHeld = mouse;
    touchHeld = touch;
    return any;
}

struct PadBinding {
    unsigned id;
    kit::PadButton button;
    const char* description;
};

// The RetroPad's buttons by their place, as the kit's one mapping names them (gfx/pad.h), each
// name within the 16 characters RetroArch's RGUI shows of it.
const PadBinding PAD[] = {
    {RETRO_DEVICE_ID_JOYPAD_B, kit::PadButton::SOUTH, "Click"},
    {RETRO_DEVICE_ID_JOYPAD_A, kit::PadButton::EAST, "Right button"},
    {RETRO_DEVICE_ID_JOYPAD_Y, kit::PadButton::WEST, "Next day (N)"},
    {RETRO_DEVICE_ID_JOYPAD_X, kit::PadButton::NORTH, "Newspaper (J)"},
    {RETRO_DEVICE_ID_JOYPAD_L, kit::PadButton::L1, "List page 1"},
    {RETRO_DEVICE_ID_JOYPAD_R, kit::PadButton::R1, "List page 2"},
    {RETRO_DEVICE_ID_JOYPAD_L2, kit::PadButton::L2, "Loan (L)"},
    {RETRO_DEVICE_ID_JOYPAD_R2, kit::PadButton::R2, "Deposit (D)"},
    {RETRO_DEVICE_ID_JOYPAD_L3, kit::PadButton::L3, "Withdraw (W)"},
    {RETRO_DEVICE_ID_JOYPAD_R3, kit::PadButton::R3, "Trade by number"},
    {RETRO_DEVICE_ID_JOYPAD_SELECT, kit::PadButton::SELECT, "Esc"},
    {RETRO_DEVICE_ID_JOYPAD_START, kit::PadButton::START, "OK / Enter"},
    {RETRO_DEVICE_ID_JOYPAD_UP, kit::PadButton::UP, "Pointer up"},
    {RETRO_DEVICE_ID_JOYPAD_DOWN, kit::PadButton::DOWN, "Pointer down"},
    {RETRO_DEVICE_ID_JOYPAD_LEFT, kit::PadButton::LEFT, "Pointer left"},
    {RETRO_DEVICE_ID_JOYPAD_RIGHT, kit::PadButton::RIGHT, "Pointer right"},
};
std::array<bool, std::size(PAD)> padDown{};
double stickX = 0, stickY = 0;

bool readPad() {
    bool any = false;
    for (size_t i = 0; i < std::size(PAD); i++) {
        const bool down = inputState(0, RETRO_DEVICE_JOYPAD, 0, PAD[i].id) != 0;
        if (down == padDown[i]) continue;
        padDown[i] = down;
        kit::padButton(PAD[i].button, down);
        any = true;
    }
    const double x = inputState(0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT,
                                RETRO_DEVICE_ID_ANALOG_X) /
                     STICK_FULL;
    const double y = inputState(0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT,
                                RETRO_DEVICE_ID_ANALOG_Y) /
                     STICK_FULL;
    if (x != stickX || y != stickY) {
        stickX = x;
        stickY = y;
        kit::padStick(x, y);
        any = true;
    }
    return any;
}

void describeInput() {
    std::vector<retro_input_descriptor> d;
    for (const PadBinding& b : PAD) d.push_back({0, RETRO_DEVICE_JOYPAD, 0, b.id, b.description});
    d.push_back({0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_X,
                 "Pointer across"});
    d.push_back({0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_Y,
                 "Pointer up/down"});
    d.push_back({0, 0, 0, 0, nullptr});
    environment(RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS, d.data());
}

void forgetInput() {
    retrokeys::forgetKeys();
    padDown.fill(false);
    stickX = stickY = 0;
    mouseHeld = touchHeld = 0;
    lastTouchX = lastTouchY = POINTER_OFF_SCREEN;
}

// --- the program ------------------------------------------------------------------------------

// Seconds since local midnight now: the game's clock starts at the time of day, as a desktop's.
double timeOfDay_s() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

// Everything back as at the start of a run, and the program started on its own stack.
void startProgram() {
    retrokit::stopGame();
    resetProgram();
    forgetInput();
    shutdownAsked = false;
    shownVersion = ~uint64_t{0};
    setOwnFilesFolder(playerFolder.string());
    setDataFolder((playerFolder / DATA_SUBFOLDER).string());
    retrokit::startGame([] { runProgram(); }, timeOfDay_s());
}

} // namespace

// --- the entry points ----------------------------------------------------------------------------

void retro_set_environment(retro_environment_t cb) {
    environment = cb;
    bool noGame = true;
    cb(RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME, &noGame);
    retro_log_callback log{};
    if (cb(RETRO_ENVIRONMENT_GET_LOG_INTERFACE, &log)) logLine = log.log;
}

void retro_set_video_refresh(retro_video_refresh_t cb) {
    showFrame = cb;
}
void retro_set_audio_sample(retro_audio_sample_t) {}
void retro_set_audio_sample_batch(retro_audio_sample_batch_t cb) {
    playSamples = cb;
}
void retro_set_input_poll(retro_input_poll_t cb) {
    pollInput = cb;
}
void retro_set_input_state(retro_input_state_t cb) {
    inputState = cb;
}

void retro_init(void) {}

void retro_deinit(void) {
    retrokit::stopGame();
}

unsigned retro_api_version(void) {
    return RETRO_API_VERSION;
}

void retro_get_system_info(retro_system_info* info) {
    *info = {};
    info->library_name = "stockgame";
    info->library_version = STOCKGAME_VERSION;
    info->valid_extensions = "";
    info->need_fullpath = false;
    info->block_extract = false;
}

void retro_get_system_av_info(retro_system_av_info* info) {
    *info = {};
    info->geometry = {SCREEN_W, SCREEN_H, SCREEN_W, SCREEN_H, 4.0f / 3.0f};
    info->timing = {retrokit::FRAMES_PER_SECOND, static_cast<double>(retrokit::AUDIO_RATE)};
}

void retro_set_controller_port_device(unsigned, unsigned) {}

bool retro_load_game(const retro_game_info*) {
    // a load that fails says why, in the front end's log and on its screen
    auto fail = [](const std::string& why) {
        say(RETRO_LOG_ERROR, "stockgame cannot start: " + why);
        show("stockgame cannot start: " + why);
        return false;
    };
    int format = RETRO_PIXEL_FORMAT_XRGB8888;
    if (!environment(RETRO_ENVIRONMENT_SET_PIXEL_FORMAT, &format))
        return fail("the front end shows no XRGB8888 pictures");
    std::string why;
    if (!choosePlayerFolder(why)) return fail(why);
    if (!layOutData(playerFolder / DATA_SUBFOLDER, why)) return fail(why);
    environment(RETRO_ENVIRONMENT_GET_CAN_DUPE, &canDupe);
    describeInput();
    retro_keyboard_callback keyboard{retrokeys::keyEvent};
    keyboardCallbackTaken = environment(RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK, &keyboard);
    uint64_t quirks = RETRO_SERIALIZATION_QUIRK_INCOMPLETE;
    environment(RETRO_ENVIRONMENT_SET_SERIALIZATION_QUIRKS, &quirks);
    say(RETRO_LOG_INFO, "stockgame: the player's files are in " + playerFolder.string());
    focusAdviceDue = true;
    for (Refusal* r : {&keepRefused, &putBackRefused, &notAState, &damagedState}) r->startAgain();
    startProgram();
    return true;
}

bool retro_load_game_special(unsigned, const retro_game_info*, size_t) {
    return false;
}

void retro_unload_game(void) {
    retrokit::stopGame();
}

void retro_reset(void) {
    if (playerFolder.empty()) return;
    startProgram();
}

void retro_run(void) {
    framesRun++;
    if (focusAdviceDue) {
        focusAdviceDue = false;
        tell(FOCUS_ADVICE, ADVICE_FRAMES);
    }
    keepRefused.settle();
    pollInput();
    bool input = retrokeys::readKeyboard(
        !keyboardCallbackTaken,
        [](unsigned key) { return inputState(0, RETRO_DEVICE_KEYBOARD, 0, key) != 0; }, screenshot);
    input = readPointing() || input;
    input = readPad() || input;
    if (input) retrokit::inputArrived();
    retrokit::runFrame();
    const std::string message = retrokit::takeMessage();
    if (!message.empty()) tell(message);
    int status = 0;
    if (retrokit::gameEnded(status) && !shutdownAsked) {
        shutdownAsked = true;
        environment(RETRO_ENVIRONMENT_SHUTDOWN, nullptr);
    }

    if (kit::frameVersion == shownVersion && canDupe) {
        showFrame(nullptr, SCREEN_W, SCREEN_H, SCREEN_W * sizeof(uint32_t));
    } else {
        shownVersion = kit::frameVersion;
        kit::composeFrame(picture.data(), kit::PixelLayout::XRGB8888);
        showFrame(picture.data(), SCREEN_W, SCREEN_H, SCREEN_W * sizeof(uint32_t));
    }
    retrokit::mixAudio(sound.data());
    playSamples(sound.data(), retrokit::AUDIO_FRAMES_PER_FRAME);
}

size_t retro_serialize_size(void) {
    return STATE_SIZE;
}

namespace {

// Why the front end asks for a state, where it says: a state for run-ahead or netplay is the
// front end's own business, and its refusal is not the player's to read.
bool askedByThePlayer() {
    int context = RETRO_SAVESTATE_CONTEXT_NORMAL;
    return !environment(RETRO_ENVIRONMENT_GET_SAVESTATE_CONTEXT, &context) ||
           context == RETRO_SAVESTATE_CONTEXT_NORMAL;
}

} // namespace

bool retro_serialize(void* data, size_t size) {
    if (!stateCanBeTaken()) {
        if (askedByThePlayer()) keepRefused.ask();
        return false;
    }
    keepRefused.forget();
    const std::vector<uint8_t> state = takeState();
    if (state.size() > size) return false;
    std::memcpy(data, state.data(), state.size());
    std::memset(static_cast<uint8_t*>(data) + state.size(), 0, size - state.size());
    return true;
}

bool retro_unserialize(const void* data, size_t size) {
    // a keep asked for just before was the front end's backup of the game it replaces
    keepRefused.forget();
    const bool player = askedByThePlayer();
    if (!stateCanBeTaken()) {
        if (player) putBackRefused.ask();
        return false;
    }
    switch (putBackState(static_cast<const uint8_t*>(data), size)) {
    case PutBack::DONE:
        return true;
    case PutBack::NOT_A_STATE:
        if (player) notAState.ask();
        return false;
    case PutBack::UNREACHABLE:
        if (player) damagedState.ask();
        return false;
    }
    return false;
}

void retro_cheat_reset(void) {}
void retro_cheat_set(unsigned, bool, const char*) {}

unsigned retro_get_region(void) {
    return RETRO_REGION_NTSC;
}

void* retro_get_memory_data(unsigned) {
    return nullptr;
}

size_t retro_get_memory_size(unsigned) {
    return 0;
}
