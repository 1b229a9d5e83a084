// The game screen's dispatch table, row by row: the row's key (in either case) and a click
// anywhere in its rectangle, up to and including its edges, run that row's command and no
// other; a click one pixel outside any edge runs nothing. Each command is known by what it
// leaves behind: the picture on show, the panel it opens, or the state it changes.
#include "game/game.h"
#include "shell/shell.h"
#include "tests/game/game_setup.h"
#include "tests/game/screen_look.h"
#include "tests/support/fixture.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <string>

using headless::click;
using headless::key;
using headless::Step;

namespace {

enum Command {
    TRADE_BY_NUMBER,
    BUY_SELL,
    COMMENT,
    NEWSPAPER,
    NEWSPAPER_SWITCH,
    NEXT_DAY,
    PORTFOLIO,
    HELP,
    NEXT_PAGE,
    PREVIOUS_PAGE,
    LOAN,
    DEPOSIT,
    WITHDRAWAL,
    PRICE_CHANGES,
    SAVE,
    MAIN_MENU,
    QUIT,
    TICKER_SWITCH,
    COMMAND_COUNT
};

const char* const COMMAND_NAMES[COMMAND_COUNT] = {
    "trade by number",
    "buy/sell",
    "comment",
    "newspaper",
    "newspaper switch",
    "next day",
    "portfolio",
    "help",
    "next page",
    "previous page",
    "loan",
    "deposit",
    "withdrawal",
    "price changes",
    "save",
    "main menu",
    "quit",
    "ticker switch",
};

// The full-screen pictures a command of the table can leave on show; the game screen's own
// is among them, for a click that opened nothing. Some are much alike (the three bank
// dialogs share nine tenths of their pixels), so the one on show is the one that matches
// the screen best.
struct Picture {
    const char* file;
    int x;
};
const Picture PICTURES[] = {
    {"pcx/allmnu.pcx", 0}, {"pcx/paper.pcx", 0}, {"pcx/yourstk.pcx", 0}, {"pcx/helps.pcx", 0},
    {"pcx/loan.pcx", 0},   {"pcx/depot.pcx", 0}, {"pcx/with.pcx", 0},    {"pcx/changed.pcx", -3},
    {"pcx/save.pcx", 0},   {"pcx/score.pcx", 0}, {"pcx/zthank.pcx", 0},
};

using Pixels = std::vector<uint8_t>;

// The screen as `file` alone would show it at (x, 0) over black.
const Pixels& pictureAlone(const std::string& file, int x = 0) {
    static std::map<std::string, Pixels> made;
    auto found = made.find(file);
    if (found != made.end()) return found->second;
    const int saved = saveScreen();
    clearScreen(0);
    EXPECT_EQ(showPicture(MODE_COPY, x, 0, file), 1) << file;
    Pixels picture = screenCopy();
    restoreScreen(saved);
    freeScreen(saved);
    return made[file] = picture;
}

// The share of the rectangle's pixels that `shown` and `expected` have alike.
double sameShare(const Pixels& shown, const Pixels& expected, int x1 = 0, int y1 = 0,
                 int x2 = SCREEN_W - 1, int y2 = SCREEN_H - 1) {
    int same = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            const size_t at = static_cast<size_t>(y * SCREEN_W + x);
            if (shown[at] == expected[at]) same++;
        }
    return same / static_cast<double>((x2 - x1 + 1) * (y2 - y1 + 1));
}

std::string pictureOnShow(const Pixels& screen) {
    std::string best;
    double bestShare = 0;
    for (const Picture& p : PICTURES) {
        const double share = sameShare(screen, pictureAlone(p.file, p.x));
        if (share > bestShare) {
            bestShare = share;
            best = p.file;
        }
    }
    return best;
}

// What the game screen left behind once its script ran out.
struct Look {
    bool left = false; // the game screen returned
    int16_t mode = 0, day = 0, page = 0, tickerMode = 0, selectedStock = 0;
    float autoNewspaper = 0;
    Pixels screen;
    std::string picture;

    bool operator==(const Look&) const = default;
};

// The buy/sell box and the commentary strip: cleared to black, then their picture in XOR
// mode, so inside them the screen is that picture.
constexpr int BOX_X1 = 42, BOX_Y1 = 32, BOX_X2 = 254, BOX_Y2 = 141;
constexpr int STRIP_X1 = 21, STRIP_Y1 = 57, STRIP_X2 = 290, STRIP_Y2 = 72;
constexpr double MOSTLY = 0.8; // the rest is the text drawn over the picture

