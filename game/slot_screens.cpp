// The load and save screens: four slots with the names their players gave them. Loading reads
// a slot into the game and continues it on the game screen; saving asks for a name of up to 30
// characters and writes the game in play into the slot.
#include "core/game_state.h"
#include "core/pauses.h"
#include "game/game.h"
#include "game/save_file.h"
#include "gfx/keys.h"

#include <cctype>

namespace {

const char* const LOAD_PICTURE = "pcx\\load.pcx";
const char* const SAVE_PICTURE = "pcx\\save.pcx";

// The slot rows, top to bottom: the name's place and the mouse rectangle of each.
constexpr int NAME_X = 70;
constexpr int NAME_Y[SLOT_COUNT + 1] = {0, 73, 92, 111, 130};
constexpr int ROW_X1 = 66, ROW_X2 = 238;
constexpr int ROW_Y1[SLOT_COUNT + 1] = {0, 70, 89, 108, 127};
constexpr int ROW_HEIGHT = 10;
constexpr int NAME_COLOUR = 47, FIELD_COLOUR = 27, ERASE_COLOUR = 0;

// The name entry: 5 pixels a character, the 31st would start at x 220.
constexpr int CHAR_WIDTH = 5;
constexpr int NAME_END_X = NAME_X + CHAR_WIDTH * SLOT_NAME_WIDTH;
const std::string FIELD_BLANKS(33, ' ');
const std::string NAME_BLANKS(SLOT_NAME_WIDTH, ' ');

// Said on the chosen slot's row when a file lets the player down; the slot stays as it was.
const std::string CANNOT_LOAD = "THIS SAVE FILE IS DAMAGED";
const std::string CANNOT_SAVE = "COULD NOT SAVE - SLOT KEPT";

enum class Screen { LOAD, SAVE };

// Opens either screen with the slot names as their files hold them now.
int openSlotScreen(Screen screen) {
    // slots another copy of the game has saved into since the start count as well
    if (refreshOwnFiles()) probeSaveSlots();
    const int saved = saveScreen();
    for (int s = 1; s <= SLOT_COUNT; s++) {
        if (slotUsed[static_cast<size_t>(s)] == 0) continue;
        std::vector<uint8_t> bytes;
        // a slot file that has gone or cannot be read shows no name; the name is the first
        // bytes of the file, all that is read of it here
        readWholeFile(ownFilePath(slotFile[static_cast<size_t>(s)]), bytes, SLOT_NAME_WIDTH);
        if (bytes.size() > SLOT_NAME_WIDTH) bytes.resize(SLOT_NAME_WIDTH);
        slotName[static_cast<size_t>(s)].assign(bytes.begin(), bytes.end());
    }
    busyDelay(10);
    if (screen == Screen::LOAD) flushKeyboard();
    showPictureOrDie(MODE_COPY, 0, 0, screen == Screen::LOAD ? LOAD_PICTURE : SAVE_PICTURE);
    for (int s = 1; s <= SLOT_COUNT; s++)
        drawText(MODE_COPY, NAME_COLOUR, FIELD_COLOUR, slotName[static_cast<size_t>(s)], NAME_X,
                 NAME_Y[s]);
    fadeIn();
    if (screen == Screen::SAVE) flushKeyboard();
    showMouse();
    return saved;
}

void closeSlotScreen(int saved) {
    hideMouse();
    fadeOut();
    restoreScreen(saved);
    freeScreen(saved);
}

int slotAt(const std::string& key, int x, int y, int16_t buttons) {
    for (int s = 1; s <= SLOT_COUNT; s++) {
        if (key.size() == 1 && key[0] == '0' + s) return s;
        if (key.empty() && buttons != 0 && x >= ROW_X1 && x <= ROW_X2 && y >= ROW_Y1[s] &&
            y <= ROW_Y1[s] + ROW_HEIGHT)
            return s;
    }
    return 0;
}

// The chosen slot, or 0 for Esc.
int chooseSlot() {
    for (;;) {
        const std::string key = readKey();
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        if (key == KEY_ESC) return 0;
        if (key.empty() && buttons == 0) {
            waitForInput();
            continue;
        }
        if (const int s = slotAt(key, x, y, buttons)) {
            hideMouse();
            return s;
        }
        showMouse();
        busyDelay(10);
    }
}

// A short line on the slot's row, read until a key or a click; the click that chose the slot
// must be let go first.
void tellOnRow(int slot, const std::string& text) {
    drawText(MODE_COPY, ERASE_COLOUR, FIELD_COLOUR, FIELD_BLANKS, NAME_X, NAME_Y[slot]);
    drawText(MODE_COPY, NAME_COLOUR, FIELD_COLOUR, text, NAME_X, NAME_Y[slot]);
    for (;;) {
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        if (buttons == 0) break;
        waitForInput();
    }
    waitForKeyOrButton();
}

const std::string NAME_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

bool nameCharacter(const std::string& key) {
    const unsigned char c = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    return c == ' ' || std::isdigit(c) || std::isalpha(c);
}

// The typed name, or "" when the player left with Esc or Enter on an empty name.
std::string typedName(int y) {
    drawText(MODE_COPY, ERASE_COLOUR, FIELD_COLOUR, FIELD_BLANKS, NAME_X, y);
    drawText(MODE_COPY, NAME_COLOUR, FIELD_COLOUR, "_", NAME_X, y);
    std::string name;
    int nextX = NAME_X;
    for (;;) {
        const std::string key = waitForKey();
        if (key == KEY_ESC) return "";
        if (key == KEY_ENTER) return name;
        if (key == KEY_BACKSPACE) {
            if (name.empty()) continue;
            name.pop_back();
            drawText(MODE_COPY, ERASE_COLOUR, FIELD_COLOUR, NAME_BLANKS, NAME_X, y);
            drawText(MODE_COPY, NAME_COLOUR, FIELD_COLOUR, name, NAME_X, y);
            nextX -= CHAR_WIDTH;
        } else if (nameCharacter(key)) {
            if (nextX >= NAME_END_X) {
                consoleBell();
                continue;
            }
            name += key[0];
            drawText(MODE_COPY, NAME_COLOUR, FIELD_COLOUR, key.substr(0, 1), nextX, y);
            nextX += CHAR_WIDTH;
        }
    }
}

std::string enterName(int y) {
    textWanted(NAME_CHARACTERS, y);
    std::string name = typedName(y);
    textDone();
    return name;
}

// The new file is complete on disk before it takes the slot's name, so a failed or broken-off
// save leaves the slot's old game in place.
bool writeSlot(int slot, const std::string& name) {
    const size_t s = static_cast<size_t>(slot);
    if (!replaceFile(ownFilePath(slotFile[s]), encodeSaveFile(name, game))) return false;
    slotUsed[s] = 1;
    const std::string index = slotIndexText();
    // the index is only ever written, never read back: a failure here costs no game
    replaceFile(ownFilePath(SLOT_INDEX_FILE), std::vector<uint8_t>(index.begin(), index.end()));
    return true;
}

} // namespace

void loadGame() {
    const int saved = openSlotScreen(Screen::LOAD);
    const int slot = chooseSlot();
    if (slot != 0 && slotUsed[static_cast<size_t>(slot)] != 0) {
        std::vector<uint8_t> bytes;
        std::string name;
        if (readWholeFile(ownFilePath(slotFile[static_cast<size_t>(slot)]), bytes,
                          SAVE_FILE_SIZE) &&
            decodeSaveFile(bytes, name, game)) {
            slotName[static_cast<size_t>(slot)] = name;
            gameScored = false;
            ProgramMode = MODE_CONTINUE;
        } else {
            tellOnRow(slot, CANNOT_LOAD);
        }
    }
    closeSlotScreen(saved);
}

void saveGame() {
    const int saved = openSlotScreen(Screen::SAVE);
    const int slot = chooseSlot();
    if (slot != 0) {
        const std::string name = enterName(NAME_Y[slot]);
        if (!name.empty() && !writeSlot(slot, name)) tellOnRow(slot, CANNOT_SAVE);
    }
    closeSlotScreen(saved);
}
