// Readers for the tests of data/: the files as bytes, a small PCX decoder of the tests' own
// (so the pictures are checked against the format, not against the kit that draws them), and
// the glyph rows of a font file.
#pragma once

#include "tests/support/fixture.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> dataFile(const std::string& name) {
    return readFileBytes(sourceDataFolder() + "/" + name);
}

struct Pcx {
    bool ok = false;
    std::string problem;
    int version = 0, encoding = 0, bitsPerPixel = 0, planes = 0, bytesPerLine = 0;
    int width = 0, height = 0;
    bool paletteTail = false; // byte 12 then 768 bytes at the end
    std::vector<uint8_t> pixels;
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        return pixels[static_cast<size_t>(y * width + x)];
    }
};

inline Pcx decodePcx(const std::vector<uint8_t>& b) {
    Pcx p;
    if (b.size() < 128 + 769 || b[0] != 10) {
        p.problem = "not a PCX file";
        return p;
    }
    auto word = [&b](size_t at) { return b[at] | (b[at + 1] << 8); };
    p.version = b[1], p.encoding = b[2], p.bitsPerPixel = b[3], p.planes = b[65];
    p.width = word(8) - word(4) + 1;
    p.height = word(10) - word(6) + 1;
    p.bytesPerLine = word(66);
    p.paletteTail = b[b.size() - 769] == 12;
    const size_t end = b.size() - 769;
    size_t at = 128;
    for (int y = 0; y < p.height; y++) {
        int column = 0;
        while (column < p.bytesPerLine) {
            if (at >= end) {
                p.problem = "image data runs into the palette tail";
                return p;
            }
            int count = 1;
            uint8_t v = b[at++];
            if (v >= 192) {
                count = v & 63;
                v = b[at++];
            }
            if (column + count > p.bytesPerLine) {
                p.problem = "a run carries over into the next line";
                return p;
            }
            for (int i = 0; i < count; i++, column++)
                if (column < p.width) p.pixels.push_back(v);
        }
    }
    if (at != end) {
        p.problem = "bytes left between the image and the palette tail";
        return p;
    }
    p.ok = true;
    return p;
}

inline Pcx picture(const std::string& file) {
    return decodePcx(dataFile("pcx/" + file));
}

// Row r of glyph c, bit 7 leftmost.
inline uint8_t glyphRow(const std::vector<uint8_t>& font, int c, int r) {
    return font[2 + 16 * static_cast<size_t>(c) + static_cast<size_t>(r)];
}
