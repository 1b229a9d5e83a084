// The screen's words as they are drawn: each text kept with its cells, cut where something is
// drawn over them, saved and put back with the screen or the block that holds them, and read
// out as lines in reading order.
#include "gfx/words.h"
#include "gfx/backend.h"
#include "gfx/meanings.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace kit {

namespace {

std::vector<ShownText> kept;
std::vector<FontImage> fonts(1); // 0: the blank font of power-on
int selected = 0;
// The sum of the keys kept: a text wiped and drawn again a step along leaves it as it was.
uint64_t keySum = 0;
// What the player has heard of: the keys of the texts kept at the last key, click or call of
// newLines, counted, with those a restore brought back.
std::unordered_map<uint64_t, int> heard;
Announcer* announcer = nullptr;
uint64_t announcedVersion = 0;

int cellWidth(const ShownText& t) {
    return std::min<int>(fonts[static_cast<size_t>(t.font)][0], 8) * t.scale;
}
int cellHeight(const ShownText& t) {
    return std::min<int>(fonts[static_cast<size_t>(t.font)][1], 16) * t.scale;
}

uint64_t keyOf(const ShownText& t) {
    uint64_t h = 14695981039346656037u;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211u; };
    for (const char c : t.text) mix(static_cast<uint8_t>(c));
    for (const int v : {t.y, t.fgLow, t.fgHigh, t.bg, t.font, t.scale})
        mix(static_cast<uint64_t>(static_cast<uint32_t>(v)) + 0x100);
    // never 0, so that a sum of keys moves with every text
    return h | 1;
}

void keep(ShownText t) {
    if (t.text.find_first_not_of(' ') == std::string::npos) return;
    t.key = keyOf(t);
    keySum += t.key;
    kept.push_back(std::move(t));
}

void forgetAt(size_t i) {
    keySum -= kept[i].key;
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
}

int fontIndex(const FontImage& font) {
    if (std::memcmp(fonts[static_cast<size_t>(selected)].data(), font.data(), font.size()) == 0)
        return selected;
    for (size_t i = 0; i < fonts.size(); i++)
        if (std::memcmp(fonts[i].data(), font.data(), font.size()) == 0) return static_cast<int>(i);
    fonts.push_back(font);
    return static_cast<int>(fonts.size() - 1);
}

// Whether anything drawn into [x1, x2] x [y1, y2] lands in character i's cell: with `pixels`
// (the drawn rectangle's own, row by row), only where they are not `clear`.
bool cellHit(const ShownText& t, size_t i, int x1, int y1, int x2, int y2, const uint8_t* pixels,
             int clear) {
    const int w = cellWidth(t), h = cellHeight(t);
    const int left = t.x + static_cast<int>(i) * w;
    const int cx1 = std::max(left, x1), cx2 = std::min(left + w - 1, x2);
    const int cy1 = std::max(t.y, y1), cy2 = std::min(t.y + h - 1, y2);
    if (cx1 > cx2 || cy1 > cy2) return false;
    if (!pixels) return true;
    const int stride = x2 - x1 + 1;
    for (int y = cy1; y <= cy2; y++)
        for (int x = cx1; x <= cx2; x++)
            if (pixels[static_cast<size_t>(y - y1) * static_cast<size_t>(stride) +
                       static_cast<size_t>(x - x1)] != clear)
                return true;
    return false;
}

// The texts made of the characters of `t` that `keepIt(i)` keeps, one a run.
template <class Keep> void runsOf(const ShownText& t, Keep keepIt, std::vector<ShownText>& out) {
    const size_t n = t.text.size();
    for (size_t i = 0; i < n;) {
        if (!keepIt(i)) {
            i++;
            continue;
        }
        size_t end = i;
        while (end < n && keepIt(end)) end++;
        ShownText part = t;
        part.text = t.text.substr(i, end - i);
        part.x = t.x + static_cast<int>(i) * cellWidth(t);
        out.push_back(std::move(part));
        i = end;
    }
}

bool overlaps(const ShownText& t, int x1, int y1, int x2, int y2) {
    const int right = t.x + static_cast<int>(t.text.size()) * cellWidth(t) - 1;
    return t.x <= x2 && right >= x1 && t.y <= y2 && t.y + cellHeight(t) - 1 >= y1;
}

