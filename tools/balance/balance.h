// The balancing tool: whole games played with the real day rules and a simple player, to see
// whether the skills and scenarios play as their names say.
#pragma once

#include <string>
#include <vector>

// The 28 company records of a scenario file ("marquel1.dat"), as the game reads them.
struct CompanyValues {
    std::string name;
    float basePrice = 0, volatility = 0, moveOffset = 0, openingSpread = 0, sector = 0;
    float sharesAvailable = 0;
};
// False when the file is missing or shorter than its 2492 bytes.
bool readCompanies(const std::string& path, std::vector<CompanyValues>& companies);

struct Skill {
    const char* name;
    double cash;
    float skillBias;
};

// How the simple player trades: "hold" never buys; "trade" buys the cheapest stocks against
// their base price and sells them near the price where rises stop.
enum class Strategy { Hold, Trade };

// The trading player's habits.
struct Player {
    double reserve = 300;   // cash kept back for the weekly bill
    int holdings = 3;       // stocks held at most at once
    double sellGain = 1.25; // sells at this factor of the buying price
};

// One finished game.
struct GameResult {
    double score = 0; // cash - loan, whole dollars
    bool ruined = false;
    int daysPlayed = 0;
    int strikes = 0, boomsUp = 0, boomsDown = 0, disasters = 0;
    int forcedLoans = 0, forcedSales = 0;
    double dividends = 0, expenses = 0;
    std::vector<float> lowPrice, highPrice, openingPrice; // per stock 1..28
    int daysAtZero = 0, negativePrices = 0;
};

// Prints the money of every week of every game.
extern bool traceGames;

GameResult playGame(const std::vector<CompanyValues>& companies, const Skill& skill, int gameLength,
                    Strategy strategy, const Player& player, unsigned long long seed);