// Whether `look` shows that command `c` ran, from the game screen as it was before (`start`).
bool ran(Command c, const Look& look, const Look& start) {
    switch (c) {
    case TRADE_BY_NUMBER: // looked for on the screen itself, which is still the look's
        return showsText("PRODUC #.", 15, 156, 15, 28);
    case BUY_SELL:
        return look.selectedStock != 0 && sameShare(look.screen, pictureAlone("pcx/BuySell.pcx"),
                                                    BOX_X1, BOX_Y1, BOX_X2, BOX_Y2) > MOSTLY;
    case COMMENT:
        return sameShare(look.screen, pictureAlone("pcx/zcomment.pcx"), STRIP_X1, STRIP_Y1,
                         STRIP_X2, STRIP_Y2) > MOSTLY;
    case NEWSPAPER:
        return look.picture == "pcx/paper.pcx";
    case NEWSPAPER_SWITCH:
        return look.autoNewspaper != start.autoNewspaper;
    case NEXT_DAY:
        return look.day == start.day + 1;
    case PORTFOLIO:
        return look.picture == "pcx/yourstk.pcx";
    case HELP:
        return look.picture == "pcx/helps.pcx";
    case NEXT_PAGE:
        return start.page == 1 && look.page == 2;
    case PREVIOUS_PAGE:
        return start.page == 2 && look.page == 1;
    case LOAN:
        return look.picture == "pcx/loan.pcx";
    case DEPOSIT:
        return look.picture == "pcx/depot.pcx";
    case WITHDRAWAL:
        return look.picture == "pcx/with.pcx";
    case PRICE_CHANGES:
        return look.picture == "pcx/changed.pcx";
    case SAVE:
        return look.picture == "pcx/save.pcx";
    case MAIN_MENU:
        return look.left && look.mode == MODE_MAIN_MENU;
    case QUIT:
        return look.left && look.mode == MODE_QUIT;
    case TICKER_SWITCH:
        return look.tickerMode != start.tickerMode;
    case COMMAND_COUNT:
        break;
    }
    return false;
}

// The commands that `look` shows to have run.
std::vector<std::string> commandsRun(const Look& look, const Look& start) {
    std::vector<std::string> names;
    for (int c = 0; c < COMMAND_COUNT; c++)
        if (ran(Command(c), look, start)) names.push_back(COMMAND_NAMES[c]);
    return names;
}

const std::string NO_KEY;
const Step ANY_KEY = key(" ");
const Step TO_PAGE_2 = headless::extended(SCAN_RIGHT);

// One row of the table, as the player reaches it.
struct Row {
    std::string key; // "" = mouse only
    int x1, x2, y1, y2;
    Command command;
    int buttons = 1;
    bool fromPage2 = false;      // the game screen is turned to page 2 first
    std::vector<Step> then = {}; // what the command waits for before it shows what it did
};

const Row ROWS[] = {
    {" ", -1, -1, -1, -1, TRADE_BY_NUMBER},
    {NO_KEY, 12, 89, 35, 146, BUY_SELL, 1},
    {NO_KEY, 12, 89, 35, 146, COMMENT, 2},
    {NO_KEY, 12, 89, 35, 146, COMMENT, 3},
    {"J", 199, 213, 50, 61, NEWSPAPER},
    {"A", 199, 213, 68, 80, NEWSPAPER_SWITCH},
    {"N", 199, 213, 32, 43, NEXT_DAY},
    {"T", 199, 213, 86, 98, PORTFOLIO},
    {"H", 199, 213, 104, 116, HELP},
    {std::string(1, '\0') + char(SCAN_RIGHT), 199, 213, 121, 133, NEXT_PAGE},
    {std::string(1, '\0') + char(SCAN_LEFT), 199, 213, 137, 150, PREVIOUS_PAGE, 1, true},
    {"L", 17, 77, 164, 175, LOAN},
    {"D", 92, 152, 164, 175, DEPOSIT},
    {"W", 167, 226, 164, 175, WITHDRAWAL},
    {"K", 242, 302, 164, 175, PRICE_CHANGES},
    {"G", 17, 77, 182, 193, SAVE},
    // the high scores wait for a key, and after them the credits for another
    {"M", 92, 152, 182, 193, MAIN_MENU, 1, false, {ANY_KEY}},
    {"Q", 167, 226, 182, 193, QUIT, 1, false, {ANY_KEY, ANY_KEY}},
    {"I", 241, 301, 182, 193, TICKER_SWITCH},
};

