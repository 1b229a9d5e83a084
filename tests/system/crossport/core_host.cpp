// The smallest libretro front end that plays a .steps file (trade.steps says how they read) in
// the core: it loads the core as RetroArch does (no content, a save folder of its own), runs
// its frames as fast as they come and types each key through the keyboard callback, the next
// key once the picture has changed and then stayed still for half a second of frames.
//
// The core's clock is the frames, counted from the time of day at which it is loaded; this
// front end fixes that time (10:00 on the clock of UTC, its own time() standing still for the
// core), so that a run of the same steps over the same files draws the same days every time.
//
// Usage: core_host <core .so> <in folder> <steps file> <work folder> <result folder>
// The save folder is <work>/saves; the files of <in folder> go into its stockgame folder
// first, and its game*.sav and stock.cfg into <result folder> at the end.
#include <libretro.h>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// 2027-01-04 10:00:00 UTC. The core's calls of time() reach this one, as the program's own
// symbols come before the C library's (it is built to export them), and local time is UTC.
constexpr time_t PINNED_TIME = 1799056800;

extern "C" time_t time(time_t* out) {
    if (out) *out = PINNED_TIME;
    return PINNED_TIME;
}

namespace {

constexpr int W = 320, H = 200;
constexpr int STILL_FRAMES = 30;         // half a second of the core's clock
constexpr int CHANGE_FRAMES_MOST = 1200; // twenty seconds of it
using Frame = std::vector<uint32_t>;

std::string saveDir, systemDir;
retro_keyboard_event_t keyboard = nullptr;
Frame frame = Frame(W * H, 0);

bool environment(unsigned cmd, void* data) {
    switch (cmd) {
    case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
        return true;
    case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
        return *static_cast<int*>(data) == RETRO_PIXEL_FORMAT_XRGB8888;
    case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
        *static_cast<const char**>(data) = saveDir.c_str();
        return true;
    case RETRO_ENVIRONMENT_GET_SYSTEM_DIRECTORY:
        *static_cast<const char**>(data) = systemDir.c_str();
        return true;
    case RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK:
        keyboard = static_cast<const retro_keyboard_callback*>(data)->callback;
        return true;
    default:
        return false;
    }
}

void video(const void* data, unsigned width, unsigned height, size_t pitch) {
    if (!data || width != unsigned(W) || height != unsigned(H)) return;
    for (int y = 0; y < H; y++)
        std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(data) +
                                                      static_cast<size_t>(y) * pitch),
                    W, frame.begin() + y * W);
}

struct Core {
    void* lib = nullptr;
    template <class F> F get(const char* name) const {
        void* p = dlsym(lib, name);
        if (!p) {
            std::fprintf(stderr, "the core has no %s\n", name);
            std::exit(1);
        }
        return reinterpret_cast<F>(p);
    }
};

struct Rect {
    int x = 0, y = 0, w = W, h = H;
};

Frame area(const Frame& f, const Rect& r) {
    Frame out;
    for (int y = r.y; y < r.y + r.h; y++)
        out.insert(out.end(), f.begin() + y * W + r.x, f.begin() + y * W + r.x + r.w);
    return out;
}

// A key's code and character as the keyboard callback gives them, by its X name.
std::pair<unsigned, uint32_t> keyOf(const std::string& name) {
    static const std::map<std::string, std::pair<unsigned, uint32_t>> named = {
        {"space", {RETROK_SPACE, ' '}},
        {"Return", {RETROK_RETURN, '\r'}},
        {"Down", {RETROK_DOWN, 0}},
        {"plus", {RETROK_PLUS, '+'}},
    };
    if (auto k = named.find(name); k != named.end()) return k->second;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return {static_cast<unsigned>(std::tolower(static_cast<unsigned char>(name[0]))),
                static_cast<uint32_t>(name[0])};
    std::fprintf(stderr, "no key %s\n", name.c_str());
    std::exit(2);
}

void copyFiles(const fs::path& from, const fs::path& to, bool slotsOnly) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        if (slotsOnly && e.path().extension() != ".sav" && name != "stock.cfg") continue;
        if (e.is_regular_file())
            fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <core> <in folder> <steps> <work folder> <result>\n",
                     argv[0]);
        return 2;
    }
    setenv("TZ", "UTC0", 1);
    tzset();
    const fs::path work = fs::absolute(argv[4]);
    fs::remove_all(work);
    saveDir = (work / "saves").string();
    systemDir = (work / "system").string();
    fs::create_directories(systemDir);
    copyFiles(argv[2], work / "saves" / "stockgame", false);
    std::ifstream steps(argv[3]);
    if (!steps) {
        std::fprintf(stderr, "no steps file %s\n", argv[3]);
        return 2;
    }

    Core core;
    core.lib = dlopen(fs::absolute(argv[1]).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!core.lib) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto run = core.get<decltype(&retro_run)>("retro_run");
    core.get<decltype(&retro_set_environment)>("retro_set_environment")(environment);
    core.get<decltype(&retro_set_video_refresh)>("retro_set_video_refresh")(video);
    core.get<decltype(&retro_set_audio_sample)>("retro_set_audio_sample")([](int16_t, int16_t) {});
    core.get<decltype(&retro_set_audio_sample_batch)>("retro_set_audio_sample_batch")(
        [](const int16_t*, size_t frames) { return frames; });
    core.get<decltype(&retro_set_input_poll)>("retro_set_input_poll")([] {});
    core.get<decltype(&retro_set_input_state)>("retro_set_input_state")(
        [](unsigned, unsigned, unsigned, unsigned) -> int16_t { return 0; });
    core.get<decltype(&retro_init)>("retro_init")();
    if (!core.get<decltype(&retro_load_game)>("retro_load_game")(nullptr) || !keyboard) {
        std::fprintf(stderr, "the core did not start without content, or took no keyboard\n");
        return 1;
    }

    auto untilStill = [&] {
        Frame last = frame;
        for (int still = 0, i = 0; still < STILL_FRAMES; i++) {
            if (i == CHANGE_FRAMES_MOST) return false;
            run();
            still = frame == last ? still + 1 : 0;
            last = frame;
        }
        return true;
    };
    if (!untilStill()) {
        std::fprintf(stderr, "the first screen never settled\n");
        return 1;
    }
    std::string line;
    int n = 0;
    while (std::getline(steps, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name;
        if (!(words >> name)) continue;
        Rect r;
        if (!(words >> r.x >> r.y >> r.w >> r.h)) r = Rect{};
        n++;
        const Frame before = area(frame, r);
        const auto [code, character] = keyOf(name);
        keyboard(true, code, character, 0);
        run();
        run();
        keyboard(false, code, 0, 0);
        bool changed = false;
        for (int i = 0; i < CHANGE_FRAMES_MOST && !changed; i++) {
            run();
            changed = area(frame, r) != before;
        }
        if (!changed || !untilStill()) {
            std::fprintf(stderr, "step %d (%s) %s\n", n, name.c_str(),
                         changed ? "never settled" : "changed nothing");
            return 1;
        }
    }
    std::printf("-- %d steps played\n", n);
    core.get<decltype(&retro_unload_game)>("retro_unload_game")();
    core.get<decltype(&retro_deinit)>("retro_deinit")();
    fs::remove_all(argv[5]);
    copyFiles(work / "saves" / "stockgame", argv[5], true);
    return 0;
}
