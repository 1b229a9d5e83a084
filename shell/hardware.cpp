// What the program finds out about the machine before anything is drawn: the display card,
// the mouse and its type, and whether extended memory holds the screen copies.
#include "core/game_state.h"
#include "shell/shell.h"
#include "shell/shell_steps.h"

#include <array>

namespace {

constexpr std::array<const char*, 21> CARD_NAMES = {
    "",
    "Acumos AVGA2/3 SuperVGA",
    "ATI Technologies SuperVGA",
    "Ahead V5000 ver A SuperVGA",
    "Ahead V5000 ver B SuperVGA",
    "Chips and Technologies",
    "Cirrus Logic SuperVGA",
    "Everex Micro Enhancer",
    "Genoa SuperVGA",
    "NCR SuperVGA",
    "Oak Technologies",
    "Paradise/Western Digital",
    "Realtek RT3106 SuperVGA",
    "Trident SuperVGA",
    "Tseng Labs SuperVGA",
    "Tseng Labs SuperVGA", // two Tseng codes, one name
    "VESA compatible SuperVGA",
    "Video 7 HT-208/16 SuperVGA",
    "Avance Logic SuperVGA",
    "MXIC MX68000/10 SuperVGA",
    "Primus P2000 SuperVGA",
};

constexpr std::array<const char*, 6> MOUSE_NAMES = {
    "", "bus mouse", "serial mouse", "Inport mouse", "PS/2 mouse", "HP mouse",
};

const char* const NO_CARD_MESSAGE =
    "Sorry, unable to identify video card or it is not a SuperVGA video adapter.";
const char* const NO_XMS_MESSAGE =
    "You are running out of XMS Memory or don't have any. Try Rebooting";

[[noreturn]] void endBeforeGraphics(const char* message) {
    textModeMessage(message);
    leaveProgram();
    throw ProgramExit{1};
}

} // namespace

std::string videoCardNameOf(int code) {
    if (code < 1 || code > 20) return "Unknown";
    return CARD_NAMES[static_cast<size_t>(code)];
}

std::string mouseTypeNameOf(int type) {
    if (type < 1 || type > 5) return "Unknown type or none";
    return MOUSE_NAMES[static_cast<size_t>(type)];
}

void identifyHardware() {
    videoCard = identifyCard();
    videoCardName = videoCardNameOf(videoCard);
    if (videoCard < 1 || videoCard > 20) {
        videoCard = 0;
        endBeforeGraphics(NO_CARD_MESSAGE);
    }

    // No mouse is no error: the game is played from the keyboard then.
    mousePresent = mouseDetect();
    if (mousePresent > 0) {
        int16_t major = 0, minor = 0, irq = 0;
        mouseInfo(major, minor, mouseType, irq);
        mouseTypeName = mouseTypeNameOf(mouseType);
    }

    xmsStatus = xmsCheck();
    if (xmsStatus != 1) endBeforeGraphics(NO_XMS_MESSAGE);
}
