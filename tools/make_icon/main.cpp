// make_icon: the game's desktop icon, a square cut from the opening logo (the rising price line
// over the night skyline) as the game shows it through "marquel.pal", in the sizes of the
// hicolor icon theme, or as one Windows icon file. Run by the build; nothing it writes is kept
// in the source tree.
//
//   make_icon <data folder> <output folder> <size>...
//   make_icon <data folder> <file.ico> <size>...
//
// writes <output folder>/<size>x<size>/apps/stockgame.png for every size, or the .ico file
// holding every size (each a PNG picture, as Windows icons may hold them).
#include "gfx/kit.h"
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const LOGO_PICTURE = "pcx/logo.pcx";
const char* const PALETTE_FILE = "marquel.pal";

// The square of the logo the icon shows: the end of the price line, the tallest towers.
constexpr int CROP_X = 182, CROP_Y = 58, CROP_SIDE = 128;

constexpr int SIX_BIT_MAX = 63, EIGHT_BIT_MAX = 255;

struct Image {
    int side = 0;
    std::vector<uint8_t> rgb; // side*side pixels, row by row
};

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The crop as the colour registers show it, six-bit values widened like the screenshots.
Image logoCrop() {
    Image crop{CROP_SIDE, std::vector<uint8_t>(static_cast<size_t>(CROP_SIDE) * CROP_SIDE * 3)};
    const uint8_t* pixels = screenPixels();
    const uint8_t* regs = colourRegisters();
    for (int y = 0; y < CROP_SIDE; y++)
        for (int x = 0; x < CROP_SIDE; x++) {
            const uint8_t* c = regs + 3 * pixels[(CROP_Y + y) * SCREEN_W + CROP_X + x];
            for (int k = 0; k < 3; k++)
                crop.rgb[(static_cast<size_t>(y) * CROP_SIDE + static_cast<size_t>(x)) * 3 +
                         static_cast<size_t>(k)] =
                    static_cast<uint8_t>((c[k] & SIX_BIT_MAX) * EIGHT_BIT_MAX / SIX_BIT_MAX);
        }
    return crop;
}

// Larger sizes repeat pixels so the picture stays sharp; smaller ones average each block of
// pixels so the thin price line still shows.
Image scaled(const Image& from, int side) {
    Image to{side, std::vector<uint8_t>(static_cast<size_t>(side) * static_cast<size_t>(side) * 3)};
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++) {
            const int x1 = x * from.side / side, y1 = y * from.side / side;
            const int x2 = std::max(x1 + 1, (x + 1) * from.side / side);
            const int y2 = std::max(y1 + 1, (y + 1) * from.side / side);
            for (int k = 0; k < 3; k++) {
                int sum = 0;
                for (int sy = y1; sy < y2; sy++)
                    for (int sx = x1; sx < x2; sx++)
                        sum += from.rgb[(static_cast<size_t>(sy) * static_cast<size_t>(from.side) +
                                         static_cast<size_t>(sx)) *
                                            3 +
                                        static_cast<size_t>(k)];
                const int count = (x2 - x1) * (y2 - y1);
                to.rgb[(static_cast<size_t>(y) * static_cast<size_t>(side) +
                        static_cast<size_t>(x)) *
                           3 +
                       static_cast<size_t>(k)] = static_cast<uint8_t>((sum + count / 2) / count);
            }
        }
    return to;
}

bool writeIcon(const std::filesystem::path& path, const Image& image) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return writeRgbPng(path.string(), image.rgb.data(), image.side, image.side);
}

void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// An icon file: a six-byte header, a sixteen-byte entry for each picture (its side, 0 for
// 256, its colour depth, its length and where it starts), then the pictures.
constexpr int ICO_HEADER = 6, ICO_ENTRY = 16, ICO_TYPE_ICON = 1, ICO_BITS = 32;

bool writeIco(const std::filesystem::path& path, const Image& crop, const std::vector<int>& sides) {
    std::vector<std::vector<uint8_t>> pngs;
    const std::string scratch = path.string() + ".size.png";
    for (const int side : sides) {
        const Image image = scaled(crop, side);
        if (!writeRgbPng(scratch, image.rgb.data(), side, side)) return false;
        pngs.push_back(readAll(scratch));
        std::error_code ec;
        std::filesystem::remove(scratch, ec);
        if (pngs.back().empty()) return false;
    }
    std::vector<uint8_t> ico;
    putLe(ico, 0, 2);
    putLe(ico, ICO_TYPE_ICON, 2);
    putLe(ico, static_cast<uint32_t>(sides.size()), 2);
    uint32_t offset = static_cast<uint32_t>(ICO_HEADER + ICO_ENTRY * sides.size());
    for (size_t i = 0; i < sides.size(); i++) {
        const uint32_t side = sides[i] >= 256 ? 0 : static_cast<uint32_t>(sides[i]);
        putLe(ico, side, 1);
        putLe(ico, side, 1);
        putLe(ico, 0, 1); // no colour table
        putLe(ico, 0, 1);
        putLe(ico, 1, 2); // one plane
        putLe(ico, ICO_BITS, 2);
        putLe(ico, static_cast<uint32_t>(pngs[i].size()), 4);
        putLe(ico, offset, 4);
        offset += static_cast<uint32_t>(pngs[i].size());
    }
    for (const auto& png : pngs) ico.insert(ico.end(), png.begin(), png.end());
    return replaceFile(path.string(), ico);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icon <data folder> <output folder> <size>...\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::filesystem::path out = argv[2];
    headless::start();
    setDataFolder(folder);

    const std::vector<uint8_t> palBytes = readAll(folder + "/" + PALETTE_FILE);
    Palette pal;
    if (palBytes.size() != pal.size()) {
        std::fprintf(stderr, "make_icon: %s/%s is not %zu bytes\n", folder.c_str(), PALETTE_FILE,
                     pal.size());
        return 1;
    }
    std::copy(palBytes.begin(), palBytes.end(), pal.begin());
    setPalette(pal, 0, 255);
    if (showPicture(MODE_COPY, 0, 0, LOGO_PICTURE) != 1) {
        std::fprintf(stderr, "make_icon: cannot show %s/%s\n", folder.c_str(), LOGO_PICTURE);
        return 1;
    }
    const Image crop = logoCrop();

    std::vector<int> sides;
    for (int a = 3; a < argc; a++) {
        const int side = std::atoi(argv[a]);
        if (side < 16 || side > 1024 || (out.extension() == ".ico" && side > 256)) {
            std::fprintf(stderr, "make_icon: no icon of size %s\n", argv[a]);
            return 2;
        }
        sides.push_back(side);
    }
    if (out.extension() == ".ico") {
        if (writeIco(out, crop, sides)) return 0;
        std::fprintf(stderr, "make_icon: cannot write %s\n", out.string().c_str());
        return 1;
    }
    for (const int side : sides) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const std::filesystem::path path = out / size / "apps" / "stockgame.png";
        if (!writeIcon(path, scaled(crop, side))) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
