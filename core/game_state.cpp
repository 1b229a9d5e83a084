// The one global place of the game's data.
#include "core/game_state.h"

#include <cstring>

// Holds the one shared copy of the data that screens and rules read and write directly, and resets
// it by a hand-kept list, so a variable added here needs its own line in resetProgramState.
GameState game;
int16_t ProgramMode = 0;
// While this is 0, busyDelay gets floor(0 / divisor) = 0 passes and returns at once.
double speedFactor = 0;

int16_t videoCard = 0;
std::string videoCardName;
int16_t mousePresent = 0;
int16_t mouseType = 0;
std::string mouseTypeName;
int16_t xmsStatus = 0;
int16_t probeSlot = 0;
int16_t errorCode = 0;

std::array<int16_t, SLOT_COUNT + 1> slotUsed{};
std::array<std::string, SLOT_COUNT + 1> slotFile{};
std::array<std::string, SLOT_COUNT + 1> slotName{};

std::array<std::string, HISCORE_PLACES + 1> hiscoreName{};
std::array<double, HISCORE_PLACES + 1> hiscoreScore{};
std::array<std::string, HISCORE_PLACES + 1> newHiscoreName{};
std::array<double, HISCORE_PLACES + 1> newHiscoreScore{};
bool gameScored = false;

std::array<std::string, 15> helpLine{};
std::array<int16_t, 15> listRowY{};

Palette palette{};
CursorImage cursorImage{};
FontImage listFont{};
FontImage gridFont{};

ScreenBlock menuPointerBlock(81);
Sprite buttonPressedSprite(301);
ScreenBlock numberPanelBlock(3601);
Sprite ruinSpriteA(801);
Sprite ruinSpriteB(701);
// pressButton keeps the screen under the button here while its command runs; a nested press would
// overwrite it.
ScreenBlock buttonSaveA(301);
ScreenBlock buttonSaveB(301);
ScreenBlock spriteUnderlay(801);
ScreenBlock ruinUnderlay(801);
ScreenBlock panelUnderlay(3601);

void resetProgramState() {
    // The random generator keeps its own state, untouched here; seedGenerator sets that.
    game = GameState{};
    ProgramMode = 0;
    speedFactor = 0;
    videoCard = 0;
    videoCardName.clear();
    mousePresent = 0;
    mouseType = 0;
    mouseTypeName.clear();
    xmsStatus = 0;
    probeSlot = 0;
    errorCode = 0;
    slotUsed = {};
    slotFile = {};
    slotName = {};
    hiscoreName = {};
    hiscoreScore = {};
    newHiscoreName = {};
    newHiscoreScore = {};
    gameScored = false;
    helpLine = {};
    listRowY = {};
    palette = {};
    cursorImage = {};
    listFont = {};
    gridFont = {};
    // The tables are zeroed in place over their full capacity, so one left off this list keeps its
    // old picture.
    for (ScreenBlock* b :
         {&menuPointerBlock, &buttonPressedSprite, &numberPanelBlock, &ruinSpriteA, &ruinSpriteB,
          &buttonSaveA, &buttonSaveB, &spriteUnderlay, &ruinUnderlay, &panelUnderlay})
        std::memset(b->bytes(), 0, static_cast<size_t>(b->byteCapacity()));
}
