// Any bytes as the words file beside a picture: shown with the picture in every drawing mode
// and at the places the game uses, taken into a block and a saved screen and put back, and
// read out as lines. Nothing may read or write outside the file or the screen.
#include "gfx/words.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool shipped = [] {
        fuzz::copyShipped("stock.fnt");
        fuzz::copyShipped("grid.fnt");
        std::filesystem::copy_file(std::filesystem::path(checkoutDataFolder()) / "pcx/mainmen.pcx",
                                   fuzz::folder() / "pcx/picture.pcx",
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)shipped;
    fuzz::startKit();
    setGraphicsMode();
    fuzz::writeFile("pcx/picture.words", data, size);
    const struct {
        int m, x, y;
    } draws[] = {{1, 0, 0}, {2, 0, 6}, {3, 0, 0}, {4, 5, 5}, {1, -3, 0}, {1, 300, 190}};
    ScreenBlock block(32000);
    for (const auto& d : draws) {
        showPicture(d.m, d.x, d.y, "pcx\\picture.pcx");
        getBlock(10, 10, 200, 100, block);
        const int copy = saveScreen();
        clearScreen(0);
        putBlock(MODE_COPY, -20, 150, block);
        restoreScreen(copy);
        freeScreen(copy);
        kit::screenLines();
        kit::newLines();
    }
    return 0;
}
