// A libretro front end of our own: it loads the core the way RetroArch does (dlopen, the
// environment, no content, empty system and save folders), runs its frames as fast as they
// come, keeps the pictures and the sound, and plays the game by the keyboard callback, the
// touch screen (the pointer device) and the pad alone.
// The same program, cross-built, plays the Windows core under Wine.
// Usage: test_libretro_frontend <core .so or .dll> <data folder> <output folder> [gtest options]
#include <libretro.h>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string corePath, dataFolder, outFolder;

constexpr int W = 320, H = 200;
using Frame = std::vector<uint32_t>;

// --- the core, loaded once -----------------------------------------------------------------

// The system's own loader: dlopen, or Windows' LoadLibrary.
#ifdef _WIN32
void* openLibrary(const std::string& path) {
    return reinterpret_cast<void*>(LoadLibraryW(std::filesystem::path(path).wstring().c_str()));
}
void* symbol(void* lib, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(lib), name));
}
std::string loadError() {
    return "LoadLibrary failed with error " + std::to_string(GetLastError());
}
// The process's processor time (Windows' clock() is the wall's).
double processorSeconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return double(uint64_t{t.dwHighDateTime} << 32 | t.dwLowDateTime) * 1e-7;
    };
    return seconds(kernel) + seconds(user);
}
#else
void* openLibrary(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* symbol(void* lib, const char* name) {
    return dlsym(lib, name);
}
std::string loadError() {
    return dlerror();
}
double processorSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}
#endif

struct Core {
    void* lib = nullptr;
    template <class F> F get(const char* name) {
        void* p = symbol(lib, name);
        if (!p) ADD_FAILURE() << "the core has no " << name;
        return reinterpret_cast<F>(p);
    }
#define ENTRY(name) decltype(&::name) name = nullptr
    ENTRY(retro_set_environment);
    ENTRY(retro_set_video_refresh);
    ENTRY(retro_set_audio_sample);
    ENTRY(retro_set_audio_sample_batch);
    ENTRY(retro_set_input_poll);
    ENTRY(retro_set_input_state);
    ENTRY(retro_init);
    ENTRY(retro_deinit);
    ENTRY(retro_api_version);
    ENTRY(retro_get_system_info);
    ENTRY(retro_get_system_av_info);
    ENTRY(retro_load_game);
    ENTRY(retro_unload_game);
    ENTRY(retro_run);
    ENTRY(retro_reset);
    ENTRY(retro_serialize_size);
    ENTRY(retro_serialize);
    ENTRY(retro_unserialize);
#undef ENTRY
    void open() {
        if (lib) return;
        lib = openLibrary(corePath);
        ASSERT_NE(lib, nullptr) << loadError();
#define BIND(name) name = get<decltype(name)>(#name)
        BIND(retro_set_environment);
        BIND(retro_set_video_refresh);
        BIND(retro_set_audio_sample);
        BIND(retro_set_audio_sample_batch);
        BIND(retro_set_input_poll);
        BIND(retro_set_input_state);
        BIND(retro_init);
        BIND(retro_deinit);
        BIND(retro_api_version);
        BIND(retro_get_system_info);
        BIND(retro_get_system_av_info);
        BIND(retro_load_game);
        BIND(retro_unload_game);
        BIND(retro_run);
        BIND(retro_reset);
        BIND(retro_serialize_size);
        BIND(retro_serialize);
        BIND(retro_unserialize);
#undef BIND
    }
} core;

// --- what the front end answers and keeps -----------------------------------------------------

struct Answers {
    std::string saveDir, systemDir;
    bool takeKeyboardCallback = true;
    int pixelFormat = -1;
    bool noGame = false, shutdownAsked = false;
    std::vector<std::string> messages;
    std::vector<std::string> log;
    std::vector<retro_input_descriptor> descriptors;
    std::vector<std::string> descriptions;
    retro_keyboard_event_t keyboard = nullptr;
    std::map<unsigned, int> calls;
    uint64_t quirks = 0;
    int savestateContext = -1; // what GET_SAVESTATE_CONTEXT answers; -1: a front end without it

    Frame frame = Frame(W * H, 0);
    bool frameSeen = false;
    size_t audioFrames = 0, loudSamples = 0;

    // input as the devices report it now
    std::array<bool, 16> pad{};
    int stickX = 0, stickY = 0;
    int pointerX = 0, pointerY = 0;
    bool pointerPressed = false;
    int mouseX = 0, mouseY = 0; // the mouse's move since the last frame
    bool mouseLeft = false;
    std::array<bool, RETROK_LAST> keys{};
};
Answers* answers = nullptr;

// A log line of the core's, written out.
std::string formatted(const char* format, va_list args) {
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    return line;
}

// The core's log lines, kept with the messages.
void logLine(retro_log_level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    if (answers) answers->log.push_back(line);
}

