// What the game says at a terminal: `stockgame --help` and `--version` print and end without
// opening a window; `--speak` starts the game speaking; anything else on the command line is
// refused.
#include "platform/sdl/kit_sdl.h"

#include "platform/sdl/kit_sdl_desktop.h"
#include "platform/sdl/speech.h"

#include <cstdio>
#include <cstring>

namespace {

// Exit statuses for a run that ends here. Both must differ from RUN_GAME, which commandLine
// returns through the same int.
constexpr int STATUS_DONE = 0, STATUS_MISUSED = 2;

// The stream is the caller's choice: stdout when the help was asked for, stderr after a mistake.
void printUsage(std::FILE* to) {
    // The text is a printf format, so a literal percent sign in it must be doubled. The seven %s
    // are filled strictly in order: three key names, then four blocks of help. A block stands on
    // lines of its own and has to bring its own line ends, as speech::VARIABLES_HELP does.
    std::fprintf(
        to,
        "Usage: stockgame [--help | --version]\n"
        "       stockgame --speak\n"
        "A stock-market trading game in the style of the early 1990s, in a window.\n"
        "Without options it starts the game.\n"
        "\n"
        "  --help     this text\n"
        "  --version  the game's version\n"
        "  --speak    the game says what changes on the screen after each key or\n"
        "             click through the desktop's speech service (speech-dispatcher);\n"
        "             %s says the whole screen; %s points at the next button\n"
        "             that only a click works, saying it, and %s clicks it\n"
        "\n"
        "%s"
        "\n"
        "A game goes from one port to another in these files, the same on every port: copy\n"
        "game1.sav ... game4.sav, stock.cfg and Hiscore.dat from one folder into the other.\n"
        "%s"
        "  RetroArch   the stockgame folder of its save folder (Settings > Directory > Saves)\n"
        "  a browser   the page's own storage: its Saves button downloads them all as\n"
        "              stockgame-saves-<date>.zip, to unpack into a folder above, and restores\n"
        "              such a zip or a gameN.sav or Hiscore.dat from one (its scores are merged\n"
        "              with the page's; a Hiscore.dat copied into a folder replaces the table)\n"
        "\n"
        "The variables the game reads:\n"
        "%s"
        "  STOCKGAME_DATA            a folder to read the pictures, fonts and "
        "scenarios from\n"
        "  STOCKGAME_NO_MESSAGE_BOX  when set, errors go to the terminal alone\n"
        "%s"
        "  SDL_VIDEODRIVER, SDL_RENDER_DRIVER, SDL_AUDIODRIVER  SDL's own choices\n",
        speech::WHOLE_SCREEN_KEY, speech::POINT_KEY, speech::CLICK_KEY, sdldesktop::FILES_HELP,
        sdldesktop::OTHER_DESKTOP_FOLDER, sdldesktop::VARIABLES_HELP, speech::VARIABLES_HELP);
}

} // namespace

// Gives RUN_GAME when the game should start, otherwise the status to end with. An option counts
// only when it stands alone, so "--speak --help" is refused as a whole.
int commandLine(int argc, char** argv) {
    // Without arguments argv[1] is null, which strcmp must not be given.
    if (argc <= 1) return RUN_GAME;
    const bool help = std::strcmp(argv[1], "--help") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    const bool speak = std::strcmp(argv[1], "--speak") == 0;
    if (argc == 2 && speak) {
        // Only a flag is set here; the speech service is first contacted in speech::start().
        speech::asked = true;
        return RUN_GAME;
    }
    if (argc == 2 && help) {
        printUsage(stdout);
        return STATUS_DONE;
    }
    if (argc == 2 && version) {
        std::printf("stockgame %s\n", STOCKGAME_VERSION);
        return STATUS_DONE;
    }
    // A known option gets this far only with something after it, so argv[2] exists: "--help foo"
    // names foo, and "foo --help" names foo too.
    std::fprintf(stderr, "stockgame: unknown option %s\n",
                 help || version || speak ? argv[2] : argv[1]);
    printUsage(stderr);
    return STATUS_MISUSED;
}
