#include "tests/fuzz/kit_twins.h"

#include "core/game_state.h"
#include "gfx/backend.h"
#include "platform/headless/headless.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <vector>

// The linker sends the game's calls here (--wrap) and keeps the kit's own operations under the
// __real_ names.
#define WRAPPED(symbol) asm("__wrap_" symbol)
#define REAL(symbol) asm("__real_" symbol)
int wrappedShowPicture(int m, int x, int y, const std::string& file) WRAPPED(SHOW_PICTURE);
int realShowPicture(int m, int x, int y, const std::string& file) REAL(SHOW_PICTURE);
void wrappedFadePalette(const Palette& pal, int first, int last, int speed) WRAPPED(FADE_PALETTE);
void realFadePalette(const Palette& pal, int first, int last, int speed) REAL(FADE_PALETTE);
void wrappedFadeIn() WRAPPED(FADE_IN);
void realFadeIn() REAL(FADE_IN);
void wrappedFadeOut() WRAPPED(FADE_OUT);
void realFadeOut() REAL(FADE_OUT);
void wrappedLoadFonts() WRAPPED(LOAD_FONTS);
void realLoadFonts() REAL(LOAD_FONTS);
void wrappedLoadCursorAndPalette() WRAPPED(LOAD_CURSOR_AND_PALETTE);
void realLoadCursorAndPalette() REAL(LOAD_CURSOR_AND_PALETTE);

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;                       // width * height, row by row
    std::set<std::tuple<int, int, int>> checkedPlaces; // mode, x, y drawn by the reader too
};

std::vector<std::string> cachedPlaces;
bool inCachedPlace(const std::string& path) {
    return std::any_of(cachedPlaces.begin(), cachedPlaces.end(), [&](auto& place) {
        return path == place || path.rfind(place + "/", 0) == 0;
    });
}

// data folder, then the name the game gives: found again without making the path
std::map<std::string, std::map<std::string, Picture, std::less<>>, std::less<>> pictures;

int word(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

// A version 5, run-length encoded picture as the shipped files are; false for anything else,
// which is then always left to the game's reader.
bool decode(const std::string& path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    if (b.size() < 128 || b[0] != 10 || b[1] != 5 || b[2] != 1) return false;
    const int width = word(b, 8) - word(b, 4) + 1;
    const int height = word(b, 10) - word(b, 6) + 1;
    const int bytesPerLine = word(b, 66);
    if (width < 1 || height < 1 || bytesPerLine < width) return false;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    size_t at = 128;
    for (int line = 0; line < height; line++) {
        for (int column = 0; column < bytesPerLine;) {
            if (at >= b.size()) return false;
            int count = 1;
            uint8_t value = b[at++];
            if (value >= 192) {
                if (at >= b.size()) return false;
                count = value & 63;
                value = b[at++];
            }
            for (int c = column; c < std::min(column + count, width); c++)
                picture.pixels[static_cast<size_t>(line) * static_cast<size_t>(width) +
                               static_cast<size_t>(c)] = value;
            column += count;
        }
    }
    return true;
}

// Pixels of a picture onto the screen in drawing mode m, eight at a time where it can. The
// pixels lie inside both the picture and the screen (draw clips them), and the address checker
// is there for what the game does, not for the harness's own copies.
__attribute__((no_sanitize("address"))) void drawRow(int m, uint8_t* to, const uint8_t* from,
                                                     size_t n) {
    if (m == MODE_COPY) {
        std::memcpy(to, from, n);
        return;
    }
    const auto combine = [m](auto a, auto b) -> decltype(a) {
        switch (m) {
        case MODE_XOR:
            return a ^ b;
        case MODE_OR:
            return a | b;
        case MODE_AND:
            return a & b;
        default:
            return a;
        }
    };
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, to + i, 8);
        std::memcpy(&b, from + i, 8);
        a = combine(a, b);
        std::memcpy(to + i, &a, 8);
    }
    for (; i < n; i++) to[i] = combine(to[i], from[i]);
}

void draw(const Picture& p, int m, int x, int y) {
    bool any = false;
    const int left = std::max(0, -x), right = std::min(p.width, SCREEN_W - x);
    if (x == 0 && p.width == SCREEN_W) {
        // a whole-screen picture: its rows and the screen's lie end to end, one run for all
        const int top = std::max(0, y), bottom = std::min(SCREEN_H, y + p.height);
        if (top >= bottom) return;
        drawRow(m, kit::screen.data() + static_cast<size_t>(top) * SCREEN_W,
                p.pixels.data() + static_cast<size_t>(top - y) * SCREEN_W,
                static_cast<size_t>(bottom - top) * SCREEN_W);
        kit::touched();
        return;
    }
    for (int row = 0; row < p.height; row++) {
        const int sy = y + row;
        if (sy < 0 || sy >= SCREEN_H || right <= left) continue;
        any = true;
        const uint8_t* from =
            p.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(p.width);
        uint8_t* line = kit::screen.data() + static_cast<size_t>(sy) * SCREEN_W;
        drawRow(m, line + x + left, from + left, static_cast<size_t>(right - left));
    }
    if (any) kit::touched();
}

} // namespace

namespace fuzz {
void cachePictures(const std::string& folderOrFile) {
    cachedPlaces.push_back(folderOrFile);
}
} // namespace fuzz