bool environment(unsigned cmd, void* data) {
    Answers& a = *answers;
    a.calls[cmd]++;
    switch (cmd) {
    case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
        a.noGame = *static_cast<bool*>(data);
        return true;
    case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
        a.pixelFormat = *static_cast<int*>(data);
        return a.pixelFormat == RETRO_PIXEL_FORMAT_XRGB8888;
    case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
        *static_cast<const char**>(data) = a.saveDir.c_str();
        return true;
    case RETRO_ENVIRONMENT_GET_SYSTEM_DIRECTORY:
        *static_cast<const char**>(data) = a.systemDir.c_str();
        return true;
    case RETRO_ENVIRONMENT_GET_CAN_DUPE:
        *static_cast<bool*>(data) = true;
        return true;
    case RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS:
        a.descriptors.clear();
        a.descriptions.clear();
        for (auto* d = static_cast<const retro_input_descriptor*>(data); d->description; d++) {
            a.descriptors.push_back(*d);
            a.descriptions.push_back(d->description);
        }
        return true;
    case RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK:
        if (!a.takeKeyboardCallback) return false;
        a.keyboard = static_cast<const retro_keyboard_callback*>(data)->callback;
        return true;
    case RETRO_ENVIRONMENT_SET_SERIALIZATION_QUIRKS:
        a.quirks = *static_cast<uint64_t*>(data);
        return true;
    case RETRO_ENVIRONMENT_SET_MESSAGE:
        a.messages.push_back(static_cast<const retro_message*>(data)->msg);
        return true;
    case RETRO_ENVIRONMENT_SHUTDOWN:
        a.shutdownAsked = true;
        return true;
    case RETRO_ENVIRONMENT_GET_SAVESTATE_CONTEXT:
        if (a.savestateContext < 0) return false;
        *static_cast<int*>(data) = a.savestateContext;
        return true;
    case RETRO_ENVIRONMENT_GET_LOG_INTERFACE:
        static_cast<retro_log_callback*>(data)->log = logLine;
        return true;
    default:
        return false; // what RetroArch answers for commands it does not know
    }
}

// Processor time the front end spends in its own callbacks (the picture's copy, the sound's
// count), apart from the core's.
double callbackSeconds = 0;
struct CallbackTime {
    double start = processorSeconds();
    ~CallbackTime() { callbackSeconds += processorSeconds() - start; }
};

void video(const void* data, unsigned width, unsigned height, size_t pitch) {
    const CallbackTime timed;
    ASSERT_EQ(width, unsigned(W));
    ASSERT_EQ(height, unsigned(H));
    if (!data) return; // the same picture again
    for (int y = 0; y < H; y++)
        std::memcpy(&answers->frame[static_cast<size_t>(y * W)],
                    static_cast<const uint8_t*>(data) + y * pitch, W * sizeof(uint32_t));
    answers->frameSeen = true;
}

size_t audio(const int16_t* samples, size_t frames) {
    const CallbackTime timed;
    answers->audioFrames += frames;
    for (size_t i = 0; i < 2 * frames; i++)
        if (samples[i] != 0) answers->loudSamples++;
    return frames;
}

void poll() {}

int16_t input(unsigned port, unsigned device, unsigned index, unsigned id) {
    const Answers& a = *answers;
    if (port != 0) return 0;
    switch (device) {
    case RETRO_DEVICE_JOYPAD:
        return id < a.pad.size() && a.pad[id];
    case RETRO_DEVICE_ANALOG:
        if (index != RETRO_DEVICE_INDEX_ANALOG_LEFT) return 0;
        return static_cast<int16_t>(id == RETRO_DEVICE_ID_ANALOG_X ? a.stickX : a.stickY);
    case RETRO_DEVICE_POINTER:
        if (index != 0) return 0;
        if (id == RETRO_DEVICE_ID_POINTER_X) return static_cast<int16_t>(a.pointerX);
        if (id == RETRO_DEVICE_ID_POINTER_Y) return static_cast<int16_t>(a.pointerY);
        return id == RETRO_DEVICE_ID_POINTER_PRESSED && a.pointerPressed;
    case RETRO_DEVICE_MOUSE:
        if (id == RETRO_DEVICE_ID_MOUSE_X) return static_cast<int16_t>(a.mouseX);
        if (id == RETRO_DEVICE_ID_MOUSE_Y) return static_cast<int16_t>(a.mouseY);
        return id == RETRO_DEVICE_ID_MOUSE_LEFT && a.mouseLeft;
    case RETRO_DEVICE_KEYBOARD:
        return id < a.keys.size() && a.keys[id];
    default:
        return 0;
    }
}

template <class T> std::vector<uint8_t> bytesOf(T v) {
    std::vector<uint8_t> out(sizeof v);
    std::memcpy(out.data(), &v, sizeof v);
    return out;
}

// --- the player's moves ---------------------------------------------------------------------

// The colours of the game's palette (marquel.pal, six bits a component), as the picture shows
// them.
uint32_t paletteColour(int index) {
    static std::vector<uint8_t> pal;
    if (pal.empty()) {
        std::ifstream f(dataFolder + "/marquel.pal", std::ios::binary);
        pal.assign(std::istreambuf_iterator<char>(f), {});
    }
    auto wide = [&](int k) {
        return uint32_t{pal.at(static_cast<size_t>(index * 3 + k))} * 255 / 63;
    };
    return 0xff000000u | wide(0) << 16 | wide(1) << 8 | wide(2);
}

class LibretroCore : public ::testing::Test {
  protected:
    Answers a;
    fs::path home;

    void SetUp() override { start(true); }
    void TearDown() override { stop(); }

    void start(bool keyboardCallback) {
        home =
            fs::path(outFolder) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::current_path(outFolder);
        fs::remove_all(home);
        fs::create_directories(home / "saves");
        fs::create_directories(home / "system");
        // an empty working folder of its own, which the core must leave alone
        fs::create_directories(home / "work");
        fs::current_path(home / "work");
        a = Answers{};
        a.saveDir = (home / "saves").string();
        a.systemDir = (home / "system").string();
        a.takeKeyboardCallback = keyboardCallback;
        answers = &a;
        core.open();
        ASSERT_NE(core.lib, nullptr);
        ASSERT_EQ(core.retro_api_version(), unsigned{RETRO_API_VERSION});
        core.retro_set_environment(environment);
        core.retro_set_video_refresh(video);
        core.retro_set_audio_sample([](int16_t, int16_t) {});
        core.retro_set_audio_sample_batch(audio);
        core.retro_set_input_poll(poll);
        core.retro_set_input_state(input);
        core.retro_init();
        ASSERT_TRUE(a.noGame);
        ASSERT_TRUE(core.retro_load_game(nullptr));
    }

