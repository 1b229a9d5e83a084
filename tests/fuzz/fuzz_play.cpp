// The whole program under random input: the bytes become what a player does (keys, pointer
// moves, clicks, the clock running on) and are played from switch-on, through the information
// screen, the logos and the main menu into new games, loaded slots and every screen and window,
// until they are used up. Four seeded slots and a score table lie in the working folder. Each
// time the program waits for input, what must always hold is checked: the program is in one of
// its modes, the money is finite, no share count is negative, every price is finite, no more
// than a few screens are kept by open windows, and every slot file and the score table are as
// they were or whole and loadable.
//
// The bytes, read one step at a time after a first byte that sets the clock at switch-on
// (below 0xF0: 10:00 plus that many minutes; from 0xF0: that many half seconds before midnight):
//   0x20-0x7E, 0x08 (Backspace), 0x0D (Enter), 0x1B (Esc)   that key
//   0x01-0x04                   Up, Down, Left, Right
//   0x05 s                      an extended key of scan code s
//   0x06 c                      the key of character c, whatever it is
//   0x07 t                      the clock runs on: t quarter seconds below 128, else
//                               (t - 128) quarter hours, past midnight too
//   0x09 x y                    the pointer moves to (x * 5 / 4, y * 200 / 256)
//   0x0A x y b                  the same with the buttons b & 7 held for 1 + b / 8 reads
//   0x0B n, 0x0C n              a right click, and one with both buttons, on hot spot n
//   0x80-0xBF                   a left click on hot spot byte - 0x80
//   anything else               a pass with nothing new
// The hot spots are the middles of the places the screens react to (HOT_SPOTS below).
#include "core/random.h"
#include "game/save_file.h"
#include "gfx/backend.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct Spot {
    int16_t x, y;
};
// A line a screen.
// clang-format off
const Spot HOT_SPOTS[] = {
    // main menu: new game, load, quit
    {90, 68}, {90, 85}, {90, 111},
    // skill: three skills and back
    {150, 70}, {150, 92}, {150, 114}, {150, 136},
    // scenario: the two scenarios, four lengths, OK
    {85, 65}, {85, 134}, {179, 47}, {179, 66}, {179, 85}, {179, 104}, {234, 47},
    // game screen, right column: next day, newspaper, auto newspaper, portfolio, help, pages
    {205, 37}, {205, 55}, {205, 74}, {205, 92}, {205, 110}, {205, 127}, {205, 143},
    // game screen, lower bar: loan, deposit, withdraw, changes, save, menu, quit, ticker
    {47, 170}, {122, 170}, {196, 170}, {272, 170}, {47, 187}, {122, 187}, {196, 187}, {271, 187},
    // the fourteen rows of the stock list
    {40, 38}, {40, 46}, {40, 54}, {40, 62}, {40, 70}, {40, 78}, {40, 86}, {40, 94}, {40, 102},
    {40, 110}, {40, 118}, {40, 126}, {40, 134}, {40, 142},
    // load and save screens: the four slots
    {150, 75}, {150, 94}, {150, 113}, {150, 132},
    // buy and sell: less, more, graph, buy, sell, close
    {67, 84}, {125, 84}, {221, 90}, {221, 101}, {221, 112}, {221, 123},
    // loan: pay back, borrow; the OK button of the windows; the ticker strip
    {92, 94}, {144, 94}, {212, 117}, {160, 15},
};
// clang-format on
constexpr size_t SPOT_COUNT = sizeof HOT_SPOTS / sizeof HOT_SPOTS[0];

// --- the files the program finds ----------------------------------------------------------

const char* const SCORE_FILE = "Hiscore.dat";
constexpr size_t SCORE_FILE_SIZE = 230;

struct KeptFile {
    std::string name;
    std::vector<uint8_t> seeded; // what every input starts from
    bool changed = false;        // its bytes differ from the seeded ones
    bool touched = false;        // something happened to it since it was last read
};
std::vector<KeptFile> keptFiles;

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "fuzz_play: %s\n", what.c_str());
    std::abort();
}