int wrappedShowPicture(int m, int x, int y, const std::string& file) {
    auto& inFolder = pictures[dataFolder()];
    auto found = inFolder.find(file);
    if (found == inFolder.end()) {
        const std::string path = dataPath(file);
        Picture p;
        if (!inCachedPlace(path) || !decode(path, p)) return realShowPicture(m, x, y, file);
        found = inFolder.emplace(file, std::move(p)).first;
    }
    Picture& picture = found->second;
    if (picture.checkedPlaces.insert({m, x, y}).second) { // a node only for a new place
        // The first time at this place: the reader draws, the cache must draw the same.
        const auto before = kit::screen;
        const int result = realShowPicture(m, x, y, file);
        const auto byReader = kit::screen;
        kit::screen = before;
        draw(picture, m, x, y);
        if (result != 1 || kit::screen != byReader) {
            std::fprintf(stderr, "picture cache: %s drawn unlike the reader\n",
                         dataPath(file).c_str());
            std::abort();
        }
        return result;
    }
    draw(picture, m, x, y);
    return 1;
}

// --- fades -----------------------------------------------------------------------------------

namespace {

// What a fade leaves behind that anyone can see: the registers, the clock and the count of
// frames a window would have shown.
struct KitState {
    Palette registers;
    double clock;
    uint64_t frames;
    bool operator==(const KitState&) const = default;
};
KitState kitState() {
    return {kit::registers, headless::clock_s(), kit::frameVersion};
}
void putKitState(const KitState& s) {
    kit::registers = s.registers;
    headless::setClock(s.clock);
    kit::frameVersion = s.frames;
}

// The steps of a fade up to its last are seen by nobody on the headless kit: each stands for a
// frame and a retrace; only the last level is written into the registers.
void twinFade(const Palette& pal, int first, int last, int speed) {
    first = std::max(first, 0);
    last = std::min(last, 255);
    if (first > last || speed == 0) return;
    speed = std::clamp(speed, -128, 128);
    int steps = 0;
    if (speed > 0)
        for (int level = speed; level < 256; level += speed) steps++;
    else
        for (int level = 256 + speed; level > 0; level += speed) steps++;
    for (int i = 0; i < steps; i++) {
        kit::touched();
        kit::backend().waitRetrace();
    }
    const int level = speed > 0 ? 256 : 0;
    for (int i = first * 3; i <= last * 3 + 2; i++)
        kit::registers[static_cast<size_t>(i)] =
            static_cast<uint8_t>(((pal[static_cast<size_t>(i)] & 63) * level) / 256);
    kit::touched();
    kit::backend().waitRetrace();
}

// Which call, then its figures. The game fades few palettes; a target that reads palettes
// from its input gets the kit's own fades once the list is full.
std::set<std::tuple<int, Palette, int, int, int>> checkedFades;
constexpr size_t MOST_FADES_CHECKED = 16;

template <class Real, class Twin>
void fadeChecked(int call, const Palette& pal, int first, int last, int speed, Real real,
                 Twin twin) {
    const auto key = std::make_tuple(call, pal, first, last, speed);
    if (checkedFades.count(key) != 0) {
        twin();
        return;
    }
    if (checkedFades.size() >= MOST_FADES_CHECKED) {
        real();
        return;
    }
    checkedFades.insert(key);
    const KitState before = kitState();
    real();
    const KitState byKit = kitState();
    putKitState(before);
    twin();
    if (!(kitState() == byKit)) {
        std::fprintf(stderr, "kit twins: a fade (%d, %d, %d) ends unlike the kit's\n", first, last,
                     speed);
        std::abort();
    }
}

} // namespace

void wrappedFadePalette(const Palette& pal, int first, int last, int speed) {
    fadeChecked(
        0, pal, first, last, speed, [&] { realFadePalette(pal, first, last, speed); },
        [&] { twinFade(pal, first, last, speed); });
}
void wrappedFadeIn() {
    fadeChecked(
        1, palette, 0, 239, 15, [] { realFadeIn(); }, [] { twinFade(palette, 0, 239, 15); });
}
void wrappedFadeOut() {
    fadeChecked(
        2, palette, 0, 239, -15, [] { realFadeOut(); }, [] { twinFade(palette, 0, 239, -15); });
}

// --- the start-up's files -------------------------------------------------------------------

// Read by the game the first time from a folder that stays as it is, then put in place at
// every start-up as the game's reading left them: the fonts, the pointer and the colours.

namespace {

struct StartupFiles {
    bool fonts = false, cursorAndPalette = false;
    FontImage list, grid;
    CursorImage cursor;
    Palette colours;
};
std::map<std::string, StartupFiles, std::less<>> startupFiles; // by data folder

} // namespace

void wrappedLoadFonts() {
    if (!inCachedPlace(dataFolder())) return realLoadFonts();
    StartupFiles& f = startupFiles[dataFolder()];
    if (!f.fonts) {
        realLoadFonts();
        f.fonts = true;
        f.list = listFont;
        f.grid = gridFont;
        return;
    }
    listFont = f.list;
    gridFont = f.grid;
    selectFont(listFont);
}

void wrappedLoadCursorAndPalette() {
    if (!inCachedPlace(dataFolder())) return realLoadCursorAndPalette();
    StartupFiles& f = startupFiles[dataFolder()];
    if (!f.cursorAndPalette) {
        realLoadCursorAndPalette();
        f.cursorAndPalette = true;
        f.cursor = cursorImage;
        f.colours = palette;
        return;
    }
    cursorImage = f.cursor;
    setMouseCursor(cursorImage);
    palette = f.colours;
    setPalette(palette, 0, 255);
}

// Every allocation keeps the stack it came from for the sanitizer's reports; ten frames name
// the place as well as thirty and cost a third of the unwinding. New memory is not filled with
// a marker byte first (a help for reading a crash, not a check): the game's screen copies are
// 64 KB each.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=10:max_malloc_fill_size=0";
}
