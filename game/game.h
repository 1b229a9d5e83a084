// Game management: the game screen and its dispatch, the new-game set-up and the scenario
// files, save and load, the high-score table and the help screen.
#pragma once

void runGameScreen();
void pressButton(int top, int bottom, void (*command)());

void startNewGame();
void chooseSkill();
void chooseScenario();
void readScenarioFile();

void saveGame();
void loadGame();

void showHighScores();
void showHelp();
