// Game management: the game screen and its dispatch, the new-game set-up and the scenario
// files, save and load, the high-score table and the help screen.
#pragma once

void runGameScreen();
void pressButton(int top, int bottom, void (*command)());

void startNewGame();
void chooseSkill();
void chooseScenario();
// False when the file is missing or shorter than its 28 records and comments; the stocks are
// then left as they were.
bool readScenarioFile();

void saveGame();
void loadGame();

void showHighScores();
void showHelp();
