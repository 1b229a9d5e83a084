// Everything that lives longer than one screen: the game in play (28 companies, the player's
// money, the calendar, the day's market events, the ticker) and the program-wide variables
// around it. One global place for the whole run; every screen and rule reads and writes it.
//
// Tables keep the game's own numbering from 1: entry 0 of the stock, slot, score and history
// tables is never used.
#pragma once

#include "gfx/kit.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int STOCK_COUNT = 28;
inline constexpr int HISTORY_DAYS = 60;
inline constexpr int HISTORY_SIZE = STOCK_COUNT * HISTORY_DAYS; // 1680
inline constexpr int SLOT_COUNT = 4;
inline constexpr int HISCORE_PLACES = 10;

struct Stock {
    std::string name;    // 15 characters in files, upper case
    std::string comment; // 50 characters in files
    float price = 0;     // kept to whole cents
    double previousPrice = 0;
    float basePrice = 0;       // scenario value 1
    float volatility = 0;      // scenario value 2
    float moveOffset = 0;      // scenario value 3
    float openingSpread = 0;   // scenario value 4
    float sector = 0;          // scenario value 5: 1 gold, 2 food, 3 oil
    float sharesAvailable = 0; // scenario value 6
    float sharesOwned = 0;
    float dividendPerShare = 0;
    int16_t nextDividendDay = 0;
    int16_t strikeDays = 0;
    int16_t disasterDays = 0;
};

struct GameState {
    std::array<Stock, STOCK_COUNT + 1> stock{}; // 1..28

    double cash = 0;
    double savings = 0;
    double loan = 0;
    float depositRate = 0;
    float loanRate = 0;
    float loanDays = 0;
    float skillBias = 0;
    int16_t dayNumber = 0;
    int16_t weekDay = 0;
    int16_t gameLength = 0;
    int16_t goldPrice = 0;
    int16_t oilPrice = 0;
    float goldChange = 0;
    float oilChange = 0;
    float marketEvent = 0;
    int16_t disasterRoll = 0;
    int16_t disasterPicture = 0;
    std::string scenarioFile;
    std::string tickerText;
    int16_t tickerWidth = 0;
    int16_t tickerX = 0;
    int16_t tickerMode = 0;
    float autoNewspaper = 0;
    int16_t listPage = 0;
    int16_t clickX = 0, clickY = 0;
    int16_t selectedStock = 0;
    int16_t dividendStock = 0;
    std::array<float, HISTORY_SIZE + 1> priceHistory{}; // 1..1680, 60 a stock, newest first
};

extern GameState game;

// The request the top-level loop acts on.
enum : int16_t {
    MODE_NEW_GAME = 1,
    MODE_CONTINUE = 7,
    MODE_MAIN_MENU = 10,
    MODE_QUIT = 11,
    MODE_LEAVE = 17,
};
extern int16_t ProgramMode;

extern double speedFactor; // calibrated empty-loop passes per second

extern int16_t videoCard;
extern std::string videoCardName;
extern int16_t mousePresent;
extern int16_t mouseType;
extern std::string mouseTypeName;
extern int16_t xmsStatus;
extern int16_t probeSlot;
extern int16_t errorCode;

extern std::array<int16_t, SLOT_COUNT + 1> slotUsed;
extern std::array<std::string, SLOT_COUNT + 1> slotFile;
extern std::array<std::string, SLOT_COUNT + 1> slotName;

extern std::array<std::string, HISCORE_PLACES + 1> hiscoreName;
extern std::array<double, HISCORE_PLACES + 1> hiscoreScore;
extern std::array<std::string, HISCORE_PLACES + 1> newHiscoreName;
extern std::array<double, HISCORE_PLACES + 1> newHiscoreScore;
// The game in memory has been through the score table (whether it took a place or not): the
// main menu's quit then shows the table without scoring that game again. A new game or a load
// brings a game not scored yet.
extern bool gameScored;

extern std::array<std::string, 15> helpLine; // 1..14
extern std::array<int16_t, 15> listRowY;     // 1..14: 8 * i + 26

extern Palette palette;
extern CursorImage cursorImage;
extern FontImage listFont;
extern FontImage gridFont;

// Screen image tables, with their capacities in 16-bit words.
extern ScreenBlock menuPointerBlock; // 81
extern Sprite buttonPressedSprite;   // 301
extern ScreenBlock numberPanelBlock; // 3601
extern Sprite ruinSpriteA;           // 801
extern Sprite ruinSpriteB;           // 701
extern ScreenBlock buttonSaveA;      // 301
extern ScreenBlock buttonSaveB;      // 301
extern ScreenBlock spriteUnderlay;   // 801
extern ScreenBlock ruinUnderlay;     // 801
extern ScreenBlock panelUnderlay;    // 3601

inline const std::string WELCOME_TICKER =
    "WELCOME TO THE BEST STOCK GAME. THANK YOU FOR PLAYING... ";

// Every variable back to its start-of-program value (numbers 0, strings empty), as at the
// very start of a run; tests call it between cases.
void resetProgramState();
