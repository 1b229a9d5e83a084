// The window on a POSIX desktop: the player's files (the save slots, stock.cfg, Hiscore.dat,
// screenshots) live in the game's own folder, ${XDG_DATA_HOME:-~/.local/share}/stockgame or
// $STOCKGAME_HOME, however the game is started; the working folder is left as it was. SIGINT
// and SIGTERM end the game as the close button does.
// Its data lies beside the program or in its install (data_folder_posix.cpp). Whether a window
// manager carries out full screen is the X display's question (x11/).
#include "platform/sdl/kit_sdl_desktop.h"

#include "gfx/kit.h"
#include "platform/posix/data_folder_posix.h"

#include <pthread.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr char APP_FOLDER[] = "stockgame";
constexpr char HOME_ENV[] = "STOCKGAME_HOME";
constexpr char NO_MESSAGE_BOX_ENV[] = "STOCKGAME_NO_MESSAGE_BOX";
// What a player of an earlier version may have left in the folder the game was started from.
constexpr const char* OWN_FILES[] = {"game1.sav", "game2.sav", "game3.sav",
                                     "game4.sav", "stock.cfg", "Hiscore.dat"};

// $STOCKGAME_HOME, else $XDG_DATA_HOME/stockgame (which counts only as an absolute path),
// else ~/.local/share/stockgame; empty when there is not even a home folder.
fs::path ownFolder() {
    if (const char* own = std::getenv(HOME_ENV); own && *own) {
        std::error_code ec;
        return fs::absolute(own, ec);
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / APP_FOLDER;
    const char* home = std::getenv("HOME");
    if (!(home && *home)) {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!(home && *home)) return {};
    return fs::path(home) / ".local" / "share" / APP_FOLDER;
}

bool holdsOwnFiles(const fs::path& folder) {
    std::error_code ec;
    for (const char* name : OWN_FILES)
        if (fs::is_regular_file(folder / name, ec)) return true;
    return false;
}

// The start folders whose saves the player has been told about, a line each in the game's own
// folder: the word comes once for each folder, not at every start.
constexpr char TOLD_FILE[] = "saves-elsewhere.told";
bool firstTimeFor(const fs::path& start, const fs::path& own) {
    std::ifstream told(own / TOLD_FILE);
    for (std::string line; std::getline(told, line);)
        if (line == start.string()) return false;
    std::ofstream(own / TOLD_FILE, std::ios::app) << start.string() << '\n';
    return true;
}

// Told on the terminal, and in a box for a game started from the desktop menu.
void refuse(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    const char* noBox = std::getenv(NO_MESSAGE_BOX_ENV);
    if (!(noBox && *noBox))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "stockgame", text.c_str(), nullptr);
}

// Made when missing and named as the folder of the game's own files; the working folder
// stays as it was. A player who kept saves in the folder the game was started from, as
// earlier versions had it, is told where the game keeps them now; nothing is moved.
bool chooseOwnFolder() {
    const fs::path own = ownFolder();
    if (own.empty()) {
        refuse("stockgame: no folder for saves and scores: set HOME, XDG_DATA_HOME or " +
               std::string(HOME_ENV));
        return false;
    }
    std::error_code ec;
    fs::create_directories(own, ec);
    if (!ec && !fs::is_directory(own, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        refuse("stockgame: cannot make the folder for saves and scores, " + own.string() + ": " +
               ec.message() + " (" + HOME_ENV + " chooses another)");
        return false;
    }
    setOwnFilesFolder(own.string());
    const fs::path start = fs::current_path(ec);
    if (!start.empty() && !fs::equivalent(start, own, ec) && holdsOwnFiles(start) &&
        firstTimeFor(start, own))
        std::fprintf(stderr,
                     "stockgame: the game keeps its saves and scores in %s now; those found in "
                     "%s are left where they are (move them there to go on with them; this is "
                     "said once for each folder)\n",
                     own.c_str(), start.c_str());
    return true;
}

sigset_t endSignals;
// Set by the signal watcher, which also wakes the event wait.
volatile std::sig_atomic_t signalled = 0;

// SIGINT and SIGTERM are kept from every thread and taken here, in a thread of their own,
// which can then wake the event wait the game sleeps in.
void watchSignals(sigset_t signals) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) return;
    signalled = 1;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

} // namespace

namespace sdldesktop {

const int MOST_WINDOW_SCALE = 3;
// The manual page, which every install and the package hold, names the licence and the manual.
const char* const NOTES = "Licence and manual: man stockgame";
const char* const FILES_HELP =
    "The save slots (game1.sav ... game4.sav), stock.cfg, Hiscore.dat and the screenshots\n"
    "are kept in the game's own folder: $STOCKGAME_HOME, else $XDG_DATA_HOME/stockgame,\n"
    "else ~/.local/share/stockgame. The game makes it when it is missing.\n";
const char* const OTHER_DESKTOP_FOLDER = "  Windows     %APPDATA%\\stockgame\n";
const char* const VARIABLES_HELP =
    "  STOCKGAME_HOME            the game's own folder\n"
    "  XDG_DATA_HOME, HOME       where the game's own folder is when STOCKGAME_HOME is unset\n"
    "  DISPLAY, WAYLAND_DISPLAY  the display the window opens on\n";

// The program ends through its own flag, from wherever it waits.
bool prepare() {
    if (namedDataFolder().empty())
        if (const std::string found = posixdata::besideProgram(); !found.empty())
            setDataFolder(found);
    if (!chooseOwnFolder()) return false;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return true;
}

void started() {
    std::thread(watchSignals, endSignals).detach();
}

bool endRequested() {
    return signalled != 0;
}

void keep(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

void fatal(const std::string& text) {
    keep(text);
}

} // namespace sdldesktop
