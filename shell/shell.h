// The program shell: start-up, the shared pauses and errors, the logo intro, the top-level
// loop over program modes, the main menu, the credits and the exit.
#pragma once

#include <string>

// A pause of floor(speedFactor / divisor) empty loop passes, about 1/divisor second.
void busyDelay(double divisor);
// Reads and drops a key 34 times, so keys typed during a fade do not act on the next screen.
void flushKeyboard();
// "ERROR #1: There's a missing pcx or the original pcx was change"; ends the program (status 1).
[[noreturn]] void fatalPictureError();
// Shows a picture and ends the program through fatalPictureError when it cannot be shown.
void showPictureOrDie(int m, int x, int y, const std::string& file);
void leaveProgram();
void calibrateSpeed();
void logoIntro();

// Start-up steps 6 to 18 that the tests need too: tables, first values, fonts, cursor,
// palette and the five blocks of the picture sheet. Ends the program with a message naming
// a missing or short font, cursor or palette file.
void createTables();
void setFirstValues();
void loadResources();
void probeSaveSlots();

// The whole program: start-up, information screen, logo intro, main menu, top-level loop.
void runProgram();
void topLevelLoop();

void mainMenu();
void showCredits();

// The waits most screens end with. A polling loop that finds nothing calls waitForInput(),
// so waiting never spins.
// Until a key is read (and dropped) or a mouse button is down.
void waitForKeyOrButton();
// Until a key is read; returns it (the pointer is not read).
std::string waitForKey();