void cover(int x1, int y1, int x2, int y2, const uint8_t* pixels, int clear) {
    std::vector<ShownText> parts;
    for (size_t i = 0; i < kept.size();) {
        const ShownText& t = kept[i];
        if (!overlaps(t, x1, y1, x2, y2)) {
            i++;
            continue;
        }
        std::vector<bool> hit(t.text.size());
        bool any = false;
        for (size_t c = 0; c < t.text.size(); c++)
            any |= hit[c] = cellHit(t, c, x1, y1, x2, y2, pixels, clear);
        if (!any) {
            i++;
            continue;
        }
        runsOf(
            t, [&hit](size_t c) { return !hit[c]; }, parts);
        forgetAt(i);
    }
    for (ShownText& p : parts) keep(std::move(p));
}

void rememberHeard(const std::vector<ShownText>& texts) {
    std::unordered_map<uint64_t, int> counts;
    for (const ShownText& t : texts) counts[t.key]++;
    for (const auto& [key, n] : counts) heard[key] = std::max(heard[key], n);
}

struct Line {
    std::string text;
    bool fresh = false;
};

// A text as it reads: its visible characters, its place and the area that takes it.
struct Piece {
    std::string text;
    int x, y, right, height;
    uint64_t key;
    TextOwner owner;
};

// The pieces (sorted top to bottom, then left to right) in rows: the texts that start within
// the upper half of a row's first text's cells, left to right.
std::vector<std::vector<const Piece*>> rowsOf(const std::vector<const Piece*>& pieces) {
    std::vector<std::vector<const Piece*>> rows;
    for (size_t i = 0; i < pieces.size();) {
        size_t end = i + 1;
        while (end < pieces.size() && pieces[end]->y < pieces[i]->y + (pieces[i]->height + 1) / 2)
            end++;
        std::vector<const Piece*> row(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                                      pieces.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(),
                         [](const Piece* a, const Piece* b) { return a->x < b->x; });
        rows.push_back(std::move(row));
        i = end;
    }
    return rows;
}

// The key that stands for the keys' line in what the player has heard.
uint64_t keysKey(const std::string& line) {
    uint64_t h = 14695981039346656037u;
    for (const char c : line) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211u;
    return h | 1;
}

// The texts on the screen as lines: those an area reads as one line together, those of an
// area of rows and those of no area in rows, a space between two texts that do not touch; the
// window on top first, each window's lines from the top, and last the keys it names.
std::vector<Line> lines(bool markFresh) {
    std::vector<Line> out;
    if (!graphicsMode || !displayEnabled) return out;
    std::vector<Piece> pieces;
    for (const ShownText& t : kept) {
        int x = 0;
        std::string s = visibleText(t, &x);
        const size_t first = s.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const size_t last = s.find_last_not_of(' ');
        const int w = cellWidth(t);
        const int left = x + static_cast<int>(first) * w;
        const TextOwner owner = ownerAt(left, t.y);
        if (owner.area && owner.area->reading == Reading::UNSAID) continue;
        pieces.push_back({s.substr(first, last - first + 1), left, t.y,
                          x + static_cast<int>(last + 1) * w, cellHeight(t), t.key, owner});
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });

    // blocks of lines that stay together: a row of no area, or an area's lines; a line of an
    // area that lies within an area of rows reads in its place among those rows
    struct Row {
        const char* label;
        std::vector<const Piece*> pieces;
    };
    struct Block {
        int level, y, x;
        const ReadAs* area;
        std::vector<Row> lines;
    };
    std::vector<Block> blocks;
    std::unordered_map<int, size_t> blockOfGroup;
    std::vector<const Piece*> loose;
    for (const Piece& p : pieces) {
        if (p.owner.group < 0) {
            loose.push_back(&p);
            continue;
        }
        const auto [it, isNew] = blockOfGroup.try_emplace(p.owner.group, blocks.size());
        if (isNew)
            blocks.push_back({p.owner.level, p.y, p.x, p.owner.area, {{p.owner.area->label, {}}}});
        blocks[it->second].lines[0].pieces.push_back(&p);
    }
    for (Block& b : blocks) {
        if (b.area->reading != Reading::ROWS) continue;
        std::vector<Row> rows;
        for (std::vector<const Piece*>& r : rowsOf(b.lines[0].pieces)) rows.push_back({"", r});
        b.lines = std::move(rows);
    }
    for (Block& line : blocks) {
        if (line.area->reading != Reading::LINE) continue;
        for (Block& b : blocks)
            if (&b != &line && b.level == line.level && b.area->reading == Reading::ROWS &&
                line.x >= b.area->x1 && line.x <= b.area->x2 && line.y >= b.area->y1 &&
                line.y <= b.area->y2) {
                b.lines.push_back(line.lines[0]);
                std::stable_sort(b.lines.begin(), b.lines.end(), [](const Row& r, const Row& q) {
                    return r.pieces[0]->y < q.pieces[0]->y;
                });
                line.lines.clear();
                break;
            }
    }
    for (std::vector<const Piece*>& row : rowsOf(loose))
        blocks.push_back({0, row[0]->y, row[0]->x, nullptr, {{"", row}}});
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        if (a.level != b.level) return a.level > b.level;
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });

    std::unordered_map<uint64_t, int> unheard = heard;
    auto heardBefore = [&unheard](uint64_t key) {
        int& n = unheard[key];
        if (n <= 0) return false;
        n--;
        return true;
    };
    for (const Block& b : blocks)
        for (const auto& [label, row] : b.lines) {
            Line line;
            line.text = label;
            for (size_t p = 0; p < row.size(); p++) {
                if (!line.text.empty() && (p == 0 || row[p]->x != row[p - 1]->right))
                    line.text += ' ';
                line.text += row[p]->text;
                if (markFresh && !heardBefore(row[p]->key)) line.fresh = true;
            }
            line.text = withSignsSaid(line.text);
            out.push_back(std::move(line));
        }
    if (const std::string keys = keysLine(); !keys.empty())
        out.push_back({keys, markFresh && !heardBefore(keysKey(keys))});
    return out;
}

} // namespace

