// The pictures of the market's news and of the end of a game: the newspaper and its five
// food-disaster photographs, the dividend and expense windows, the ruin and the last sunrise.
#include "tools/make_data/data_files.h"

#include <cstdlib>
#include <string>

namespace {

using namespace col;

// --- pcx\paper.pcx ------------------------------------------------------------------------------
// Where the game writes on the paper, kept whole beside the picture that leaves room for it:
// the picture itself needs only some of these.
[[maybe_unused]] constexpr int DAY_X = 125, DAY_Y = 33;
constexpr int BOOM_X1 = 14, BOOM_Y1 = 44, BOOM_X2 = 81, BOOM_Y2 = 70;
constexpr int PHOTO_X1 = 177, PHOTO_Y1 = 44, PHOTO_X2 = 289, PHOTO_Y2 = 120;
[[maybe_unused]] constexpr int STRIKE_X = 90, STRIKE_Y = 119;
[[maybe_unused]] constexpr int GOLD_X = 247, GOLD_Y = 162, OIL_Y = 169;

// Grey lines that read as small print from a distance.
void smallPrint(Canvas& c, int x1, int y1, int x2, int y2, int seed) {
    unsigned s = static_cast<unsigned>(seed) * 7919u + 17u;
    for (int y = y1; y + 1 <= y2; y += 4) {
        int x = x1;
        while (x < x2) {
            s = s * 1103515245u + 12345u;
            const int word = 3 + static_cast<int>((s >> 16) % 9);
            const int end = std::min(x + word, x2);
            c.fill(x, y, end, y, PAPER(4));
            c.fill(x, y + 1, end, y + 1, PAPER(8));
            x = end + 2;
        }
    }
}

void rule(Canvas& c, int x1, int x2, int y) {
    c.fill(x1, y, x2, y, SOOT(2));
}

Canvas paper() {
    Canvas c(320, 200);
    c.gradientV(0, 0, 319, 199, WOOD, 5, 2);
    c.fill(5, 2, 314, 199, WHITE);
    c.fill(315, 4, 317, 199, WOOD(0));
    drawText(c, 96, 6, "MARKET NEWS", BLACK, -1, Font::Grid, 2);
    rule(c, 10, 309, 24);
    rule(c, 10, 309, 26);
    drawText(c, 12, 33, "LATE EDITION", SOOT(2));
    drawText(c, 250, 33, "PRICE 1 $", SOOT(2));
    rule(c, 10, 309, 41);
    // Left column: room for the boom box, then small print.
    c.rect(BOOM_X1, BOOM_Y1, BOOM_X2, BOOM_Y2, SOOT(2));
    drawText(c, 18, 48, "MARKETS", BLACK);
    drawText(c, 18, 56, "QUIET", SOOT(2));
    drawText(c, 18, 62, "TODAY", SOOT(2));
    smallPrint(c, 14, 76, 81, 195, 1);
    c.fill(86, 44, 86, 195, PAPER(6));
    // The photograph: a view of the trading floor, covered on disaster days.
    c.rect(PHOTO_X1 - 1, PHOTO_Y1 - 1, PHOTO_X2 + 1, PHOTO_Y2 + 1, SOOT(0));
    c.gradientV(PHOTO_X1, PHOTO_Y1, PHOTO_X2, PHOTO_Y2, STEEL, 10, 4);
    Canvas hall(PHOTO_X2 - PHOTO_X1 + 1, PHOTO_Y2 - PHOTO_Y1 + 1, 0);
    for (int i = 0; i < 9; i++) {
        const int x = 6 + i * 12;
        hall.fill(x, 10, x + 5, 60, STEEL(13 - i % 3));
    }
    hall.fill(0, 60, hall.w - 1, hall.h - 1, STEEL(3));
    for (int i = 0; i < 22; i++) hall.disc(4 + i * 5, 62 + (i % 3) * 3, 2, STEEL(1));
    c.paste(hall, PHOTO_X1, PHOTO_Y1, 0);
    rule(c, 177, 289, 123);
    smallPrint(c, 90, 44, 172, 100, 2);
    drawText(c, STRIKE_X, 110, "ON STRIKE", BLACK);
    rule(c, STRIKE_X, 170, 116);
    smallPrint(c, 177, 132, 309, 150, 3);
    drawText(c, GOLD_X, 152, "METALS+OIL", BLACK);
    rule(c, GOLD_X, 309, 158);
    smallPrint(c, 177, 180, 309, 195, 4);
    smallPrint(c, 177, 160, 240, 176, 5);
    return c;
}

// --- pcx\cts1.pcx .. cts5.pcx: XOR into the black photo box ------------------------------------
Canvas scene(void (*paint)(Canvas&), const std::string& caption) {
    const int w = PHOTO_X2 - PHOTO_X1 + 1, h = PHOTO_Y2 - PHOTO_Y1 + 1;
    Canvas s(w, h, SOOT(1));
    paint(s);
    s.fill(0, h - 9, w - 1, h - 1, SOOT(0));
    drawText(s, 3, h - 7, caption, WHITE);
    Canvas c(320, 200, BLACK);
    c.paste(s, PHOTO_X1, PHOTO_Y1);
    return c;
}

void drought(Canvas& s) {
    s.gradientV(0, 0, s.w - 1, 40, SKY, 13, 10);
    s.disc(80, 14, 8, FIRE(15));
    s.disc(80, 14, 6, WHITE);
    s.gradientV(0, 41, s.w - 1, s.h - 10, WOOD, 12, 7);
    unsigned r = 5;
    for (int i = 0; i < 40; i++) {
        r = r * 1103515245u + 12345u;
        const int x = static_cast<int>((r >> 8) % static_cast<unsigned>(s.w));
        const int y = 42 + static_cast<int>((r >> 20) % 24);
        s.line(x, y, x + 6 - static_cast<int>((r >> 4) % 12), y + 5, WOOD(2));
    }
    for (int i = 0; i < 5; i++) s.line(10 + i * 20, 40, 12 + i * 20, 30, WOOD(4));
}

void flood(Canvas& s) {
    s.gradientV(0, 0, s.w - 1, 38, STEEL, 4, 9);
    // A farmhouse up to its windows in brown water, a tree going under beside it.
    s.fill(22, 24, 52, 44, WOOD(9));
    for (int y = 10; y < 24; y++) {
        const int half = (y - 10) * 18 / 14;
        s.fill(37 - half, y, 37 + half, y, BRICK(5));
    }
    s.fill(28, 28, 34, 33, LAMP(1));
    s.fill(41, 28, 47, 33, LAMP(1));
    s.fill(44, 4, 47, 12, BRICK(3));
    s.fill(80, 22, 83, 44, WOOD(3));
    s.disc(82, 18, 11, GRASS(5));
    s.disc(78, 14, 6, GRASS(7));
    s.gradientV(0, 36, s.w - 1, s.h - 10, WOOD, 7, 3);
    for (int y = 38; y < s.h - 10; y += 4)
        for (int x = (y * 3) % 8; x < s.w; x += 8) s.fill(x, y, x + 2, y, WOOD(10));
    s.ellipse(98, 42, 5, 3, WOOD(5));
    s.fill(93, 42, 103, 42, WOOD(2));
    for (int i = 0; i < 30; i++) s.line(i * 4 + 2, 0, i * 4 - 4, 34, STEEL(12));
}

// A locust seen from the side: body, wings, legs.
void locust(Canvas& s, int x, int y) {
    s.fill(x, y, x + 3, y, WOOD(4));
    s.set(x + 4, y, SOOT(0));
    s.fill(x + 1, y - 1, x + 3, y - 1, GRASS(13));
    s.set(x, y + 1, SOOT(0));
    s.set(x + 3, y + 1, SOOT(0));
}

void locusts(Canvas& s) {
    s.gradientV(0, 0, s.w - 1, 40, SKY, 11, 13);
    s.disc(20, 12, 6, FIRE(14));
    // A dark cloud of insects over a field half eaten.
    unsigned r = 11;
    for (int i = 0; i < 420; i++) {
        r = r * 1103515245u + 12345u;
        const int x = static_cast<int>((r >> 8) % static_cast<unsigned>(s.w));
        const int y = static_cast<int>((r >> 20) % 36);
        if ((x - 70) * (x - 70) / 4 + (y - 16) * (y - 16) < 380) s.set(x, y, SOOT(r % 3));
    }
    s.gradientV(0, 41, s.w - 1, s.h - 10, GRASS, 9, 5);
    for (int x = 0; x < s.w; x += 3) {
        const bool eaten = x > 48;
        s.line(x, s.h - 10, x + 1, eaten ? 58 : 44, eaten ? WOOD(6) : GRASS(11 + x % 3));
    }
    const int bugs[9][2] = {{56, 48}, {70, 52},  {84, 46}, {62, 58}, {96, 55},
                            {78, 60}, {104, 49}, {90, 63}, {50, 62}};
    for (const auto& b : bugs) locust(s, b[0], b[1]);
}

void frost(Canvas& s) {
    s.gradientV(0, 0, s.w - 1, 44, WATER, 5, 10);
    s.disc(86, 12, 5, WATER(12));
    s.gradientV(0, 45, s.w - 1, s.h - 10, WATER, 12, 9);
    // An orchard white with frost: bare branches, rime and icicles.
    for (int i = 0; i < 5; i++) {
        const int x = 12 + i * 22, top = 20 + (i % 2) * 4;
        s.fill(x, top, x + 1, 50, WOOD(3));
        for (int k = 0; k < 3; k++) {
            const int y = top + 4 + k * 7, spread = 9 - k * 2;
            s.line(x, y + 4, x - spread, y, WOOD(3));
            s.line(x + 1, y + 4, x + 1 + spread, y, WOOD(3));
            s.line(x, y + 3, x - spread, y - 1, WHITE);
            s.line(x + 1, y + 3, x + 1 + spread, y - 1, WHITE);
            s.fill(x - spread, y, x - spread, y + 2, WATER(11));
            s.fill(x + 1 + spread, y, x + 1 + spread, y + 2, WATER(11));
        }
        s.ellipse(x, 51, 6, 1, WHITE);
    }
    for (int i = 0; i < 70; i++) s.set((i * 37) % s.w, (i * 23) % 60, WHITE);
}

// A tongue of flame: widest at its foot, yellow at the heart, red at the edge.
void flame(Canvas& s, int x, int foot, int height, int width) {
    for (int j = 0; j < height; j++) {
        const int half = width * (height - j) / (2 * height);
        const int sway = (j * j / 9) % 3 - 1;
        for (int i = -half; i <= half; i++) {
            const int heat = 15 - 10 * std::abs(i) / (half + 1) - 6 * j / height;
            s.set(x + i + sway, foot - j, FIRE(heat));
        }
    }
}

void barnFire(Canvas& s) {
    s.gradientV(0, 0, s.w - 1, 56, FIRE, 0, 4);
    s.gradientV(0, 57, s.w - 1, s.h - 10, GRASS, 3, 0);
    // Smoke drifting off to the right.
    const int puffs[7][3] = {{58, 10, 7}, {68, 6, 8}, {80, 4, 9}, {93, 3, 9},
                             {104, 5, 8}, {50, 4, 5}, {74, 12, 5}};
    for (const auto& p : puffs) s.disc(p[0], p[1], p[2], SOOT(2 + p[2] % 2));
    // The barn: plank walls, a gable roof, the big door with its cross.
    s.fill(34, 34, 78, 57, BRICK(5));
    for (int x = 36; x < 78; x += 4) s.fill(x, 34, x, 57, BRICK(3));
    for (int y = 16; y < 34; y++) {
        const int half = (y - 16) * 26 / 17;
        s.fill(56 - half, y, 56 + half, y, BRICK(2));
    }
    s.fill(48, 42, 64, 57, SOOT(0));
    s.line(48, 42, 64, 57, PAPER(12));
    s.line(64, 42, 48, 57, PAPER(12));
    s.rect(48, 42, 64, 57, PAPER(12));
    s.fill(38, 38, 43, 42, FIRE(12));
    s.fill(69, 38, 74, 42, FIRE(12));
    // Flames out of the roof and the loft windows.
    const int tongues[9][3] = {{36, 8, 10},  {44, 16, 12}, {52, 22, 12}, {58, 26, 14}, {64, 20, 12},
                               {71, 14, 10}, {77, 9, 8},   {40, 10, 6},  {72, 10, 6}};
    for (int i = 0; i < 7; i++)
        flame(s, tongues[i][0], 16 + std::abs(tongues[i][0] - 56) * 17 / 26 + 2, tongues[i][1],
              tongues[i][2]);
    flame(s, 40, 39, tongues[7][1], tongues[7][2]);
    flame(s, 72, 39, tongues[8][1], tongues[8][2]);
    for (int i = 0; i < 14; i++) s.set(20 + (i * 37) % 80, 4 + (i * 11) % 30, FIRE(15));
}

Canvas cts1() {
    return scene(drought, "DROUGHT");
}
Canvas cts2() {
    return scene(flood, "FLOOD");
}
Canvas cts3() {
    return scene(locusts, "LOCUSTS");
}
Canvas cts4() {
    return scene(frost, "FROST");
}
Canvas cts5() {
    return scene(barnFire, "BARN FIRE");
}

// --- pcx\divid.pcx and pcx\expense.pcx: OR onto the black box (69, 35)-(233, 130) ---------------
constexpr int WINDOW_X1 = 69, WINDOW_Y1 = 35, WINDOW_X2 = 233, WINDOW_Y2 = 130;

Canvas paperWindow(const std::string& title) {
    Canvas c(320, 200, BLACK);
    brassFrame(c, WINDOW_X1, WINDOW_Y1, WINDOW_X2, WINDOW_Y2);
    c.fill(WINDOW_X1 + 4, WINDOW_Y1 + 4, WINDOW_X2 - 4, WINDOW_Y2 - 4, WHITE);
    c.gradientV(WINDOW_X1 + 4, WINDOW_Y1 + 4, WINDOW_X2 - 4, WINDOW_Y1 + 10, NAVY, 9, 5);
    drawText(c, WINDOW_X1 + 8, WINDOW_Y1 + 5, title, BRASS(15));
    return c;
}

Canvas dividend() {
    Canvas c = paperWindow("DIVIDEND PAID");
    drawText(c, 80, 49, "STOCK", BLACK);
    field(c, 118, 47, 178, 56, DIVIDEND_FIELD);
    drawText(c, 80, 69, "SHARES", BLACK);
    field(c, 168, 67, 214, 76, DIVIDEND_FIELD);
    drawText(c, 80, 83, "PER SHARE $", BLACK);
    field(c, 168, 81, 214, 90, DIVIDEND_FIELD);
    drawText(c, 80, 97, "TOTAL $", BLACK);
    field(c, 168, 95, 214, 104, DIVIDEND_FIELD);
    // Coins beside the OK button.
    for (int i = 0; i < 4; i++) {
        c.ellipse(90 + i * 3, 120 - i * 3, 7, 2, BRASS(5));
        c.ellipse(90 + i * 3, 119 - i * 3, 7, 2, BRASS(12 - i));
    }
    drawText(c, 108, 114, "ADDED TO CASH", SOOT(2));
    keyButton(c, 207, 111, 220, 121, "OK", 'O');
    return c;
}

Canvas expense() {
    Canvas c = paperWindow("WEEKLY EXPENSES");
    drawText(c, 76, 58, "FOOD", BLACK);
    drawText(c, 76, 68, "RENT", BLACK);
    drawText(c, 76, 84, "PHONE", BLACK);
    drawText(c, 76, 100, "INTEREST", BLACK);
    drawText(c, 76, 116, "TOTAL $", BLACK);
    c.fill(110, 77, 160, 77, SOOT(2));
    c.fill(110, 110, 170, 110, SOOT(2));
    c.fill(110, 112, 170, 112, SOOT(2));
    keyButton(c, 204, 113, 217, 123, "OK", 'O');
    return c;
}

// --- pcx\bankroot.pcx: the ruin. Texts 140 on 209; the figure starts at (165, 47) ----------------
// The figure's feet are on the sheet's row 25, so the ledge top is at 47 + 26. Its arms reach
// x 181, so the first sign starts right of that. The second sign's texts run to the last
// column of the screen: it stands against the right edge, which closes it where they run.
constexpr int LEDGE_Y = 73, RIVER_Y = 182, SCREEN_RIGHT = 319;
constexpr int SIGN1_X1 = 182, SIGN1_Y1 = 46, SIGN1_X2 = 248, SIGN1_Y2 = 95;
constexpr int SIGN2_X1 = 256, SIGN2_Y1 = 76, SIGN2_Y2 = 113;
constexpr int SIGN2_TEXT_Y1 = 80, SIGN2_TEXT_Y2 = 109;

// A board of 209 in a thin frame (a dark outline and one brass line, light top and left).
void sign(Canvas& c, int x1, int y1, int x2, int y2) {
    c.rect(x1, y1, x2, y2, SOOT(0));
    c.rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, BRASS(5));
    c.fill(x1 + 1, y1 + 1, x2 - 1, y1 + 1, BRASS(13));
    c.fill(x1 + 1, y1 + 1, x1 + 1, y2 - 1, BRASS(13));
    c.fill(x1 + 2, y1 + 2, x2 - 2, y2 - 2, RUIN_FIELD);
}

