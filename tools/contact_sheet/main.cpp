// contact_sheet: every picture of a data folder as the game shows it, in one labelled PNG.
// Usage: contact_sheet <data folder> <out.png> [picture...] [--plain]; naming pictures renders
// only those, twice the size, for a closer look; --plain leaves out the labels. Each picture goes
// through the headless kit: the mode-2 and mode-3 windows land on black, the strip and the wide
// picture at their places, all coloured through the folder's "marquel.pal".
#include "gfx/kit.h"
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Renders the chosen pictures one at a time on the headless screen and copies each result through
// the colour registers into one big RGB sheet, which is written as a PNG at the end. The palette
// has to be set before the first picture, and the screen is cleared before each one. A picture
// that fails to draw still gets its cell and a note in its label, and it turns the exit status to
// 1 without stopping the rest.
struct Shown {
    // Compared letter for letter with the command line, and looked up under "pcx/" in the data
    // folder.
    const char* file;
    int mode, x, y;
};

// The sheet follows the order of this table, also when pictures are named on the command line.
const Shown PICTURES[] = {
    {"logo.pcx", 1, 0, 0},     {"stocklgo.pcx", 1, 0, 0}, {"mainmen.pcx", 1, 0, 0},
    {"zthank.pcx", 1, 0, 0},   {"skill.pcx", 1, 0, 0},    {"scenario.pcx", 1, 0, 0},
    {"allmnu.pcx", 1, 0, 0},   {"screen.pcx", 2, 0, 6},   {"BuySell.pcx", 2, 0, 0},
    {"graph.pcx", 1, 0, 0},    {"depot.pcx", 1, 0, 0},    {"with.pcx", 1, 0, 0},
    {"loan.pcx", 1, 0, 0},     {"yourstk.pcx", 1, 0, 0},  {"changed.pcx", 1, -3, 0},
    {"zcomment.pcx", 2, 0, 0}, {"paper.pcx", 1, 0, 0},    {"cts1.pcx", 2, 0, 0},
    {"cts2.pcx", 2, 0, 0},     {"cts3.pcx", 2, 0, 0},     {"cts4.pcx", 2, 0, 0},
    {"cts5.pcx", 2, 0, 0},     {"divid.pcx", 3, 0, 0},    {"expense.pcx", 3, 0, 0},
    {"bankroot.pcx", 1, 0, 0}, {"zfin.pcx", 1, 0, 0},     {"load.pcx", 1, 0, 0},
    {"save.pcx", 1, 0, 0},     {"score.pcx", 1, 0, 0},    {"helps.pcx", 1, 0, 0},
    {"light.pcx", 1, 0, 0},
};

constexpr int COLUMNS = 4;

// A file that cannot be opened gives an empty vector, so callers judge success by the size.
std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Sheet {
    int w, h;
    // Three bytes a pixel, row after row; it must be sized to w * h * 3 before set() is called.
    std::vector<uint8_t> rgb;
    void set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
        rgb[at] = r, rgb[at + 1] = g, rgb[at + 2] = b;
    }
};

