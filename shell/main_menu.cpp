// The main menu: new game, load a saved game, quit. A small pointer image beside the labels
// marks the chosen item; Up, Down and Enter or a click on the pointer's column choose.
#include "core/game_state.h"
#include "game/game.h"
#include "gfx/keys.h"
#include "shell/shell.h"
#include "shell/shell_steps.h"

namespace {

const char* const MENU_PICTURE = "pcx\\mainmen.pcx";
constexpr int POINTER_X = 86;

// The items, top to bottom. The hot areas are the pointer's column, not the labels; the
// load item's area is taller than the pointer image.
enum Item { NEW_GAME = 1, LOAD_GAME = 2, QUIT = 3 };
struct ItemPlace {
    int pointerY;
    int x1, y1, x2, y2; // mouse hot area, inclusive
};
constexpr ItemPlace ITEMS[] = {
    {},
    {65, 86, 65, 97, 72},
    {79, 86, 79, 97, 95},
    {108, 86, 108, 97, 115},
};
constexpr int ITEM_COUNT = 3;

// The pointer image XORed onto itself leaves colour 0 at its old place, whatever the
// picture had there.
void movePointer(int from, int to) {
    putBlock(MODE_XOR, POINTER_X, ITEMS[from].pointerY, menuPointerBlock);
    putBlock(MODE_COPY, POINTER_X, ITEMS[to].pointerY, menuPointerBlock);
}

// Draws the menu and polls until an item is chosen.
int chooseItem() {
    showPictureOrDie(MODE_COPY, 0, 0, MENU_PICTURE);
    putBlock(MODE_COPY, POINTER_X, ITEMS[NEW_GAME].pointerY, menuPointerBlock);
    fadeIn();
    flushKeyboard();
    showMouse();
    int selected = NEW_GAME;
    for (;;) {
        int16_t x = 0, y = 0, buttons = 0;
        readMouse(x, y, buttons);
        const std::string key = readKey();
        if (key == KEY_ENTER) return selected;
        if (buttons != 0) {
            hideMouse();
            if (const int hit = menuItemAt(x, y)) {
                movePointer(selected, hit);
                return hit;
            }
            busyDelay(10);
            showMouse();
        }
        if (key.empty()) {
            showMouse();
            if (buttons == 0) waitForInput();
            continue;
        }
        hideMouse();
        if (key == KEY_DOWN) {
            const int next = selected == QUIT ? NEW_GAME : selected + 1;
            movePointer(selected, next);
            selected = next;
        } else if (key == KEY_UP) {
            const int next = selected == NEW_GAME ? QUIT : selected - 1;
            movePointer(selected, next);
            selected = next;
        }
        showMouse();
    }
}

} // namespace

int menuItemAt(int x, int y) {
    for (int i = 1; i <= ITEM_COUNT; i++) {
        const ItemPlace& p = ITEMS[i];
        if (x >= p.x1 && x <= p.x2 && y >= p.y1 && y <= p.y2) return i;
    }
    return 0;
}

void mainMenu() {
    for (;;) {
        const int item = chooseItem();
        hideMouse();
        busyDelay(10);
        if (item == NEW_GAME) {
            ProgramMode = MODE_NEW_GAME;
            break;
        }
        fadeOut();
        if (item == LOAD_GAME) {
            loadGame();
            if (ProgramMode == MODE_CONTINUE) break;
            continue; // the menu afresh, the first item chosen
        }
        showHighScores();
        showCredits();
        ProgramMode = MODE_QUIT;
        break;
    }
    if (ProgramMode == MODE_NEW_GAME) fadeOut();
    clearScreen(0);
}