Canvas bankrupt() {
    Canvas c(320, 200);
    c.gradientV(0, 0, 319, 170, SKY, 0, 6);
    skyline(c, 178, 41, true);
    // The tower the figure stands on.
    c.gradientH(95, 10, 170, 199, BRICK, 2, 6);
    for (int y = 16; y < 190; y += 10)
        for (int x = 100; x < 165; x += 9)
            c.fill(x, y, x + 4, y + 5, (x + y) % 3 ? LAMP(0) : SOOT(1));
    c.fill(92, LEDGE_Y, 186, LEDGE_Y + 3, STEEL(10));
    c.fill(92, LEDGE_Y + 4, 186, LEDGE_Y + 5, STEEL(4));
    // The two signs with the ruin texts; the second one's frame ends at the screen's edge above
    // and below its texts.
    sign(c, SIGN1_X1, SIGN1_Y1, SIGN1_X2, SIGN1_Y2);
    sign(c, SIGN2_X1, SIGN2_Y1, SCREEN_RIGHT + 2, SIGN2_Y2);
    c.fill(SCREEN_RIGHT - 1, SIGN2_Y1 + 1, SCREEN_RIGHT - 1, SIGN2_TEXT_Y1 - 1, BRASS(5));
    c.fill(SCREEN_RIGHT, SIGN2_Y1, SCREEN_RIGHT, SIGN2_TEXT_Y1 - 1, SOOT(0));
    c.fill(SCREEN_RIGHT - 1, SIGN2_TEXT_Y2 + 1, SCREEN_RIGHT - 1, SIGN2_Y2 - 1, BRASS(5));
    c.fill(SCREEN_RIGHT, SIGN2_TEXT_Y2 + 1, SCREEN_RIGHT, SIGN2_Y2, SOOT(0));
    // The river: its surface at y 182, where the game puts the water back over the figure.
    c.fill(170, 172, 225, 181, STEEL(5));
    c.fill(170, 172, 225, 173, STEEL(10));
    c.gradientV(170, RIVER_Y, 319, 199, WATER, 6, 1);
    for (int y = RIVER_Y + 2; y < 200; y += 3)
        for (int x = 172 + (y % 6); x < 320; x += 7) c.fill(x, y, x + 2, y, WATER(8));
    c.fill(170, RIVER_Y, 319, RIVER_Y, WATER(10));
    return c;
}

