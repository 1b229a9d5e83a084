// Game management: the game screen and its dispatch, the new-game set-up and the scenario
// files, save and load, the high-score table and the help screen.
#pragma once

void runGameScreen();
// The game screen's polling loop runs (no command, no window over it): the whole game is then
// in the game's state and the screen, as a port that keeps states of the game needs it.
extern bool gameScreenPolls;
void pressButton(int top, int bottom, void (*command)());

void startNewGame();
// What a new game starts from, before the player has chosen anything: day 1, gold 467 and
// oil 97, the bank's rates, no savings or loan, the welcome ticker, the stocks emptied.
void resetForNewGame();
void chooseSkill();
void chooseScenario();
// False when the file is missing or shorter than its 28 records and comments; the stocks are
// then left as they were.
bool readScenarioFile();

void saveGame();
void loadGame();

void showHighScores();
void showHelp();
// The credits that close the program and follow the help screen.
void showCredits();
// The start-up look at the four save slots (slotUsed, slotFile).
void probeSaveSlots();
// The next day of the game, with every window it opens (the market's rules in between).
void advanceDay();
