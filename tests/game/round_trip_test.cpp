// A game played some days, saved from the game screen and loaded again over a game that went
// on meanwhile: every saved field comes back as it was, every unsaved one stays as it is, and
// the day's changes read as they did when the game was saved.
#include "game/game.h"
#include "gfx/keys.h"
#include "shell/shell.h"
#include "tests/game/game_setup.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"
#include "trading/trading.h"

#include <algorithm>
#include <vector>

using headless::key;
using headless::Step;

namespace {

void expectSavedFieldsEqual(const GameState& a, const GameState& b) {
    // the file keeps the ticker's first 50 characters, a shorter one padded with blanks
    auto first50 = [](const std::string& t) { return (t + std::string(50, ' ')).substr(0, 50); };
    EXPECT_EQ(first50(a.tickerText), first50(b.tickerText));
    EXPECT_EQ(a.marketEvent, b.marketEvent);
    EXPECT_EQ(a.disasterRoll, b.disasterRoll);
    EXPECT_EQ(a.disasterPicture, b.disasterPicture);
    EXPECT_EQ(a.gameLength, b.gameLength);
    EXPECT_EQ(a.dayNumber, b.dayNumber);
    EXPECT_EQ(a.weekDay, b.weekDay);
    EXPECT_EQ(a.goldPrice, b.goldPrice);
    EXPECT_EQ(a.oilPrice, b.oilPrice);
    EXPECT_EQ(a.skillBias, b.skillBias);
    EXPECT_EQ(a.depositRate, b.depositRate);
    EXPECT_EQ(a.loanRate, b.loanRate);
    EXPECT_EQ(a.loanDays, b.loanDays);
    EXPECT_EQ(a.cash, b.cash);
    EXPECT_EQ(a.savings, b.savings);
    EXPECT_EQ(a.loan, b.loan);
    for (size_t k = 1; k <= STOCK_COUNT; k++) {
        SCOPED_TRACE(k);
        const Stock &s = a.stock[k], &t = b.stock[k];
        EXPECT_EQ(s.name, t.name);
        EXPECT_EQ(s.sharesAvailable, t.sharesAvailable);
        EXPECT_EQ(s.sector, t.sector);
        EXPECT_EQ(s.price, t.price);
        EXPECT_EQ(s.volatility, t.volatility);
        EXPECT_EQ(s.moveOffset, t.moveOffset);
        EXPECT_EQ(s.basePrice, t.basePrice);
        EXPECT_EQ(s.sharesOwned, t.sharesOwned);
        EXPECT_EQ(s.dividendPerShare, t.dividendPerShare);
        EXPECT_EQ(s.nextDividendDay, t.nextDividendDay);
        EXPECT_EQ(s.strikeDays, t.strikeDays);
        EXPECT_EQ(s.disasterDays, t.disasterDays);
        EXPECT_EQ(s.comment, t.comment);
    }
    for (size_t i = 1; i <= HISTORY_SIZE; i++) ASSERT_EQ(a.priceHistory[i], b.priceHistory[i]) << i;
}

void expectUnsavedFieldsEqual(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.goldChange, b.goldChange);
    EXPECT_EQ(a.oilChange, b.oilChange);
    EXPECT_EQ(a.scenarioFile, b.scenarioFile);
    EXPECT_EQ(a.tickerWidth, b.tickerWidth);
    EXPECT_EQ(a.tickerX, b.tickerX);
    EXPECT_EQ(a.tickerMode, b.tickerMode);
    EXPECT_EQ(a.autoNewspaper, b.autoNewspaper);
    EXPECT_EQ(a.listPage, b.listPage);
    EXPECT_EQ(a.clickX, b.clickX);
    EXPECT_EQ(a.clickY, b.clickY);
    EXPECT_EQ(a.selectedStock, b.selectedStock);
    EXPECT_EQ(a.dividendStock, b.dividendStock);
    EXPECT_EQ(a.priceHistory[0], b.priceHistory[0]);
    for (size_t k = 1; k <= STOCK_COUNT; k++)
        EXPECT_EQ(a.stock[k].openingSpread, b.stock[k].openingSpread) << k;
}

// What the player reads of the day's moves: the change figure of every company (the trade
// dialog's CHANGE) and the whole price change screen (K).
struct DaysChanges {
    std::vector<float> change;
    std::vector<uint8_t> changeScreen;
};

DaysChanges daysChangesOnShow() {
    DaysChanges d;
    for (int k = 1; k <= STOCK_COUNT; k++) d.change.push_back(dayChange(k));
    headless::script({});
    try {
        showPriceChanges(); // left open by the end of the script, to be looked at
    } catch (const headless::ScriptEnded&) {
    }
    d.changeScreen = screenCopy();
    restartKit();
    return d;
}

class RoundTrip : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        probeSaveSlots();
        setUpGameInPlay();
        game.dayNumber = 1;
        game.weekDay = 1;
        game.scenarioFile = "marquel1.dat";
    }
};

} // namespace

