// The pictures around a game: the sheet of small images, the two logos, the main menu, the
// credits, the skill and scenario choices, the save and load slots, the high scores and help.
#include "tools/make_data/data_files.h"

#include <string>

namespace {

using namespace col;

// --- pcx\light.pcx: the sheet, never shown ------------------------------------------------
constexpr int MENU_POINTER_X = 0, MENU_POINTER_Y = 0;    // 11x7
constexpr int PRESSED_X = 13, PRESSED_Y = 0;             // 15x12
constexpr int PANEL_X = 0, PANEL_Y = 38;                 // 221x32, put at (5, 150)
constexpr int PANEL_LABEL_X1 = 8, PANEL_LABEL_X2 = 57;   // "PRODUC #." at panel (10, 6)
constexpr int PANEL_ENTRY_X1 = 87, PANEL_ENTRY_X2 = 132; // digits from panel (89, 6)
constexpr int RUIN_A_X = 223, RUIN_A_Y = 44;             // 19x28, the falling figure
constexpr int RUIN_B_X = 223, RUIN_B_Y = 73;             // 19x18, the rower who leaves

void paintFigure(Canvas& c, int x0, int y0, const char* const* rows, int count) {
    for (int y = 0; y < count; y++)
        for (int x = 0; rows[y][x]; x++) {
            int colour = -1;
            switch (rows[y][x]) {
            case 'o':
                colour = SOOT(0);
                break;
            case 's':
                colour = SKIN(5);
                break;
            case 'S':
                colour = SKIN(3);
                break;
            case 'h':
                colour = WOOD(3);
                break;
            case 'j':
                colour = STEEL(6);
                break;
            case 'J':
                colour = STEEL(3);
                break;
            case 'w':
                colour = WHITE;
                break;
            case 'r':
                colour = FALL_RED;
                break;
            case 'b':
                colour = WOOD(8);
                break;
            case 'B':
                colour = WOOD(5);
                break;
            case 'y':
                colour = BRASS(12);
                break;
            }
            if (colour >= 0) c.set(x0 + x, y0 + y, colour);
        }
}

// A man in a grey suit, arms up, tie flying: 19x28.
const char* const FALLING[28] = {
    "...................", "..oo...........oo..", ".osso.........osso.", ".osso..ooooo..osso.",
    "..oJo.ohhhhho.oJo..", "..oJo.ohsssho.oJo..", "..oJjoossssso.jJo..", "...oJjososos.jJo...",
    "....oJjossssojJo...", ".....oJjosssoJo....", ".....ojjjoooojjo...", "....ojjwwrwwjjjo...",
    "....ojjjwrwjjjjo...", "....ojjjjrjjjjjo...", "....ojjjjrjjjjjo...", "....ojjjjjjjjjjo...",
    "....ojjjjjjjjjjo...", "....oJJJJJJJJJJo...", ".....ojjjooojjjo...", ".....ojjjo.ojjjo...",
    ".....ojjjo.ojjjo...", ".....ojjjo.ojjjo...", ".....ojjjo.ojjjo...", "....ojjjjo.ojjjjo..",
    "....oJJJo...oJJJo..", "....ooooo...ooooo..", "...................", "..................."};

// A rower in a little boat, pulling away to the right: 19x18.
const char* const ROWER[18] = {"...................", "........oo.........", ".......osso........",
                               ".......osso........", "........oo.........", ".......oyyyo.......",
                               "......oyyyyyo......", "..oo..oyyyyyo..oo..", "...oo.oyyyyyo.oo...",
                               "....ooSyyyyySoo....", "......oyyyyyo......", ".oooooooooooooooooo",
                               "obbbbbbbbbbbbbbbbbo", ".obbbbbbbbbbbbbbbo.", "..oBBBBBBBBBBBBBo..",
                               "...ooooooooooooo...", "...................", "..................."};

Canvas light() {
    Canvas c(320, 200, BLACK);
    // The main menu's pointer, a brass arrow pointing at the item.
    const char* const arrow[7] = {"......#....", "......##...", "#########..", "##########.",
                                  "#########..", "......##...", "......#...."};
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 11; x++)
            if (arrow[y][x] == '#') c.set(MENU_POINTER_X + x, MENU_POINTER_Y + y, BRASS(15 - y));
    // The pressed button: the game's buttons seen sunk in; clear where the button shows.
    const int px = PRESSED_X, py = PRESSED_Y;
    for (int x = px; x < px + 15; x++) c.set(x, py, SOOT(0)), c.set(x, py + 1, STEEL(2));
    for (int y = py; y < py + 12; y++) c.set(px, y, SOOT(0)), c.set(px + 1, y, STEEL(2));
    for (int x = px + 1; x < px + 15; x++) c.set(x, py + 11, STEEL(13));
    for (int y = py + 1; y < py + 12; y++) c.set(px + 14, y, STEEL(13));
    // The stock-number panel.
    const int ox = PANEL_X, oy = PANEL_Y;
    brassFrame(c, ox, oy, ox + 220, oy + 31);
    c.gradientV(ox + 4, oy + 4, ox + 216, oy + 27, NAVY, 8, 3);
    field(c, ox + PANEL_LABEL_X1, oy + 4, ox + PANEL_LABEL_X2, oy + 13, TRADE_FIELD);
    field(c, ox + PANEL_ENTRY_X1, oy + 4, ox + PANEL_ENTRY_X2, oy + 13, ENTRY_FIELD);
    drawText(c, ox + 140, oy + 5, "ENTER: TRADE", WHITE);
    drawText(c, ox + 140, oy + 12, "ESC: BACK", STEEL(12));
    drawText(c, ox + 10, oy + 20, "TYPE A STOCK NUMBER, 1 TO 28", STEEL(12));
    // One column to the left (the drawing's first column is empty), so that the raised arms
    // end at x 181 on the ruin screen, short of the sign beside the ledge.
    paintFigure(c, RUIN_A_X - 1, RUIN_A_Y, FALLING, 28);
    paintFigure(c, RUIN_B_X, RUIN_B_Y, ROWER, 18);
    return c;
}