std::vector<uint8_t> readAll(const std::string& name) {
    std::vector<uint8_t> bytes;
    readWholeFile(name, bytes, SAVE_FILE_SIZE); // the largest kept file; a longer one is not whole
    return bytes;
}

void writeAll(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        fault("cannot seed " + name);
    std::fclose(f);
}

// Whatever is written, renamed or removed in the working folder is told by the kernel with the
// file's name, and a signal to this thread says there is news: a wait with nothing new costs
// no system call, and only the files something happened to are read again.
int folderWatch = -1;
volatile std::sig_atomic_t folderNews = 0;

void watchFolder() {
    folderWatch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (folderWatch < 0 || ::inotify_add_watch(folderWatch, ".",
                                               IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                                   IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB) < 0)
        fault("cannot watch the working folder");
    struct sigaction news {};
    news.sa_handler = [](int) { folderNews = 1; };
    news.sa_flags = SA_RESTART;
    const f_owner_ex self{F_OWNER_TID, ::gettid()};
    if (::sigaction(SIGIO, &news, nullptr) != 0 || ::fcntl(folderWatch, F_SETOWN_EX, &self) != 0 ||
        ::fcntl(folderWatch, F_SETFL, O_NONBLOCK | O_ASYNC) != 0)
        fault("cannot be told of changes in the working folder");
}

// Marks the kept files something happened to since the last look.
void readFolderNews() {
    if (!folderNews) return;
    folderNews = 0;
    alignas(struct inotify_event) char events[4096];
    ssize_t got;
    while ((got = ::read(folderWatch, events, sizeof events)) > 0)
        for (ssize_t at = 0; at < got;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(events + at);
            for (KeptFile& f : keptFiles)
                if ((e->mask & IN_Q_OVERFLOW) || (e->len > 0 && f.name == e->name))
                    f.touched = true;
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
        }
}

// A changed file must be whole: a slot the game can load, or a table of ten finite scores.
void checkWhole(const KeptFile& f, const std::vector<uint8_t>& bytes) {
    if (bytes.empty() && ::access(f.name.c_str(), F_OK) != 0) fault(f.name + " is gone");
    if (f.name == SCORE_FILE) {
        if (bytes.size() != SCORE_FILE_SIZE) fault("the score table is not whole");
        for (size_t i = 0; i < HISCORE_PLACES; i++) {
            double score = 0;
            std::memcpy(&score, bytes.data() + 23 * i + 15, sizeof score);
            if (!std::isfinite(score)) fault("a score of the table is not finite");
        }
        return;
    }
    std::string name;
    GameState loaded;
    if (!decodeSaveFile(bytes, name, loaded)) fault(f.name + " was written but cannot be loaded");
}

void checkFiles() {
    readFolderNews();
    for (KeptFile& f : keptFiles) {
        if (!f.touched) continue;
        f.touched = false;
        const std::vector<uint8_t> bytes = readAll(f.name);
        f.changed = bytes != f.seeded;
        if (f.changed) checkWhole(f, bytes);
    }
}

// What this harness wrote itself is no news.
void forgetNews() {
    readFolderNews();
    for (KeptFile& f : keptFiles) f.touched = false;
}

// Back to the seeded files, and nothing else the last input left behind.
void restoreFiles() {
    checkFiles();
    for (KeptFile& f : keptFiles)
        if (f.changed) {
            writeAll(f.name, f.seeded);
            f.changed = false;
        }
    std::remove(SLOT_INDEX_FILE.c_str());
    forgetNews(); // what was just put back
}

