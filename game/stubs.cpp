// Placeholders until each routine has its own file; removed as they arrive.
#include "game/game.h"

void runGameScreen() {}
void pressButton(int, int, void (*command)()) { command(); }
void startNewGame() {}
void chooseSkill() {}
void chooseScenario() {}
void readScenarioFile() {}
void saveGame() {}
void loadGame() {}
void showHelp() {}
