// The balancing tool: whole games played with the real day rules by three players (one who
// never trades, a simple trader and a strong one), to see whether the skills and scenarios
// play as their names say.
#pragma once

#include "tools/balance/screen_view.h"

#include <array>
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
extern const Skill SKILLS[3];

// "hold" never buys; "trade" buys the cheapest stocks against their base price and sells
// them near the price where rises stop; "strong" plays on what the screens show.
enum class Strategy { Hold, Trade, Strong };
const char* strategyName(Strategy s);

// The simple trader's habits.
struct Player {
    double reserve = 300;   // cash kept back for the weekly bill
    int holdings = 3;       // stocks held at most at once
    double sellGain = 1.25; // sells at this factor of the buying price
};

// The strong player's habits; tuned by `balance --search`.
struct StrongHabits {
    int lookback = 30;         // days of the graph it reads
    int stallDays = 6;         // a stock that has not risen on so many quiet days is stuck
    double buyGain = 0.004;    // expected gain a day, as a share of the price, to buy
    int holdings = 2;          // stocks held at most at once
    double borrowGain = 0.015; // expected gain a day above which a loan pays for itself
    double keepForBill = 230;  // cash kept on the day before the weekly bill
};

// One thing the player does at the game screen, in the dialog's own terms.
struct Order {
    enum Kind { Buy, Sell, Deposit, Withdraw, Borrow, PayBack } kind;
    int stock = 0;     // Buy, Sell
    double amount = 0; // shares (a multiple of 10, at most 60 000) or dollars
};

// What the strong player remembers of earlier days: only what it saw on the screens.
struct StrongMemory {
    int lastDay = 0;
    // For each day's change (by the day it led to): a boom, and which stocks were on strike.
    std::vector<bool> boomDay;
    std::vector<std::array<bool, VIEW_STOCKS + 1>> strikeDay;
    std::array<int, VIEW_STOCKS + 1> strikeShownYesterday{};
};

// Today's orders from today's screens and the memory of earlier ones.
std::vector<Order> strongOrders(const ScreenView& view, StrongMemory& memory,
                                const StrongHabits& habits);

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
    double highestCash = 0;       // over the game, for the widths of the money panel
    float highestPrice = 0;       // over all stocks and days
    int daysAtCeiling = 0;        // stock-days with the price above basePrice - 3
    std::vector<int> ceilingDays; // per stock 1..28
    std::vector<float> pricePath; // one stock's price every day, when asked for
};

// Prints the money of every week of every game.
extern bool traceGames;

struct PlaySettings {
    Strategy strategy = Strategy::Hold;
    Player player;
    StrongHabits strong;
    int pathStock = 0; // record this stock's daily price, 0 for none
};

GameResult playGame(const std::vector<CompanyValues>& companies, const Skill& skill, int gameLength,
                    const PlaySettings& settings, unsigned long long seed);