// --- the two logo screens --------------------------------------------------------------------

void risingChart(Canvas& c, int x1, int x2, int yStart, int yEnd, int seed) {
    unsigned s = static_cast<unsigned>(seed);
    int y = yStart;
    for (int x = x1; x < x2; x += 4) {
        s = s * 1103515245u + 12345u;
        const int target = yStart + (yEnd - yStart) * (x - x1) / (x2 - x1);
        const int wobble = static_cast<int>((s >> 16) % 13) - 6;
        const int ny = target + wobble;
        c.line(x, y, x + 4, ny, RISE_GREEN);
        c.line(x, y - 1, x + 4, ny - 1, SHARES_CYAN);
        y = ny;
    }
}

Canvas logo() {
    Canvas c(320, 200);
    c.gradientV(0, 0, 319, 150, SKY, 0, 5);
    for (int i = 0; i < 70; i++) c.set((i * 97 + 13) % 320, (i * 53) % 95, LAMP(i % 3));
    c.disc(40, 84, 8, PAPER(14));
    c.disc(44, 81, 7, SKY(2));
    skyline(c, 172, 7, true, 60);
    skyline(c, 176, 3, true, 40);
    // The river in front of the city, with the lights mirrored in it.
    c.gradientV(0, 177, 319, 199, WATER, 4, 0);
    for (int y = 179; y < 200; y += 2)
        for (int x = (y * 7) % 11; x < 320; x += 11) c.fill(x, y, x + 3, y, WATER(6));
    // A rising course across the sky, ending in an arrow head.
    unsigned s = 7;
    int y = 150, x = 16;
    for (; x < 290; x += 6) {
        s = s * 1103515245u + 12345u;
        const int ny = 150 - (x - 16) * 80 / 268 + static_cast<int>((s >> 16) % 15) - 7;
        for (int t = -1; t <= 1; t++) c.line(x, y + t, x + 6, ny + t, t ? RISE_GREEN : SHARES_CYAN);
        y = ny;
    }
    for (int i = 0; i < 7; i++) c.line(x + i, y - 6 + i, x + i, y + 6 - i, SHARES_CYAN);
    drawTitle(c, 160, 20, "STOCK GAME", 3);
    drawTextCentred(c, 160, 48, "THE STOCK MARKET TRADING GAME", BRASS(13));
    drawTextCentred(c, 160, 188, "PRESS A KEY", WHITE);
    return c;
}

