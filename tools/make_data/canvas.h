// The painter's kit of the picture generator: an indexed canvas and the shapes every picture is
// made of (bevelled buttons, brass frames, dithered gradients, text in the game's two fonts).
#pragma once

#include "tools/make_data/palette.h"

#include <cstdint>
#include <string>
#include <vector>

enum class Font { Small, Grid };

// A text the picture shows, as the game keeps it beside the picture (its ".words" file): the
// place of its first cell, the size of its glyph bits, its font, the colours of its set bits
// (one, or a title's ramp) and of its clear ones (-1: the picture's own).
struct CanvasWord {
    int x, y, scale;
    Font font;
    int fgLow, fgHigh, bg;
    std::string text;
    std::vector<bool> covered = {}; // characters something was drawn over since
};

struct Canvas {
    Canvas(int width, int height, int colour = 0);
    int w, h;
    std::vector<uint8_t> px;
    std::vector<CanvasWord> words; // in the order drawn

    int get(int x, int y) const;
    void set(int x, int y, int c);
    void fill(int x1, int y1, int x2, int y2, int c);
    void rect(int x1, int y1, int x2, int y2, int c);
    void line(int x1, int y1, int x2, int y2, int c);
    void disc(int cx, int cy, int r, int c);
    void ellipse(int cx, int cy, int rx, int ry, int c);
    // Every pixel of colour `from` inside the rectangle becomes `to`.
    void recolour(int x1, int y1, int x2, int y2, int from, int to);
    // A vertical gradient over the ramp entries lo..hi (top to bottom), ordered-dithered.
    void gradientV(int x1, int y1, int x2, int y2, col::Ramp ramp, int lo, int hi);
    void gradientH(int x1, int y1, int x2, int y2, col::Ramp ramp, int lo, int hi);
    // A fill dithered between two colours, `level` 0..16 of the second.
    void dither(int x1, int y1, int x2, int y2, int a, int b, int level);
    void paste(const Canvas& piece, int x, int y, int transparent = -1);
    // A text drawn: its cells cover the characters of the words drawn before where they
    // overlap (a shadow drawn first, a key letter drawn over its label), as any pixel drawn
    // later over its own cells covers its characters.
    void addWord(const CanvasWord& word);
    // The words the picture shows: the runs of characters nothing was drawn over, wholly
    // inside the picture.
    std::vector<CanvasWord> shownWords() const;

  private:
    bool keepsWord(int ownerIndex, int x, int y, int c) const;
    std::vector<int> owner; // a pixel's word * 1024 + character, -1 none
};

// Ordered-dither threshold 0..15 of a pixel.
int bayer(int x, int y);

int textWidth(const std::string& text, Font font = Font::Small, int scale = 1);
// Text with its set bits in fg; bg < 0 leaves the cell background as it was.
void drawText(Canvas& c, int x, int y, const std::string& text, int fg, int bg = -1,
              Font font = Font::Small, int scale = 1);
void drawTextCentred(Canvas& c, int cx, int y, const std::string& text, int fg, int bg = -1,
                     Font font = Font::Small, int scale = 1);
// A title: scaled grid-font letters with a brass gradient and a dark drop shadow.
void drawTitle(Canvas& c, int cx, int y, const std::string& text, int scale);

// The shared elements of every screen.
void bevel(Canvas& c, int x1, int y1, int x2, int y2, int light, int face, int dark);
void button(Canvas& c, int x1, int y1, int x2, int y2, const std::string& label);
// A button whose key letter is picked out in the label: label "LOAN", key 'L'.
void keyButton(Canvas& c, int x1, int y1, int x2, int y2, const std::string& label, char key);
void brassFrame(Canvas& c, int x1, int y1, int x2, int y2);
// A recessed field of one colour, with a dark rim outside it.
void field(Canvas& c, int x1, int y1, int x2, int y2, int colour);
// A small filled arrow, the page keys' label.
void arrowSign(Canvas& c, int cx, int cy, bool right, int colour);
void nightBackdrop(Canvas& c, int y1, int y2);
// Buildings standing on baseY, up to `tallest` pixels high; lit ones have window lights.
void skyline(Canvas& c, int baseY, int seed, bool lit, int tallest = 70);
