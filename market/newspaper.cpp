// The newspaper: what the last day did to the market. The day number, a box on boom days, a
// picture on food-disaster days, the stocks on strike with the strike days left, and gold and
// oil with the sign of the day's change. It reads the day's values and changes nothing.
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "gfx/screen_keys.h"
#include "market/market.h"
#include "market/stock_names.h"

#include <array>
#include <string>

namespace {
const std::string PICTURE = "pcx/paper.pcx";
constexpr int TEXT_FG = 0, TEXT_BG = 15;
constexpr int DAY_X = 125, DAY_Y = 33;
constexpr int BOOM_BOX_X1 = 14, BOOM_BOX_Y1 = 44, BOOM_BOX_X2 = 81, BOOM_BOX_Y2 = 70;
constexpr int BOOM_UP_X = 25, BOOM_DOWN_X = 20, HEADLINE_Y = 46;
constexpr int PRICE_LINE_X = 16, PRICE_LINE_Y = 56;
constexpr int DISASTER_X1 = 177, DISASTER_Y1 = 44, DISASTER_X2 = 289, DISASTER_Y2 = 120;
constexpr int STRIKE_X = 90, STRIKE_FIRST_Y = 119, STRIKE_LINE = 6, STRIKE_FG = 9;
constexpr int COMMODITY_X = 247, GOLD_Y = 162, OIL_Y = 169, COMMODITY_FG = 4;

constexpr char RISE = char(252), FALL = char(253), STEADY = char(254);

// By ear: the whole page in rows, the signs said as words, and the key that closes it.
constexpr ReadAs PAGE_READING[] = {{0, 0, SCREEN_W - 1, SCREEN_H - 1, Reading::ROWS}};
constexpr GlyphSaid SIGNS_SAID[] = {{RISE, "up"}, {FALL, "down"}, {STEADY, "unchanged"}};
constexpr KeySaid KEYS_SAID[] = {{"ANY KEY", "BACK"}};
constexpr ScreenMeanings NEWSPAPER_MEANINGS = {PAGE_READING, KEYS_SAID, SIGNS_SAID, {}, true};

struct BoomRow {
    float event;
    const char* headline;
    int x;
    char sign;
    const char* percent;
};
constexpr std::array<BoomRow, 5> BOOMS = {{
    {0.13f, "BOOM UP", BOOM_UP_X, RISE, "13%"},
    {0.53f, "BOOM UP", BOOM_UP_X, RISE, "53%"},
    {-0.15f, "BOOM DOWN", BOOM_DOWN_X, FALL, "15%"},
    {-0.24f, "BOOM DOWN", BOOM_DOWN_X, FALL, "24%"},
    {-0.47f, "BOOM DOWN", BOOM_DOWN_X, FALL, "47%"},
}};

// Pictures by disasterPicture 1 to 5.
const std::array<std::string, 6> DISASTER_PICTURES = {
    "", "pcx/cts1.pcx", "pcx/cts4.pcx", "pcx/cts5.pcx", "pcx/cts3.pcx", "pcx/cts2.pcx"};

char changeSign(float change) {
    return change > 0 ? RISE : change < 0 ? FALL : STEADY;
}

void drawBoomBox() {
    fillRect(MODE_COPY, 15, BOOM_BOX_X1, BOOM_BOX_Y1, BOOM_BOX_X2, BOOM_BOX_Y2);
    for (const BoomRow& row : BOOMS) {
        if (row.event != game.marketEvent) continue;
        drawText(MODE_COPY, TEXT_FG, TEXT_BG, row.headline, row.x, HEADLINE_Y);
        drawText(MODE_COPY, TEXT_FG, TEXT_BG, std::string("prices ") + row.sign + row.percent,
                 PRICE_LINE_X, PRICE_LINE_Y);
    }
}

void drawDisaster() {
    fillRect(MODE_COPY, 0, DISASTER_X1, DISASTER_Y1, DISASTER_X2, DISASTER_Y2);
    // Any other picture number leaves the black box.
    if (game.disasterPicture >= 1 && game.disasterPicture <= 5)
        showPictureOrDie(MODE_XOR, 0, 0, DISASTER_PICTURES[game.disasterPicture]);
}

// The strike list is not limited: from the fourteenth line on it runs off the paper.
void drawStrikes() {
    int y = STRIKE_FIRST_Y;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        const Stock& s = game.stock[k];
        if (s.strikeDays <= 0) continue;
        const std::string days = numberText(s.strikeDays).substr(1, 2);
        drawText(MODE_COPY, STRIKE_FG, TEXT_BG, shortStockName(s.name) + "(" + days + ")", STRIKE_X,
                 y);
        y += STRIKE_LINE;
    }
}

} // namespace

void showNewspaper() {
    const MeaningsShown meanings(NEWSPAPER_MEANINGS);
    const int handle = saveScreen();
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);
    drawText(MODE_COPY, TEXT_FG, TEXT_BG, "Day number" + numberText(game.dayNumber), DAY_X, DAY_Y);
    if (game.marketEvent != 0) drawBoomBox();
    if (game.disasterRoll == 1) drawDisaster();
    drawStrikes();
    drawText(MODE_COPY, COMMODITY_FG, TEXT_BG,
             "GOLD " + std::string(1, changeSign(game.goldChange)) + numberText(game.goldPrice),
             COMMODITY_X, GOLD_Y);
    drawText(MODE_COPY, COMMODITY_FG, TEXT_BG,
             "OIL " + std::string(1, changeSign(game.oilChange)) + numberText(game.oilPrice),
             COMMODITY_X, OIL_Y);
    showMouse();
    busyDelay(6);
    waitForKeyOrButton();
    busyDelay(5);
    hideMouse();
    restoreScreen(handle);
    freeScreen(handle);
}
