// The shapes the pictures are made of. Everything is drawn in palette indices; the shading
// comes from the ordered ramps of palette.h and a 4x4 ordered dither between their steps.
#include "tools/make_data/canvas.h"

#include "tools/make_data/fonts.h"

#include <algorithm>
#include <cstdlib>

// Draws shapes, dithered ramps, bitmap text and interface pieces into a buffer of one-byte palette
// indices, and keeps track of which text can still be read on the picture. Pixels are written
// through set, which clips to the canvas and checks the new colour against the character that owns
// the pixel. drawText and drawTitle paint glyphs first and then call addWord, which records the
// word and claims its cells in owner. shownWords turns that record into the pieces of text still
// visible, and paste uses it to carry text from one canvas to another.
Canvas::Canvas(int width, int height, int colour)
    : w(width), h(height), px(static_cast<size_t>(width * height), static_cast<uint8_t>(colour)) {}

int Canvas::get(int x, int y) const {
    // Outside the canvas the answer is -1, which no stored pixel can equal. It still counts as
    // true in a plain test, and drawTitle's shadow test meets it at the right and bottom edges.
    if (x < 0 || y < 0 || x >= w || y >= h) return -1;
    return px[static_cast<size_t>(y * w + x)];
}

void Canvas::set(int x, int y, int c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const auto at = static_cast<size_t>(y * w + x);
    px[at] = static_cast<uint8_t>(c);
    // One contradicting pixel is enough to lose the whole character. The pixel is then released,
    // while the character's other pixels keep their owner entry and may set the same flag again.
    // owner stays empty until the first addWord, so a canvas without text skips this check.
    if (!owner.empty() && owner[at] >= 0 && !keepsWord(owner[at], x, y, c)) {
        words[static_cast<size_t>(owner[at] / 1024)]
            .covered[static_cast<size_t>(owner[at] % 1024)] = true;
        owner[at] = -1;
    }
}

// Whether colour c at (x, y) still shows the character there as its word says: a set bit of
// its glyph in the word's colours, a clear one in its background (any, where it has none).
bool Canvas::keepsWord(int ownerIndex, int x, int y, int c) const {
    // An owner entry is word index * 1024 + character index: 2051 is character 3 of word 2.
    const CanvasWord& word = words[static_cast<size_t>(ownerIndex / 1024)];
    const size_t k = static_cast<size_t>(ownerIndex % 1024);
    const FontBytes& f = word.font == Font::Small ? smallFont() : gridFont();
    // Dividing by the scale turns canvas pixels back into glyph columns and rows. f[0] is the
    // glyph width; the bitmaps start at byte 2, 16 bytes a character, one byte a row with the
    // leftmost column in bit 0x80.
    const int col = (x - word.x) / word.scale - static_cast<int>(k) * f[0];
    const int row = (y - word.y) / word.scale;
    const bool set =
        f[2 + 16 * static_cast<uint8_t>(word.text[k]) + static_cast<size_t>(row)] & (0x80 >> col);
    // The foreground is a range because a title's letters run through several ramp colours.
    return set ? c >= word.fgLow && c <= word.fgHigh : word.bg < 0 || c == word.bg;
}

void Canvas::fill(int x1, int y1, int x2, int y2, int c) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) set(x, y, c);
}

void Canvas::rect(int x1, int y1, int x2, int y2, int c) {
    for (int x = x1; x <= x2; x++) set(x, y1, c), set(x, y2, c);
    for (int y = y1; y <= y2; y++) set(x1, y, c), set(x2, y, c);
}

// Bresenham's line, with both end points drawn. dy is kept negative so that a single error term
// serves every direction.
void Canvas::line(int x1, int y1, int x2, int y2, int c) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        // Both tests must use the error from before either step; when both pass, the line moves
        // diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void Canvas::disc(int cx, int cy, int r, int c) {
    ellipse(cx, cy, r, r, c);
}

// The ellipse equation multiplied out to stay in integers, with rx * ry added to widen the tips.
// For a disc it comes to x*x + y*y <= r*r + 1: with r = 3, (3, 1) is inside because 9 + 1 = 10.
// The products fit a 32-bit int up to a disc radius of 181.
void Canvas::ellipse(int cx, int cy, int rx, int ry, int c) {
    for (int y = -ry; y <= ry; y++)
        for (int x = -rx; x <= rx; x++)
            if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry + (rx * ry))
                set(cx + x, cy + y, c);
}

// Goes through set, so recolouring a letter's pixels out of its word's colours marks that letter
// as covered.
void Canvas::recolour(int x1, int y1, int x2, int y2, int from, int to) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            if (get(x, y) == from) set(x, y, to);
}

