// The rules of one day on the market, one step at a time and without any window. The day
// advance runs them in their fixed order between the windows it opens; the balancing tool, the
// benchmark and the tests drive the same steps directly.
#pragma once

#include <cstdint>
#include <string>

// The day's first draws: gold moves one day in three, oil one day in five.
struct DailyDraws {
    bool goldMoves = false;
    bool oilMoves = false;
};

// What the market did today, for the tools that count events.
struct MarketDay {
    DailyDraws draws;
    int strikesStarted = 0;
};

// Steps 1 to 11 of the day advance, each on its own.
void startDay();                                    // ticker emptied, disaster picture cleared
DailyDraws drawDailyEvents();                       // gold day, disaster roll, oil day
bool strikeStep(int k);                             // true when a strike starts today
void ownMove(int k);                                // reseeds, then the stock's own draw
void moveGoldAndOil(const DailyDraws& draws);       // reseeds, draws both changes
void followSectors(int k, const DailyDraws& draws); // gold, food-disaster and oil stocks
void drawDisasterPicture();
bool drawMarketEvent(); // true on a boom day
void boom(int k);
void foodDisasterEffect(int k);
void cutPricesToCents();
// All of steps 1 to 11 in their order: what moves the prices.
MarketDay moveMarket();

// Steps 13 to 19: the money, the calendar and the records of the day.
void paySavingsInterest();
// True when stock k pays its dividend today; moves its next dividend 90 days on and names it
// in dividendStock.
bool dividendDue(int k);
double dividendPayment(int k); // shares held times the dividend per share, in double
bool countWeekDay();           // true when the week is full and the expenses are due
void endWeek();
bool countDay(); // true when the day passes the length of the game
void recordHistory();
std::string tickerPiece(int k, float change); // the rise shown as a price
void buildTickerText();

// The weekly bill: three expense lines and the loan interest of the week.
struct ExpenseFigures {
    int16_t costA = 0; // 50 to 59
    int16_t costB = 0; // 130 to 159
    int16_t costC = 10;
    double interest = 0;
    float total = 0;
};
ExpenseFigures drawWeeklyExpenses(); // reseeds; draws the two random lines

// The rescue of an overdrawn player, money only: savings used up, loan raised to 3000, shares
// sold. The flags say which notices the player is owed.
struct RescueResult {
    bool loanRaised = false;
    bool sharesSold = false;
};
RescueResult rescueMoney();

// The day advance without its windows, for the tools: the same steps in the same order, with
// the dividends, the expenses and the rescue applied to the money directly, and the end of the
// game only reported.
struct QuietDay {
    MarketDay market;
    bool periodOver = false;
    bool ruined = false;
    double dividends = 0;
    double expenses = 0;
    RescueResult rescue;
};
QuietDay advanceDayQuietly();
