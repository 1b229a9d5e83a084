// The window on Windows: the game's data is the `data` folder beside stockgame.exe, and the
// player's files (the save slots, stock.cfg, Hiscore.dat, screenshots) live in the player's
// own folder, %APPDATA%\stockgame; the working folder is left as it was. A program started
// from the desktop has no console, so what the game ends with is also written to stockgame.log
// there, and a window that cannot be shown is explained in a message box.
#include "platform/sdl/kit_sdl_desktop.h"

#include "gfx/kit.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace {

constexpr char APP_FOLDER[] = "stockgame";
constexpr char LOG_FILE[] = "stockgame.log";
constexpr char NO_MESSAGE_BOX_ENV[] = "STOCKGAME_NO_MESSAGE_BOX";

// Taken from SDL and freed at once.
std::string sdlString(char* s) {
    if (!s) return {};
    std::string copy = s;
    SDL_free(s);
    return copy;
}

bool messageBoxes() {
    const char* noBox = std::getenv(NO_MESSAGE_BOX_ENV);
    return !(noBox && *noBox);
}

void showBox(const std::string& text) {
    if (messageBoxes())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "stockgame", text.c_str(), nullptr);
}

} // namespace

namespace sdldesktop {

bool prepare() {
    SDL_SetMainReady(); // our own main(), not SDL's WinMain wrapper
    if (namedDataFolder().empty()) {
        const std::string base = sdlString(SDL_GetBasePath());
        if (!base.empty()) setDataFolder(base + "data");
    }
    // made by SDL when missing
    const std::string own = sdlString(SDL_GetPrefPath("", APP_FOLDER));
    if (own.empty()) {
        const std::string text = "stockgame: cannot make the folder for saves in %APPDATA%: " +
                                 std::string(SDL_GetError());
        std::fprintf(stderr, "%s\n", text.c_str());
        showBox(text);
        return false;
    }
    setOwnFilesFolder(own);
    return true;
}

void started() {}

bool endRequested() {
    return false;
}

// The window is sized in the screen's own pixels (the program is aware of each screen's
// scale), so a fixed scale would leave it small on a screen set to 150 or 200 %: the largest
// that fits the work area.
const int MOST_WINDOW_SCALE = std::numeric_limits<int>::max();
const char* const NOTES = "Licence and manual: see README.txt";
const char* const FILES_HELP =
    "The save slots (game1.sav ... game4.sav), stock.cfg, Hiscore.dat, the screenshots and\n"
    "stockgame.log are kept in %APPDATA%\\stockgame, which the game makes when it is missing.\n";
const char* const OTHER_DESKTOP_FOLDER =
    "  Linux       ~/.local/share/stockgame ($XDG_DATA_HOME/stockgame)\n";
const char* const VARIABLES_HELP = "  APPDATA                   where the game's folder is\n";

// Appended with the time, so the log tells a player which start it was.
void keep(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::FILE* log = std::fopen(ownFilePath(LOG_FILE).c_str(), "a");
    if (!log) return;
    char when[32] = "";
    const std::time_t now = std::time(nullptr);
    if (const std::tm* local = std::localtime(&now))
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", local);
    std::fprintf(log, "%s %s\n", when, text.c_str());
    std::fclose(log);
}

void fatal(const std::string& text) {
    keep(text);
    showBox(text);
}

// Windows carries out full screen itself.
bool withoutWindowManager(SDL_Window*) {
    return false;
}

// The icon of stockgame.exe's resource, which Windows shows for every window of it.
void giveIcon(SDL_Window*) {}

} // namespace sdldesktop