// Thresholds 0 to 15, one of each in a 4x4 tile. They depend on the canvas position, so
// neighbouring dithered areas share one pattern without a seam; the mask also works for negative
// coordinates.
int bayer(int x, int y) {
    static const int M[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return M[y & 3][x & 3];
}

namespace {

// Position t (0..span) along lo..hi, dithered: the ramp entry for pixel (x, y).
int rampAt(col::Ramp ramp, int lo, int hi, int t, int span, int x, int y) {
    // An area one pixel deep has span 0 and would divide by zero.
    if (span <= 0) return ramp(lo);
    const int scaled = (hi - lo) * 16 * t / span; // sixteenths of a ramp step
    // Rounds down for falling ramps too, so that frac stays within 0 to 15. From 10 to 6 with t =
    // 1 and span = 10, scaled is -6, step is -1 and frac is 10: ten pixels in sixteen keep entry
    // 10 and six take entry 9. At t = span, frac is 0 and the result is exactly hi.
    const int step = scaled >= 0 ? scaled / 16 : -((-scaled + 15) / 16);
    const int frac = scaled - step * 16;
    return ramp(lo + step + (frac > bayer(x, y) ? 1 : 0));
}

} // namespace

void Canvas::gradientV(int x1, int y1, int x2, int y2, col::Ramp ramp, int lo, int hi) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) set(x, y, rampAt(ramp, lo, hi, y - y1, y2 - y1, x, y));
}

void Canvas::gradientH(int x1, int y1, int x2, int y2, col::Ramp ramp, int lo, int hi) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) set(x, y, rampAt(ramp, lo, hi, x - x1, x2 - x1, x, y));
}

// level is the number of pixels in sixteen that take b: 0 gives plain a, 4 a quarter of b, 16
// plain b.
void Canvas::dither(int x1, int y1, int x2, int y2, int a, int b, int level) {
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) set(x, y, level > bayer(x, y) ? b : a);
}

void Canvas::paste(const Canvas& piece, int x, int y, int transparent) {
    for (int j = 0; j < piece.h; j++)
        for (int i = 0; i < piece.w; i++) {
            const int c = piece.get(i, j);
            if (c != transparent) set(x + i, y + j, c);
        }
    // Characters already covered or cut off in the piece are not in shownWords, so they do not
    // come back as text here. A word at (4, 2) in a piece pasted at (100, 50) is recorded at (104,
    // 52).
    for (CanvasWord word : piece.shownWords()) {
        word.x += x;
        word.y += y;
        addWord(word);
    }
}

namespace {

std::pair<int, int> cellOf(const CanvasWord& t) {
    const FontBytes& f = t.font == Font::Small ? smallFont() : gridFont();
    return {f[0] * t.scale, f[1] * t.scale};
}

} // namespace

// Older characters whose cells touch the new word's box count as covered, whatever pixels were
// drawn there. This is how a label painted over its own shadow ends up recorded once.
void Canvas::addWord(const CanvasWord& word) {
    const auto [cw, ch] = cellOf(word);
    const int right = word.x + static_cast<int>(word.text.size()) * cw - 1;
    for (CanvasWord& old : words) {
        const auto [ow, oh] = cellOf(old);
        if (old.y > word.y + ch - 1 || old.y + oh - 1 < word.y) continue;
        for (size_t k = 0; k < old.text.size(); k++) {
            const int left = old.x + static_cast<int>(k) * ow;
            if (left <= right && left + ow - 1 >= word.x) old.covered[k] = true;
        }
    }
    if (owner.empty()) owner.assign(px.size(), -1);
    words.push_back(word);
    // The flags start afresh, one for each character; set and shownWords index them by character
    // position.
    words.back().covered.assign(word.text.size(), false);
    const int index = static_cast<int>(words.size() - 1);
    // The owner encoding has room for 1024 characters a word, so later ones would run into the
    // next word's numbers. Cells taken over from an older word simply change owner.
    for (size_t k = 0; k < word.text.size() && k < 1024; k++)
        for (int j = word.y; j < word.y + ch; j++)
            for (int i = word.x + static_cast<int>(k) * cw;
                 i < word.x + static_cast<int>(k + 1) * cw; i++)
                if (i >= 0 && j >= 0 && i < w && j < h)
                    owner[static_cast<size_t>(j * w + i)] = index * 1024 + static_cast<int>(k);
}