Canvas stockLogo() {
    Canvas c(320, 200);
    nightBackdrop(c, 0, 199);
    brassFrame(c, 20, 20, 299, 179);
    c.gradientV(24, 24, 295, 175, NAVY, 2, 6);
    // A chart's grid behind the candles, and the city at the foot of the panel.
    for (int x = 36; x < 292; x += 16) c.fill(x, 110, x, 175, NAVY(6));
    for (int y = 112; y < 176; y += 12) c.fill(24, y, 295, y, NAVY(6));
    Canvas city(272, 40, 0);
    skyline(city, 39, 61, true, 30);
    c.paste(city, 24, 136, 0);
    // Candles of a chart climbing across the panel.
    for (int i = 0; i < 20; i++) {
        const int x = 40 + i * 12;
        const int mid = 160 - i * 2 - (i % 3) * 4;
        const bool up = i % 4 != 2;
        c.fill(x + 2, mid - 12, x + 2, mid + 8, STEEL(9));
        c.fill(x, mid - 6, x + 4, mid + 3, up ? RISE_GREEN : FALL_RED);
    }
    drawTitle(c, 160, 54, "stockgame", 3);
    drawTextCentred(c, 160, 84, "BUY LOW  -  SELL HIGH", BRASS(14));
    drawTextCentred(c, 160, 100, "PRESS A KEY", STEEL(13));
    return c;
}

// --- pcx\mainmen.pcx -----------------------------------------------------------------------
constexpr int MENU_COLUMN_X1 = 86, MENU_COLUMN_X2 = 97; // the pointer's column: its hot areas
constexpr int ITEM_NEW_Y = 65, ITEM_LOAD_Y = 79, ITEM_QUIT_Y = 108;
constexpr int MENU_LABEL_X = 106;

Canvas mainMenu() {
    Canvas c(320, 200);
    c.gradientV(0, 0, 319, 199, SKY, 0, 3);
    skyline(c, 199, 11, true);
    drawTitle(c, 160, 14, "STOCK GAME", 3);
    brassFrame(c, 70, 50, 250, 128);
    c.gradientV(74, 54, 246, 124, NAVY, 7, 3);
    // The column the pointer moves in stays black: the menu erases the pointer to colour 0.
    field(c, MENU_COLUMN_X1 - 1, 58, MENU_COLUMN_X2 + 1, 120, BLACK);
    drawText(c, MENU_LABEL_X, ITEM_NEW_Y, "NEW GAME", WHITE, -1, Font::Grid);
    drawText(c, MENU_LABEL_X, ITEM_LOAD_Y, "LOAD A", WHITE, -1, Font::Grid);
    drawText(c, MENU_LABEL_X, ITEM_LOAD_Y + 9, "SAVED GAME", WHITE, -1, Font::Grid);
    drawText(c, MENU_LABEL_X, ITEM_QUIT_Y, "QUIT", WHITE, -1, Font::Grid);
    drawTextCentred(c, 160, 134, "ARROWS AND ENTER, OR CLICK THE ARROW", STEEL(13));
    // A strip of quotes running under the menu, as on the floor.
    c.fill(0, 146, 319, 157, BLACK);
    c.fill(0, 145, 319, 145, BRASS(9));
    c.fill(0, 158, 319, 158, BRASS(9));
    const struct {
        const char* text;
        bool up;
    } quotes[] = {{"AURUM \xfd"
                   ".25",
                   true},
                  {"PETRO -.10", false},
                  {"CHIPS \xfd"
                   "1.5",
                   true},
                  {"RAIL \xfd"
                   ".05",
                   true},
                  {"OCEAN -.40", false},
                  {"BANK \xfd"
                   ".10",
                   true}};
    int x = 4;
    for (const auto& q : quotes) {
        drawText(c, x, 148, q.text, q.up ? RISE_GREEN : FALL_RED, -1, Font::Grid);
        x += textWidth(q.text, Font::Grid) + 10;
    }
    return c;
}

