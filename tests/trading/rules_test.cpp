// The trading rules that need no screen: which row a click lands on, the day's change in
// whole cents, and the bank's loan limit from the single factors 1.9 and 1.1.
#include "core/game_state.h"
#include "shell/shell.h"
#include "trading/trading.h"

#include <gtest/gtest.h>

namespace {

class TradingRules : public ::testing::Test {
  protected:
    void SetUp() override {
        resetProgramState();
        createTables();
    }
};

struct ClickCase {
    int16_t page, x, y;
    int16_t stock;
};

TEST_F(TradingRules, RowAtClickFindsTheUpperOfTwoOverlappingRows) {
    const ClickCase cases[] = {
        {1, 10, 34, 1},   // row 1 spans y 34..43
        {1, 90, 43, 1},   // the overlap of rows 1 and 2 belongs to row 1
        {1, 50, 44, 2},   // just below the overlap
        {1, 50, 139, 13}, // row 13 still holds the top of row 14 (138..147)
        {1, 50, 140, 14}, {1, 50, 147, 14}, {1, 50, 148, 0}, // below the list
        {1, 50, 33, 0},                                      // above it
        {1, 9, 40, 0},                                       // left of the rows
        {1, 91, 40, 0},                                      // right of them
        {2, 10, 34, 15},                                     // page 2 starts at stock 15
        {2, 50, 52, 17},                                     // third row
        {2, 50, 147, 28},
    };
    for (const auto& c : cases) {
        game.listPage = c.page;
        game.clickX = c.x;
        game.clickY = c.y;
        EXPECT_EQ(rowAtClick(), c.stock) << "page " << c.page << " at " << c.x << "," << c.y;
    }
}

struct ChangeCase {
    float price;
    double previousPrice;
    float change;
};

TEST_F(TradingRules, DayChangeIsTheMoveInWholeCents) {
    const ChangeCase cases[] = {
        {12.50f, 12.25, 0.25f},
        {10.00f, 11.50, -1.5f},
        {7.00f, 7.00, 0.0f},
        {7.004f, 7.0, 0.0f},  // under half a cent
        {7.00f, 7.004, 0.0f}, // a fall under half a cent is no change either
        {0.99f, 0.5, 0.49f},
        {12.34f, 12.3399999999, 0.0f}, // the previous price is first held as a single
        {1.005f, 1.0, 0.0f},           // the single 1.005 lies below the half cent
        // moves beyond 327.67 are still counted whole
        {1000.0f, 1.0, 999.0f},
        {1.0f, 1000.0, -999.0f},
    };
    for (const auto& c : cases) {
        game.stock[3].price = c.price;
        game.stock[3].previousPrice = c.previousPrice;
        EXPECT_EQ(dayChange(3), c.change) << c.price << " from " << c.previousPrice;
    }
    EXPECT_EQ(dayChange(0), 0.0f);
    EXPECT_EQ(dayChange(STOCK_COUNT + 1), 0.0f);
}

struct LimitCase {
    double cash, loan;
    double limit;
};

TEST_F(TradingRules, LoanLimitUsesTheSingleFactors) {
    const LimitCase cases[] = {
        {5000, 0, 7500},      // 5000 x 1.1f = 5500.0001..., rounded down
        {1000, 1000, 1010},   // (1000 - 1899.99998) x 1.1f = -989.99999..., down to -990
        {0, 3000, -4271},     // -6270.00006 goes down to -6271
        {1000000, 0, 500000}, // capped
        {1000000, 100000, 500000}, {0, 0, 2000},
    };
    for (const auto& c : cases) {
        game.cash = c.cash;
        game.loan = c.loan;
        EXPECT_EQ(computeLoanLimit(), c.limit) << "cash " << c.cash << " loan " << c.loan;
    }
}

} // namespace
