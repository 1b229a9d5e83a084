// Reads a scenario file's 28 company records (15-byte name, then six singles) for the tool.
#include "tools/balance/balance.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {
constexpr size_t RECORD_SIZE = 39, FILE_SIZE = 2492, COMPANIES = 28;

float singleAt(const std::vector<char>& bytes, size_t offset) {
    float f = 0;
    std::memcpy(&f, bytes.data() + offset, sizeof f);
    return f;
}
} // namespace

bool readCompanies(const std::string& path, std::vector<CompanyValues>& companies) {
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