// Splits each word into runs of characters that are uncovered and lie wholly on the canvas. If the
// third letter of TOTAL is covered, the result is TO at the old x and AL three cells further
// right. Runs of blanks alone are dropped.
std::vector<CanvasWord> Canvas::shownWords() const {
    std::vector<CanvasWord> out;
    for (const CanvasWord& word : words) {
        const auto [cw, ch] = cellOf(word);
        auto shown = [&](size_t k) {
            const int left = word.x + static_cast<int>(k) * cw;
            return !word.covered[k] && left >= 0 && left + cw <= w && word.y >= 0 &&
                   word.y + ch <= h;
        };
        for (size_t i = 0; i < word.text.size();) {
            if (!shown(i)) {
                i++;
                continue;
            }
            size_t end = i;
            while (end < word.text.size() && shown(end)) end++;
            CanvasWord part = word;
            part.x = word.x + static_cast<int>(i) * cw;
            part.text = word.text.substr(i, end - i);
            part.covered.assign(part.text.size(), false);
            if (part.text.find_first_not_of(' ') != std::string::npos) out.push_back(part);
            i = end;
        }
    }
    return out;
}

// --- text -------------------------------------------------------------------------------------

namespace {

const FontBytes& fontOf(Font font) {
    return font == Font::Small ? smallFont() : gridFont();
}

} // namespace

int textWidth(const std::string& text, Font font, int scale) {
    return static_cast<int>(text.size()) * fontOf(font)[0] * scale;
}

void drawText(Canvas& c, int x, int y, const std::string& text, int fg, int bg, Font font,
              int scale) {
    const FontBytes& f = fontOf(font);
    const int gw = f[0], gh = f[1];
    for (size_t i = 0; i < text.size(); i++) {
        const size_t glyph = 2 + 16 * static_cast<uint8_t>(text[i]);
        for (int row = 0; row < gh; row++)
            for (int column = 0; column < gw; column++) {
                const bool on = f[glyph + static_cast<size_t>(row)] & (0x80 >> column);
                // A negative background leaves the clear pixels of the glyph as they were.
                if (!on && bg < 0) continue;
                const int left = x + (static_cast<int>(i) * gw + column) * scale;
                c.fill(left, y + row * scale, left + scale - 1, y + row * scale + scale - 1,
                       on ? fg : bg);
            }
    }
    c.addWord({x, y, scale, font, fg, fg, bg, text});
}

void drawTextCentred(Canvas& c, int cx, int y, const std::string& text, int fg, int bg, Font font,
                     int scale) {
    // The blank column at the end of the last glyph does not count.
    drawText(c, cx - (textWidth(text, font, scale) - scale) / 2, y, text, fg, bg, font, scale);
}

void drawTitle(Canvas& c, int cx, int y, const std::string& text, int scale) {
    // The mask holds the plain letter shapes, nonzero where a letter is, so the shadow and
    // gradient can be worked out apart from what the canvas already shows.
    Canvas mask(c.w, c.h, 0);
    drawTextCentred(mask, cx, y, text, 1, -1, Font::Grid, scale);
    const int height = 7 * scale;
    // Shadow one pixel down and right, then the letters in a brass gradient.
    for (int j = 0; j < c.h; j++)
        for (int i = 0; i < c.w; i++)
            if (mask.get(i, j) && !mask.get(i + 1, j + 1)) c.set(i + 1, j + 1, col::SOOT(0));
    int darkest = 255, brightest = 0;
    for (int j = 0; j < c.h; j++)
        for (int i = 0; i < c.w; i++)
            if (mask.get(i, j)) {
                const int colour = rampAt(col::BRASS, 15, 5, j - y, height, i, j);
                c.set(i, j, colour);
                // The lowest and highest index really used become the word's colour range; with a
                // single colour, keepsWord would reject most of the gradient.
                darkest = std::min(darkest, colour);
                brightest = std::max(brightest, colour);
            }
    // Takes the position from the mask's word, where the centring has already been worked out.
    const CanvasWord& letters = mask.words.back();
    c.addWord({letters.x, letters.y, scale, Font::Grid, darkest, brightest, -1, text});
}

// --- the shared elements ----------------------------------------------------------------------

void bevel(Canvas& c, int x1, int y1, int x2, int y2, int light, int face, int dark) {
    c.fill(x1, y1, x2, y2, face);
    for (int x = x1; x <= x2; x++) c.set(x, y1, light), c.set(x, y2, dark);
    // The columns come after the rows and so decide the corners: bottom left is light, top right
    // is dark.
    for (int y = y1; y <= y2; y++) c.set(x1, y, light), c.set(x2, y, dark);
}

void button(Canvas& c, int x1, int y1, int x2, int y2, const std::string& label) {
    keyButton(c, x1, y1, x2, y2, label, '\0');
}

