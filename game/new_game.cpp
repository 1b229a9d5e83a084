// A new game: the skill screen (three skills and the way back to the main menu), the scenario
// screen (two scenarios, four game lengths), the chosen scenario's companies and their opening
// prices.
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/pauses.h"
#include "game/game.h"
#include "gfx/keys.h"
#include "gfx/screen_keys.h"
#include "market/market.h"
#include "trading/trading.h"

#include <cctype>

namespace {

const char* const SKILL_PICTURE = "pcx\\skill.pcx";
const char* const SCENARIO_PICTURE = "pcx\\scenario.pcx";

// The skill screen's items, top to bottom, and the box round the chosen one.
enum SkillItem { TO_EASY = 1, SEEMS_NORMAL = 2, IM_A_PRO = 3, BACK = 4 };
constexpr int ITEM_COUNT = 4;
constexpr int BOX_X1 = 94, BOX_X2 = 204, BOX_HEIGHT = 12;
// Indexed by SkillItem, so entry 0 is only a filler. Item 2's box runs from y 86 to 86 + 12 = 98.
constexpr int BOX_Y[ITEM_COUNT + 1] = {0, 64, 86, 108, 130};
constexpr int HIT_X1 = 95, HIT_X2 = 203;
constexpr int BOX_COLOUR = 32, NO_BOX_COLOUR = 23;

struct Skill {
    double cash;
    float skillBias; // single, as the day advance adds it and the end screen recognises it
};
// Indexed by SkillItem as well, with an empty entry 0. BACK (4) lies past the end, so it must be
// handled before this table is used.
constexpr Skill SKILLS[] = {{}, {5000, 2.1f}, {2000, 1.8f}, {2000, 0.9f}};

// The scenario screen's two figures.
constexpr int SCENARIO_X = 207, SCENARIO_Y = 127;
constexpr int YEARS_X = 207, YEARS_Y = 142;
constexpr int FIGURE_COLOUR = 46, FIGURE_BACKGROUND = 25;
const std::string FIGURE_BLANKS = "   ";
constexpr int16_t DAYS_A_YEAR = 365;

// The scenario screen's keys and hot areas.
struct ScenarioRow {
    // Upper case, because the typed key goes through upper() before it is compared.
    char key;
    int x1, x2, y1, y2;
    int16_t scenario; // 0 = leaves the scenario alone
    int16_t days;     // 0 = leaves the game length alone
};
constexpr ScenarioRow SCENARIO_ROWS[] = {
    {'1', 57, 114, 41, 89, 1, 0},     {'2', 57, 114, 110, 158, 2, 0},
    {'I', 159, 199, 41, 53, 0, 365},  {'Y', 159, 199, 60, 72, 0, 730},
    {'V', 159, 199, 79, 91, 0, 1825}, {'X', 159, 199, 98, 110, 0, 3650},
};
constexpr int OK_X1 = 214, OK_X2 = 254, OK_Y1 = 41, OK_Y2 = 54;
const char* const SCENARIO_FILES[] = {"", "marquel1.dat", "marquel2.dat"};
// By ear the picture's columns read apart: the markets, the lengths, the OK button, the
// picture's advice as one line, the choice made; and O, which the picture shows only as the
// first letter of OK.
constexpr int MARKETS_X1 = 57, LENGTHS_X1 = 159, ADVICE_X1 = 213, CHOICES_Y2 = 110;
constexpr int ADVICE_Y1 = 60, ADVICE_Y2 = 100, CHOSEN_Y1 = 115, CHOSEN_Y2 = 150;
constexpr ReadAs SCENARIO_READING[] = {
    {MARKETS_X1, OK_Y1, LENGTHS_X1 - 1, SCREEN_H - 1, Reading::ROWS},
    {LENGTHS_X1, OK_Y1, ADVICE_X1 - 1, CHOICES_Y2, Reading::ROWS},
    {OK_X1, OK_Y1, OK_X2, OK_Y2, Reading::LINE},
    {ADVICE_X1, ADVICE_Y1, SCREEN_W - 1, ADVICE_Y2, Reading::LINE},
    {LENGTHS_X1, CHOSEN_Y1, SCREEN_W - 1, CHOSEN_Y2, Reading::ROWS},
};
constexpr KeySaid SCENARIO_KEYS[] = {{"O", "OK"}};
constexpr ScreenMeanings SCENARIO_MEANINGS = {SCENARIO_READING, SCENARIO_KEYS};

// Index into SCENARIO_FILES, 1 or 2; chooseScenario sets it back to 1 each time it opens.
int16_t scenarioNumber = 1;

// Told on a black screen when the chosen scenario cannot be played.
constexpr int MESSAGE_X = 10, MESSAGE_Y = 90, MESSAGE_COLOUR = 15;

// Changes single characters only; the empty string, which means no key, and longer strings come
// back as they were.
std::string upper(std::string key) {
    if (key.size() == 1)
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

// All four edges count as inside.
bool inside(int x, int y, int x1, int x2, int y1, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

void drawBox(int item, int colour) {
    drawRect(MODE_COPY, colour, BOX_X1, BOX_Y[item], BOX_X2, BOX_Y[item] + BOX_HEIGHT);
}

// The old box is erased before the new one is drawn, so moving to the item already selected still
// leaves its box visible.
void moveBox(int& selected, int to) {
    drawBox(selected, NO_BOX_COLOUR);
    drawBox(to, BOX_COLOUR);
    selected = to;
}

// Returns 0 between the boxes: y 77 is below the first box (64 to 76) and above the second (86 to
// 98).
int skillItemAt(int x, int y) {
    for (int item = 1; item <= ITEM_COUNT; item++)
        if (inside(x, y, HIT_X1, HIT_X2, BOX_Y[item], BOX_Y[item] + BOX_HEIGHT)) return item;
    return 0;
}

// Polls until an item is accepted.
int pickSkillItem() {
    // Arrow keys only move the box and Enter accepts it, while a click on an item moves the box
    // and accepts at once. If Enter and a click arrive in the same pass, Enter wins.
    int selected = TO_EASY;
    drawBox(selected, BOX_COLOUR);
    for (;;) {
        showMouse();
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        const std::string key = readKey();
        if (key == KEY_ENTER) {
            hideMouse();
            return selected;
        }
        if (buttons != 0) {
            hideMouse();
            if (const int hit = skillItemAt(x, y)) {
                moveBox(selected, hit);
                return hit;
            }
            busyDelay(10);
            showMouse();
        }
        if (key.empty()) {
            // Waits only when nothing is pressed; while a button is held outside the items, the
            // loop keeps polling.
            if (buttons == 0) waitForInput();
            continue;
        }
        hideMouse();
        // Both directions wrap round: down from BACK goes to TO_EASY, and up from TO_EASY goes to
        // BACK.
        if (key == KEY_DOWN) moveBox(selected, selected == BACK ? TO_EASY : selected + 1);
        if (key == KEY_UP) moveBox(selected, selected == TO_EASY ? BACK : selected - 1);
    }
}

void drawScenarioFigures() {
    // Both fields are blanked first, since a shorter figure would leave part of a longer one
    // behind, as when 10 years changes to 1.
    drawText(MODE_COPY, FIGURE_COLOUR, FIGURE_BACKGROUND, FIGURE_BLANKS, SCENARIO_X, SCENARIO_Y);
    drawText(MODE_COPY, FIGURE_COLOUR, FIGURE_BACKGROUND, FIGURE_BLANKS, YEARS_X, YEARS_Y);
    drawText(MODE_COPY, FIGURE_COLOUR, FIGURE_BACKGROUND, numberText(scenarioNumber), SCENARIO_X,
             SCENARIO_Y);
    // The length is kept in days and shown in years, so 1825 appears as 5.
    const float years = static_cast<float>(game.gameLength) / static_cast<float>(DAYS_A_YEAR);
    drawText(MODE_COPY, FIGURE_COLOUR, FIGURE_BACKGROUND, numberText(years), YEARS_X, YEARS_Y);
}

// The chosen scenario is missing or too short: the player is told so, and no game starts.
void refuseScenario() {
    // chooseScenario has left the screen faded out, so the message is drawn unseen and then faded
    // in. Flushing the keyboard keeps an earlier keypress from dismissing it.
    clearScreen(0);
    drawText(MODE_COPY, MESSAGE_COLOUR, 0, "The scenario file " + game.scenarioFile, MESSAGE_X,
             MESSAGE_Y);
    drawText(MODE_COPY, MESSAGE_COLOUR, 0, "is missing or too short. Press a key.", MESSAGE_X,
             MESSAGE_Y + 10);
    fadeIn();
    flushKeyboard();
    waitForKeyOrButton();
    fadeOut();
    clearScreen(0);
}

} // namespace

// Leaves cash, skill bias, game length and scenario file alone, as the two screens set those. The
// price history is not cleared either, which is why restoreDayStartPrices ignores it on day 1.
void resetForNewGame() {
    game.tickerMode = 1;
    game.dayNumber = 1;
    game.weekDay = 1;
    game.goldPrice = 467;
    game.oilPrice = 97;
    game.savings = 0;
    game.loan = 0;
    game.depositRate = 0.2f;
    game.loanRate = 0.01f;
    game.autoNewspaper = 8.0f;
    game.tickerText = WELCOME_TICKER;
    // Eight units a character, so the width must be worked out again whenever the text changes.
    game.tickerWidth = static_cast<int16_t>(8 * game.tickerText.size());
    game.tickerX = 320;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[static_cast<size_t>(k)];
        s.name.clear();
        s.sharesAvailable = 0;
        s.sharesOwned = 0;
        s.price = 0;
    }
}

void chooseSkill() {
    clearScreen(0);
    showPictureOrDie(MODE_COPY, 0, 0, SKILL_PICTURE);
    fadeIn();
    flushKeyboard();
    // Done before the choice, so backing out also leaves a reset game, though with its former
    // cash, skill bias, length and scenario file.
    resetForNewGame();
    const int item = pickSkillItem();
    if (item == BACK) {
        // The mode is the only sign to startNewGame that the player backed out.
        ProgramMode = MODE_MAIN_MENU;
        fadeOut();
        clearScreen(0);
        return;
    }
    game.cash = SKILLS[item].cash;
    game.skillBias = SKILLS[item].skillBias;
    fadeOut();
    chooseScenario();
    clearScreen(0);
}

void chooseScenario() {
    const MeaningsShown meanings(SCENARIO_MEANINGS);
    showPictureOrDie(MODE_COPY, 0, 0, SCENARIO_PICTURE);
    fadeIn();
    flushKeyboard();
    scenarioNumber = 1;
    game.gameLength = DAYS_A_YEAR;
    drawScenarioFigures();
    acceptKeyIs("O");
    showMouse();
    for (;;) {
        std::string key;
        int16_t x = 0, y = 0, buttons = 0;
        for (;;) {
            key = upper(readKey());
            readMouse(x, y, buttons);
            if (!key.empty() || buttons != 0) break;
            waitForInput();
        }
        hideMouse();
        const bool click = key.empty();
        if (key == "O" || (click && inside(x, y, OK_X1, OK_X2, OK_Y1, OK_Y2))) {
            game.scenarioFile = SCENARIO_FILES[scenarioNumber];
            acceptKeyDone();
            fadeOut();
            return;
        }
        for (const ScenarioRow& row : SCENARIO_ROWS) {
            const bool hit = click ? inside(x, y, row.x1, row.x2, row.y1, row.y2)
                                   : key.size() == 1 && key[0] == row.key;
            if (!hit) continue;
            if (row.scenario != 0) scenarioNumber = row.scenario;
            if (row.days != 0) game.gameLength = row.days;
        }
        drawScenarioFigures();
        showMouse();
        busyDelay(10);
    }
}

void startNewGame() {
    // kept to be put back if the chosen scenario cannot be read, as if the player had backed out
    const double cash = game.cash;
    const float skillBias = game.skillBias;
    const int16_t gameLength = game.gameLength;
    const std::string scenarioFile = game.scenarioFile;

    chooseSkill();
    // This test relies on the mode not already being MODE_MAIN_MENU when startNewGame is called.
    if (ProgramMode == MODE_MAIN_MENU) return;
    // The reader checks the length before it fills in any company, so after a refusal the stocks
    // are still as resetForNewGame cleared them.
    if (!readScenarioFile()) {
        refuseScenario();
        game.cash = cash;
        game.skillBias = skillBias;
        game.gameLength = gameLength;
        game.scenarioFile = scenarioFile;
        ProgramMode = MODE_MAIN_MENU;
        return;
    }
    // Lets showHighScores score this game; it is cleared only once the scenario has been read, so
    // a refused start leaves the flag as it was.
    gameScored = false;
    drawOpeningPrices();
}