    void stop() {
        core.retro_unload_game();
        core.retro_deinit();
    }

    fs::path playerFolder() const { return home / "saves" / "stockgame"; }

    // How many of the front end's messages since `from` contain `text`.
    size_t told(const std::string& text, size_t from = 0) const {
        return static_cast<size_t>(
            std::count_if(a.messages.begin() + static_cast<std::ptrdiff_t>(from), a.messages.end(),
                          [&](const std::string& m) { return m.find(text) != std::string::npos; }));
    }

    void run(int frames) {
        for (int i = 0; i < frames; i++) core.retro_run();
    }

    // Until the picture stays the same for half a second (at most `limit` frames).
    void untilStill(int limit = 1200) {
        Frame last = a.frame;
        int still = 0;
        for (int i = 0; i < limit && still < 30; i++) {
            core.retro_run();
            still = a.frame == last ? still + 1 : 0;
            last = a.frame;
        }
        ASSERT_GE(still, 30) << "the picture never settled";
    }

    // A key down for a frame and up again, as the keyboard callback gives it.
    void key(unsigned keycode, uint32_t character = 0) {
        if (a.keyboard) {
            a.keyboard(true, keycode, character, 0);
            run(2);
            a.keyboard(false, keycode, 0, 0);
        } else {
            a.keys[keycode] = true;
            run(2);
            a.keys[keycode] = false;
        }
        run(1);
    }
    void type(const std::string& text) {
        for (char c : text)
            key(static_cast<unsigned>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c),
                static_cast<uint32_t>(c));
    }
    void pressKey(char c) {
        type(std::string(1, c));
        untilStill();
    }

    // A finger on the picture at pixel (x, y) for a tenth of a second.
    void tap(int x, int y) {
        a.pointerX = (2 * x + 1) * 0x7fff / W - 0x7fff;
        a.pointerY = (2 * y + 1) * 0x7fff / H - 0x7fff;
        a.pointerPressed = true;
        run(6);
        a.pointerPressed = false;
        run(2);
    }

    // The mouse moved by (dx, dy) in one frame, then its left button clicked.
    void mouseClickAfter(int dx, int dy) {
        a.mouseX = dx;
        a.mouseY = dy;
        run(1);
        a.mouseX = a.mouseY = 0;
        a.mouseLeft = true;
        run(3);
        a.mouseLeft = false;
        run(2);
    }

    void padPress(unsigned id) {
        a.pad[id] = true;
        run(6);
        a.pad[id] = false;
        run(2);
    }
    // The stick pushed all the way for `frames` frames: the kit's pointer runs 220 pixels a
    // second, so from the top-left corner n frames reach n * 11 / 3, the nearest place to the
    // one asked for.
    void stick(int x, int y, int frames) {
        a.stickX = x * 32767;
        a.stickY = y * 32767;
        run(frames);
        a.stickX = a.stickY = 0;
        run(1);
    }
    void padPointTo(int x, int y) {
        stick(-1, -1, 120); // into the top-left corner
        stick(1, 0, (x * 3 + 5) / 11);
        stick(0, 1, (y * 3 + 5) / 11);
    }

    std::vector<uint32_t> area(int x, int y, int w, int h) const {
        std::vector<uint32_t> out;
        for (int j = y; j < y + h; j++)
            for (int i = x; i < x + w; i++) out.push_back(a.frame[static_cast<size_t>(j * W + i)]);
        return out;
    }
    bool hasColour(int x, int y, int w, int h, int index) const {
        const std::vector<uint32_t> pixels = area(x, y, w, h);
        return std::find(pixels.begin(), pixels.end(), paletteColour(index)) != pixels.end();
    }
    std::vector<uint32_t> panel() const { return area(250, 55, 70, 85); }
    std::vector<uint32_t> cash() const { return area(255, 133, 50, 8); }
    // where the buy/sell dialog opens over the list
    std::vector<uint32_t> dialogArea() const { return area(60, 50, 150, 80); }

    bool onGameScreen() const {
        for (int row = 0; row < 14; row++)
            if (!hasColour(14, 37 + 8 * row, 76, 6, 45)) return false;
        return hasColour(261, 117, 15, 6, 13);
    }

    // From switch-on to the first day of a new game: the information screen and the two logos
    // (a key each), the main menu's new game, the first skill, the first scenario and one year.
    void toFirstDay() {
        untilStill();
        for (int i = 0; i < 3; i++) pressKey(' ');
        key(RETROK_RETURN);
        untilStill();
        key(RETROK_RETURN);
        untilStill();
        pressKey('o');
        ASSERT_TRUE(onGameScreen());
    }

    std::vector<uint8_t> file(const std::string& name) const {
        std::ifstream f(playerFolder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    void writeFrame(const std::string& name) const {
        std::ofstream f(fs::path(outFolder) / name, std::ios::binary);
        for (uint32_t p : a.frame) {
            const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                                 static_cast<char>(p)};
            f.write(rgb, 3);
        }
    }
};