std::string describe(const Row& row) {
    if (row.key.empty()) return "list, buttons " + std::to_string(row.buttons);
    if (row.key == " ") return "space";
    if (row.key[0] == '\0') return "arrow " + std::to_string(int(row.key[1]));
    return row.key;
}

class Dispatch : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        probeSaveSlots();
    }
    // The game screen of a game in play on day 1, run on `steps` until they run out.
    Look play(const std::vector<Step>& steps) {
        restartKit();
        setUpGameInPlay();
        game.dayNumber = 1;
        game.weekDay = 1; // no weekly expenses
        game.cash = 0;    // no high score to ask a name for
        game.selectedStock = 0;
        ProgramMode = MODE_CONTINUE;
        headless::script(steps);
        Look look;
        look.left = runUntilScriptEnds(runGameScreen);
        look.mode = ProgramMode;
        look.day = game.dayNumber;
        look.page = game.listPage;
        look.tickerMode = game.tickerMode;
        look.selectedStock = game.selectedStock;
        look.autoNewspaper = game.autoNewspaper;
        look.screen = screenCopy();
        look.picture = pictureOnShow(look.screen);
        return look;
    }
    std::vector<Step> before(const Row& row) {
        return row.fromPage2 ? std::vector<Step>{TO_PAGE_2} : std::vector<Step>{};
    }
    // The game screen as the row's input finds it.
    const Look& start(const Row& row) {
        auto found = starts.find(row.fromPage2);
        if (found == starts.end()) found = starts.emplace(row.fromPage2, play(before(row))).first;
        return found->second;
    }
    std::map<bool, Look> starts;
    // The input `input` runs the row's command and no other.
    void expectRuns(const Row& row, const Step& input, const std::string& what) {
        SCOPED_TRACE(describe(row) + ": " + what);
        const Look& from = start(row);
        std::vector<Step> steps = before(row);
        steps.push_back(input);
        steps.insert(steps.end(), row.then.begin(), row.then.end());
        const Look look = play(steps);
        EXPECT_EQ(commandsRun(look, from), std::vector<std::string>{COMMAND_NAMES[row.command]})
            << "picture on show: " << look.picture;
    }
    // The input runs nothing at all: the game screen is as it was.
    void expectNothing(const Row& row, const Step& input, const std::string& what) {
        SCOPED_TRACE(describe(row) + ": " + what);
        const Look& from = start(row);
        std::vector<Step> steps = before(row);
        steps.push_back(input);
        const Look look = play(steps);
        EXPECT_EQ(commandsRun(look, from), std::vector<std::string>{})
            << "picture on show: " << look.picture;
        EXPECT_TRUE(look == from) << "the game screen changed";
    }
};

// (GCC 12's string concatenation warns of an overlap that cannot happen, in the Windows build.)
std::string at(int x, int y) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d)", x, y);
    return text;
}

} // namespace

TEST_F(Dispatch, EachKeyInEitherCaseRunsItsOwnCommand) {
    for (const Row& row : ROWS) {
        if (row.key.empty()) continue;
        expectRuns(row, key(row.key), "key");
        const std::string lower(1, static_cast<char>(std::tolower(row.key[0])));
        if (row.key.size() == 1 && lower != row.key) expectRuns(row, key(lower), "lower case");
    }
}

TEST_F(Dispatch, AClickAnywhereInARectangleUpToItsEdgesRunsItsOwnCommand) {
    for (const Row& row : ROWS) {
        if (row.x1 < 0) continue;
        const int cx = (row.x1 + row.x2) / 2, cy = (row.y1 + row.y2) / 2;
        const int points[][2] = {
            {cx, cy}, {row.x1, row.y1}, {row.x2, row.y1}, {row.x1, row.y2}, {row.x2, row.y2}};
        for (const auto& p : points)
            expectRuns(row, click(p[0], p[1], row.buttons), "click at " + at(p[0], p[1]));
    }
}

TEST_F(Dispatch, AClickOnePixelOutsideARectangleRunsNothing) {
    for (const Row& row : ROWS) {
        if (row.x1 < 0) continue;
        const int cx = (row.x1 + row.x2) / 2, cy = (row.y1 + row.y2) / 2;
        const int points[][2] = {
            {row.x1 - 1, cy}, {row.x2 + 1, cy}, {cx, row.y1 - 1}, {cx, row.y2 + 1}};
        for (const auto& p : points)
            expectNothing(row, click(p[0], p[1], row.buttons), "click at " + at(p[0], p[1]));
    }
}
