// make_pad_picture: the player's manual's picture of the gamepad, what each button does in the
// game, drawn with the kit's own boxes, lines and the game's font in the game's palette, twice
// the screen's size.
//
//   make_pad_picture <data folder> <picture.png>
#include "gfx/kit.h"
#include "platform/headless/headless.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Draws a labelled gamepad on the kit's screen and saves that screen as an enlarged PNG. main
// loads the font and palette into buffers, hands them to the kit, and calls drawPad; the drawing
// helpers return nothing and leave their result in the shared screen. main then reads it back
// pixel by pixel through the colour registers. Later shapes cover earlier ones, so the order of
// the drawing calls is part of the picture.
constexpr int SCALE = 2;
constexpr int SIX_BIT_MAX = 63, EIGHT_BIT_MAX = 255;

// the game's palette: navy ground, brass frame and leader lines, steel pad, paper-white text
constexpr int GROUND = 60, FRAME = 112, SHADOW = 56, TITLE = 116, TEXT = 132;
constexpr int BODY = 96, BODY_LIGHT = 100, BODY_DARK = 92, KNOB = 88, KEY = 128, KEY_DARK = 120;

// A missing or short file gives false, since gcount then falls below size; a longer file passes,
// as only its first size bytes are read.
bool readExactly(const std::string& path, uint8_t* into, size_t size) {
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(size));
    return static_cast<size_t>(in.gcount()) == size;
}

void disc(int cx, int cy, int r, int colour) {
    for (int dy = -r; dy <= r; dy++) {
        // Half grows to the widest span still inside the circle: for r 5 and dy 3 it stops at 4,
        // because 16 + 9 is 25 but 25 + 9 is too much. At dy 5 it stays 0.
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= r * r) half++;
        fillRect(MODE_COPY, colour, cx - half, cy + dy, cx + half, cy + dy);
    }
}

// A round button with a light top-left rim and its letter.
void roundKey(int cx, int cy, int r, const std::string& letter) {
    disc(cx + 1, cy + 1, r, SHADOW);
    disc(cx, cy, r, KEY_DARK);
    disc(cx, cy, r - 1, KEY);
    if (!letter.empty()) drawText(MODE_COPY, SHADOW, KEY, letter, cx - 2, cy - 2);
}

// The face stops one pixel short at the right and bottom, which leaves the dark edge there. The
// shadow reaches one pixel beyond x2 and y2, so neighbours need that room.
void flatKey(int x1, int y1, int x2, int y2) {
    fillRect(MODE_COPY, SHADOW, x1 + 1, y1 + 1, x2 + 1, y2 + 1);
    fillRect(MODE_COPY, KEY_DARK, x1, y1, x2, y2);
    fillRect(MODE_COPY, KEY, x1, y1, x2 - 1, y2 - 1);
}

// A label at the picture's side and a line from it to the part it names.
void leftLabel(const std::string& text, int y, int toX, int toY) {
    drawText(MODE_COPY, TEXT, GROUND, text, 6, y);
    // Counts five pixels a character: the 12 characters of "L2: LOAN (L)" put the line's start at
    // x 68.
    const int end = 6 + 5 * static_cast<int>(text.size()) + 2;
    drawLine(MODE_COPY, TITLE, end, y + 2, toX, toY);
}

void rightLabel(const std::string& text, int y, int toX, int toY) {
    // Anchors the text's end to the right margin, so a longer label starts further left.
    const int x = SCREEN_W - 6 - 5 * static_cast<int>(text.size());
    drawText(MODE_COPY, TEXT, GROUND, text, x, y);
    drawLine(MODE_COPY, TITLE, x - 3, y + 2, toX, toY);
}

