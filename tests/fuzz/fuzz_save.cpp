// Any bytes as a save slot. A file the loader takes becomes the game in play, which is then
// shown (both list pages, the money panel, the portfolio, the price changes, the graph) and
// played for a day with every window answered, so no figure a file can hold makes the game
// read or write out of bounds.
#include "game/game.h"
#include "game/save_file.h"
#include "market/market.h"
#include "tests/fuzz/fuzz_support.h"
#include "trading/trading.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FreshAfterInput fresh;
    fuzz::startGame();
    std::vector<uint8_t> bytes(data, data + size);
    // A file of any other length is refused before a field is read; the rest of the input
    // fills a file of the right length, so the fields themselves are what gets varied.
    if (bytes.size() != SAVE_FILE_SIZE) {
        if (decodeSaveFile(bytes, slotName[1], game)) __builtin_trap();
        bytes.resize(SAVE_FILE_SIZE, ' ');
    }
    GameState loaded = game;
    if (!decodeSaveFile(bytes, slotName[1], loaded)) return 0;
    game = loaded;
    drawStockList(1);
    drawStockList(2);
    drawMoneyPanel();
    std::vector<headless::Step> answers(40, headless::key("O"));
    headless::script(answers);
    fuzz::untilScriptEnds(showPortfolio);
    headless::script(answers);
    fuzz::untilScriptEnds(showPriceChanges);
    for (int16_t k = 1; k <= STOCK_COUNT; k += 9) {
        game.selectedStock = k;
        headless::script(answers);
        fuzz::untilScriptEnds(showPriceGraph);
    }
    headless::script(answers);
    fuzz::untilScriptEnds(advanceDay);
    return 0;
}