// --- what the drawing calls tell -------------------------------------------------------------

void wordsFontSelected(const FontImage& font) {
    selected = fontIndex(font);
}

int wordsFont(const FontImage& font) {
    return fontIndex(font);
}

void wordsDrawn(int m, int fg, int bg, const std::string& text, size_t count, int x, int y) {
    ShownText t;
    t.text = text.substr(0, count);
    t.x = x;
    t.y = y;
    t.font = selected;
    const int w = cellWidth(t), h = cellHeight(t);
    if (w == 0 || h == 0) return;
    cover(x, y, x + static_cast<int>(t.text.size()) * w - 1, y + h - 1, nullptr, -1);
    // Mixed into the screen's own colours, or drawn in one colour, a text is no words.
    if (m != MODE_COPY || (fg & 0xff) == (bg & 0xff)) return;
    t.fgLow = t.fgHigh = fg & 0xff;
    t.bg = bg & 0xff;
    keep(std::move(t));
}

void wordsCovered(int x1, int y1, int x2, int y2) {
    if (kept.empty()) return;
    cover(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), nullptr, -1);
}

void wordsCoveredBy(int x, int y, int width, int height, const uint8_t* pixels, int clear) {
    if (!kept.empty() && width > 0 && height > 0)
        cover(x, y, x + width - 1, y + height - 1, pixels, clear);
}

void wordsCleared() {
    kept.clear();
    keySum = 0;
}

void wordsPowerOn() {
    wordsCleared();
    heard.clear();
    fonts.resize(1);
    selected = 0;
    pictureFontsForgotten();
}

void wordsShown(const std::vector<ShownText>& texts, int dx, int dy) {
    for (ShownText t : texts) {
        t.x += dx;
        t.y += dy;
        keep(std::move(t));
    }
    rememberHeard(texts);
}

void wordsKept(const std::vector<ShownText>& texts) {
    for (const ShownText& t : texts) keep(t);
}

std::vector<ShownText> wordsSaved() {
    return kept;
}

void wordsRestored(const std::vector<ShownText>& texts) {
    kept = texts;
    keySum = 0;
    for (const ShownText& t : kept) keySum += t.key;
    rememberHeard(kept);
}

std::vector<ShownText> wordsInside(int x1, int y1, int x2, int y2) {
    std::vector<ShownText> out;
    for (const ShownText& t : kept) {
        if (!overlaps(t, x1, y1, x2, y2)) continue;
        const int w = cellWidth(t), h = cellHeight(t);
        const bool rowsInside = t.y >= y1 && t.y + h - 1 <= y2;
        runsOf(
            t,
            [&](size_t c) {
                const int left = t.x + static_cast<int>(c) * w;
                return rowsInside && left >= x1 && left + w - 1 <= x2;
            },
            out);
    }
    for (ShownText& t : out) {
        t.x -= x1;
        t.y -= y1;
    }
    return out;
}

