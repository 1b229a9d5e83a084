// Any bytes as a scenario file: read as a new game reads it, then the opening prices are
// drawn, both list pages shown and a few days played with their windows answered.
#include "game/game.h"
#include "market/market.h"
#include "tests/fuzz/fuzz_support.h"
#include "trading/trading.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FreshAfterInput fresh;
    fuzz::startGame();
    fuzz::writeFile("scenario.dat", data, size);
    game.scenarioFile = (fuzz::folder() / "scenario.dat").string();
    game.cash = 5000;
    game.skillBias = 2.1f;
    game.gameLength = 365;
    if (!readScenarioFile()) return 0;
    drawOpeningPrices();
    drawStockList(1);
    drawStockList(2);
    drawMoneyPanel();
    std::vector<headless::Step> answers(60, headless::key("O"));
    for (int day = 0; day < 3; day++) {
        headless::script(answers);
        fuzz::untilScriptEnds(advanceDay);
        drawStockList(1);
        drawMoneyPanel();
    }
    return 0;
}
