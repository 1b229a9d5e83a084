// Reads the 28 company records of a scenario for the tool: from the game's own file (15-byte
// name, then six singles), or from the readable table the data generator compiles it from
// (one company a line: name | six values | commentary), so that retuned tables can be tried
// before they are compiled.
#include "tools/balance/balance.h"

#include "core/game_state.h"
#include "game/game.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr size_t COMPANIES = STOCK_COUNT;
} // namespace

bool readTable(const std::string& path, std::vector<CompanyValues>& companies) {
    std::ifstream in(path);
    companies.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream fieldsIn(line);
        std::string field;
        while (std::getline(fieldsIn, field, '|')) fields.push_back(field);
        if (fields.size() < 7) return false;
        CompanyValues c;
        c.name = fields[0].substr(0, fields[0].find_last_not_of(' ') + 1);
        c.name.resize(15, ' ');
        float* values[] = {&c.basePrice,     &c.volatility, &c.moveOffset,
                           &c.openingSpread, &c.sector,     &c.sharesAvailable};
        for (size_t i = 0; i < 6; i++) *values[i] = std::stof(fields[i + 1]);
        companies.push_back(c);
    }
    return companies.size() == COMPANIES;
}

// A game file is read by the game's own reader, into the stock table it fills for a new game.
bool readCompanies(const std::string& path, std::vector<CompanyValues>& companies) {
    if (path.size() > 4 && path.substr(path.size() - 4) == ".txt")
        return readTable(path, companies);
    game.scenarioFile = std::filesystem::absolute(path).string();
    if (!readScenarioFile()) return false;
    companies.assign(COMPANIES, {});
    for (size_t i = 0; i < COMPANIES; i++) {
        const Stock& s = game.stock[i + 1];
        CompanyValues& c = companies[i];
        c.name = s.name;
        c.basePrice = s.basePrice;
        c.volatility = s.volatility;
        c.moveOffset = s.moveOffset;
        c.openingSpread = s.openingSpread;
        c.sector = s.sector;
        c.sharesAvailable = s.sharesAvailable;
    }
    return true;
}
