// The pictures of the game screen and the windows opened from it: the trading floor with its
// buttons, the ticker strip, the buy/sell dialog, the price graph, the three bank dialogs, the
// portfolio, the price changes and the commentary strip.
#include "tools/make_data/data_files.h"

#include <string>

namespace {

using namespace col;

// --- pcx\allmnu.pcx --------------------------------------------------------------------------
// The whole rectangle where the game draws the list, though the picture needs only some sides.
[[maybe_unused]] constexpr int LIST_X1 = 12, LIST_Y1 = 35, LIST_X2 = 194, LIST_Y2 = 146; // black
constexpr int HEADING_Y = 27;
constexpr int NAME_X = 14, PRICE_X = 101, SHARES_X = 154;
constexpr int COLUMN_X1 = 199, COLUMN_X2 = 213; // right-column buttons (press block to 214)
struct ColumnButton {
    int y1, y2;
    const char* key;
    const char* caption;
};
constexpr ColumnButton COLUMN[7] = {{32, 43, "N", "NEXT"},   {50, 61, "J", "NEWS"},
                                    {68, 80, "A", "AUTO"},   {86, 98, "T", "STOCK"},
                                    {104, 116, "H", "HELP"}, {121, 133, ">", "PAGE2"},
                                    {137, 150, "<", "PAGE1"}};
constexpr int CAPTION_X = 218;
constexpr int GAUGE_X1 = 253, GAUGE_X2 = 262, GAUGE_TOP = 31, GAUGE_BOTTOM = 91;
constexpr int DAY_X = 261, DAY_Y = 117;
constexpr int CASH_X = 255, CASH_Y = 133, CASH_BLANKS_X2 = 304;
constexpr int LAMP_X = 310, LAMP_Y = 120;
struct BarButton {
    int x1, x2;
    const char* label;
};
constexpr int BAR_ROW1_Y1 = 164, BAR_ROW1_Y2 = 175, BAR_ROW2_Y1 = 182, BAR_ROW2_Y2 = 193;
constexpr BarButton BAR_ROW1[4] = {
    {17, 77, "L LOAN"}, {92, 152, "D DEPOSIT"}, {167, 226, "W WITHDRAW"}, {242, 302, "K CHANGES"}};
constexpr BarButton BAR_ROW2[4] = {
    {17, 77, "G SAVE"}, {92, 152, "M MENU"}, {167, 226, "Q QUIT"}, {241, 301, "I TICKER"}};

Canvas allMenu() {
    Canvas c(320, 200);
    c.gradientV(0, 0, 319, 199, NAVY, 4, 1);
    // The banner under the ticker strip.
    c.gradientV(0, 0, 319, 19, NAVY, 1, 5);
    drawTitle(c, 100, 6, "STOCK GAME", 1);
    drawText(c, 190, 8, "TRADING FLOOR", BRASS(12));
    // The stock list.
    brassFrame(c, LIST_X1 - 5, HEADING_Y - 6, LIST_X2 + 4, LIST_Y2 + 4);
    c.fill(LIST_X1 - 1, HEADING_Y - 2, LIST_X2, LIST_Y2, BLACK);
    drawText(c, NAME_X, HEADING_Y, "STOCK", BRASS(14));
    drawText(c, PRICE_X, HEADING_Y, "PRICE", BRASS(14));
    drawText(c, SHARES_X, HEADING_Y, "MARKET", BRASS(14));
    c.fill(LIST_X1, HEADING_Y + 6, LIST_X2, HEADING_Y + 6, BRASS(6));
    // The right column.
    for (const ColumnButton& b : COLUMN) {
        bevel(c, COLUMN_X1, b.y1, COLUMN_X2, b.y2, STEEL(14), STEEL(8), STEEL(2));
        c.gradientV(COLUMN_X1 + 1, b.y1 + 1, COLUMN_X2 - 1, b.y2 - 1, STEEL, 10, 6);
        c.fill(COLUMN_X2 + 1, b.y1 + 1, COLUMN_X2 + 1, b.y2, SOOT(0));
        const int cy = (b.y1 + b.y2) / 2;
        if (b.key[0] == '>' || b.key[0] == '<')
            arrowSign(c, 206, cy, b.key[0] == '>', BRASS(15));
        else
            drawText(c, 205, cy - 2, b.key, BRASS(15));
        drawText(c, CAPTION_X, cy - 2, b.caption, STEEL(13));
    }
    // The cash gauge: 21 lines on black, lit from the bottom.
    brassFrame(c, GAUGE_X1 - 5, GAUGE_TOP - 5, GAUGE_X2 + 5, GAUGE_BOTTOM + 4);
    c.fill(GAUGE_X1 - 1, GAUGE_TOP - 1, GAUGE_X2 + 1, GAUGE_BOTTOM + 0, BLACK);
    drawText(c, 272, GAUGE_TOP - 1, "10000", STEEL(12));
    drawText(c, 272, GAUGE_TOP + 29, "5000", STEEL(12));
    drawText(c, 272, GAUGE_BOTTOM - 4, "0", STEEL(12));
    // Day and cash figures, and the auto-newspaper lamp under a little newspaper.
    brassFrame(c, 248, 96, 317, 154);
    c.gradientV(252, 100, 313, 150, NAVY, 7, 4);
    drawText(c, DAY_X, DAY_Y - 10, "DAY", BRASS(14));
    field(c, DAY_X - 2, DAY_Y - 2, DAY_X + 30, DAY_Y + 6, PANEL_FIELD);
    field(c, CASH_X - 2, CASH_Y - 2, CASH_BLANKS_X2 + 8, CASH_Y + 6, PANEL_FIELD);
    drawText(c, CASH_X, CASH_Y + 10, "CASH $", BRASS(14));
    c.fill(305, 104, 315, 111, PAPER(14));
    for (int y = 106; y <= 110; y += 2) c.fill(307, y, 313, y, SOOT(2));
    c.disc(LAMP_X, LAMP_Y, 4, SOOT(0));
    c.disc(LAMP_X, LAMP_Y, 3, INDICATOR_OFF);
    // The command bar.
    brassFrame(c, 7, 157, 312, 198);
    c.gradientV(11, 161, 308, 194, NAVY, 6, 2);
    for (const BarButton& b : BAR_ROW1)
        keyButton(c, b.x1, BAR_ROW1_Y1, b.x2, BAR_ROW1_Y2, b.label, b.label[0]);
    for (const BarButton& b : BAR_ROW2)
        keyButton(c, b.x1, BAR_ROW2_Y1, b.x2, BAR_ROW2_Y2, b.label, b.label[0]);
    drawText(c, 12, 151, "SPACE: STOCK NO.  CLICK: TRADE  RIGHT: INFO", STEEL(11));
    return c;
}

// --- pcx\screen.pcx: 320x19, XOR at (0, 6); rows 5..12 carry the ticker text -------------------
Canvas tickerStrip() {
    Canvas c(320, 19, BLACK);
    c.gradientV(0, 0, 319, 3, BRASS, 14, 5);
    c.gradientV(0, 15, 319, 18, BRASS, 5, 14);
    for (int x = 0; x < 320; x += 8) c.set(x, 1, BRASS(3)), c.set(x + 4, 16, BRASS(3));
    return c;
}

// --- pcx\BuySell.pcx: XOR onto the black box (42, 32)-(254, 141) -------------------------------
constexpr int DIALOG_X1 = 42, DIALOG_Y1 = 32, DIALOG_X2 = 254, DIALOG_Y2 = 141;
constexpr int SEAL_X = 221, SEAL_Y = 56; // the emblem above the buttons, the same for every stock

// The trading floor's seal: a brass coin with the dollar sign and a ring of beads on a ribbon,
// in brass and red only, so it cannot be taken for a chart of the stock.
void tradingSeal(Canvas& c) {
    c.disc(SEAL_X + 1, SEAL_Y + 1, 16, SOOT(0));
    c.disc(SEAL_X, SEAL_Y, 16, BRASS(3));
    c.disc(SEAL_X, SEAL_Y, 15, BRASS(9));
    c.disc(SEAL_X - 1, SEAL_Y - 1, 13, BRASS(13));
    c.disc(SEAL_X, SEAL_Y, 12, BRASS(10));
    for (int i = 0; i < 16; i++) {
        static const int dx[16] = {0, 5, 10, 12, 14, 12, 10, 5, 0, -5, -10, -12, -14, -12, -10, -5};
        static const int dy[16] = {-14, -12, -10, -5, 0, 5, 10, 12, 14, 12, 10, 5, 0, -5, -10, -12};
        c.set(SEAL_X + dx[i], SEAL_Y + dy[i], BRASS(15));
    }
    drawTextCentred(c, SEAL_X + 1, SEAL_Y - 6, "$", BRASS(4), -1, Font::Grid, 2);
    drawTextCentred(c, SEAL_X, SEAL_Y - 7, "$", BRASS(15), -1, Font::Grid, 2);
    // The ribbon across the foot of the coin, its two ends folded back.
    c.fill(SEAL_X - 24, SEAL_Y + 12, SEAL_X - 19, SEAL_Y + 19, BRICK(2));
    c.fill(SEAL_X + 19, SEAL_Y + 12, SEAL_X + 24, SEAL_Y + 19, BRICK(2));
    bevel(c, SEAL_X - 20, SEAL_Y + 10, SEAL_X + 20, SEAL_Y + 18, BRICK(7), BRICK(5), BRICK(1));
    drawTextCentred(c, SEAL_X, SEAL_Y + 12, "TRADE", WHITE);
}

Canvas buySell() {
    Canvas c(320, 200, BLACK);
    brassFrame(c, DIALOG_X1, DIALOG_Y1, DIALOG_X2, DIALOG_Y2);
    c.gradientV(DIALOG_X1 + 4, DIALOG_Y1 + 4, DIALOG_X2 - 4, DIALOG_Y2 - 4, NAVY, 8, 3);
    drawText(c, 52, 41, "STOCK", BRASS(14));
    field(c, 108, 39, 181, 48, TRADE_FIELD);
    drawText(c, 50, 61, "HAVE", BRASS(14));
    field(c, 73, 59, 121, 68, TRADE_FIELD);
    drawText(c, 75, 73, "QUANTITY", BRASS(14));
    field(c, 72, 80, 120, 89, TRADE_FIELD);
    // The two tiny step buttons, brass with a black sign.
    bevel(c, 65, 81, 69, 87, BRASS(15), BRASS(11), BRASS(4));
    c.fill(66, 84, 68, 84, BLACK);
    bevel(c, 123, 81, 127, 87, BRASS(15), BRASS(11), BRASS(4));
    c.fill(124, 84, 126, 84, BLACK);
    c.fill(125, 83, 125, 85, BLACK);
    drawText(c, 52, 103, "PRICE", BRASS(14));
    field(c, 107, 101, 160, 110, TRADE_FIELD);
    drawText(c, 52, 114, "CHANGE", BRASS(14));
    field(c, 107, 112, 160, 121, TRADE_FIELD);
    drawText(c, 52, 129, "-/+ 10 SHARES, RIGHT CLICK: CLOSE", STEEL(11));
    const char* labels[4] = {"GRAPH", "BUY", "SELL", "CLOSE"};
    for (int k = 0; k < 4; k++)
        keyButton(c, 206, 87 + 11 * k, 237, 93 + 11 * k, labels[k], labels[k][0]);
    tradingSeal(c);
    return c;
}

// --- pcx\graph.pcx: the line runs from x 0, one pixel a cent about the base line y 145 ---------
constexpr int BASE_Y = 145, PLOT_X2 = 243;

Canvas graph() {
    Canvas c(320, 200);
    c.gradientV(0, 0, PLOT_X2, 199, NAVY, 3, 0);
    for (int x = 0; x <= PLOT_X2; x += 20) c.fill(x, 0, x, 199, NAVY(5));
    for (int y = BASE_Y % 10; y < 200; y += 10) c.fill(0, y, PLOT_X2, y, NAVY(5));
    // The base line and the marks in a pale brass that the magenta line still stands out from.
    c.fill(0, BASE_Y, PLOT_X2, BASE_Y, BRASS(15));
    brassFrame(c, PLOT_X2 + 1, 0, 319, 199);
    c.gradientV(PLOT_X2 + 5, 4, 315, 195, NAVY, 8, 3);
    drawText(c, 252, 10, "PRICE", BRASS(15), -1, Font::Grid);
    drawText(c, 252, 20, "GRAPH", BRASS(15), -1, Font::Grid);
    drawText(c, 252, 40, "+1.00 $", STEEL(13));
    c.fill(PLOT_X2 - 3, BASE_Y - 100, PLOT_X2, BASE_Y - 100, BRASS(15));
    drawText(c, 252, BASE_Y - 3, "START", STEEL(13));
    drawText(c, 252, BASE_Y + 47, "-.50 $", STEEL(13));
    c.fill(PLOT_X2 - 3, BASE_Y + 50, PLOT_X2, BASE_Y + 50, BRASS(15));
    drawText(c, 252, 70, "1 PIXEL", WHITE);
    drawText(c, 252, 78, "= 1 CENT", WHITE);
    drawText(c, 252, 94, "4 PIXELS", WHITE);
    drawText(c, 252, 102, "= 1 DAY", WHITE);
    drawText(c, 252, 162, "PRESS", STEEL(13));
    drawText(c, 252, 169, "A KEY", STEEL(13));
    return c;
}

// --- the bank: pcx\depot.pcx, pcx\with.pcx, pcx\loan.pcx, figures 2 on black --------------------
void bankFront(Canvas& c) {
    c.gradientV(0, 0, 319, 199, NAVY, 5, 1);
    // Pediment, columns and steps of the bank behind the dialog.
    for (int y = 0; y < 22; y++) {
        const int half = 20 + y * 6;
        c.fill(160 - half, 2 + y, 160 + half, 2 + y, STEEL(3 + y / 4));
    }
    c.fill(10, 24, 309, 27, STEEL(10));
    for (int i = 0; i < 8; i++) {
        const int x = 18 + i * 38;
        c.gradientH(x, 28, x + 13, 176, STEEL, 12, 4);
        c.fill(x - 2, 28, x + 15, 30, STEEL(13));
        c.fill(x - 2, 174, x + 15, 177, STEEL(13));
    }
    for (int s = 0; s < 4; s++)
        c.fill(4 + s * 4, 178 + s * 5, 315 - s * 4, 182 + s * 5, STEEL(9 - s));
}

void bankDialog(Canvas& c, const std::string& title) {
    brassFrame(c, 28, 34, 291, 116);
    c.gradientV(32, 38, 287, 112, NAVY, 8, 4);
    drawText(c, 40, 40, title, BRASS(15), -1, Font::Grid);
    drawText(c, 130, 42, "THE BANK", STEEL(12));
}

// A black figure field under a drawn value at (x, y).
void moneyField(Canvas& c, int x, int y, int chars) {
    field(c, x - 2, y - 2, x + 5 * chars + 1, y + 7, BLACK);
}

// The picture in the corner of each bank dialog: the vault, the notes, the contract.
constexpr int ICON_X = 242, ICON_Y = 50;

void vaultIcon(Canvas& c) {
    bevel(c, ICON_X, ICON_Y, ICON_X + 38, ICON_Y + 38, STEEL(14), STEEL(9), STEEL(2));
    c.rect(ICON_X + 3, ICON_Y + 3, ICON_X + 35, ICON_Y + 35, STEEL(4));
    c.disc(ICON_X + 19, ICON_Y + 19, 10, STEEL(5));
    c.disc(ICON_X + 19, ICON_Y + 19, 8, STEEL(12));
    c.disc(ICON_X + 19, ICON_Y + 19, 3, BRASS(12));
    for (int i = 0; i < 8; i++) {
        static const int dx[8] = {0, 6, 8, 6, 0, -6, -8, -6}, dy[8] = {-8, -6, 0, 6, 8, 6, 0, -6};
        c.set(ICON_X + 19 + dx[i], ICON_Y + 19 + dy[i], STEEL(3));
    }
    c.fill(ICON_X + 32, ICON_Y + 14, ICON_X + 34, ICON_Y + 24, BRASS(10));
}

void notesIcon(Canvas& c) {
    for (int i = 3; i >= 0; i--) {
        const int x = ICON_X + i * 2, y = ICON_Y + 10 + i * 5;
        bevel(c, x, y, x + 34, y + 16, GRASS(12), GRASS(8), GRASS(3));
        c.ellipse(x + 17, y + 8, 5, 5, GRASS(5));
        drawText(c, x + 15, y + 6, "$", GRASS(13));
    }
    c.fill(ICON_X + 14, ICON_Y + 8, ICON_X + 20, ICON_Y + 42, PAPER(12));
    for (int i = 0; i < 3; i++) {
        c.ellipse(ICON_X + 4 + i * 3, ICON_Y + 44 - i * 2, 5, 2, BRASS(5));
        c.ellipse(ICON_X + 4 + i * 3, ICON_Y + 43 - i * 2, 5, 2, BRASS(12 - i));
    }
}

void contractIcon(Canvas& c) {
    bevel(c, ICON_X + 4, ICON_Y, ICON_X + 34, ICON_Y + 40, PAPER(15), PAPER(13), PAPER(6));
    for (int y = ICON_Y + 5; y < ICON_Y + 30; y += 4)
        c.fill(ICON_X + 8, y, ICON_X + 30 - (y % 8), y, PAPER(4));
    c.disc(ICON_X + 27, ICON_Y + 34, 5, FALL_RED);
    c.disc(ICON_X + 27, ICON_Y + 34, 2, BRICK(7));
    c.line(ICON_X + 8, ICON_Y + 36, ICON_X + 18, ICON_Y + 33, SOOT(1));
}

Canvas deposit() {
    Canvas c(320, 200);
    bankFront(c);
    bankDialog(c, "DEPOSIT");
    drawText(c, 38, 58, "SAVINGS", BRASS(14));
    moneyField(c, 77, 58, 14);
    drawText(c, 172, 50, "RATE/DAY", BRASS(14));
    moneyField(c, 172, 58, 4);
    drawText(c, 52, 79, "CASH", BRASS(14));
    moneyField(c, 77, 79, 14);
    drawText(c, 168, 71, "MAXIMUM", BRASS(14));
    moneyField(c, 168, 79, 10);
    drawText(c, 130, 92, "PUT", BRASS(14));
    moneyField(c, 168, 92, 8);
    drawText(c, 40, 104, "TYPE THE AMOUNT, ENTER. ESC: BACK", STEEL(12));
    vaultIcon(c);
    return c;
}

Canvas withdraw() {
    Canvas c(320, 200);
    bankFront(c);
    bankDialog(c, "WITHDRAW");
    drawText(c, 88, 52, "SAVINGS", BRASS(14));
    moneyField(c, 129, 52, 14);
    drawText(c, 103, 74, "CASH", BRASS(14));
    moneyField(c, 129, 74, 14);
    drawText(c, 93, 92, "TAKE", BRASS(14));
    moneyField(c, 129, 92, 8);
    drawText(c, 40, 104, "TYPE THE AMOUNT, ENTER. ESC: BACK", STEEL(12));
    notesIcon(c);
    return c;
}

constexpr int PAY_X1 = 72, PAY_X2 = 112, BORROW_X1 = 128, BORROW_X2 = 161;
constexpr int LOAN_BUTTONS_Y1 = 89, LOAN_BUTTONS_Y2 = 99;

Canvas loan() {
    Canvas c(320, 200);
    bankFront(c);
    bankDialog(c, "LOAN");
    drawText(c, 52, 58, "LOAN", BRASS(14));
    moneyField(c, 77, 58, 14);
    drawText(c, 177, 50, "RATE/WEEK", BRASS(14));
    moneyField(c, 177, 58, 3);
    drawText(c, 52, 79, "CASH", BRASS(14));
    moneyField(c, 77, 79, 14);
    drawText(c, 168, 71, "LIMIT", BRASS(14));
    moneyField(c, 168, 79, 10);
    keyButton(c, PAY_X1, LOAN_BUTTONS_Y1, PAY_X2, LOAN_BUTTONS_Y2, "PAY ALL", 'P');
    keyButton(c, BORROW_X1, LOAN_BUTTONS_Y1, BORROW_X2, LOAN_BUTTONS_Y2, "BORROW", 'B');
    moneyField(c, 168, 92, 8);
    drawText(c, 40, 104, "P: PAY BACK  B: BORROW  ESC: BACK", STEEL(12));
    contractIcon(c);
    return c;
}

// --- pcx\yourstk.pcx and pcx\changed.pcx: two columns of 14 stocks on black -------------------
constexpr int LEFT_NAME_X = 16, LEFT_VALUE_X = 106, RIGHT_NAME_X = 168, RIGHT_VALUE_X = 258;
// The rows the game writes, top and bottom; the picture frames only the bottom.
[[maybe_unused]] constexpr int ROWS_Y1 = 37, ROWS_Y2 = 146;

void twoColumns(Canvas& c, const std::string& title, const std::string& valueHeading) {
    nightBackdrop(c, 0, 199);
    drawTitle(c, 160, 6, title, 2);
    for (int half = 0; half < 2; half++) {
        const int nameX = half ? RIGHT_NAME_X : LEFT_NAME_X;
        const int valueX = half ? RIGHT_VALUE_X : LEFT_VALUE_X;
        const int x1 = nameX - 2, x2 = valueX + 44;
        brassFrame(c, x1 - 4, 24, x2 + 4, ROWS_Y2 + 5);
        c.fill(x1, 28, x2, ROWS_Y2 + 1, BLACK);
        drawText(c, nameX, 28, "STOCK", BRASS(14));
        drawText(c, valueX, 28, valueHeading, BRASS(14));
        c.fill(x1 + 1, 34, x2 - 1, 34, BRASS(6));
    }
}

// The player's briefcase, bottom right of the portfolio.
void briefcase(Canvas& c, int x, int y) {
    c.rect(x + 12, y, x + 24, y + 5, WOOD(4));
    c.rect(x + 13, y + 1, x + 23, y + 5, WOOD(7));
    bevel(c, x, y + 5, x + 36, y + 28, WOOD(11), WOOD(7), WOOD(2));
    c.fill(x + 1, y + 14, x + 35, y + 15, WOOD(4));
    c.fill(x + 8, y + 12, x + 11, y + 17, BRASS(13));
    c.fill(x + 25, y + 12, x + 28, y + 17, BRASS(13));
}

Canvas yourStocks() {
    Canvas c(320, 200);
    twoColumns(c, "YOUR STOCKS", "SHARES");
    briefcase(c, 268, 160);
    drawText(c, 16, 162, "GREEN NAMES: STOCKS YOU OWN", MONEY_GREEN, BLACK);
    drawTextCentred(c, 160, 184, "PRESS A KEY", STEEL(13));
    return c;
}

Canvas changed() {
    Canvas screen(320, 200);
    twoColumns(screen, "PRICE CHANGES", "TODAY");
    drawText(screen, 16, 160, std::string("\xfc RISE "), RISE_GREEN, BLACK);
    drawText(screen, 56, 160, std::string("\xfe SAME "), STEADY_AMBER, BLACK);
    drawText(screen, 96, 160, std::string("\xfd FALL "), FALL_RED, BLACK);
    drawText(screen, 150, 160, "GREEN NAMES: STOCKS YOU OWN", MONEY_GREEN, BLACK);
    drawTextCentred(screen, 160, 184, "PRESS A KEY", STEEL(13));
    // Drawn at x -3: the picture is three columns wider on the left.
    Canvas c(323, 200);
    c.paste(screen, 3, 0);
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 3; x++) c.set(x, y, screen.get(0, y));
    return c;
}

// --- pcx\zcomment.pcx: XOR onto the black strip (21, 57)-(290, 72); text at (36, 62) on 26 -----
Canvas comment() {
    Canvas c(320, 200, BLACK);
    brassFrame(c, 21, 57, 290, 72);
    c.fill(25, 61, 286, 68, COMMENT_FIELD);
    c.disc(30, 64, 2, FALL_RED);
    return c;
}

} // namespace

std::vector<Picture> gamePictures() {
    return {{"allmnu.pcx", allMenu},  {"screen.pcx", tickerStrip}, {"BuySell.pcx", buySell},
            {"graph.pcx", graph},     {"depot.pcx", deposit},      {"with.pcx", withdraw},
            {"loan.pcx", loan},       {"yourstk.pcx", yourStocks}, {"changed.pcx", changed},
            {"zcomment.pcx", comment}};
}