void drawPad() {
    clearScreen(GROUND);
    drawRect(MODE_COPY, SHADOW, 0, 0, SCREEN_W - 1, SCREEN_H - 1);
    drawRect(MODE_COPY, FRAME, 1, 1, SCREEN_W - 2, SCREEN_H - 2);
    drawRect(MODE_COPY, FRAME, 2, 2, SCREEN_W - 3, SCREEN_H - 3);
    drawText(MODE_COPY, SHADOW, GROUND, "THE GAMEPAD", 133, 11);
    drawText(MODE_COPY, TITLE, GROUND, "THE GAMEPAD", 132, 10);

    // triggers and shoulders on top, then the body with its two grips
    flatKey(118, 44, 138, 50);
    flatKey(182, 44, 202, 50);
    flatKey(114, 53, 142, 58);
    // The shoulders' shadow ends at row 59, just above the body's first row, 60.
    flatKey(178, 53, 206, 58);
    // All the dark pieces go down before the light ones; otherwise the dark rectangle's bottom row
    // would cut across the light grips.
    disc(128, 112, 24, BODY_DARK);
    disc(192, 112, 24, BODY_DARK);
    fillRect(MODE_COPY, BODY_DARK, 110, 61, 210, 101);
    disc(127, 111, 23, BODY);
    disc(191, 111, 23, BODY);
    fillRect(MODE_COPY, BODY, 111, 60, 209, 100);
    drawLine(MODE_COPY, BODY_LIGHT, 112, 60, 208, 60);

    // the d-pad, the face buttons, select and start, the two sticks
    fillRect(MODE_COPY, KNOB, 124, 68, 132, 92);
    // Both outer bars come before the inner ones, so no outline crosses the middle of the d-pad.
    fillRect(MODE_COPY, KNOB, 116, 76, 140, 84);
    fillRect(MODE_COPY, KEY_DARK, 126, 70, 130, 90);
    fillRect(MODE_COPY, KEY_DARK, 118, 78, 138, 82);
    roundKey(192, 68, 5, "");  // top
    roundKey(182, 80, 5, "");  // left
    roundKey(202, 80, 5, "");  // right
    roundKey(192, 92, 5, "");  // bottom
    flatKey(150, 78, 157, 81); // select
    flatKey(163, 78, 170, 81); // start
    disc(146, 104, 9, SHADOW);
    disc(145, 103, 9, KNOB);
    disc(145, 103, 5, BODY_DARK);
    disc(176, 104, 9, SHADOW);
    disc(175, 103, 9, KNOB);
    disc(175, 103, 5, BODY_DARK);

    // The end points are fixed numbers matched to the shapes above: (118, 47) is the left edge of
    // the L2 key. Moving a part means moving its line too.
    leftLabel("L2: LOAN (L)", 40, 118, 47);
    leftLabel("L1: PAGE 1, TRADE -", 51, 114, 55);
    leftLabel("D-PAD: POINTER,", 70, 116, 80);
    // Second row of the d-pad label, drawn directly so that it gets no line of its own.
    drawText(MODE_COPY, TEXT, GROUND, "A PIXEL A PRESS", 6, 78);
    leftLabel("STICK: POINTER", 96, 137, 103);
    // Ends on the same stick's ring as the line above, at another point, to keep the two apart.
    leftLabel("L3: WITHDRAW (W)", 108, 140, 108);
    leftLabel("SELECT: ESC", 126, 152, 81);

    rightLabel("R2: DEPOSIT (D)", 40, 202, 47);
    rightLabel("R1: PAGE 2, TRADE +", 51, 206, 55);
    rightLabel("TOP: PAPER (J)", 62, 197, 66);
    rightLabel("LEFT: NEXT DAY (N)", 72, 184, 75);
    rightLabel("RIGHT: RIGHT BUTTON", 82, 207, 82);
    rightLabel("BOTTOM: LEFT BUTTON", 94, 196, 95);
    rightLabel("R3: STOCK NO (SPACE)", 112, 183, 108);
    rightLabel("START: OK OR ENTER", 126, 168, 81);

    drawText(MODE_COPY, TITLE, GROUND, "TYPING: THE D-PAD PICKS A CHARACTER,", 8, 150);
    drawText(MODE_COPY, TEXT, GROUND, "BOTTOM TYPES IT, RIGHT OR LEFT RUBS ONE OUT,", 8, 160);
    drawText(MODE_COPY, TEXT, GROUND, "START ENTERS, SELECT LEAVES.", 8, 170);
    drawText(MODE_COPY, TEXT, GROUND, "THE BUTTONS GO BY THEIR PLACE ON THE PAD.", 8, 184);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pad_picture <data folder> <picture.png>\n");
        return 2;
    }
    const std::string data = argv[1];
    headless::start();
    FontImage font{};
    Palette palette{};
    if (!readExactly(data + "/stock.fnt", font.data(), font.size()) ||
        !readExactly(data + "/marquel.pal", palette.data(), palette.size())) {
        std::fprintf(stderr, "make_pad_picture: no stock.fnt or marquel.pal in %s\n", data.c_str());
        return 1;
    }
    // Palette and font must be set before drawPad, which draws text, and before the registers are
    // read below.
    setGraphicsMode();
    setPalette(palette, 0, 255);
    selectFont(font);
    drawPad();

    const int w = SCREEN_W * SCALE, h = SCREEN_H * SCALE;
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    const uint8_t* regs = colourRegisters();
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Integer division repeats each screen pixel as a 2x2 block: output (5, 3) comes from
            // screen (2, 1).
            const uint8_t* c = regs + 3 * pixelAt(x / SCALE, y / SCALE);
            // Widens six bits to eight: 63 becomes 255 and 32 becomes 129. The mask keeps the
            // result within a byte.
            for (int k = 0; k < 3; k++)
                rgb[(static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3 +
                    static_cast<size_t>(k)] =
                    static_cast<uint8_t>((c[k] & SIX_BIT_MAX) * EIGHT_BIT_MAX / SIX_BIT_MAX);
        }
    if (!writeRgbPng(argv[2], rgb.data(), w, h)) {
        std::fprintf(stderr, "make_pad_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
