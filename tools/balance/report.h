// The balancing tool's runs and what it prints: the games of every scenario, skill and player
// (played by several processes at once), the table, the JSON figures, the PNG plot and the
// search for the strong player's habits.
#pragma once

#include "tools/balance/balance.h"

#include <string>
#include <vector>

struct Scenarios {
    std::string path[3];
    std::vector<CompanyValues> companies[3]; // 1 and 2
};

struct ReportSettings {
    int games = 1000;
    int gameLength = 365;
    unsigned long long seed = 2;
    int jobs = 6;
    PlaySettings play;
};

// The figures of one scenario, skill and player over its games.
struct RunFigures {
    int scenario = 0;
    const Skill* skill = nullptr;
    Strategy strategy = Strategy::Hold;
    int games = 0;
    double ruined = 0, ahead = 0; // shares of the games
    double ruinDay = 0;           // mean day of ruin over the ruined games
    double p10 = 0, p25 = 0, median = 0, p75 = 0, p90 = 0;
    std::vector<double> scores;
    double highestMoney = 0; // cash, savings or loan, the largest on any day of any game
    float highestPrice = 0;  // of any stock on any day
    double ceilingShare = 0; // of all stock-days, those above basePrice - 3
    double worstCeiling = 0; // the most any one stock spent there in one game, as a share
    double forcedLoans = 0, forcedSales = 0;                       // a game
    double strikes = 0, boomsUp = 0, boomsDown = 0, disasters = 0; // a year
};

// The seed of game g of a run: the same games for every player.
unsigned long long gameSeed(unsigned long long seed, int g);

std::vector<RunFigures> playReport(const Scenarios& scenarios, const ReportSettings& settings);
RunFigures playRun(const Scenarios& scenarios, int scenario, const Skill& skill,
                   const ReportSettings& settings);

void printTable(const Scenarios& scenarios, const ReportSettings& settings,
                const std::vector<RunFigures>& runs);
void printJson(const std::vector<RunFigures>& runs);
void printPrices(const Scenarios& scenarios, const ReportSettings& settings);
bool writePlot(const std::string& path, const std::string& dataFolder, const Scenarios& scenarios,
               const ReportSettings& settings, const std::vector<RunFigures>& runs);

// Random search over the strong player's habits on the search seeds: prints every candidate
// that beats the best so far, and returns the best.
StrongHabits searchStrongHabits(const Scenarios& scenarios, int candidates, int games,
                                int gameLength, unsigned long long seed, int jobs);
