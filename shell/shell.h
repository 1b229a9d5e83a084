// The program shell: start-up, the logo intro, the top-level loop over program modes, the
// main menu and the exit.
#pragma once

#include "core/pauses.h"

#include <string>

void leaveProgram();
void calibrateSpeed();
void logoIntro();

// Start-up steps 6 to 18 that the tests need too: tables, first values, fonts, cursor,
// palette and the five blocks of the picture sheet. Ends the program with a message naming
// a missing or short font, cursor or palette file.
void createTables();
void setFirstValues();
void loadResources();

// The whole program: start-up, information screen, logo intro, main menu, top-level loop.
void runProgram();
// The whole program as at power-on, so that runProgram() starts again as it did the first time:
// the kit (powerOnKit), the game's state (resetProgramState) and the random generator. The
// screens set their own values as they open. A port calls it before it runs the program again
// (a front end's reset, a program that ended or was stopped mid-dialog); its own state (its
// clock, its buttons) is its own.
void resetProgram();
void topLevelLoop();

void mainMenu();