// --- pcx\zthank.pcx: the credits lines run at y 15..69 and 127..132 on black ---------------
Canvas thanks() {
    Canvas c(320, 200, BLACK);
    c.gradientH(0, 0, 319, 3, BRASS, 6, 14);
    c.gradientH(0, 8, 319, 9, BRASS, 14, 6);
    drawTitle(c, 160, 84, "THANK YOU", 2);
    drawTextCentred(c, 160, 106, "FOR PLAYING STOCK GAME", BRASS(12));
    // The credits run down to y 132 on black; the city stays below them.
    c.gradientV(0, 140, 319, 199, SKY, 2, 12);
    skyline(c, 199, 5, true, 50);
    return c;
}

// --- pcx\skill.pcx: boxes (94, y)-(204, y + 12) inside a field of 23 ------------------------
constexpr int SKILL_BOX_X1 = 94, SKILL_BOX_X2 = 204;
constexpr int SKILL_BOX_Y[4] = {64, 86, 108, 130};
constexpr int SKILL_PANEL_X1 = 78, SKILL_PANEL_Y1 = 54, SKILL_PANEL_X2 = 220, SKILL_PANEL_Y2 = 152;

void skillFace(Canvas& c, int y, const std::string& label, const std::string& note) {
    // The face fills the box, which the game outlines in 32 when the item is chosen.
    bevel(c, SKILL_BOX_X1 + 1, y + 1, SKILL_BOX_X2 - 1, y + 11, STEEL(14), STEEL(8), STEEL(2));
    c.gradientV(SKILL_BOX_X1 + 2, y + 2, SKILL_BOX_X2 - 2, y + 10, STEEL, 10, 6);
    const int tx = note.empty() ? 150 - textWidth(label) / 2 : SKILL_BOX_X1 + 6;
    drawText(c, tx + 1, y + 5, label, STEEL(3));
    drawText(c, tx, y + 4, label, WHITE);
    if (!note.empty()) {
        const int nx = SKILL_BOX_X2 - 4 - textWidth(note);
        drawText(c, nx + 1, y + 5, note, STEEL(3));
        drawText(c, nx, y + 4, note, BRASS(15));
    }
}

Canvas skill() {
    Canvas c(320, 200);
    nightBackdrop(c, 0, 199);
    skyline(c, 199, 17, true);
    c.gradientV(0, 160, 319, 199, NAVY, 0, 2);
    drawTitle(c, 160, 16, "CHOOSE YOUR SKILL", 2);
    brassFrame(c, SKILL_PANEL_X1 - 4, SKILL_PANEL_Y1 - 4, SKILL_PANEL_X2 + 4, SKILL_PANEL_Y2 + 4);
    // One pale mat of 23 under all the boxes: redrawing a box outline in 23 leaves no trace of
    // it, so only the chosen box, ringed in 32, stands out.
    c.fill(SKILL_PANEL_X1, SKILL_PANEL_Y1, SKILL_PANEL_X2, SKILL_PANEL_Y2, SKILL_FIELD);
    drawTextCentred(c, 150, SKILL_PANEL_Y1 + 2, "SKILL       START CASH", NAVY(2));
    const char* labels[4] = {"TO EASY", "SEEMS NORMAL", "I'M A PRO", "MAIN MENU"};
    const char* notes[4] = {"5000 $", "2000 $", "2000 $", ""};
    for (int k = 0; k < 4; k++) skillFace(c, SKILL_BOX_Y[k], labels[k], notes[k]);
    drawTextCentred(c, 160, 166, "ARROWS AND ENTER, OR CLICK A SKILL", STEEL(13));
    return c;
}