// What the core tells the front end about itself and asks of it.
TEST_F(LibretroCore, AnswersTheFrontEnd) {
    retro_system_info info{};
    core.retro_get_system_info(&info);
    EXPECT_STREQ(info.library_name, "stockgame");
    EXPECT_FALSE(info.need_fullpath);
    retro_system_av_info av{};
    core.retro_get_system_av_info(&av);
    EXPECT_EQ(av.geometry.base_width, unsigned(W));
    EXPECT_EQ(av.geometry.base_height, unsigned(H));
    EXPECT_FLOAT_EQ(av.geometry.aspect_ratio, 4.0f / 3.0f);
    EXPECT_EQ(av.timing.fps, 60.0);
    EXPECT_EQ(a.pixelFormat, RETRO_PIXEL_FORMAT_XRGB8888);
    EXPECT_NE(a.keyboard, nullptr);
    EXPECT_EQ(a.quirks, uint64_t{RETRO_SERIALIZATION_QUIRK_INCOMPLETE});
    // a name for every pad button and the stick's two axes, each whole in RGUI's 16 characters
    EXPECT_EQ(a.descriptors.size(), 18u);
    for (const std::string& d : a.descriptions) {
        EXPECT_FALSE(d.empty());
        EXPECT_LE(d.size(), 16u) << d;
    }
    // nothing in the system folder; the data laid out in the player's folder
    EXPECT_TRUE(fs::is_empty(home / "system"));
    EXPECT_TRUE(fs::is_regular_file(playerFolder() / "data" / "pcx" / "allmnu.pcx"));
    // a steady sound: a frame's worth of samples every frame
    run(120);
    EXPECT_EQ(a.audioFrames, 120u * 735u);
    // one notice at the start: Scroll Lock hands the keyboard to the game
    EXPECT_EQ(told("Scroll Lock (Game Focus)"), 1u);
    // the information screen, which RetroArch shows at this frame too (retroarch.sh)
    std::vector<uint32_t> colours = a.frame;
    std::sort(colours.begin(), colours.end());
    EXPECT_GE(std::unique(colours.begin(), colours.end()) - colours.begin(), 3);
    writeFrame("first_screen.rgb");
    // F12: a PNG of the picture in the player's folder (retroarch.sh reads it back), said on
    // the front end's screen
    key(RETROK_F12);
    const std::vector<uint8_t> png = file("stockgame-000.png");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_NE(std::find_if(a.messages.begin(), a.messages.end(),
                           [](const std::string& m) { return m.starts_with("Screenshot: "); }),
              a.messages.end());
    // a reset is the same core going on: the notice is not told again
    core.retro_reset();
    run(60);
    EXPECT_EQ(told("Scroll Lock"), 1u);
}

// The first screens by keyboard, a new game, a trade by touch, three days, a save into slot 1
// with the bell of a full name field, its load from the menu, and the way out through the
// score table and the credits to the front end's close.
TEST_F(LibretroCore, PlaysAGameByKeysAndTouch) {
    toFirstDay();
    const std::vector<uint32_t> cashBefore = cash();

    // a trade by touch: the first row, "+" once, Buy
    const std::vector<uint32_t> list = dialogArea();
    tap(50, 41);
    untilStill();
    EXPECT_NE(dialogArea(), list) << "no buy/sell dialog after a tap on the first row";
    tap(125, 84);
    tap(221, 101);
    for (int i = 0; i < 10 && cash() == cashBefore; i++) untilStill();
    EXPECT_TRUE(onGameScreen());
    EXPECT_NE(cash(), cashBefore) << "the cash did not change after the trade";

    // the mouse, from where the finger left the pointer to the portfolio's button
    const Frame game = a.frame;
    mouseClickAfter(206 - 221, 92 - 101);
    untilStill();
    EXPECT_FALSE(onGameScreen()) << "no portfolio after a click on its button";
    pressKey(' ');
    EXPECT_TRUE(onGameScreen());

    // the next days
    std::vector<uint32_t> day = area(261, 117, 15, 6);
    for (int i = 0; i < 3; i++) {
        pressKey('n');
        EXPECT_NE(area(261, 117, 15, 6), day) << "day " << i + 2 << " did not come";
        day = area(261, 117, 15, 6);
    }
    const std::vector<uint32_t> panelDay4 = panel();

    // a save into slot 1 under a name longer than the field: the bell rings at its end
    pressKey('g');
    pressKey('1');
    const size_t loudBefore = a.loudSamples;
    type("a name far too long for the field");
    EXPECT_GT(a.loudSamples, loudBefore) << "no bell in the sound";
    key(RETROK_RETURN);
    untilStill();
    EXPECT_EQ(panel(), panelDay4);
    EXPECT_EQ(file("game1.sav").size(), 9742u);
    EXPECT_EQ(file("stock.cfg"),
              (std::vector<uint8_t>{' ', '1', ' ', '\r', '\n', ' ', '0', ' ', '\r', '\n',
                                    ' ', '0', ' ', '\r', '\n', ' ', '0', ' ', '\r', '\n'}));
    // nothing in the front end's working folder
    EXPECT_TRUE(fs::is_empty(home / "work"));

    // the way out: M (a name for the score), the menu; load slot 1 there
    pressKey('m');
    type("abc");
    key(RETROK_RETURN);
    untilStill();
    pressKey(' ');
    key(RETROK_DOWN);
    key(RETROK_RETURN);
    untilStill();
    pressKey('1');
    EXPECT_EQ(panel(), panelDay4) << "the loaded game's day or cash differ";

    // Q: a name for the loaded game's score, the table, the credits, the end: the front end
    // is asked to close
    pressKey('q');
    type("abc");
    key(RETROK_RETURN);
    untilStill();
    pressKey(' ');
    EXPECT_FALSE(a.shutdownAsked);
    pressKey(' ');
    run(30);
    EXPECT_TRUE(a.shutdownAsked);
    EXPECT_EQ(file("Hiscore.dat").size(), 230u);
}