// The slots: a game just begun, one in trouble (overdrawn, in debt, with shares to be sold),
// one on its last day and one beyond rescue. The score table has room below 9000.
void seedFiles() {
    const std::string source =
        std::string(checkoutDataFolder()) + "/../tests/fuzz/corpus/save/started_game";
    std::string name;
    GameState begun;
    if (!decodeSaveFile(readAll(source), name, begun)) fault("cannot read " + source);

    GameState trouble = begun;
    trouble.dayNumber = 40;
    trouble.weekDay = 6;
    trouble.cash = -4200;
    trouble.savings = 150;
    trouble.loan = 2500;
    for (size_t k = 1; k <= 3; k++) {
        trouble.stock[k].sharesOwned = 120;
        trouble.stock[k].sharesAvailable -= 120;
    }
    GameState lastDay = begun;
    lastDay.dayNumber = lastDay.gameLength;
    lastDay.cash = 12345.67;
    GameState ruined = trouble;
    ruined.cash = -25000;

    keptFiles = {
        {"game1.sav", encodeSaveFile("A GAME JUST BEGUN", begun)},
        {"game2.sav", encodeSaveFile("IN TROUBLE", trouble)},
        {"game3.sav", encodeSaveFile("THE LAST DAY", lastDay)},
        {"game4.sav", encodeSaveFile("BEYOND RESCUE", ruined)},
    };
    std::vector<uint8_t> table;
    for (int i = 0; i < HISCORE_PLACES; i++) {
        std::string entry = "PLAYER " + std::to_string(i + 1);
        entry.resize(15, ' ');
        table.insert(table.end(), entry.begin(), entry.end());
        const double score = 9000 - 1000 * i;
        uint8_t bytes[8];
        std::memcpy(bytes, &score, 8);
        table.insert(table.end(), bytes, bytes + 8);
    }
    keptFiles.push_back({SCORE_FILE, table});
    watchFolder();
    for (const KeptFile& f : keptFiles) writeAll(f.name, f.seeded);
    forgetNews();
}

// --- what must hold whenever the program waits --------------------------------------------

constexpr int MOST_SCREENS_KEPT = 6;

void checkGame() {
    switch (ProgramMode) {
    case 0: // before the main menu has been shown
    case MODE_NEW_GAME:
    case MODE_CONTINUE:
    case MODE_MAIN_MENU:
    case MODE_QUIT:
    case MODE_LEAVE:
        break;
    default:
        fault("program mode " + std::to_string(ProgramMode));
    }
    if (!std::isfinite(game.cash) || !std::isfinite(game.savings) || !std::isfinite(game.loan))
        fault("money not finite");
    for (size_t k = 1; k <= STOCK_COUNT; k++) {
        const Stock& s = game.stock[k];
        if (!(s.sharesOwned >= 0) || !(s.sharesAvailable >= 0))
            fault("stock " + std::to_string(k) + ": a share count below 0 or not a number");
        if (!std::isfinite(s.price)) fault("stock " + std::to_string(k) + ": price not finite");
    }
    // A window keeps the screen under it while it is open and gives it back when it closes;
    // a few lie open at once (a trade's graph over its dialog), never one for each one shown.
    if (headless::savedScreensInUse() > MOST_SCREENS_KEPT)
        fault(std::to_string(headless::savedScreensInUse()) + " screens kept at once");
    checkFiles();
}

// The headless twin with a look at the program each time it waits, and the clock steps of
// the script applied as their step comes up.
struct CheckingBackend final : kit::Backend {
    kit::Backend& twin = kit::headlessBackend();
    std::vector<double> clockSteps; // seconds added before step i is handed out
    size_t stepCount = 0;

    bool trace = std::getenv("STOCKGAME_FUZZ_TRACE") != nullptr;