// --- pcx\scenario.pcx ---------------------------------------------------------------------------
constexpr int CARD_X1 = 57, CARD_X2 = 114;
constexpr int CARD1_Y1 = 41, CARD1_Y2 = 89, CARD2_Y1 = 110, CARD2_Y2 = 158;
constexpr int YEARS_X1 = 159, YEARS_X2 = 199;
constexpr int YEARS_Y[4] = {41, 60, 79, 98}; // 13 rows each
constexpr int OK_X1 = 214, OK_Y1 = 41, OK_X2 = 254, OK_Y2 = 54;
constexpr int VALUE_X = 207, SCENARIO_VALUE_Y = 127, YEARS_VALUE_Y = 142;
constexpr int CHOICE_X1 = 160, CHOICE_Y1 = 114, CHOICE_X2 = 232, CHOICE_Y2 = 154;

void card(Canvas& c, int y1, int y2, const std::string& key, const std::string& title, bool wild) {
    bevel(c, CARD_X1, y1, CARD_X2, y2, BRASS(13), BRASS(8), BRASS(3));
    if (wild)
        c.gradientV(CARD_X1 + 2, y1 + 10, CARD_X2 - 2, y2 - 2, STEEL, 2, 7);
    else
        c.gradientV(CARD_X1 + 2, y1 + 10, CARD_X2 - 2, y2 - 2, NAVY, 2, 8);
    drawText(c, CARD_X1 + 3, y1 + 2, key, BRASS(15));
    drawText(c, CARD_X1 + 12, y1 + 2, title, WHITE);
    Canvas scene(CARD_X2 - CARD_X1 - 3, y2 - y1 - 12, 0);
    skyline(scene, scene.h - 1, wild ? 23 : 9, true);
    c.paste(scene, CARD_X1 + 2, y1 + 10, 0);
    if (wild) {
        // A storm over the wild market, and a course that jumps both ways.
        const int bolt[6][2] = {{96, 12}, {90, 22}, {95, 23}, {88, 34}, {93, 35}, {84, 46}};
        for (int i = 0; i + 1 < 6; i++)
            c.line(CARD_X1 + bolt[i][0] - 40, y1 + bolt[i][1], CARD_X1 + bolt[i + 1][0] - 40,
                   y1 + bolt[i + 1][1], YELLOW);
        const int zig[8] = {40, 20, 34, 14, 30, 24, 12, 18};
        for (int i = 0; i + 1 < 8; i++)
            c.line(CARD_X1 + 4 + i * 7, y1 + zig[i], CARD_X1 + 11 + i * 7, y1 + zig[i + 1],
                   i % 2 ? FALL_RED : RISE_GREEN);
    } else {
        risingChart(c, CARD_X1 + 4, CARD_X2 - 4, y2 - 8, y1 + 18, 5);
    }
}

Canvas scenario() {
    Canvas c(320, 200);
    nightBackdrop(c, 0, 199);
    drawTitle(c, 160, 12, "CHOOSE THE MARKET", 2);
    brassFrame(c, 45, 33, 266, 166);
    c.gradientV(49, 37, 262, 162, NAVY, 6, 2);
    card(c, CARD1_Y1, CARD1_Y2, "1", "HOME", false);
    card(c, CARD2_Y1, CARD2_Y2, "2", "WILD", true);
    const char* years[4] = {"I  1 YR", "Y  2 YR", "V  5 YR", "X 10 YR"};
    for (int k = 0; k < 4; k++)
        keyButton(c, YEARS_X1, YEARS_Y[k], YEARS_X2, YEARS_Y[k] + 12, years[k], years[k][0]);
    keyButton(c, OK_X1, OK_Y1, OK_X2, OK_Y2, "OK", 'O');
    // The choice so far, which the game writes into the two fields, on a pale card of its own.
    bevel(c, CHOICE_X1, CHOICE_Y1, CHOICE_X2, CHOICE_Y2, BRASS(13), SCENARIO_FIELD, BRASS(3));
    drawText(c, CHOICE_X1 + 4, CHOICE_Y1 + 3, "YOUR CHOICE", NAVY(2));
    c.fill(CHOICE_X1 + 3, CHOICE_Y1 + 10, CHOICE_X2 - 3, CHOICE_Y1 + 10, BRASS(8));
    drawText(c, 166, SCENARIO_VALUE_Y, "MARKET", NAVY(2));
    drawText(c, 166, YEARS_VALUE_Y, "YEARS", NAVY(2));
    field(c, VALUE_X - 2, SCENARIO_VALUE_Y - 2, VALUE_X + 16, SCENARIO_VALUE_Y + 7, SCENARIO_FIELD);
    field(c, VALUE_X - 2, YEARS_VALUE_Y - 2, VALUE_X + 16, YEARS_VALUE_Y + 7, SCENARIO_FIELD);
    drawText(c, 214, 62, "PICK A", STEEL(13));
    drawText(c, 214, 70, "MARKET", STEEL(13));
    drawText(c, 214, 78, "AND A", STEEL(13));
    drawText(c, 214, 86, "LENGTH,", STEEL(13));
    drawText(c, 214, 94, "THEN OK", STEEL(13));
    return c;
}

