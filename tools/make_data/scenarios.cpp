// The two scenario files, "marquel1.dat" and "marquel2.dat", compiled from the readable
// tables scenario1.txt and scenario2.txt beside this file: 28 records of a 15-character name
// and six singles, then 28 commentary lines of 50 characters.
#include "tools/make_data/data_files.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int COMPANIES = 28;
constexpr size_t NAME_CHARS = 15, COMMENT_CHARS = 50, RECORD_BYTES = 39;
constexpr size_t FILE_BYTES = COMPANIES * RECORD_BYTES + COMPANIES * COMMENT_CHARS;

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void putText(std::vector<uint8_t>& out, size_t at, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; i++)
        out[at + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

void putSingle(std::vector<uint8_t>& out, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; i++)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
}

} // namespace

std::vector<uint8_t> compileScenario(const std::string& tablePath) {
    std::ifstream in(tablePath);
    if (!in) throw std::runtime_error("cannot read " + tablePath);
    std::vector<uint8_t> out(FILE_BYTES, ' ');
    int company = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (trim(line).empty() || trim(line)[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        for (std::string cell; std::getline(cellsOf, cell, '|');) cells.push_back(trim(cell));
        const std::string where = tablePath + ": company " + std::to_string(company + 1);
        if (cells.size() != 8) throw std::runtime_error(where + ": expected 8 columns");
        const std::string& name = cells[0];
        const std::string number = {static_cast<char>('0' + (company + 1) / 10),
                                    static_cast<char>('0' + (company + 1) % 10), ' '};
        // The list shows the name whole; other views drop its first three characters, so the
        // stock's number stands there, the number that the stock-number panel asks for.
        if (name.size() > NAME_CHARS - 1 || name.compare(0, 3, number) != 0)
            throw std::runtime_error(where + ": name must be \"NN \" and at most 11 letters");
        if (cells[7].size() > COMMENT_CHARS) throw std::runtime_error(where + ": long comment");
        if (company >= COMPANIES) throw std::runtime_error(tablePath + ": more than 28 lines");
        const size_t record = RECORD_BYTES * static_cast<size_t>(company);
        putText(out, record, name, NAME_CHARS);
        for (size_t v = 0; v < 6; v++)
            putSingle(out, record + NAME_CHARS + 4 * v, std::stof(cells[1 + v]));
        putText(out, COMPANIES * RECORD_BYTES + COMMENT_CHARS * static_cast<size_t>(company),
                cells[7], COMMENT_CHARS);
        company++;
    }
    if (company != COMPANIES) throw std::runtime_error(tablePath + ": fewer than 28 companies");
    return out;
}
