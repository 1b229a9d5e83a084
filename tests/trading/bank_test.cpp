// The bank's three dialogs through their keys and mouse areas: the limits that empty the
// amount at the digit that breaks them, the seven shown digits, paying back with interest and
// borrowing up to the limit and the 500 000 ceiling.
#include "tests/support/fixture.h"
#include "tests/trading/screen_check.h"
#include "trading/trading.h"

#include <vector>

namespace {

using headless::key;

std::vector<headless::Step> keys(const std::string& typed) {
    std::vector<headless::Step> steps;
    for (char c : typed) steps.push_back(key(std::string(1, c)));
    return steps;
}

class Bank : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        game.loanRate = 0.01f;
    }
    // Runs `dialog` with the keys typed; true when it ended.
    template <class F> bool run(F dialog, const std::string& typed) {
        headless::script(keys(typed));
        return runUntilScriptEnds(dialog);
    }
};

struct DepositCase {
    double cash, savings;
    const char* typed;
    double cashAfter, savingsAfter;
};

TEST_F(Bank, DepositStaysWithinCashAndTheCeiling) {
    const DepositCase cases[] = {
        {6000000, 0, "3000000\r", 3000000, 3000000}, // amount plus cash may not pass 9 000 000
        {6000000, 0, "3000001\r", 6000000, 0},       // the last digit empties the entry
        {4500000, 0, "4500000\r", 0, 4500000},       // all the cash
        {4500000, 0, "4500001\r", 4500000, 0},
        {100, 8999990, "10\r", 90, 9000000},
        {100, 8999990, "11\r", 100, 8999990},
        {100, 0, "00000015\r", 85, 15}, // the eighth digit blanks the field and stays typed
        {100, 0, "5\b7\r", 93, 7},      // Backspace empties the whole entry
        {100, 0, "50\x1b", 100, 0},     // Esc
        {100, 0, "\r", 100, 0},         // Enter on nothing
        {100, 0, "1x2\r", 88, 12},      // other keys are ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        game.cash = c.cash;
        game.savings = c.savings;
        EXPECT_TRUE(run(depositDialog, c.typed));
        EXPECT_EQ(game.cash, c.cashAfter);
        EXPECT_EQ(game.savings, c.savingsAfter);
    }
    EXPECT_EQ(headless::savedScreensInUse(), 0);
}

TEST_F(Bank, DepositShowsTheFiguresAndTheEntry) {
    game.cash = 100;
    game.savings = 2500.5;
    EXPECT_FALSE(run(depositDialog, "0000001"));
    EXPECT_TRUE(showsText(".2%", 172, 58, 2, 0));
    EXPECT_TRUE(showsText(" 100", 77, 79, 2, 0));
    EXPECT_TRUE(showsText(" 2500.5", 77, 58, 2, 0));
    EXPECT_TRUE(showsText("9 000 000", 168, 79, 2, 0));
    EXPECT_TRUE(showsText("0000001", 168, 92, 45, 0));
    // the eighth digit blanks the seven shown
    EXPECT_FALSE(run(depositDialog, "00000015"));
    EXPECT_TRUE(showsText("        ", 168, 92, 0, 0));
}

// The dialogs show the money in all sixteen digits of its double: the cash as the money panel
// leaves it (the nearest double to 8.03 lies just below it), savings and loan as their sums
// leave them (the nearest double to 0.07 lies just above it, and its seventeen places after
// the point take the exponent form).
TEST_F(Bank, TheDialogsShowTheMoneyInItsSixteenDigits) {
    const struct {
        const char* dialog;
        void (*open)();
        int cashX, cashY, otherX, otherY; // the other figure: savings, or the loan
    } dialogs[] = {
        {"deposit", depositDialog, 77, 79, 77, 58},
        {"withdrawal", withdrawDialog, 129, 74, 129, 52},
        {"loan", loanDialog, 77, 79, 77, 58},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        game.cash = 8.03;
        game.savings = game.loan = 0.07; // 0.0700000000000000066613
        EXPECT_FALSE(run(d.open, ""));
        EXPECT_TRUE(showsText(" 8.029999999999999", d.cashX, d.cashY, 2, 0));
        EXPECT_TRUE(showsText(" 7.000000000000001D-02", d.otherX, d.otherY, 2, 0));
    }
}

TEST_F(Bank, TheDialogEndsWithTheMoneyPanel) {
    game.cash = 1000.999;
    game.savings = 0;
    EXPECT_TRUE(run(depositDialog, "1\r"));
    EXPECT_EQ(game.cash, 999.99); // cut to cents by the panel
    EXPECT_TRUE(showsText(" 999.99", 255, 133, 2, 21));
}

