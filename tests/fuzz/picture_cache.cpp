/*
 * A wrapped call resolves its file name to a path and goes straight to the reader unless that path
 * was registered through cachePictures. A registered picture is decoded into palette indexes on
 * its first use and kept in a map for the life of the process. The set of checked places then
 * decides whether the reader draws too, for comparison, or the kept pixels are drawn alone. Places
 * must be registered before the calls they are meant to speed up.
 */
#include "tests/fuzz/picture_cache.h"

#include "gfx/backend.h"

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

// The linker sends the game's calls of showPicture here (--wrap) and keeps the reader itself
// under the __real_ name.
int wrappedShowPicture(int m, int x, int y, const std::string& file) asm(
    "__wrap_" STOCKGAME_SHOW_PICTURE_SYMBOL);
int realShowPicture(int m, int x, int y, const std::string& file) asm(
    "__real_" STOCKGAME_SHOW_PICTURE_SYMBOL);

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // width * height, row by row
};

std::vector<std::string> cachedPlaces;
std::map<std::string, Picture> pictures;
std::set<std::tuple<std::string, int, int, int>> checkedPlaces;

// Low byte first; the caller must make sure that at + 1 is inside b.
int word(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

// A version 5, run-length encoded picture as the shipped files are; false for anything else,
// which is then always left to the game's reader.
bool decode(const std::string& path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 128 || b[0] != 10 || b[1] != 5 || b[2] != 1) return false;
    // The header holds inclusive corners, hence the + 1: 0 to 319 is 320 pixels wide.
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
            // The two top bits mark a run and the low six its length: 197 followed by 7 gives five
            // pixels of 7.
            if (value >= 192) {
                if (at >= b.size()) return false;
                count = value & 63;
                value = b[at++];
            }
            // Clipping at width drops the padding bytes when bytesPerLine is larger; column still
            // counts them, so the next line starts at the right byte.
            for (int c = column; c < std::min(column + count, width); c++)
                picture.pixels[static_cast<size_t>(line) * static_cast<size_t>(width) +
                               static_cast<size_t>(c)] = value;
            column += count;
        }
    }
    return true;
}

void draw(const Picture& p, int m, int x, int y) {
    bool any = false;
    // Columns left to right - 1 are the ones on screen: at x = -3, left is 3 and that column lands
    // on screen column 0.
    const int left = std::max(0, -x), right = std::min(p.width, SCREEN_W - x);
    for (int row = 0; row < p.height; row++) {
        const int sy = y + row;
        if (sy < 0 || sy >= SCREEN_H || right <= left) continue;
        any = true;
        const uint8_t* from =
            p.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(p.width);
        if (m == MODE_COPY) {
            std::memcpy(kit::screen.data() + static_cast<size_t>(sy) * SCREEN_W +
                            static_cast<size_t>(x + left),
                        from + left, static_cast<size_t>(right - left));
            continue;
        }
        for (int c = left; c < right; c++) kit::plot(m, from[c], x + c, sy);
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
    const std::string path = dataPath(file);
    const bool cached = std::any_of(cachedPlaces.begin(), cachedPlaces.end(), [&](auto& place) {
        // The added slash keeps a folder "pcx" from also matching "pcx2/a.pcx".
        return path == place || path.rfind(place + "/", 0) == 0;
    });
    if (!cached) return realShowPicture(m, x, y, file);
    auto found = pictures.find(path);
    if (found == pictures.end()) {
        Picture p;
        // A failed decode isn't remembered, so such a file is tried again at each call.
        if (!decode(path, p)) return realShowPicture(m, x, y, file);
        found = pictures.emplace(path, std::move(p)).first;
    }
    if (checkedPlaces.emplace(path, m, x, y).second) {
        // The first time at this place: the reader draws, the cache must draw the same.
        const auto before = kit::screen;
        const int result = realShowPicture(m, x, y, file);
        const auto byReader = kit::screen;
        // Both drawings must start from the same screen, since a mode may combine the picture with
        // what is already there.
        kit::screen = before;
        draw(found->second, m, x, y);
        // The result must be 1 as well, because later calls return 1 without asking the reader.
        if (result != 1 || kit::screen != byReader) {
            std::fprintf(stderr, "picture cache: %s drawn unlike the reader\n", path.c_str());
            std::abort();
        }
        return result;
    }
    draw(found->second, m, x, y);
    return 1;
}
