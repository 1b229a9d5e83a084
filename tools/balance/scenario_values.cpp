// Reads the 28 company records of a scenario for the tool: from the game's own file (15-byte
// name, then six singles), or from the readable table the data generator compiles it from
// (one company a line: name | six values | commentary), so that retuned tables can be tried
// before they are compiled.
#include "tools/balance/balance.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
constexpr size_t RECORD_SIZE = 39, FILE_SIZE = 2492, COMPANIES = 28;

float singleAt(const std::vector<char>& bytes, size_t offset) {
    float f = 0;
    std::memcpy(&f, bytes.data() + offset, sizeof f);
    return f;
}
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

bool readCompanies(const std::string& path, std::vector<CompanyValues>& companies) {
    if (path.size() > 4 && path.substr(path.size() - 4) == ".txt")
        return readTable(path, companies);
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    if (bytes.size() < FILE_SIZE) return false;
    companies.assign(COMPANIES, {});
    for (size_t i = 0; i < COMPANIES; i++) {
        const size_t at = RECORD_SIZE * i;
        CompanyValues& c = companies[i];
        c.name.assign(bytes.data() + at, 15);
        c.basePrice = singleAt(bytes, at + 15);
        c.volatility = singleAt(bytes, at + 19);
        c.moveOffset = singleAt(bytes, at + 23);
        c.openingSpread = singleAt(bytes, at + 27);
        c.sector = singleAt(bytes, at + 31);
        c.sharesAvailable = singleAt(bytes, at + 35);
    }
    return true;
}
