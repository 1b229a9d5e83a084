// The PCX encoder: every picture of the game is version 5, one 8-bit plane, run-length
// encoded line by line, with an even number of bytes per line and the 256-colour tail that
// image viewers read (the game itself colours every picture with "marquel.pal").
#include "tools/make_data/output.h"

#include <cstdio>
#include <stdexcept>

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot create " + path);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

namespace {

void word(std::vector<uint8_t>& b, size_t at, int v) {
    b[at] = static_cast<uint8_t>(v & 0xff);
    b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
}

constexpr int MAX_RUN = 63;
constexpr uint8_t RUN_MARK = 0xc0;

} // namespace

std::vector<uint8_t> encodePcx(const Canvas& picture, const PaletteBytes& pal) {
    const int bytesPerLine = picture.w + (picture.w & 1);
    std::vector<uint8_t> out(128, 0);
    out[0] = 10; // PCX
    out[1] = 5;  // version 5: 256-colour palette at the end
    out[2] = 1;  // run-length encoding
    out[3] = 8;  // bits per pixel
    word(out, 4, 0);
    word(out, 6, 0);
    word(out, 8, picture.w - 1);
    word(out, 10, picture.h - 1);
    word(out, 12, 320); // dots per inch, as painting programs of the time wrote them
    word(out, 14, 200);
    out[65] = 1; // planes
    word(out, 66, bytesPerLine);
    word(out, 68, 1); // colour palette
    for (int y = 0; y < picture.h; y++) {
        std::vector<uint8_t> line(static_cast<size_t>(bytesPerLine), 0);
        for (int x = 0; x < picture.w; x++)
            line[static_cast<size_t>(x)] = static_cast<uint8_t>(picture.get(x, y));
        // Runs never carry over into the next line.
        for (size_t i = 0; i < line.size();) {
            size_t run = 1;
            while (i + run < line.size() && line[i + run] == line[i] && run < MAX_RUN) run++;
            if (run > 1 || line[i] >= RUN_MARK) out.push_back(static_cast<uint8_t>(RUN_MARK | run));
            out.push_back(line[i]);
            i += run;
        }
    }
    out.push_back(12);
    for (uint8_t six : pal) out.push_back(static_cast<uint8_t>((six * 255 + 31) / 63));
    return out;
}

std::vector<uint8_t> encodeWords(const Canvas& picture) {
    std::string text = "stockgame words 1\n";
    for (const CanvasWord& w : picture.shownWords()) {
        text += std::to_string(w.x) + ' ' + std::to_string(w.y) + ' ' + std::to_string(w.scale) +
                (w.font == Font::Small ? " stock.fnt " : " grid.fnt ") + std::to_string(w.fgLow) +
                ' ' + std::to_string(w.fgHigh) + ' ' + std::to_string(w.bg) + ' ' + w.text + '\n';
    }
    return {text.begin(), text.end()};
}