// A label in the folder's own "stock.fnt", twice the size, in white.
void label(Sheet& s, const std::vector<uint8_t>& font, int x, int y, const std::string& text) {
    // 4098 is two header bytes (glyph width and height) plus 256 glyphs of 16 bytes. With a
    // missing or short font the sheet is still made, just without labels.
    if (font.size() < 4098) return;
    const int gw = font[0], gh = font[1];
    // Each set bit becomes a 2x2 block: d = 0..3 gives the offsets (0,0), (1,0), (0,1) and (1,1).
    for (size_t i = 0; i < text.size(); i++)
        for (int row = 0; row < gh; row++)
            for (int col = 0; col < gw; col++)
                if (font[2 + 16 * static_cast<uint8_t>(text[i]) + static_cast<size_t>(row)] &
                    (0x80 >> col))
                    for (int d = 0; d < 4; d++)
                        s.set(x + (static_cast<int>(i) * gw + col) * 2 + d % 2, y + row * 2 + d / 2,
                              255, 255, 255);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: contact_sheet <data folder> <out.png> [picture...] [--plain]\n");
        return 2;
    }
    const std::string folder = argv[1];
    headless::start();
    setDataFolder(folder);
    const std::vector<uint8_t> palBytes = readAll(folder + "/marquel.pal");
    const std::vector<uint8_t> font = readAll(folder + "/stock.fnt");
    // 256 colours of three bytes each. The size is checked before the copy below, which relies on
    // it.
    if (palBytes.size() != 768) {
        std::fprintf(stderr, "contact_sheet: %s/marquel.pal is not 768 bytes\n", folder.c_str());
        return 1;
    }
    Palette pal;
    std::copy(palBytes.begin(), palBytes.end(), pal.begin());
    setPalette(pal, 0, 255);

    // "--plain": no labels and no margins, for pictures in the documentation.
    bool plain = false;
    std::vector<Shown> chosen;
    // The flag may stand anywhere after the output path. It matches no file in the table, so the
    // search below passes over it.
    for (int a = 3; a < argc; a++) plain = plain || std::string(argv[a]) == "--plain";
    // A name given twice is shown twice, and an unknown name is ignored. If no name matches, the
    // list stays empty and the whole table is shown.
    for (const Shown& p : PICTURES)
        for (int a = 3; a < argc; a++)
            if (std::string(argv[a]) == p.file) chosen.push_back(p);
    const int GAP = plain ? 0 : 6, LABEL_H = plain ? 0 : 12;
    // Must be settled before the next line fills an empty list, or the full sheet would be doubled
    // too.
    const int scale = chosen.empty() ? 1 : 2;
    if (chosen.empty()) chosen.assign(std::begin(PICTURES), std::end(PICTURES));
    const int count = static_cast<int>(chosen.size());
    const int columns = std::min(COLUMNS, count);
    // Rounded up, so a part-filled last row counts: 31 pictures in 4 columns give 34 / 4 = 8 rows.
    const int rows = (count + columns - 1) / columns;
    const int cellW = SCREEN_W * scale + GAP, cellH = SCREEN_H * scale + LABEL_H + GAP;
    // Each cell brings the gap on its right and bottom; the extra GAP is the margin on the left
    // and top.
    Sheet sheet{columns * cellW + GAP, rows * cellH + GAP, {}};
    // The grey of 48 stays visible in the gaps, behind the labels and in unused cells of the last
    // row.
    sheet.rgb.assign(static_cast<size_t>(sheet.w) * static_cast<size_t>(sheet.h) * 3, 48);
    int failures = 0;
    for (int i = 0; i < count; i++) {
        const Shown& p = chosen[static_cast<size_t>(i)];
        // Without this, the previous picture would still show around one that does not fill the
        // screen.
        clearScreen(0);
        const int result = showPicture(p.mode, p.x, p.y, std::string("pcx/") + p.file);
        // In 4 columns, picture 5 lands in column 1 (5 % 4) of row 1 (5 / 4), both counted from 0.
        const int left = GAP + (i % columns) * cellW, top = GAP + (i / columns) * cellH;
        std::string text = std::string(p.file) + "  mode " + std::to_string(p.mode);
        // The comma keeps the failure count under the same condition as the label text.
        if (result != 1) text += "  FAILED " + std::to_string(result), failures++;
        if (!plain) label(sheet, font, left, top, text);
        const uint8_t* pixels = screenPixels();
        const uint8_t* regs = colourRegisters();
        for (int y = 0; y < SCREEN_H; y++)
            for (int x = 0; x < SCREEN_W; x++) {
                // A screen pixel is an index; its colour is the three register bytes at 3 * index.
                const uint8_t* c = regs + 3 * pixels[y * SCREEN_W + x];
                // At scale 2 the four values of d fill a 2x2 block, at scale 1 the single one sets
                // one pixel. The registers run to 63, so 63 becomes 255 and 32 becomes 129.
                for (int d = 0; d < scale * scale; d++)
                    sheet.set(left + x * scale + d % scale, top + LABEL_H + y * scale + d / scale,
                              static_cast<uint8_t>(c[0] * 255 / 63),
                              static_cast<uint8_t>(c[1] * 255 / 63),
                              static_cast<uint8_t>(c[2] * 255 / 63));
            }
    }
    if (!writeRgbPng(argv[2], sheet.rgb.data(), sheet.w, sheet.h)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return failures ? 1 : 0;
}