    double clock_s() override { return twin.clock_s(); }
    void waitForInput() override {
        checkGame();
        if (trace)
            std::fprintf(stderr, "step %zu: mode %d day %d cash %.2f savings %.2f loan %.2f\n",
                         stepCount - headless::stepsLeft(), ProgramMode, game.dayNumber, game.cash,
                         game.savings, game.loan);
        const size_t next = stepCount - headless::stepsLeft();
        if (next < clockSteps.size() && clockSteps[next] > 0)
            headless::setClock(headless::clock_s() + clockSteps[next]);
        twin.waitForInput();
    }
    void sleepSeconds(double seconds) override { twin.sleepSeconds(seconds); }
    void waitRetrace() override { twin.waitRetrace(); }
    void countEmptyLoop(double n) override { twin.countEmptyLoop(n); }
    int16_t mouseButtons() override { return twin.mouseButtons(); }
    void dropPresses() override { twin.dropPresses(); }
    void pointerPlaced() override { twin.pointerPlaced(); }
    void beep() override { twin.beep(); }
    void message(const std::string& text) override { twin.message(text); }
};
CheckingBackend checking;

// --- bytes into a script --------------------------------------------------------------------

headless::Step spotClick(uint8_t n, int buttons) {
    const Spot& s = HOT_SPOTS[n % SPOT_COUNT];
    return headless::click(s.x, s.y, buttons);
}

void readScript(const uint8_t* data, size_t size, std::vector<headless::Step>& steps,
                std::vector<double>& clockSteps) {
    size_t at = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    steps.reserve(size);
    clockSteps.reserve(size);
    while (at < size) {
        const uint8_t op = data[at++];
        double clock = 0;
        headless::Step step;
        if ((op >= 0x20 && op <= 0x7E) || op == 0x08 || op == 0x0D || op == 0x1B) {
            step = headless::key(std::string(1, static_cast<char>(op)));
        } else if (op >= 0x01 && op <= 0x04) {
            const int scans[] = {SCAN_UP, SCAN_DOWN, SCAN_LEFT, SCAN_RIGHT};
            step = headless::extended(scans[op - 1]);
        } else if (op == 0x05) {
            step = headless::extended(next());
        } else if (op == 0x06) {
            step = headless::key(std::string(1, static_cast<char>(next())));
        } else if (op == 0x07) {
            const uint8_t t = next();
            clock = t < 128 ? 0.25 * t : 900.0 * (t - 128);
        } else if (op == 0x09 || op == 0x0A) {
            const int x = next() * 5 / 4, y = next() * 200 / 256;
            const uint8_t b = op == 0x0A ? next() : 0;
            step = headless::click(x, y, b & 7, 1 + b / 8);
        } else if (op == 0x0B || op == 0x0C) {
            step = spotClick(next(), op == 0x0B ? 2 : 3);
        } else if (op >= 0x80 && op <= 0xBF) {
            step = spotClick(static_cast<uint8_t>(op - 0x80), 1);
        }
        steps.push_back(std::move(step));
        clockSteps.push_back(clock);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FreshAfterInput fresh;
    static const bool seeded = [] {
        fuzz::shippedFolder();
        seedFiles();
        return true;
    }();
    (void)seeded;
    restoreFiles();
    if (size < 1) return 0;

    const double clockStart =
        data[0] < 0xF0 ? 36000.0 + 60.0 * data[0] : 86400.0 - 0.5 * (256 - data[0]);
    std::vector<headless::Step> steps;
    checking.clockSteps.clear();
    readScript(data + 1, size - 1, steps, checking.clockSteps);

    resetProgramState();
    seedGenerator(20240501);
    headless::start(clockStart);
    kit::useBackend(&checking);
    setDataFolder(fuzz::shippedFolder());
    headless::script(steps);
    checking.stepCount = steps.size();
    try {
        runProgram();
        if (headless::savedScreensInUse() != 0) fault("screens still kept after the program ended");
    } catch (const headless::ScriptEnded&) {
    } catch (const ProgramExit& e) {
        fault("the program ended with status " + std::to_string(e.status));
    }
    checkGame();
    if (checking.trace)
        headless::screenshot((fuzz::folder() / "../stockgame-fuzz-last.png").string());
    return 0;
}
