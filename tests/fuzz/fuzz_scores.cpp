// Any bytes as "Hiscore.dat": the table is read, scored against games of several results,
// a name typed where one qualifies, and shown.
#include "game/game.h"
#include "tests/fuzz/fuzz_support.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FreshAfterInput fresh;
    fuzz::startGame();
    for (double cash : {0.0, 123456.78, -50.0, 1e300}) {
        fuzz::writeFile("Hiscore.dat", data, size);
        gameScored = false; // each a game of its own
        game.cash = cash;
        headless::script(
            {headless::key("A"), headless::key("B"), headless::key("\r"), headless::key("x")});
        fuzz::untilScriptEnds(showHighScores);
    }
    return 0;
}