// The first screens and a trade with the pad alone: Start for the keys the screens wait for,
// the stick for the pointer, the bottom button for clicks.
TEST_F(LibretroCore, TradesByThePadAlone) {
    untilStill();
    for (int i = 0; i < 5; i++) {
        padPress(RETRO_DEVICE_ID_JOYPAD_START);
        untilStill();
    }
    // the scenario screen's OK
    padPointTo(230, 47);
    padPress(RETRO_DEVICE_ID_JOYPAD_B);
    untilStill();
    ASSERT_TRUE(onGameScreen());
    const std::vector<uint32_t> cashBefore = cash();
    const std::vector<uint32_t> list = dialogArea();
    padPointTo(50, 41);
    padPress(RETRO_DEVICE_ID_JOYPAD_B);
    untilStill();
    ASSERT_NE(dialogArea(), list) << "no buy/sell dialog";
    padPointTo(125, 84);
    padPress(RETRO_DEVICE_ID_JOYPAD_B);
    padPointTo(221, 101);
    padPress(RETRO_DEVICE_ID_JOYPAD_B);
    for (int i = 0; i < 10 && cash() == cashBefore; i++) untilStill();
    EXPECT_TRUE(onGameScreen());
    EXPECT_NE(cash(), cashBefore);
    // the west button is the next day
    const std::vector<uint32_t> day = area(261, 117, 15, 6);
    padPress(RETRO_DEVICE_ID_JOYPAD_Y);
    untilStill();
    EXPECT_NE(area(261, 117, 15, 6), day);
}

// The game's time is the frames': the ticker steps 25 times a second of frames, however fast
// the front end runs them.
TEST_F(LibretroCore, KeepsTheTickersPaceOnTheFrames) {
    toFirstDay();
    type("i");
    run(60);
    int steps = 0;
    std::vector<uint32_t> strip = area(0, 6, W, 19);
    for (int frame = 0; frame < 240; frame++) {
        core.retro_run();
        if (area(0, 6, W, 19) != strip) steps++;
        strip = area(0, 6, W, 19);
    }
    EXPECT_NEAR(steps, 100, 1) << "four seconds of frames";
}

// What a frame costs the processor (both the front end's thread and the game's): at a waiting
// screen next to nothing, since a wait never spins; with the ticker running, a strip's step.
// The figures are printed for docs/performance.md.
TEST_F(LibretroCore, CostsLittleProcessorTimeAFrame) {
    constexpr int FRAMES = 1200;
    auto perFrame = [&](const char* where, double limit_us) {
        callbackSeconds = 0;
        const double start = processorSeconds();
        run(FRAMES);
        const double total_us = (processorSeconds() - start) * 1e6 / FRAMES;
        const double frontEnd_us = callbackSeconds * 1e6 / FRAMES;
        std::printf("%s: %.1f us of processor time a frame, %.1f us of it the front end's "
                    "callbacks\n",
                    where, total_us, frontEnd_us);
        EXPECT_LT(total_us, limit_us) << where;
    };
    untilStill();
    perFrame("the information screen, waiting for a key", 2000);
    toFirstDay();
    perFrame("the game screen, ticker off", 2000);
    type("i");
    run(60);
    perFrame("the game screen, ticker on", 4000);
}

// A state taken on the game screen and put back after three more days: the money panel as it
// was, and the next day the same as the first time.
TEST_F(LibretroCore, KeepsAndRestoresAState) {
    toFirstDay();
    pressKey('n');
    const size_t size = core.retro_serialize_size();
    ASSERT_GT(size, 0u);
    std::vector<uint8_t> state(size);
    ASSERT_TRUE(core.retro_serialize(state.data(), state.size()));
    const Frame taken = a.frame;
    run(1);
    pressKey('n');
    const Frame nextDay = a.frame;
    pressKey('n');
    pressKey('n');
    EXPECT_NE(a.frame, taken);
    ASSERT_TRUE(core.retro_unserialize(state.data(), state.size()));
    run(1);
    EXPECT_EQ(a.frame, taken) << "the picture differs from the one the state was taken with";
    pressKey('n');
    EXPECT_EQ(a.frame, nextDay) << "the day after the restore differs from the first time";

    // mid-dialog no state is taken or put back, and the front end is told
    pressKey('g');
    const size_t told = a.messages.size();
    EXPECT_FALSE(core.retro_serialize(state.data(), state.size()));
    EXPECT_FALSE(core.retro_unserialize(state.data(), state.size()));
    EXPECT_GT(a.messages.size(), told);
    // bytes that are no state of the game leave it alone
    key(RETROK_ESCAPE);
    untilStill();
    std::vector<uint8_t> garbage(size, 0x55);
    EXPECT_FALSE(core.retro_unserialize(garbage.data(), garbage.size()));
    EXPECT_TRUE(onGameScreen());
}

// The same with the ticker running, when the game waits in the ticker's pause between two of
// its steps: the picture at the frame after the restore, strip and all, as at the frame after
// the state was kept, and the day after the restore as the first time.
TEST_F(LibretroCore, KeepsAStateWithTheTickerRunning) {
    toFirstDay();
    type("i");
    run(60);
    std::vector<uint8_t> state(core.retro_serialize_size());
    ASSERT_TRUE(core.retro_serialize(state.data(), state.size()));
    run(1);
    const Frame afterKept = a.frame;
    auto nextDay = [&] {
        type("n");
        run(400);
    };
    nextDay();
    const Frame first = a.frame;
    nextDay();
    nextDay();
    ASSERT_TRUE(core.retro_unserialize(state.data(), state.size()));
    run(1);
    EXPECT_EQ(a.frame, afterKept) << "the picture after the restore differs from the one kept";
    nextDay();
    EXPECT_EQ(a.frame, first) << "the day after the restore differs from the first time";
}