// --- pcx\load.pcx and pcx\save.pcx: four slot rows ------------------------------------------
// Each row is the slot's one button, raised and pale, exactly on its hot area; the name is
// drawn inside it from (70, y + 3), the erasing blanks reaching x 234. The slot's number
// stands beside the row as a plain label, so that nothing but the row invites a click.
constexpr int SLOT_X1 = 66, SLOT_X2 = 238;
constexpr int SLOT_Y[4] = {70, 89, 108, 127}; // 11 rows each
constexpr int SLOT_NUMBER_X = 54;             // the centre of the number column

void slotRow(Canvas& c, int y1, int y2) {
    c.rect(SLOT_X1 - 1, y1 - 1, SLOT_X2 + 1, y2 + 1, SOOT(0));
    bevel(c, SLOT_X1, y1, SLOT_X2, y2, WHITE, SLOT_FIELD, WATER(5));
    // A second, softer step of the bevel, clear of the name's rows y1 + 3 to y1 + 8.
    for (int x = SLOT_X1 + 1; x < SLOT_X2; x++) c.set(x, y1 + 1, WATER(12));
    for (int y = y1 + 1; y < y2; y++) c.set(SLOT_X1 + 1, y, WATER(12));
    for (int x = SLOT_X1 + 1; x < SLOT_X2; x++) c.set(x, y2 - 1, WATER(9));
    for (int y = y1 + 2; y < y2; y++) c.set(SLOT_X2 - 1, y, WATER(9));
}

Canvas slots(const std::string& title, const std::string& hint) {
    Canvas c(320, 200);
    nightBackdrop(c, 0, 199);
    skyline(c, 199, title == "LOAD GAME" ? 29 : 31, true);
    drawTitle(c, 160, 18, title, 2);
    brassFrame(c, 40, 54, 262, 150);
    c.gradientV(44, 58, 258, 146, NAVY, 7, 3);
    drawTextCentred(c, SLOT_NUMBER_X, 61, "SLOT", BRASS(13));
    drawText(c, 70, 61, "NAME", BRASS(13));
    for (int k = 0; k < 4; k++) {
        const int y = SLOT_Y[k];
        drawTitle(c, SLOT_NUMBER_X, y + 2, std::to_string(k + 1), 1);
        slotRow(c, y, y + 10);
    }
    c.gradientV(0, 154, 319, 174, NAVY, 1, 0);
    drawTextCentred(c, 160, 157, hint, STEEL(13));
    drawTextCentred(c, 160, 166, "ESC: BACK", STEEL(13));
    return c;
}

Canvas load() {
    return slots("LOAD GAME", "PRESS 1 TO 4 OR CLICK A SLOT");
}
Canvas save() {
    return slots("SAVE GAME", "CHOOSE A SLOT, TYPE A NAME, ENTER");
}

