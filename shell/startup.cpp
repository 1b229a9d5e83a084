// The program from switch-on to switch-off: the hardware checks, the information screen, the
// speed calibration, the tables and first values, the resources, the save-slot probe, the
// logo intro, the main menu and the top-level loop, then back to text mode; and the way back to
// switch-on for a restart.
#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "shell/shell.h"
#include "shell/shell_steps.h"

void runProgram() {
    identifyHardware(); // steps 1-3
    setTextMode();
    calibrateSpeed();
    createTables();
    setGraphicsMode();
    loadFonts();
    drawInformationScreen();
    waitForKey();
    setFirstValues();
    probeSaveSlots();
    mouseEnter();
    loadCursorAndPalette();
    cutPictureSheet();
    logoIntro();
    mainMenu();
    topLevelLoop();
    setTextMode();
}

void resetProgram() {
    powerOnKit();
    resetProgramState();
    resetGenerator();
}

void createTables() {
    // The tables exist for the whole run; here they get their bounds' first contents.
    for (int i = 1; i <= 14; i++)
        listRowY[static_cast<size_t>(i)] = static_cast<int16_t>(8 * i + 26);
    for (int i = 1; i <= SLOT_COUNT; i++)
        slotFile[static_cast<size_t>(i)] = "game" + std::to_string(i) + ".sav";
}

void setFirstValues() {
    game.autoNewspaper = 8.0f; // the newspaper is not shown after every day
    game.tickerText = WELCOME_TICKER;
    game.tickerWidth = static_cast<int16_t>(8 * game.tickerText.size());
    game.tickerMode = 1;
    game.tickerX = 320;
    game.dayNumber = 1;
    game.weekDay = 1;
    game.goldPrice = 467;
    game.oilPrice = 97;
    game.loanRate = 0.01f;
    game.depositRate = 0.2f;
}