// A state is kept and put back only on the game screen with no window open: on every other
// screen, and on the game screen under each of its windows, the front end is refused, and a
// state put back there changes nothing.
TEST_F(LibretroCore, RefusesStatesOffTheGameScreen) {
    std::vector<uint8_t> state(core.retro_serialize_size());
    auto refusedHere = [&](const char* where) {
        SCOPED_TRACE(where);
        untilStill();
        const Frame before = a.frame;
        std::vector<uint8_t> kept(state.size());
        EXPECT_FALSE(core.retro_serialize(kept.data(), kept.size()));
        EXPECT_FALSE(core.retro_unserialize(state.data(), state.size()));
        run(2);
        EXPECT_EQ(a.frame, before) << "the state was put back after all";
    };
    // the first screens, before any game
    untilStill();
    refusedHere("the information screen");
    pressKey(' ');
    refusedHere("the first logo");
    toFirstDay();
    ASSERT_TRUE(core.retro_serialize(state.data(), state.size()));

    // the game screen's windows, each closed again by Esc (or a key, where it waits for one)
    const struct {
        const char* window;
        std::function<void()> open;
    } windows[] = {
        {"the buy/sell dialog",
         [&] {
             tap(50, 41);
             untilStill();
         }},
        {"the slot screen of G", [&] { pressKey('g'); }},
        {"the newspaper", [&] { pressKey('j'); }},
        {"the portfolio", [&] { pressKey('t'); }},
        {"the help screen", [&] { pressKey('h'); }},
        {"the day's price changes", [&] { pressKey('k'); }},
        {"the loan dialog", [&] { pressKey('l'); }},
    };
    for (const auto& w : windows) {
        w.open();
        refusedHere(w.window);
        key(RETROK_ESCAPE);
        untilStill();
        if (!onGameScreen()) pressKey(' ');
        std::vector<uint8_t> kept(state.size());
        ASSERT_TRUE(core.retro_serialize(kept.data(), kept.size())) << w.window << " stayed open";
    }

    // the screens between two games: the score's name, the table, the menu, a new game's set-up
    pressKey('m');
    refusedHere("the score's name");
    type("abc");
    key(RETROK_RETURN);
    untilStill();
    refusedHere("the score table");
    pressKey(' ');
    refusedHere("the main menu");
    key(RETROK_RETURN);
    untilStill();
    refusedHere("the skill screen");
    key(RETROK_RETURN);
    untilStill();
    refusedHere("the scenario screen");
    pressKey('o');
    ASSERT_TRUE(onGameScreen());
    EXPECT_TRUE(core.retro_unserialize(state.data(), state.size()));
}

// The player is told a refusal once, in words of its own for a keep and for a put-back; a
// request the front end makes for itself is not told: the keep RetroArch asks for right
// before each load (to undo it), rewind's keep at every frame, run-ahead's states.
TEST_F(LibretroCore, TellsARefusedStateOnceInItsOwnWords) {
    const std::string keepWords = "A state is kept only on the game screen";
    const std::string putBackWords = "A state is put back only on the game screen";
    std::vector<uint8_t> state(core.retro_serialize_size());
    untilStill();
    for (int i = 0; i < 3; i++) pressKey(' ');
    ASSERT_FALSE(onGameScreen());
    auto keep = [&] { return core.retro_serialize(state.data(), state.size()); };
    auto putBack = [&] { return core.retro_unserialize(state.data(), state.size()); };

    // a load (F4): RetroArch's backup of the game, then the load
    size_t from = a.messages.size();
    EXPECT_FALSE(keep());
    EXPECT_FALSE(putBack());
    run(30);
    EXPECT_EQ(told(putBackWords, from), 1u);
    EXPECT_EQ(told(keepWords, from), 0u) << "the backup before a load was told";

    // a keep (F2) soon after: its own words, not swallowed by the load's
    from = a.messages.size();
    EXPECT_FALSE(keep());
    run(30);
    EXPECT_EQ(told(keepWords, from), 1u);
    // a load again at once is not told twice; one three seconds later is
    for (int later : {0, 200}) {
        run(later);
        from = a.messages.size();
        EXPECT_FALSE(keep());
        EXPECT_FALSE(putBack());
        run(30);
        EXPECT_EQ(told(putBackWords, from), later ? 1u : 0u) << later;
    }
    run(200);

    // rewind keeps a state at every frame: nothing told
    from = a.messages.size();
    for (int i = 0; i < 60; i++) {
        EXPECT_FALSE(keep());
        run(1);
    }
    run(30);
    EXPECT_EQ(told("A state", from), 0u) << "rewind's keeps were told";

    // run-ahead, which says so: a keep and a put-back at every frame, nothing told
    run(200);
    a.savestateContext = RETRO_SAVESTATE_CONTEXT_RUNAHEAD_SAME_INSTANCE;
    from = a.messages.size();
    for (int i = 0; i < 60; i++) {
        EXPECT_FALSE(keep());
        EXPECT_FALSE(putBack());
        run(1);
    }
    run(30);
    EXPECT_EQ(told("A state", from), 0u) << "run-ahead's states were told";
}

