// The words a picture carries of its own (the menu's choices, the buttons, the headings): kept
// beside the picture in the data folder ("pcx/mainmen.pcx" has "pcx/mainmen.words") by the
// tool that drew them, and on the screen with the picture from the moment it is shown.
//
// The file is text: the line "stockgame words 1", then one line a text,
//     x y scale font fg-low fg-high bg text
// its place in the picture, the size of its glyph bits, the font file it is drawn in, the
// colours of its set bits (fg-low = fg-high for one colour, a ramp for a title) and of its
// clear bits (-1: the picture's own), then a space and the text to the end of the line.
#include "gfx/backend.h"
#include "gfx/words.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace kit {

namespace {

constexpr const char* HEADER = "stockgame words 1";
constexpr int MAX_SCALE = 8;

bool readText(const std::string& path, std::string& out, size_t limit) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0 && out.size() <= limit)
        out.append(chunk, got);
    std::fclose(f);
    return out.size() <= limit;
}

// The fonts by data folder and file name, as shownFont() knows them; -1 where there is no
// font file of its size.
std::map<std::pair<std::string, std::string>, int> known;

// A font read from the data folder once.
int fontNamed(const std::string& name) {
    const auto where = std::make_pair(dataFolder(), name);
    if (const auto it = known.find(where); it != known.end()) return it->second;
    std::string bytes;
    int index = -1;
    FontImage font{};
    if (name.find('/') == std::string::npos && readText(dataPath(name), bytes, font.size()) &&
        bytes.size() == font.size()) {
        std::copy(bytes.begin(), bytes.end(), font.begin());
        index = wordsFont(font);
    }
    known[where] = index;
    return index;
}

// A picture drawn over the screen's own colours: the colours its words show now, read off the
// screen. A word whose set (or clear) bits do not show one colour is not kept.
bool takeShownColours(ShownText& t) {
    const FontImage& font = shownFont(t.font);
    const int w = std::min<int>(font[0], 8), h = std::min<int>(font[1], 16);
    if (t.fgLow != t.fgHigh) return false;
    int fg = -1, bg = -1;
    for (size_t i = 0; i < t.text.size(); i++) {
        // a character's clear bits all in the colour of its set bits: a block, not a letter
        bool setBits = false, clearBits = false, apart = false;
        std::vector<int> clearShown;
        for (int row = 0; row < h * t.scale; row++)
            for (int col = 0; col < w * t.scale; col++) {
                const int x = t.x + (static_cast<int>(i) * w) * t.scale + col, y = t.y + row;
                const int shown = pixelAt(x, y);
                if (shown < 0) continue;
                const uint8_t bits = font[2 + 16 * static_cast<uint8_t>(t.text[i]) +
                                          static_cast<size_t>(row / t.scale)];
                const bool set = bits & (0x80 >> (col / t.scale));
                (set ? setBits : clearBits) = true;
                if (!set) clearShown.push_back(shown);
                if (!set && t.bg < 0) continue;
                int& seen = set ? fg : bg;
                if (seen >= 0 && seen != shown) return false;
                seen = shown;
            }
        for (const int c : clearShown) apart |= c != fg;
        if (setBits && clearBits && !apart) return false;
    }
    if (fg < 0) return false;
    t.fgLow = t.fgHigh = fg;
    if (t.bg >= 0) t.bg = bg;
    return true;
}

template <class T> bool number(std::string_view& s, T& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (error != std::errc{} || end == s.data()) return false;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return true;
}

} // namespace

void pictureFontsForgotten() {
    known.clear();
}

std::vector<PictureWord> parsePictureWords(std::string_view file) {
    std::vector<PictureWord> out;
    size_t at = file.find('\n');
    if (file.substr(0, at) != HEADER) return out;
    while (at != std::string_view::npos && at + 1 < file.size()) {
        const size_t end = file.find('\n', at + 1);
        std::string_view line =
            file.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        at = end;
        PictureWord w;
        if (!number(line, w.x) || !number(line, w.y) || !number(line, w.scale) || w.scale < 1 ||
            w.scale > MAX_SCALE)
            continue;
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        const size_t space = line.find(' ');
        if (space == std::string_view::npos) continue;
        w.font = std::string(line.substr(0, space));
        line.remove_prefix(space);
        if (!number(line, w.fgLow) || !number(line, w.fgHigh) || !number(line, w.bg) ||
            w.fgLow < 0 || w.fgLow > w.fgHigh || w.fgHigh > 255 || w.bg < -1 || w.bg > 255 ||
            line.size() < 2 || line.front() != ' ')
            continue;
        w.text = std::string(line.substr(1));
        if (w.x < -SCREEN_W || w.x > SCREEN_W || w.y < -SCREEN_H || w.y > SCREEN_H) continue;
        out.push_back(std::move(w));
    }
    return out;
}

void pictureWordsShown(const std::string& pictureFile, int m, int x, int y) {
    const size_t dot = pictureFile.rfind('.');
    if (dot == std::string::npos) return;
    std::string bytes;
    if (!readText(dataPath(pictureFile.substr(0, dot) + ".words"), bytes, 1 << 16)) return;
    std::vector<ShownText> texts;
    for (const PictureWord& w : parsePictureWords(bytes)) {
        ShownText t;
        t.font = fontNamed(w.font);
        if (t.font < 0) continue;
        t.text = w.text;
        t.x = x + w.x;
        t.y = y + w.y;
        t.scale = w.scale;
        t.fgLow = w.fgLow;
        t.fgHigh = w.fgHigh;
        t.bg = w.bg;
        if (m != MODE_COPY && !takeShownColours(t)) continue;
        texts.push_back(std::move(t));
    }
    wordsKept(texts);
}

} // namespace kit