TEST_F(RoundTrip, SavedGameComesBackFieldByField) {
    // five days, a purchase and a deposit make every kind of field move
    game.stock[3].sharesOwned = 120;
    game.loan = 800;
    game.loanDays = 2;
    game.stock[7].strikeDays = 3;
    ProgramMode = MODE_CONTINUE;
    headless::script({key("N"), key("N"), key("N"), key("N"), key("N"), key("g"), key("1"),
                      key("F"), key("I"), key("V"), key("E"), key(" "), key("D"), key("A"),
                      key("Y"), key("S"), key(KEY_ENTER)});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    ASSERT_EQ(slotUsed[1], 1);
    ASSERT_EQ(game.dayNumber, 6);
    const GameState saved = game;

    // the game goes on, and the switches change
    ProgramMode = MODE_CONTINUE;
    headless::script({key("A"), key("I"), headless::extended(77), headless::click(50, 70)});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    restartKit();
    game.dayNumber = 9;
    game.weekDay = 2;
    game.stock[4].price = 1.5f;
    game.stock[4].sharesOwned = 10;
    game.priceHistory[61] = 3;
    game.cash = -1;
    game.stock[9].name = "CHANGED";
    game.stock[1].openingSpread = 77;
    game.priceHistory[0] = 5;
    game.tickerText = "A NEW TICKER";
    game.goldChange = 0.03f;
    game.scenarioFile = "marquel2.dat";
    ASSERT_NE(game.dayNumber, saved.dayNumber);
    const GameState beforeLoad = game;

    ProgramMode = MODE_MAIN_MENU;
    headless::script({key("1")});
    EXPECT_TRUE(runUntilScriptEnds(loadGame));
    EXPECT_EQ(ProgramMode, MODE_CONTINUE);
    expectSavedFieldsEqual(game, saved);
    expectUnsavedFieldsEqual(game, beforeLoad);
    EXPECT_EQ(game.tickerText.size(), 50u); // the first 50 characters, trailing blanks kept
    EXPECT_EQ(game.tickerText, (saved.tickerText + std::string(50, ' ')).substr(0, 50));
    EXPECT_EQ(slotName[1], "FIVE DAYS" + std::string(21, ' '));

    // and it goes on from there on the game screen (the week's expenses are due)
    headless::script({key("N"), key("O")});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    EXPECT_EQ(game.dayNumber, saved.dayNumber + 1);
}

TEST_F(RoundTrip, DaysChangesReadAsTheyDidWhenSaved) {
    enum class Before { StartUp, AnotherGame };
    for (Before before : {Before::StartUp, Before::AnotherGame}) {
        SCOPED_TRACE(before == Before::StartUp ? "load right after start-up"
                                               : "load in the same run after another game");
        resetProgramState();
        restartKit();
        probeSaveSlots();
        setUpGameInPlay();
        game.dayNumber = 1;
        game.weekDay = 1;
        ProgramMode = MODE_CONTINUE;
        headless::script(
            {key("N"), key("N"), key("N"), key("N"), key("G"), key("3"), key("X"), key(KEY_ENTER)});
        EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
        ASSERT_EQ(game.dayNumber, 5);
        const GameState saved = game;
        const DaysChanges whenSaved = daysChangesOnShow();
        ASSERT_NE(std::count(whenSaved.change.begin(), whenSaved.change.end(), 0.0f),
                  STOCK_COUNT); // the prices did move

        if (before == Before::StartUp) {
            resetProgramState();
            restartKit();
            probeSaveSlots();
        } else {
            // another game with other companies and other prices, some days old
            setUpGameInPlay();
            for (int k = 1; k <= STOCK_COUNT; k++) game.stock[k].price *= 3;
            game.dayNumber = 1;
            game.weekDay = 1;
            ProgramMode = MODE_CONTINUE;
            headless::script({key("N"), key("N"), key("N")});
            EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
            restartKit();
        }
        ASSERT_EQ(slotUsed[3], 1);
        headless::script({key("3")});
        EXPECT_TRUE(runUntilScriptEnds(loadGame));
        expectSavedFieldsEqual(game, saved);
        const DaysChanges afterLoad = daysChangesOnShow();
        EXPECT_EQ(afterLoad.change, whenSaved.change);
        EXPECT_TRUE(afterLoad.changeScreen == whenSaved.changeScreen);
    }
}

TEST_F(RoundTrip, GameSavedOnItsFirstDayShowsNoChangeAfterALoad) {
    // the history still holds the changes of a game played before in the same run
    ProgramMode = MODE_CONTINUE;
    headless::script({key("G"), key("2"), key("X"), key(KEY_ENTER)});
    EXPECT_FALSE(runUntilScriptEnds(runGameScreen));
    const GameState saved = game;
    ASSERT_NE(saved.priceHistory[1], 0);

    resetProgramState();
    restartKit();
    probeSaveSlots();
    ASSERT_EQ(slotUsed[2], 1);
    headless::script({key("2")});
    EXPECT_TRUE(runUntilScriptEnds(loadGame));
    expectSavedFieldsEqual(game, saved);
    for (int k = 1; k <= STOCK_COUNT; k++) EXPECT_EQ(dayChange(k), 0) << k;
}