// --- pcx\score.pcx: the table is drawn on black from (57, 53) --------------------------------
// A brass cup on a wooden plinth, 34x50, on colour 0.
Canvas trophy() {
    Canvas t(34, 50, 0);
    const int cx = 17;
    for (int side = -1; side <= 1; side += 2) {
        t.ellipse(cx + side * 13, 12, 4, 6, BRASS(7));
        t.ellipse(cx + side * 13, 12, 2, 4, 0);
    }
    for (int y = 4; y <= 22; y++) {
        const int half = 13 - (y - 4) * (y - 4) / 28;
        for (int x = -half; x <= half; x++)
            t.set(cx + x, y, BRASS(15 - (x + half) * 11 / (2 * half + 1)));
        t.set(cx - half + 3, y, BRASS(15));
    }
    t.fill(cx - 13, 3, cx + 13, 4, BRASS(15));
    t.fill(cx - 1, 23, cx + 1, 32, BRASS(9));
    t.fill(cx - 3, 27, cx + 3, 28, BRASS(12));
    t.fill(cx - 7, 33, cx + 7, 37, BRASS(10));
    t.fill(cx - 7, 37, cx + 7, 37, BRASS(5));
    bevel(t, cx - 10, 38, cx + 10, 49, WOOD(10), WOOD(6), WOOD(2));
    t.fill(cx - 5, 42, cx + 5, 45, BRASS(12));
    // A star on the cup.
    t.fill(cx, 8, cx, 16, BRASS(4));
    t.fill(cx - 4, 12, cx + 4, 12, BRASS(4));
    t.line(cx - 3, 9, cx + 3, 15, BRASS(4));
    t.line(cx + 3, 9, cx - 3, 15, BRASS(4));
    return t;
}

Canvas score() {
    Canvas c(320, 200);
    nightBackdrop(c, 0, 199);
    drawTitle(c, 160, 10, "HIGH SCORES", 2);
    drawText(c, 64, 38, "NAME", BRASS(13));
    drawText(c, 174, 38, "CASH - LOAN", BRASS(13));
    brassFrame(c, 48, 44, 271, 151);
    c.fill(52, 48, 267, 147, BLACK);
    c.paste(trophy(), 8, 74, 0);
    c.paste(trophy(), 278, 74, 0);
    // No "press a key" here: the same picture asks for a name first, which takes letters.
    return c;
}

// --- pcx\helps.pcx: line i at (36, 8i + 4) on 143, the buttons they explain at the left ------
Canvas help() {
    Canvas c(320, 200);
    nightBackdrop(c, 0, 199);
    brassFrame(c, 30, 6, 297, 129);
    c.fill(34, 10, 293, 125, HELP_BG);
    const char* keys[7] = {"N", "J", "A", "T", "H", ">", "<"};
    for (int k = 1; k <= 7; k++) {
        const int y = 16 * k - 4;
        bevel(c, 12, y, 26, y + 12, STEEL(14), STEEL(8), STEEL(2));
        c.gradientV(13, y + 1, 25, y + 11, STEEL, 10, 6);
        if (k >= 6)
            arrowSign(c, 19, y + 6, k == 6, BRASS(15));
        else
            drawText(c, 17, y + 4, keys[k - 1], BRASS(15));
    }
    const char* bar[8] = {"L LOAN", "D DEPOSIT", "W WITHDRAW", "K CHANGES",
                          "G SAVE", "M MENU",    "Q QUIT",     "I TICKER"};
    for (int i = 0; i < 8; i++) {
        const int x = 16 + (i % 4) * 76, y = 138 + (i / 4) * 14;
        keyButton(c, x, y, x + 64, y + 10, bar[i], bar[i][0]);
    }
    drawTextCentred(c, 160, 170, "SPACE: TRADE BY STOCK NUMBER. CLICK A STOCK TO", WHITE);
    drawTextCentred(c, 160, 177, "TRADE IT, RIGHT-CLICK IT TO READ ABOUT IT.", WHITE);
    drawTextCentred(c, 160, 189, "PRESS A KEY", STEEL(13));
    return c;
}

} // namespace

std::vector<Picture> menuPictures() {
    return {{"light.pcx", light},       {"logo.pcx", logo},     {"stocklgo.pcx", stockLogo},
            {"mainmen.pcx", mainMenu},  {"zthank.pcx", thanks}, {"skill.pcx", skill},
            {"scenario.pcx", scenario}, {"load.pcx", load},     {"save.pcx", save},
            {"score.pcx", score},       {"helps.pcx", help}};
}