std::vector<ShownText> wordsOfBlock(int x1, int y1, int x2, int y2) {
    std::vector<ShownText> out;
    for (const ShownText& t : kept) {
        if (!overlaps(t, x1, y1, x2, y2)) continue;
        runsOf(
            t, [&](size_t c) { return cellHit(t, c, x1, y1, x2, y2, nullptr, -1); }, out);
    }
    for (ShownText& t : out) {
        t.x -= x1;
        t.y -= y1;
    }
    return out;
}

void wordsPutBack(const std::vector<ShownText>& texts, int x, int y, int width, int height) {
    const int x2 = x + width - 1, y2 = y + height - 1;
    // A character partly outside the block shows where the pixels of its cell outside it are
    // those of its glyph: its set bits in its colours, its clear bits in its background (or,
    // over a picture's own colours, apart from its set bits'). Off the screen nothing shows.
    auto showsOutside = [&](const ShownText& t, size_t c) {
        const FontImage& font = fonts[static_cast<size_t>(t.font)];
        const int w = cellWidth(t), h = cellHeight(t);
        const int left = t.x + static_cast<int>(c) * w;
        const auto code = static_cast<uint8_t>(t.text[c]);
        for (int row = 0; row < h; row++)
            for (int col = 0; col < w; col++) {
                const int px = left + col, py = t.y + row;
                if (px >= x && px <= x2 && py >= y && py <= y2) continue;
                if (px < 0 || px >= SCREEN_W || py < 0 || py >= SCREEN_H) return false;
                const int shown =
                    screen[static_cast<size_t>(py) * SCREEN_W + static_cast<size_t>(px)];
                const bool set = font[2 + 16 * code + static_cast<size_t>(row / t.scale)] &
                                 (0x80 >> (col / t.scale));
                const bool inFg = shown >= t.fgLow && shown <= t.fgHigh;
                if (set ? !inFg : (t.bg >= 0 ? shown != t.bg : inFg)) return false;
            }
        return true;
    };
    std::vector<ShownText> shown;
    for (ShownText t : texts) {
        t.x += x;
        t.y += y;
        const int w = cellWidth(t);
        const bool rowsInside = t.y >= y && t.y + cellHeight(t) - 1 <= y2;
        std::vector<bool> shows(t.text.size());
        for (size_t c = 0; c < t.text.size(); c++) {
            const int left = t.x + static_cast<int>(c) * w;
            shows[c] = (rowsInside && left >= x && left + w - 1 <= x2) || showsOutside(t, c);
        }
        runsOf(
            t, [&shows](size_t c) { return shows[c]; }, shown);
    }
    wordsShown(shown, 0, 0);
}

// --- what a port reads ----------------------------------------------------------------------

const FontImage& shownFont(int index) {
    return fonts[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(fonts.size()) - 1))];
}

const std::vector<ShownText>& shownTexts() {
    return kept;
}

std::string speakable(const std::string& line) {
    std::string out;
    for (const char c : line) out += c >= 32 && c < 127 ? c : ' ';
    return out;
}

std::string visibleText(const ShownText& t, int* firstX) {
    const int w = cellWidth(t);
    if (w == 0 || t.y < 0 || t.y + cellHeight(t) > SCREEN_H) return "";
    const int first = t.x >= 0 ? 0 : (-t.x + w - 1) / w;
    const int fit = (SCREEN_W - t.x) / w; // characters whose right edge is on the screen
    const int end = std::min(static_cast<int>(t.text.size()), fit);
    if (firstX) *firstX = t.x + first * w;
    return first < end ? t.text.substr(static_cast<size_t>(first), static_cast<size_t>(end - first))
                       : "";
}

std::vector<std::string> screenLines() {
    std::vector<std::string> out;
    for (Line& l : lines(false)) out.push_back(std::move(l.text));
    return out;
}

std::vector<std::string> newLines() {
    std::vector<std::string> out;
    for (Line& l : lines(true))
        if (l.fresh) out.push_back(std::move(l.text));
    wordsPressed();
    return out;
}

uint64_t wordsVersion() {
    return keySum + meaningsVersion();
}

void wordsPressed() {
    heard.clear();
    for (const ShownText& t : kept) heard[t.key]++;
    if (const std::string keys = keysLine(); !keys.empty()) heard[keysKey(keys)]++;
}

void useAnnouncer(Announcer* a) {
    announcer = a;
    announcedVersion = wordsVersion() - 1; // the screen shown now is news to a new listener
    heard.clear();
}

void announceNewLines() {
    if (!announcer || announcedVersion == wordsVersion()) return;
    announcedVersion = wordsVersion();
    const std::vector<std::string> news = newLines();
    if (!news.empty()) announcer->announce(news);
}

} // namespace kit
