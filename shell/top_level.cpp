// The top-level loop between the main menu and the game screen, and the way out. The four
// tests run one after the other in each pass, so a mode set by one routine is acted on by a
// later test of the same pass (a game screen that returns 10 shows the menu at once).
#include "core/game_state.h"
#include "game/game.h"
#include "shell/shell.h"

void topLevelLoop() {
    for (;;) {
        if (ProgramMode == MODE_NEW_GAME) runGameScreen();
        if (ProgramMode == MODE_CONTINUE) runGameScreen();
        if (ProgramMode == MODE_MAIN_MENU) mainMenu();
        if (ProgramMode == MODE_QUIT) leaveProgram();
        if (ProgramMode == MODE_LEAVE) return;
    }
}

void leaveProgram() {
    mouseRelease();
    ProgramMode = MODE_LEAVE;
}
