// The buy/sell dialog: one company at a time, a quantity set in steps of 10 with "-" and "+",
// then a buy or sell of that many shares at the current price, the price graph, or close. A
// trade needs the cash or the shares; a refused one does nothing and the dialog stays open.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "gfx/keys.h"
#include "gfx/kit.h"
#include "gfx/screen_keys.h"
#include "trading/input.h"
#include "trading/trading.h"

namespace {

// The box is cleared, then the picture lands on it in XOR mode.
constexpr int BOX_X1 = 42, BOX_Y1 = 32, BOX_X2 = 254, BOX_Y2 = 141;
const std::string PICTURE = "pcx/BuySell.pcx";

constexpr int TEXT_COLOUR = 0, TEXT_BACKGROUND = 28;
constexpr int NAME_X = 110, NAME_Y = 41;
constexpr size_t NAME_FROM = 3, NAME_LENGTH = 14; // the name without its three-letter prefix
constexpr int OWNED_X = 75, OWNED_Y = 61;
constexpr int QUANTITY_X = 75, QUANTITY_Y = 82;
constexpr int PRICE_X = 109, PRICE_Y = 103;
constexpr int CHANGE_X = 109, CHANGE_Y = 114;

// hot areas: x1, x2, y1, y2
constexpr int LESS_AREA[4] = {65, 69, 81, 87};
constexpr int MORE_AREA[4] = {123, 127, 81, 87};
constexpr int GRAPH_AREA[4] = {206, 237, 87, 93};
constexpr int BUY_AREA[4] = {206, 237, 98, 104};
constexpr int SELL_AREA[4] = {206, 237, 109, 115};
constexpr int CLOSE_AREA[4] = {206, 237, 120, 126};

// By ear: the dialog's rows before the screen below, and its keys, which the picture shows only
// as the buttons' first letters.
constexpr ReadAs DIALOG_READING[] = {{BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, Reading::ROWS}};
constexpr KeySaid KEYS_SAID[] = {{"-", "LESS"}, {"+", "MORE"},  {"G", "GRAPH"},  {"B", "BUY"},
                                 {"S", "SELL"}, {"C", "CLOSE"}, {"ESC", "CLOSE"}};
constexpr ScreenMeanings DIALOG_MEANINGS = {DIALOG_READING, KEYS_SAID, {}, {}, true};

constexpr float QUANTITY_STEP = 10;
constexpr float QUANTITY_MAX = 60000;
constexpr int16_t RIGHT_BUTTON_ALONE = 2;

// The ticker strip is cleared on closing, since the restored screen holds the text where it
// stood when the dialog opened.
constexpr int STRIP_X1 = 0, STRIP_Y1 = 6, STRIP_X2 = 320, STRIP_Y2 = 24;
constexpr int STRIP_PICTURE_Y = 6;
const std::string STRIP_PICTURE = "pcx/screen.pcx";

void drawQuantity() {
    drawText(MODE_COPY, TEXT_COLOUR, TEXT_BACKGROUND, numberText(tradeQuantity) + " ", QUANTITY_X,
             QUANTITY_Y);
}

void stepQuantity(bool up) {
    hideMouse();
    if (up && tradeQuantity < QUANTITY_MAX) tradeQuantity = toSingle(tradeQuantity + QUANTITY_STEP);
    if (!up && tradeQuantity > 0) tradeQuantity = toSingle(tradeQuantity - QUANTITY_STEP);
    drawQuantity();
    busyDelay(10);
    showMouse();
}

// The cost is formed in double from the single price, so 10 shares at the single 12.34
// cost 123.4000015 and 123.40 of cash is not enough.
double tradeValue(const Stock& s, float quantity) {
    return static_cast<double>(s.price) * static_cast<double>(quantity);
}

bool buy(Stock& s) {
    const double cost = tradeValue(s, tradeQuantity);
    if (cost > game.cash) return false;
    if (s.sharesAvailable < tradeQuantity) return false;
    game.cash = game.cash - cost;
    s.sharesOwned = toSingle(static_cast<double>(s.sharesOwned) + tradeQuantity);
    s.sharesAvailable = toSingle(static_cast<double>(s.sharesAvailable) - tradeQuantity);
    return true;
}

// The forced sale sells one share at a time and can leave a holding that is no multiple of 10,
// which the steps of 10 could never reach: a sale of less than one step more than is held
// sells the whole holding. Any larger sale is refused.
bool sell(Stock& s) {
    float quantity = tradeQuantity;
    if (s.sharesOwned < quantity) {
        if (!(static_cast<double>(quantity) - s.sharesOwned < QUANTITY_STEP)) return false;
        quantity = s.sharesOwned;
    }
    game.cash = tradeValue(s, quantity) + game.cash;
    s.sharesOwned = toSingle(static_cast<double>(s.sharesOwned) - quantity);
    s.sharesAvailable = toSingle(static_cast<double>(s.sharesAvailable) + quantity);
    return true;
}

void drawDialog(const Stock& s) {
    fillRect(MODE_COPY, 0, BOX_X1, BOX_Y1, BOX_X2, BOX_Y2);
    showPictureOrDie(MODE_XOR, 0, 0, PICTURE);
    const std::string shortName =
        s.name.size() > NAME_FROM ? s.name.substr(NAME_FROM, NAME_LENGTH) : "";
    drawText(MODE_COPY, TEXT_COLOUR, TEXT_BACKGROUND, shortName, NAME_X, NAME_Y);
    drawText(MODE_COPY, TEXT_COLOUR, TEXT_BACKGROUND, numberText(s.sharesOwned), OWNED_X, OWNED_Y);
    drawText(MODE_COPY, TEXT_COLOUR, TEXT_BACKGROUND, numberText(tradeQuantity), QUANTITY_X,
             QUANTITY_Y);
    drawText(MODE_COPY, TEXT_COLOUR, TEXT_BACKGROUND, numberText(s.price), PRICE_X, PRICE_Y);
    drawText(MODE_COPY, TEXT_COLOUR, TEXT_BACKGROUND, numberText(dayChange(game.selectedStock)),
             CHANGE_X, CHANGE_Y);
}

void closeDialog(int savedScreen) {
    game.selectedStock = 0;
    hideMouse();
    restoreScreen(savedScreen);
    freeScreen(savedScreen);
    if (game.tickerMode == 2) {
        fillRect(MODE_COPY, 0, STRIP_X1, STRIP_Y1, STRIP_X2, STRIP_Y2);
        showPicture(MODE_XOR, 0, STRIP_PICTURE_Y, STRIP_PICTURE); // a missing strip is no harm
    }
    drawStockList(game.listPage);
    showMouse();
    busyDelay(2);
}

} // namespace

