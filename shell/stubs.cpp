// Placeholders until each routine has its own file; removed as they arrive.
#include "shell/shell.h"

void leaveProgram() {}
void calibrateSpeed() {}
void logoIntro() {}
void createTables() {}
void setFirstValues() {}
void loadResources() {}
void probeSaveSlots() {}
void runProgram() {}
void topLevelLoop() {}
void mainMenu() {}
void showCredits() {}