// A state whose bytes rotted is refused, and the player told, when the game figures it holds
// are ones no game reaches (by the checks a slot file gets) or its switches and clock are
// none a game has; the game plays on as it was.
TEST_F(LibretroCore, RefusesADamagedState) {
    toFirstDay();
    pressKey('n');
    std::vector<uint8_t> state(core.retro_serialize_size());
    ASSERT_TRUE(core.retro_serialize(state.data(), state.size()));
    // the state's layout: "STOCKST1", the slot file's record of the game (9742 bytes, its cash
    // at 114), then the day's starting prices (28 doubles), the gold's and oil's moves (floats),
    // the scenario's file name and the ticker's text (each a 16-bit length and its bytes), the
    // ticker's width, place and switch (16 bits each)
    constexpr size_t RECORD = 8, REST = RECORD + 9742, GOLD = REST + 28 * 8;
    const auto text = [&](size_t at) { return at + 2 + (state[at] | state[at + 1] << 8); };
    const size_t tickerSwitch = text(text(GOLD + 8)) + 4;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cash not a number", RECORD + 114, bytesOf(nan)},
        {"a day far beyond the game", RECORD + 90, {0x88, 0x13}},
        {"a day's starting price not a number", REST + 5 * 8, bytesOf(nan)},
        {"the gold's move infinite", GOLD, bytesOf(infinity)},
        {"the ticker switched 7", tickerSwitch, {7, 0}},
    };
    const std::vector<uint32_t> panelBefore = panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> damaged = state;
        std::copy(c.bytes.begin(), c.bytes.end(),
                  damaged.begin() + static_cast<std::ptrdiff_t>(c.at));
        const size_t from = a.messages.size();
        EXPECT_FALSE(core.retro_unserialize(damaged.data(), damaged.size()));
        run(200); // past the throttle of the last refusal's words
        EXPECT_EQ(told("That state is damaged", from), 1u);
        EXPECT_TRUE(onGameScreen());
        EXPECT_EQ(panel(), panelBefore);
    }
    // the same state whole is taken
    EXPECT_TRUE(core.retro_unserialize(state.data(), state.size()));
}

// A load that fails says why, in the front end's log and on its screen: here the save folder
// is a file, so no player's folder can be made in it.
TEST_F(LibretroCore, SaysWhyALoadFails) {
    stop();
    fs::remove_all(home / "saves");
    std::ofstream(home / "saves") << "not a folder";
    a.messages.clear();
    a.log.clear();
    answers = &a;
    core.retro_init();
    EXPECT_FALSE(core.retro_load_game(nullptr));
    const std::string why = "cannot make the folder";
    EXPECT_EQ(told(why), 1u);
    EXPECT_EQ(std::count_if(a.log.begin(), a.log.end(),
                            [&](const std::string& l) { return l.find(why) != std::string::npos; }),
              1);
    // the fixture's own unload and deinit follow, as a front end's would
}

// The log of the four cores below.
std::mutex allLogLock;
std::vector<std::string> allLog;
void logOfAll(retro_log_level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatted(format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(allLogLock);
    allLog.push_back(line);
}

// Four front ends started at the same moment on one empty save folder (four copies of the core
// in this process, each a core of its own, loaded on four threads): each lays out the data
// beside the others and starts.
TEST(LibretroCores, FourStartTogetherOnOneEmptySaveFolder) {
    constexpr int COUNT = 4;
    static fs::path saves;
    saves = fs::path(outFolder) / "together" / "saves";
    fs::remove_all(saves.parent_path());
    fs::create_directories(saves);
    const std::string extension = fs::path(corePath).extension().string();
    struct Instance {
        void* lib = nullptr;
        decltype(&::retro_set_environment) setEnvironment = nullptr;
        decltype(&::retro_init) init = nullptr;
        decltype(&::retro_load_game) load = nullptr;
        decltype(&::retro_unload_game) unload = nullptr;
        decltype(&::retro_deinit) deinit = nullptr;
        bool loaded = false;
    };
    std::array<Instance, COUNT> cores;
    for (int i = 0; i < COUNT; i++) {
        const fs::path copy = saves.parent_path() / ("core" + std::to_string(i) + extension);
        fs::copy_file(corePath, copy);
        Instance& c = cores[static_cast<size_t>(i)];
        c.lib = openLibrary(copy.string());
        ASSERT_NE(c.lib, nullptr) << loadError();
        c.setEnvironment =
            reinterpret_cast<decltype(c.setEnvironment)>(symbol(c.lib, "retro_set_environment"));
        c.init = reinterpret_cast<decltype(c.init)>(symbol(c.lib, "retro_init"));
        c.load = reinterpret_cast<decltype(c.load)>(symbol(c.lib, "retro_load_game"));
        c.unload = reinterpret_cast<decltype(c.unload)>(symbol(c.lib, "retro_unload_game"));
        c.deinit = reinterpret_cast<decltype(c.deinit)>(symbol(c.lib, "retro_deinit"));
        ASSERT_TRUE(c.setEnvironment && c.init && c.load && c.unload && c.deinit);
    }
    allLog.clear();
    const auto environmentOfAll = [](unsigned cmd, void* data) -> bool {
        switch (cmd) {
        case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
        case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
            return true;
        case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY: {
            static const std::string folder = saves.string();
            *static_cast<const char**>(data) = folder.c_str();
            return true;
        }
        case RETRO_ENVIRONMENT_GET_LOG_INTERFACE:
            static_cast<retro_log_callback*>(data)->log = logOfAll;
            return true;
        default:
            return false;
        }
    };
    for (Instance& c : cores) {
        c.setEnvironment(environmentOfAll);
        c.init();
    }
    // all four at once: each thread waits for the others before it loads
    std::mutex startLock;
    std::condition_variable ready;
    int waiting = 0;
    std::vector<std::thread> threads;
    for (Instance& c : cores)
        threads.emplace_back([&] {
            {
                std::unique_lock<std::mutex> lock(startLock);
                waiting++;
                ready.notify_all();
                ready.wait(lock, [&] { return waiting == COUNT; });
            }
            c.loaded = c.load(nullptr);
        });
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < COUNT; i++)
        EXPECT_TRUE(cores[static_cast<size_t>(i)].loaded) << "core " << i << " refused to load";
    for (const std::string& l : allLog) EXPECT_EQ(l.find("cannot"), std::string::npos) << l;
    for (Instance& c : cores) {
        c.unload();
        c.deinit();
    }
    EXPECT_TRUE(fs::is_regular_file(saves / "stockgame" / "data" / "pcx" / "allmnu.pcx"));
    // no temporary file left behind
    for (const auto& e : fs::recursive_directory_iterator(saves / "stockgame"))
        EXPECT_EQ(e.path().string().find(".new"), std::string::npos) << e.path();
}

