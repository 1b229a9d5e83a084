// The game screen, where a game is played: the stock list, the money panel, the buttons of the
// right column and the lower bar, and the optional ticker strip at the top. Every key or click
// selects at most one command of the table below; the screen is left for the main menu or to
// quit.
#include "core/game_state.h"
#include "core/pauses.h"
#include "game/game.h"
#include "gfx/keys.h"
#include "gfx/screen_keys.h"
#include "market/market.h"
#include "trading/trading.h"

#include <cctype>

namespace {

const char* const GAME_PICTURE = "pcx\\allmnu.pcx";
const char* const TICKER_PICTURE = "pcx\\screen.pcx";

// The pressed image covers x 199-214 of a right-column button; its hot area ends at 213.
constexpr int BUTTON_X1 = 199, BUTTON_X2 = 214;

// The automatic-newspaper light: the patch of one colour round (310, 120).
constexpr int LIGHT_X = 310, LIGHT_Y = 120;
constexpr int LIGHT_OFF = 29, LIGHT_ON = 4;
constexpr float NEWSPAPER_OFF = 8.0f, NEWSPAPER_ON = 0.125f;

// The ticker strip across the top, and the pointer kept below it while it shows.
constexpr int STRIP_Y1 = 6, STRIP_Y2 = 24;
constexpr int STRIP_PICTURE_Y = 6;
constexpr int BELOW_STRIP_Y = 25;
constexpr int16_t TICKER_OFF = 1, TICKER_ON = 2;

// How the screen reads by ear: the right column's buttons as a list of their own, beside the
// stock list and the money panel (trading/), and the arrows, which the picture does not name.
constexpr ReadAs BUTTON_COLUMN_READING[] = {{BUTTON_X1, 30, 250, 155, Reading::ROWS}};
constexpr KeySaid PAGE_KEYS[] = {{"RIGHT", "PAGE2"}, {"LEFT", "PAGE1"}};
constexpr ScreenMeanings GAME_SCREEN_MEANINGS = {BUTTON_COLUMN_READING, PAGE_KEYS};

// The input of the pass whose command is running, and whether that command left the screen.
int16_t passX = 0, passY = 0, passButtons = 0;
bool leaving = false;

void wholeRange() {
    setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}
void rangeBelowStrip() {
    setMouseRange(0, BELOW_STRIP_Y, SCREEN_W - 1, SCREEN_H - 1);
}

// --- the commands --------------------------------------------------------------------------

// A trade opened by its stock number changes the cash as much as one opened by a click, so the
// money panel is drawn after it too; otherwise it would show the cash from before the trade.
void tradeByNumber() {
    stockNumberPrompt();
    drawMoneyPanel();
}

void listClick() {
    game.clickX = passX;
    game.clickY = passY;
    if (passButtons > 1) {
        showStockComment();
    } else {
        buySellDialog();
        drawMoneyPanel();
    }
}

void nextDay() {
    advanceDay();
    if (ProgramMode == MODE_MAIN_MENU) { // the game is over: straight out, nothing redrawn
        leaving = true;
        return;
    }
    drawStockList(game.listPage);
    drawMoneyPanel();
}

void switchNewspaper() {
    // 8.0 and 0.125 are each other's exact reciprocals, so the switch never drifts
    game.autoNewspaper = 1 / game.autoNewspaper;
    if (game.autoNewspaper == NEWSPAPER_ON) floodRecolour(LIGHT_X, LIGHT_Y, LIGHT_OFF, LIGHT_ON);
    if (game.autoNewspaper == NEWSPAPER_OFF) floodRecolour(LIGHT_X, LIGHT_Y, LIGHT_ON, LIGHT_OFF);
}

void help() {
    fadeOut();
    showHelp();
}

void nextPage() {
    drawStockList(2);
}
void previousPage() {
    drawStockList(1);
}

void save() {
    fadeOut();
    saveGame();
    fadeIn();
}

void toMainMenu() {
    fadeOut();
    showHighScores();
    ProgramMode = MODE_MAIN_MENU;
    leaving = true;
}

void quit() {
    fadeOut();
    showHighScores();
    showCredits();
    ProgramMode = MODE_QUIT;
    leaving = true;
}

// The strip over the top of the full picture, and the pointer kept below it.
void showStrip() {
    rangeBelowStrip();
    fillRect(MODE_COPY, 0, 0, STRIP_Y1, SCREEN_W - 1, STRIP_Y2);
    showPictureOrDie(MODE_XOR, 0, STRIP_PICTURE_Y, TICKER_PICTURE);
}

void switchTicker() {
    if (game.tickerMode == TICKER_OFF) {
        game.tickerMode = TICKER_ON;
        showStrip();
    } else {
        wholeRange();
        game.tickerMode = TICKER_OFF;
        showPictureOrDie(MODE_COPY, 0, 0, GAME_PICTURE);
        drawMoneyPanel();
        drawStockList(game.listPage);
    }
}

// --- the dispatch table ------------------------------------------------------------------

const std::string NO_KEY;

enum Kind {
    PLAIN,     // the command looks after the pointer itself
    PRESSED,   // a right-column button, shown pressed while the command runs
    BAR,       // a button of the lower bar: the pointer is hidden first
    BAR_FREED, // the same, and the pointer may go anywhere while the command runs
};

struct Row {
    std::string key;    // upper case; "" = no key
    int x1, x2, y1, y2; // mouse rectangle, inclusive; x1 < 0 = no mouse
    Kind kind;
    void (*command)();
    int pressTop = 0, pressBottom = 0; // PRESSED rows: the rows of the pressed image
    void (*after)() = nullptr;         // PRESSED rows: run once the button is back up
};

void newspaperLightShown() {
    showMouse();
    busyDelay(5);
}

const Row ROWS[] = {
    {" ", -1, 0, 0, 0, PLAIN, tradeByNumber},
    {NO_KEY, 12, 89, 35, 146, PLAIN, listClick},
    {"J", 199, 213, 50, 61, PRESSED, showNewspaper, 50, 62, showMouse},
    {"A", 199, 213, 68, 80, PRESSED, switchNewspaper, 68, 80, newspaperLightShown},
    {"N", 199, 213, 32, 43, PRESSED, nextDay, 32, 43},
    {"T", 199, 213, 86, 98, PRESSED, showPortfolio, 86, 98},
    {"H", 199, 213, 104, 116, PRESSED, help, 104, 116},
    {KEY_RIGHT, 199, 213, 121, 133, PRESSED, nextPage, 121, 133},
    {KEY_LEFT, 199, 213, 137, 150, PRESSED, previousPage, 137, 150},
    {"L", 17, 77, 164, 175, BAR_FREED, loanDialog},
    {"D", 92, 152, 164, 175, BAR_FREED, depositDialog},
    {"W", 167, 226, 164, 175, BAR_FREED, withdrawDialog},
    {"K", 242, 302, 164, 175, BAR, showPriceChanges},
    {"G", 17, 77, 182, 193, BAR_FREED, save},
    {"M", 92, 152, 182, 193, BAR_FREED, toMainMenu},
    {"Q", 167, 226, 182, 193, BAR_FREED, quit},
    // one pixel left of the K button above it
    {"I", 241, 301, 182, 193, BAR, switchTicker},
};

std::string upper(std::string key) {
    if (key.size() == 1)
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

// A key row matches its key; a mouse row only a button held with no key read in the pass.
const Row* rowFor(const std::string& key, int x, int y, int16_t buttons) {
    for (const Row& row : ROWS) {
        if (!key.empty() && key == row.key) return &row;
        if (key.empty() && buttons != 0 && row.x1 >= 0 && x >= row.x1 && x <= row.x2 &&
            y >= row.y1 && y <= row.y2)
            return &row;
    }
    return nullptr;
}

void run(const Row& row) {
    if (row.kind == PRESSED) {
        pressButton(row.pressTop, row.pressBottom, row.command);
        if (row.after && !leaving) row.after();
        return;
    }
    if (row.kind != PLAIN) hideMouse();
    // the dialogs and the way out may reach the whole screen; the game screen keeps the
    // pointer below the ticker strip again afterwards
    const bool freed = row.kind == BAR_FREED && game.tickerMode == TICKER_ON;
    if (freed) wholeRange();
    row.command();
    if (freed) rangeBelowStrip();
}

} // namespace

bool gameScreenPolls = false;

void pressButton(int top, int bottom, void (*command)()) {
    hideMouse();
    getBlock(BUTTON_X1, top, BUTTON_X2, bottom, buttonSaveA);
    putSprite(MODE_COPY, 0, BUTTON_X1, top, buttonPressedSprite);
    command();
    // a day that ended the game has left this screen behind
    if (leaving) return;
    putBlock(MODE_COPY, BUTTON_X1, top, buttonSaveA);
}

void runGameScreen() {
    if (ProgramMode != MODE_CONTINUE) {
        startNewGame();
        if (ProgramMode == MODE_MAIN_MENU) return; // backed out: nothing drawn, no fade
    }
    const MeaningsShown meanings(GAME_SCREEN_MEANINGS), list(STOCK_LIST_MEANINGS),
        panel(MONEY_PANEL_MEANINGS);
    clearScreen(0);
    showPictureOrDie(MODE_COPY, 0, 0, GAME_PICTURE);
    drawStockList(1);
    drawMoneyPanel();
    // a loaded game keeps the ticker as it was before the load, running or not
    if (game.tickerMode == TICKER_ON) showStrip();
    fadeIn();

    leaving = false;
    showMouse();
    for (;;) {
        std::string key;
        int16_t x = 0, y = 0, buttons = 0;
        gameScreenPolls = true;
        for (;;) {
            if (game.tickerMode == TICKER_ON) tickerStep();
            key = upper(readKey());
            readMouse(x, y, buttons);
            if (!key.empty() || buttons != 0) break;
            waitForInput();
        }
        gameScreenPolls = false;
        if (const Row* row = rowFor(key, x, y, buttons)) {
            passX = x;
            passY = y;
            passButtons = buttons;
            run(*row);
            if (leaving) return;
        }
        flushKeyboard();
        showMouse();
    }
}
