// The stock list of the game screen: one page of 14 companies with their price and the shares
// still on the market, redrawn after every day, trade and page change.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "trading/trading.h"

#include <array>

namespace {

// The three columns are cleared before the page is written.
constexpr int NAME_AREA[4] = {12, 35, 89, 146};
constexpr int PRICE_AREA[4] = {101, 35, 135, 146};
constexpr int SHARES_AREA[4] = {153, 35, 194, 146};
constexpr int BACKGROUND = 0;

constexpr int ROWS = 14;
constexpr int FIRST_ROW_Y = 37;
constexpr int ROW_HEIGHT = 8;

constexpr int NAME_X = 14, NAME_COLOUR = 45;
constexpr int PRICE_X = 101, PRICE_COLOUR = 47;
constexpr int SHARES_X = 154, SHARES_COLOUR = 49;

// By ear the rows read apart from the buttons and the panel beside them; a row's right click
// (the commentary of the game screen) has no key, so each row is a button a player without a
// mouse can step to.
constexpr ReadAs LIST_READING[] = {
    {NAME_AREA[0], NAME_AREA[1], SHARES_AREA[2], SHARES_AREA[3], Reading::ROWS}};
constexpr int ROW_CELL_HEIGHT = 7;
constexpr auto rowButtons() {
    std::array<ClickButton, ROWS> buttons{};
    for (int r = 1; r <= ROWS; r++) {
        const int y = FIRST_ROW_Y + ROW_HEIGHT * (r - 1);
        buttons[static_cast<size_t>(r - 1)] = {
            "RIGHT: INFO", NAME_AREA[0], y, NAME_AREA[2], y + ROW_CELL_HEIGHT - 1, 2};
    }
    return buttons;
}
constexpr std::array<ClickButton, ROWS> INFO_BUTTONS = rowButtons();

void clearArea(const int (&a)[4]) {
    fillRect(MODE_COPY, BACKGROUND, a[0], a[1], a[2], a[3]);
}

} // namespace

const ScreenMeanings STOCK_LIST_MEANINGS = {LIST_READING, {}, {}, INFO_BUTTONS};

void drawStockList(int page) {
    clearArea(NAME_AREA);
    clearArea(PRICE_AREA);
    clearArea(SHARES_AREA);
    for (int r = 1; r <= ROWS; r++) {
        const Stock& s = game.stock[static_cast<size_t>(page == 2 ? r + ROWS : r)];
        const int y = FIRST_ROW_Y + ROW_HEIGHT * (r - 1);
        drawText(MODE_COPY, NAME_COLOUR, BACKGROUND, s.name, NAME_X, y);

        // prices below 10 are pushed right so the points of one and two digits line up
        std::string price = numberText(s.price);
        if (s.price < 1) {
            price = "  " + price;
        } else if (s.price < 10) {
            price = " " + price;
        }
        drawText(MODE_COPY, PRICE_COLOUR, BACKGROUND, price, PRICE_X, y);

        std::string shares = numberText(toSingle(INT(s.sharesAvailable)));
        if (s.sharesAvailable < 10000) shares = " " + shares;
        drawText(MODE_COPY, SHARES_COLOUR, BACKGROUND, shares, SHARES_X, y);
    }
    busyDelay(6);
    game.listPage = static_cast<int16_t>(page);
}