// Unloading at any moment ends the game there: a save half typed and a score half entered
// leave the slot files, the index and the score table as they were, and the core loads again.
TEST_F(LibretroCore, UnloadsMidDialogLeavingTheFilesWhole) {
    toFirstDay();
    pressKey('g');
    pressKey('1');
    type("first");
    key(RETROK_RETURN);
    untilStill();
    const std::vector<uint8_t> slot = file("game1.sav"), index = file("stock.cfg");
    pressKey('n');
    pressKey('g');
    pressKey('1');
    type("second");
    stop();
    EXPECT_EQ(file("game1.sav"), slot);
    EXPECT_EQ(file("stock.cfg"), index);
    for (const auto& e : fs::directory_iterator(playerFolder()))
        EXPECT_TRUE(e.path().filename() == "data" || e.path().extension() == ".sav" ||
                    e.path().filename() == "stock.cfg")
            << "a stray file " << e.path();
    // loaded again in the same process: it starts from the first screen
    answers = &a;
    core.retro_init();
    ASSERT_TRUE(core.retro_load_game(nullptr));
    toFirstDay();
    // reset starts the program again from a clean state
    core.retro_reset();
    run(120);
    EXPECT_FALSE(onGameScreen());
    toFirstDay();
}

// A slot's name typed in each of the ways front ends send keys, with Shift, Caps Lock, a held
// key repeating and Backspace: every key reaches the game once. The polled keyboard has no
// repeat (a held key is one press).
TEST_F(LibretroCore, TypesEachKeyOnceHoweverTheFrontEndSendsIt) {
    enum class Sent { TOGETHER, APART, APART_A_FRAME_LATER, CODES_ALONE, POLLED };
    struct Case {
        const char* how;
        Sent sent;
        const char* name;
    };
    const Case cases[] = {
        {"key code and character in one event (X11)", Sent::TOGETHER, "WaLLLk"},
        {"key code, then the character apart (Windows, SDL)", Sent::APART, "WaLLLk"},
        {"the character apart, a frame after its key code", Sent::APART_A_FRAME_LATER, "WaLLLk"},
        {"key codes alone", Sent::CODES_ALONE, "WaLLLk"},
        {"no callback: the polled keyboard", Sent::POLLED, "WaLk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        stop();
        start(c.sent != Sent::POLLED);
        toFirstDay();
        pressKey('g');
        pressKey('1');
        uint16_t mods = 0;
        auto send = [&](bool down, unsigned keycode, uint32_t character) {
            switch (c.sent) {
            case Sent::POLLED:
                a.keys[keycode] = down;
                break;
            case Sent::TOGETHER:
                a.keyboard(down, keycode, down ? character : 0, mods);
                break;
            case Sent::APART:
            case Sent::APART_A_FRAME_LATER:
                a.keyboard(down, keycode, 0, mods);
                if (c.sent == Sent::APART_A_FRAME_LATER) run(1);
                if (down && character) a.keyboard(true, RETROK_UNKNOWN, character, mods);
                break;
            case Sent::CODES_ALONE:
                a.keyboard(down, keycode, 0, mods);
                break;
            }
            run(3);
        };
        auto press = [&](unsigned keycode, uint32_t character) {
            send(true, keycode, character);
            send(false, keycode, 0);
        };
        mods = RETROKMOD_SHIFT;
        send(true, RETROK_LSHIFT, 0);
        press(RETROK_w, 'W');
        send(false, RETROK_LSHIFT, 0);
        mods = 0;
        press(RETROK_a, 'a');
        press(RETROK_CAPSLOCK, 0);
        mods = RETROKMOD_CAPSLOCK;
        for (int i = 0; i < 3; i++)
            send(true, RETROK_l, 'L'); // held: the first press and two repeats
        send(false, RETROK_l, 0);
        press(RETROK_CAPSLOCK, 0);
        mods = 0;
        press(RETROK_k, 'k');
        press(RETROK_x, 'x');
        press(RETROK_BACKSPACE, 8);
        press(RETROK_RETURN, 13);
        untilStill();
        ASSERT_TRUE(onGameScreen());
        const std::vector<uint8_t> slot = file("game1.sav");
        ASSERT_EQ(slot.size(), 9742u);
        std::string name(slot.begin(), slot.begin() + 30);
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_EQ(name, c.name);
    }
}

// A front end without the keyboard callback: the polled keyboard plays the first screens.
TEST_F(LibretroCore, PlaysByThePolledKeyboard) {
    stop();
    start(false);
    EXPECT_EQ(a.keyboard, nullptr);
    toFirstDay();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <core> <data folder> <output folder>\n", argv[0]);
        return 2;
    }
    corePath = fs::absolute(argv[1]).string();
    dataFolder = fs::absolute(argv[2]).string();
    outFolder = fs::absolute(argv[3]).string();
    fs::create_directories(outFolder);
    return RUN_ALL_TESTS();
}