float tradeQuantity = 0;

void buySellDialog() {
    if (game.selectedStock < 1) game.selectedStock = rowAtClick();
    // a number from elsewhere that names no company opens nothing either
    if (game.selectedStock > STOCK_COUNT) game.selectedStock = 0;
    if (game.selectedStock == 0) {
        showMouse();
        busyDelay(2);
        return;
    }
    Stock& s = game.stock[static_cast<size_t>(game.selectedStock)];

    hideMouse();
    const MeaningsShown meanings(DIALOG_MEANINGS);
    const int savedScreen = saveScreen();
    tradeQuantity = 0;
    drawDialog(s);
    // "-" and "+" are four pixels wide: a pad holds them by their middles
    stepButtonsAt((LESS_AREA[0] + LESS_AREA[1]) / 2, (LESS_AREA[2] + LESS_AREA[3]) / 2,
                  (MORE_AREA[0] + MORE_AREA[1]) / 2, (MORE_AREA[2] + MORE_AREA[3]) / 2);
    showMouse();
    busyDelay(4);
    flushKeyboard();

    for (;;) {
        if (game.tickerMode == 2) tickerStep();
        const std::string key = upperKey(readKey());
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        if (buttons == 0 && key.empty()) {
            waitForInput();
            continue;
        }
        // a held button counts on every pass, but only in a pass without a key
        const bool pointing = key.empty() && buttons != 0;
        auto on = [&](const int(&a)[4]) {
            return pointing && pointerIn(x, y, a[0], a[1], a[2], a[3]);
        };

        bool close = false;
        if (key == "-" || on(LESS_AREA)) {
            stepQuantity(false);
        } else if (key == "+" || on(MORE_AREA)) {
            stepQuantity(true);
        } else if (key == "G" || on(GRAPH_AREA)) {
            showPriceGraph();
        } else if (key == "B" || on(BUY_AREA)) {
            close = buy(s);
        } else if (key == "S" || on(SELL_AREA)) {
            close = sell(s);
        } else if (key == "C" || on(CLOSE_AREA)) {
            close = true;
        }
        // the right button alone closes from anywhere, after whatever it was held on
        if (close || buttons == RIGHT_BUTTON_ALONE || key == KEY_ESC) break;
    }
    stepButtonsDone();
    closeDialog(savedScreen);
}