struct WithdrawCase {
    double savings;
    const char* typed;
    double cashAfter, savingsAfter;
};

TEST_F(Bank, WithdrawalStaysWithinTheSavings) {
    const WithdrawCase cases[] = {
        {100, "100\r", 100, 0},
        {100, "101\r", 0, 100},
        {100, "99\r", 99, 1},
        {0, "1\r", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        game.cash = 0;
        game.savings = c.savings;
        EXPECT_TRUE(run(withdrawDialog, c.typed));
        EXPECT_EQ(game.cash, c.cashAfter);
        EXPECT_EQ(game.savings, c.savingsAfter);
    }
}

TEST_F(Bank, WithdrawalShowsSavingsAndCash) {
    game.cash = 12.5;
    game.savings = 300;
    EXPECT_FALSE(run(withdrawDialog, "3"));
    EXPECT_TRUE(showsText(" 300", 129, 52, 2, 0));
    EXPECT_TRUE(showsText(" 12.5", 129, 74, 2, 0));
    EXPECT_TRUE(showsText("3", 129, 92, 45, 0));
}

struct LoanCase {
    double cash, loan;
    float loanDays;
    const char* typed;
    double cashAfter, loanAfter;
    float daysAfter;
};

TEST_F(Bank, LoanPaysBackWithInterestOrBorrowsUpToTheLimit) {
    const LoanCase cases[] = {
        // interest INT(0.01f x 3 x 1000) = INT(29.9999993) = 29, checked against the loan alone
        {1010, 1000, 3, "P", -19, 0, 0},
        {1000, 1000, 0, "p", 0, 0, 0},     // on the day it was taken: just the loan
        {999, 1000, 3, "P", 999, 1000, 3}, // less cash than the loan
        {500, 0, 0, "P", 500, 0, 0},
        {5000, 0, 0, "B7500\r", 12500, 7500, 0},
        {5000, 0, 0, "B7501\r", 5000, 0, 0}, // 7501 breaks the limit of 7500
        {1000000, 0, 0, "B500000\r", 1500000, 500000, 0},
        {1000000, 0, 0, "b500001\r", 1000000, 0, 0},
        {1000000, 100000, 0, "B400000\r", 1400000, 500000, 0},
        {1000000, 100000, 0, "B450000\r", 1000000, 100000, 0}, // accepted, dropped on Enter
        {0, 3000, 0, "B1\r", 0, 3000, 0},                      // a negative limit allows nothing
        {0, 3000, 0, "B0\r", 0, 3000, 0},
        {100, 0, 0, "X\x1b", 100, 0, 0},
        {100, 0, 0, "B12\x1b", 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        game.cash = c.cash;
        game.loan = c.loan;
        game.loanDays = c.loanDays;
        EXPECT_TRUE(run(loanDialog, c.typed));
        EXPECT_EQ(game.cash, c.cashAfter);
        EXPECT_EQ(game.loan, c.loanAfter);
        EXPECT_EQ(game.loanDays, c.daysAfter);
    }
    EXPECT_EQ(headless::savedScreensInUse(), 0);
}

TEST_F(Bank, LoanButtonsWorkWithTheMouse) {
    game.cash = 1010;
    game.loan = 1000;
    game.loanDays = 3;
    headless::script({headless::click(90, 94)});
    EXPECT_TRUE(runUntilScriptEnds(loanDialog));
    EXPECT_EQ(game.cash, -19);
    EXPECT_EQ(game.loan, 0);

    game.cash = 5000;
    headless::script({headless::click(140, 94), key("2"), key("0"), key("\r")});
    EXPECT_TRUE(runUntilScriptEnds(loanDialog));
    EXPECT_EQ(game.cash, 5020);
    EXPECT_EQ(game.loan, 20);

    // outside both buttons nothing happens
    headless::script({headless::click(120, 94), headless::click(90, 100)});
    EXPECT_FALSE(runUntilScriptEnds(loanDialog));
    EXPECT_EQ(game.loan, 20);
}

TEST_F(Bank, ANegativeLimitIsShownAsItIs) {
    game.cash = 0;
    game.loan = 3000;
    EXPECT_FALSE(run(loanDialog, ""));
    EXPECT_TRUE(showsText("7%", 177, 58, 2, 0));
    EXPECT_TRUE(showsText(" 0", 77, 79, 2, 0));
    EXPECT_TRUE(showsText(" 3000", 77, 58, 2, 0));
    EXPECT_TRUE(showsText("-4271", 168, 79, 2, 0));
}

} // namespace