void keyButton(Canvas& c, int x1, int y1, int x2, int y2, const std::string& label, char key) {
    bevel(c, x1, y1, x2, y2, col::STEEL(14), col::STEEL(8), col::STEEL(2));
    c.gradientV(x1 + 1, y1 + 1, x2 - 1, y2 - 1, col::STEEL, 10, 6);
    const int ty = y1 + (y2 - y1 + 1 - 5) / 2;
    // Leaves out the blank column after the last glyph. With glyphs 5 wide, a 4-letter label
    // measures 19, and in a button 40 wide it gets 11 pixels on the left and 10 on the right.
    const int tw = textWidth(label) - 1;
    const int tx = x1 + (x2 - x1 + 1 - tw + 1) / 2;
    drawText(c, tx + 1, ty + 1, label, col::STEEL(3));
    drawText(c, tx, ty, label, col::WHITE);
    // Finds the first exact match, case included; with '\0' or a key not in the label, nothing is
    // highlighted. The key letter is drawn over the label and recorded as a word of its own, which
    // splits the label's record around it.
    const size_t k = key ? label.find(key) : std::string::npos;
    if (k != std::string::npos)
        drawText(c, tx + 5 * static_cast<int>(k), ty, std::string(1, key), col::BRASS(15));
}

// The frame is four pixels thick and leaves the inside untouched.
void brassFrame(Canvas& c, int x1, int y1, int x2, int y2) {
    c.rect(x1, y1, x2, y2, col::SOOT(0));
    c.rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, col::BRASS(13));
    c.rect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, col::BRASS(8));
    // The shaded bottom and right sides meet in a shaded corner, not a bright one.
    for (int x = x1 + 2; x <= x2 - 1; x++) c.set(x, y2 - 1, col::BRASS(5));
    for (int y = y1 + 2; y <= y2 - 1; y++) c.set(x2 - 1, y, col::BRASS(5));
    c.rect(x1 + 3, y1 + 3, x2 - 3, y2 - 3, col::SOOT(0));
}

// The border lies one pixel outside the given rectangle, so the caller must leave room for it. The
// light bottom and right edges overwrite the dark ones and make the field look sunken.
void field(Canvas& c, int x1, int y1, int x2, int y2, int colour) {
    c.rect(x1 - 1, y1 - 1, x2 + 1, y2 + 1, col::SOOT(1));
    for (int x = x1 - 1; x <= x2 + 1; x++) c.set(x, y2 + 1, col::STEEL(11));
    for (int y = y1 - 1; y <= y2 + 1; y++) c.set(x2 + 1, y, col::STEEL(11));
    c.fill(x1, y1, x2, y2, colour);
}

void arrowSign(Canvas& c, int cx, int cy, bool right, int colour) {
    // Four columns growing from the tip, 1, 3, 5 and 7 pixels high. With the shaft the sign is 8
    // pixels wide either way, the left one mirroring the right about cx.
    for (int i = 0; i < 4; i++) {
        const int x = right ? cx + 2 - i : cx - 2 + i;
        c.line(x, cy - i, x, cy + i, colour);
    }
    c.fill(right ? cx - 5 : cx + 2, cy - 1, right ? cx - 1 : cx + 5, cy + 1, colour);
}

void nightBackdrop(Canvas& c, int y1, int y2) {
    c.gradientV(0, y1, c.w - 1, y2, col::NAVY, 1, 7);
}

// The same arguments draw the same skyline, since the numbers come from a small generator started
// from seed. tallest must be at least 2, because next takes a remainder by tallest * 2 / 3.
void skyline(Canvas& c, int baseY, int seed, bool lit, int tallest) {
    unsigned s = static_cast<unsigned>(seed) * 2654435761u + 12345u;
    auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<unsigned>(n));
    };
    int x = -next(6);
    while (x < c.w) {
        // Widths are 10 to 25 pixels; with tallest = 60 the heights are 20 to 59.
        const int bw = 10 + next(16), bh = tallest / 3 + next(tallest * 2 / 3);
        const int top = baseY - bh;
        c.fill(x, top, x + bw - 1, baseY, col::NAVY(2 + next(2)));
        c.fill(x, top, x, baseY, col::NAVY(5));
        if (next(3) == 0) c.fill(x + bw / 2, top - 6 - next(8), x + bw / 2, top, col::NAVY(3));
        // The windows draw from the same generator, so lit and unlit skylines of one seed part
        // ways after the first building's windows.
        if (lit)
            for (int wy = top + 3; wy < baseY - 3; wy += 4)
                for (int wx = x + 2; wx < x + bw - 2; wx += 3)
                    if (next(5) < 2) c.set(wx, wy, col::LAMP(next(3)));
        x += bw + next(3);
    }
}
