// The files every screen relies on, read once at start-up: the two fonts, the hand pointer,
// the colours, and the five small images cut from the picture sheet "pcx\light.pcx".
#include "core/game_state.h"
#include "shell/shell.h"
#include "shell/shell_steps.h"

#include <cstdio>

namespace {

// The five images of the picture sheet, inclusive rectangles.
struct SheetImage {
    int x1, y1, x2, y2;
    ScreenBlock& table;
};

const char* const PICTURE_SHEET = "pcx\\light.pcx";

// The first N bytes of a data file; a missing or shorter file ends the start-up with a
// message that names it, since no screen can be drawn without it.
// Read straight into place, without a stream buffer: each is one read of a few kilobytes.
template <size_t N> void readFirstBytes(const std::string& file, std::array<uint8_t, N>& into) {
    std::array<uint8_t, N> bytes{};
    size_t got = 0;
    if (std::FILE* f = std::fopen(dataPath(file).c_str(), "rb")) {
        std::setvbuf(f, nullptr, _IONBF, 0);
        got = std::fread(bytes.data(), 1, N, f);
        std::fclose(f);
    }
    if (got != N) {
        setTextMode();
        textModeMessage("ERROR: the file " + file + " is missing or shorter than " +
                        std::to_string(N) + " bytes");
        throw ProgramExit{1};
    }
    into = bytes;
}

} // namespace

void loadFonts() {
    readFirstBytes("stock.fnt", listFont);
    readFirstBytes("grid.fnt", gridFont);
    selectFont(listFont);
}

void loadCursorAndPalette() {
    readFirstBytes("hand.mse", cursorImage);
    setMouseCursor(cursorImage);
    readFirstBytes("marquel.pal", palette);
    setPalette(palette, 0, 255);
}

void cutPictureSheet() {
    const SheetImage images[] = {
        {0, 0, 10, 6, menuPointerBlock},    {13, 0, 27, 11, buttonPressedSprite},
        {0, 38, 220, 69, numberPanelBlock}, {223, 44, 241, 71, ruinSpriteA},
        {223, 73, 241, 90, ruinSpriteB},
    };
    // The sheet is drawn with the refresh off and cleared away again: it is never seen.
    displayOff();
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE_SHEET);
    for (const SheetImage& image : images)
        getBlock(image.x1, image.y1, image.x2, image.y2, image.table);
    clearScreen(0);
    displayOn();
}

void loadResources() {
    loadFonts();
    loadCursorAndPalette();
    cutPictureSheet();
}
