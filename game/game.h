// Game management: the game screen and its dispatch, the new-game set-up and the scenario
// files, save and load, the high-score table and the help screen.
#pragma once

#include "core/game_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
// The ten-place table as "Hiscore.dat" holds it, place 1 first (index 0 unused, as in
// hiscoreName and hiscoreScore).
struct ScoreTable {
    std::array<std::string, HISCORE_PLACES + 1> name;
    std::array<double, HISCORE_PLACES + 1> score;
};
inline constexpr size_t SCORE_FILE_SIZE = 230;
// The table of the file's first SCORE_FILE_SIZE bytes; false for a shorter file, and the
// table is then left as it was.
bool decodeScoreFile(const std::vector<uint8_t>& bytes, ScoreTable& table);
// Each name blank-padded (or cut) to its 15 characters, then its score.
std::vector<uint8_t> encodeScoreFile(const ScoreTable& table);
// `kept` with each entry of `other` that it lacks placed as a new score is (below its ties),
// in the order `other` lists them: the best ten of both, none of them twice.
ScoreTable mergeScoreTables(const ScoreTable& kept, const ScoreTable& other);
void showHelp();
// The credits that close the program and follow the help screen.
void showCredits();
// The start-up look at the four save slots (slotUsed, slotFile).
void probeSaveSlots();
// The next day of the game, with every window it opens (the market's rules in between).
void advanceDay();
