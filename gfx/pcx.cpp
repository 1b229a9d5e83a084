// PCX pictures: every screen of the game is one, run-length encoded, one plane of 8-bit colour
// indices. The picture's own palette is never used; the game's palette colours all of them.
#include "gfx/backend.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr size_t HEADER_BYTES = 128;
constexpr uint8_t PCX_MAGIC = 10, PCX_VERSION = 5, PCX_RLE = 1;
constexpr int DONE = 1, CANNOT_OPEN = 0, NOT_VERSION_5 = -1, NOT_RLE = -2;
// Far above any 320x200 picture with its palette tail; a bigger file is not one of ours.
constexpr long MAX_FILE_BYTES = 16L << 20;

int word(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > static_cast<size_t>(MAX_FILE_BYTES)) break;
    }
    std::fclose(f);
    return true;
}

} // namespace

// The whole picture is decoded before a pixel is drawn: a damaged file (data ending early,
// lines shorter than the picture) leaves the screen untouched and counts as a changed picture.
int showPicture(int m, int x, int y, const std::string& file) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(dataPath(file), bytes)) return CANNOT_OPEN;
    if (bytes.size() < HEADER_BYTES || bytes[0] != PCX_MAGIC || bytes[1] != PCX_VERSION)
        return NOT_VERSION_5;
    if (bytes[2] != PCX_RLE) return NOT_RLE;

    const int width = word(bytes, 8) - word(bytes, 4) + 1;
    const int height = word(bytes, 10) - word(bytes, 6) + 1;
    const int bytesPerLine = word(bytes, 66);
    if (width < 1 || height < 1 || bytesPerLine < width) return NOT_VERSION_5;

    // Every line is decoded, so a damaged file fails wherever it lands; only the part on the
    // screen is kept.
    const int visibleLeft = std::max(0, -x), visibleRight = std::min(width, SCREEN_W - x);
    const int visibleTop = std::max(0, -y), visibleBottom = std::min(height, SCREEN_H - y);
    std::vector<uint8_t> kept;
    if (visibleRight > visibleLeft && visibleBottom > visibleTop)
        kept.resize(static_cast<size_t>(visibleRight - visibleLeft) *
                    static_cast<size_t>(visibleBottom - visibleTop));

    size_t at = HEADER_BYTES;
    for (int line = 0; line < height; line++) {
        int column = 0;
        while (column < bytesPerLine) {
            if (at >= bytes.size()) return NOT_VERSION_5;
            int count = 1;
            uint8_t value = bytes[at++];
            if (value >= 192) {
                if (at >= bytes.size()) return NOT_VERSION_5;
                count = value & 63;
                value = bytes[at++];
            }
            // A run stops at the end of its line.
            count = std::min(count, bytesPerLine - column);
            if (line >= visibleTop && line < visibleBottom) {
                const int from = std::max(column, visibleLeft);
                const int to = std::min(column + count, visibleRight);
                for (int c = from; c < to; c++)
                    kept[static_cast<size_t>(line - visibleTop) *
                             static_cast<size_t>(visibleRight - visibleLeft) +
                         static_cast<size_t>(c - visibleLeft)] = value;
            }
            column += count;
        }
    }

    if (!kept.empty()) {
        const int keptWidth = visibleRight - visibleLeft;
        if (m >= MODE_COPY && m <= MODE_AND)
            kit::wordsCoveredBy(x + visibleLeft, y + visibleTop, keptWidth,
                                visibleBottom - visibleTop, kept.data(), kit::unchangingColour(m));
        for (int row = visibleTop; row < visibleBottom; row++)
            for (int c = visibleLeft; c < visibleRight; c++)
                kit::plot(
                    m,
                    kept[static_cast<size_t>(row - visibleTop) * static_cast<size_t>(keptWidth) +
                         static_cast<size_t>(c - visibleLeft)],
                    x + c, y + row);
        kit::pictureWordsShown(file, m, x, y);
        kit::touched();
    }
    return DONE;
}
