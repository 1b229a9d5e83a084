// Any bytes as a picture file: shown in every drawing mode and at the places the game uses,
// including the left edge of the price-change picture. Nothing may read or write outside the
// file or the screen.
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startKit();
    fuzz::writeFile("pcx/picture.pcx", data, size);
    const struct { int m, x, y; } draws[] = {{1, 0, 0}, {2, 0, 6}, {3, 0, 0}, {4, 5, 5}, {1, -3, 0},
                                             {1, 300, 190}};
    for (const auto& d : draws) showPicture(d.m, d.x, d.y, "pcx\\picture.pcx");
    return 0;
}