// --- pcx\zfin.pcx: the comment at x 30 from y 30 on 21; a sunrise behind ------------------------
Canvas finish() {
    Canvas c(320, 200);
    c.gradientV(0, 0, 319, 199, SKY, 3, 13);
    // The sun comes up behind the city, with a glow round it.
    for (int r = 46; r > 20; r -= 6) c.disc(160, 184, r, SKY(13 - (46 - r) / 12));
    c.disc(160, 184, 20, FIRE(14));
    c.disc(160, 184, 16, FIRE(15));
    for (int i = -5; i <= 5; i++) c.line(160, 184, 160 + i * 40, 142, FIRE(13));
    c.disc(160, 184, 14, FIRE(15));
    skyline(c, 199, 53, false, 40);
    drawTitle(c, 160, 4, "THE GAME IS OVER", 2);
    brassFrame(c, 22, 22, 297, 141);
    c.fill(26, 26, 293, 137, PANEL_FIELD);
    return c;
}

} // namespace

std::vector<Picture> marketPictures() {
    return {{"paper.pcx", paper},    {"cts1.pcx", cts1},       {"cts2.pcx", cts2},
            {"cts3.pcx", cts3},      {"cts4.pcx", cts4},       {"cts5.pcx", cts5},
            {"divid.pcx", dividend}, {"expense.pcx", expense}, {"bankroot.pcx", bankrupt},
            {"zfin.pcx", finish}};
}
