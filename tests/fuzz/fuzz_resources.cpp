// Any bytes as the start-up files: the input is cut into a font, a cursor and a palette, which
// the start-up loads as it loads the shipped ones; then text is drawn in every character, the
// pointer is shown and moved, and the screen is faded and saved as a picture.
#include "core/game_state.h"
#include "shell/shell.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FreshAfterInput fresh;
    static const bool sheet = [] {
        fuzz::copyShipped("pcx/light.pcx");
        fuzz::cachePictures((fuzz::folder() / "pcx" / "light.pcx").string());
        fuzz::copyShipped("grid.fnt");
        kit::quickPngs = true; // the same pixels, written in a fraction of the time
        return true;
    }();
    (void)sheet;
    fuzz::startKit();
    // The first two bytes say how long the font and the cursor parts are: 255 for a whole
    // file, otherwise a multiple of 16 and of 2 bytes.
    if (size < 2) return 0;
    const size_t fontBytes = std::min<size_t>(size - 2, data[0] == 255 ? 4098u : data[0] * 16u);
    const size_t cursorBytes =
        std::min<size_t>(size - 2 - fontBytes, data[1] == 255 ? 386u : data[1] * 2u);
    const uint8_t* at = data + 2;
    fuzz::writeFile("stock.fnt", at, fontBytes);
    fuzz::writeFile("hand.mse", at + fontBytes, cursorBytes);
    fuzz::writeFile("marquel.pal", at + fontBytes + cursorBytes,
                    size - 2 - fontBytes - cursorBytes);
    try {
        createTables();
        setGraphicsMode();
        loadResources();
    } catch (const ProgramExit&) {
        return 0; // a short file is refused with a message
    }
    std::string all;
    for (int c = 1; c < 256; c++) all += static_cast<char>(c);
    drawText(1, 15, 0, all, -7, 3);
    drawText(2, 40, 21, all, 100, 195);
    showMouse();
    setMouseRange(0, 25, 319, 199);
    int16_t x = 0, y = 0, b = 0;
    readMouse(x, y, b);
    fadeIn();
    fadeOut();
    writeScreenshotPng((fuzz::folder() / "shot.png").string());
    return 0;
}
