// Seeded games played to their end on a frozen copy of the scenario tables (tests/market/pinned,
// not the tables we tune): the slot file written afterwards, and the money and ticker of every
// day, must stay exactly what they were. Any change to the arithmetic of the day, however
// small, moves a price by a cent somewhere in ten years and shows up here. Each pinned slot
// file, a game at its end, also loads again through the load screen.
#include "core/arith.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/random.h"
#include "game/game.h"
#include "game/save_file.h"
#include "market/day_rules.h"
#include "market/market.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "tests/support/fixture.h"
#include "trading/trading.h"

#include <cstring>
#include <filesystem>
#include <ostream>

namespace fs = std::filesystem;

namespace {

const fs::path PINNED = fs::path(sourceDataFolder()).parent_path() / "tests" / "market" / "pinned";

// FNV-1a over everything the day reports that the slot file does not hold.
struct DayDigest {
    uint64_t h = 0xcbf29ce484222325ull;
    void add(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; i++) h = (h ^ p[i]) * 0x100000001b3ull;
    }
    void add(const std::string& s) { add(s.data(), s.size()); }
    void add(double d) { add(&d, sizeof d); }
};

struct PinnedGame {
    const char* slotFile; // the expected slot file in tests/market/pinned
    int scenario;
    double cash;
    float skillBias;
    int16_t gameLength;
    bool rich; // holds shares of every stock, savings and a loan; else never trades
    uint64_t seed;
    uint64_t expectedDigest;
    int expectedDays;
};

// Named by its slot file: gtest would otherwise print the struct's bytes, padding included.
void PrintTo(const PinnedGame& g, std::ostream* out) {
    *out << g.slotFile;
}

// Set up as a new game is, on the frozen table.
void startPinnedGame(const PinnedGame& g) {
    resetProgramState();
    // The rules reseed from the clock: the headless kit's clock stands at its start of 10:00.
    headless::start();
    seedGenerator(g.seed);
    resetForNewGame();
    game.cash = g.cash;
    game.skillBias = g.skillBias;
    game.gameLength = g.gameLength;
    game.scenarioFile = (PINNED / ("marquel" + std::to_string(g.scenario) + ".dat")).string();
    ASSERT_TRUE(readScenarioFile()) << game.scenarioFile;
    drawOpeningPrices();
    if (!g.rich) return;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = game.stock[k];
        s.sharesOwned = 500;
        s.sharesAvailable -= 500;
        game.cash -= 500 * double(s.price);
    }
    game.savings = 40000;
    game.cash -= 40000;
    game.loan = 3000;
    game.cash += 3000;
}

void playPinnedGame(const PinnedGame& g, DayDigest& digest, int& days) {
    startPinnedGame(g);
    for (days = 1;; days++) {
        const QuietDay day = advanceDayQuietly();
        game.cash = textValue(moneyText(game.cash)); // the money panel's cut
        digest.add(game.tickerText);
        digest.add(game.cash);
        digest.add(day.dividends);
        digest.add(day.expenses);
        const uint8_t flags = uint8_t(day.rescue.loanRaised | day.rescue.sharesSold << 1 |
                                      day.ruined << 2 | day.periodOver << 3);
        digest.add(&flags, 1);
        if (day.ruined || day.periodOver) return;
    }
}

class PinnedGames : public ::testing::TestWithParam<PinnedGame> {};

TEST_P(PinnedGames, SlotFileAndEveryDayStayAsTheyWere) {
    const PinnedGame& g = GetParam();
    DayDigest digest;
    int days = 0;
    playPinnedGame(g, digest, days);
    const std::vector<uint8_t> saved = encodeSaveFile("PINNED", game);
    const std::vector<uint8_t> expected = readFileBytes((PINNED / g.slotFile).string());
    EXPECT_EQ(days, g.expectedDays);
    EXPECT_EQ(digest.h, g.expectedDigest) << std::hex << digest.h;
    if (saved != expected) {
        size_t first = 0;
        while (first < saved.size() && first < expected.size() && saved[first] == expected[first])
            first++;
        // The file as it came out, to compare with the pinned one.
        const std::string out = freshTestFolder() + "/" + g.slotFile;
        writeFileBytes(out, saved);
        ADD_FAILURE() << g.slotFile << ": first differing byte at " << first << "; written to "
                      << out;
    }
}

// Each pinned file as slot 1 of a fresh working folder, chosen on the load screen with the key 1.
class PinnedSlots : public HeadlessTest, public ::testing::WithParamInterface<PinnedGame> {};

TEST_P(PinnedSlots, LoadAgainThroughTheLoadScreen) {
    const PinnedGame& g = GetParam();
    const std::vector<uint8_t> pinned = readFileBytes((PINNED / g.slotFile).string());
    ASSERT_EQ(pinned.size(), size_t(SAVE_FILE_SIZE));
    writeFileBytes("game1.sav", pinned);
    probeSaveSlots();
    ProgramMode = MODE_MAIN_MENU;
    headless::script({headless::key("1")});
    EXPECT_TRUE(runUntilScriptEnds([] { loadGame(); }));
    EXPECT_EQ(ProgramMode, MODE_CONTINUE);
    EXPECT_EQ(game.gameLength, g.gameLength);
    // The day after the last one played: one past the length for a game played to its end.
    EXPECT_EQ(game.dayNumber, g.expectedDays + 1);
    EXPECT_EQ(encodeSaveFile("PINNED", game), pinned);
}

const PinnedGame PINNED_GAMES[] = {
    // Ten years of a player who holds every stock, saves and borrows: prices, dividends,
    // interest, the weekly bill with loan interest, the history.
    {"rich_normal_1.sav", 1, 200000, 1.8f, 3650, true, 20261223, 0xa77f04347420e390ull, 3650},
    {"rich_pro_2.sav", 2, 200000, 0.9f, 3650, true, 77, 0xb2e93edab2080c24ull, 3650},
    {"rich_easy_2.sav", 2, 200000, 2.1f, 3650, true, 4242, 0x1776a363eda0b746ull, 3650},
    // A player who never trades on a ten-year game: the bill, the forced loan and ruin.
    {"idle_easy_1.sav", 1, 5000, 2.1f, 3650, false, 9, 0x85626d56bc2747d8ull, 223},
};

std::string pinnedName(const ::testing::TestParamInfo<PinnedGame>& p) {
    return std::string(p.param.slotFile).substr(0, std::strlen(p.param.slotFile) - 4);
}

INSTANTIATE_TEST_SUITE_P(TenYears, PinnedGames, ::testing::ValuesIn(PINNED_GAMES), pinnedName);
INSTANTIATE_TEST_SUITE_P(TenYears, PinnedSlots, ::testing::ValuesIn(PINNED_GAMES), pinnedName);

} // namespace
