// The slot file of a saved game, field by field: little-endian 16-bit integers, IEEE singles
// and doubles, blank-padded texts without terminator. Only what the game needs to continue is
// kept; the ticker's place and the switches are not. The day's starting prices are not kept
// either, but they come back from the newest day change of each stock's price history.
#include "game/save_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int NAME_WIDTH = 15;
constexpr int COMMENT_WIDTH = 50;
constexpr int TICKER_WIDTH = 50;
constexpr size_t HEADER_SIZE = 138;
constexpr size_t STOCK_RECORD_SIZE = 103;
constexpr size_t HISTORY_OFFSET = HEADER_SIZE + STOCK_RECORD_SIZE * STOCK_COUNT; // 3022
static_assert(HISTORY_OFFSET + 4 * HISTORY_SIZE == SAVE_FILE_SIZE);

class Writer {
  public:
    explicit Writer(std::vector<uint8_t>& out) : bytes(out) {}
    // Cut to the field's width, or padded with blanks up to it.
    void text(const std::string& s, int width) {
        const size_t kept = std::min(s.size(), static_cast<size_t>(width));
        bytes.insert(bytes.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(kept));
        bytes.insert(bytes.end(), static_cast<size_t>(width) - kept, ' ');
    }
    void integer(int16_t v) { little<2>(static_cast<uint16_t>(v)); }
    void single(float v) { little<4>(std::bit_cast<uint32_t>(v)); }
    void dbl(double v) { little<8>(std::bit_cast<uint64_t>(v)); }

  private:
    template <int SIZE> void little(uint64_t v) {
        uint8_t b[SIZE];
        for (int i = 0; i < SIZE; i++) b[i] = static_cast<uint8_t>(v >> (8 * i));
        bytes.insert(bytes.end(), b, b + SIZE);
    }
    std::vector<uint8_t>& bytes;
};

// Reads from a buffer whose length has been checked against the whole layout first.
class Reader {
  public:
    explicit Reader(const std::vector<uint8_t>& in) : bytes(in) {}
    std::string text(int width) {
        std::string s(reinterpret_cast<const char*>(bytes.data() + at), static_cast<size_t>(width));
        at += static_cast<size_t>(width);
        return s;
    }
    int16_t integer() { return static_cast<int16_t>(little<2>()); }
    float single() { return std::bit_cast<float>(static_cast<uint32_t>(little<4>())); }
    double dbl() { return std::bit_cast<double>(little<8>()); }

  private:
    template <int SIZE> uint64_t little() {
        uint64_t v = 0;
        for (int i = 0; i < SIZE; i++) v |= uint64_t{bytes[at + static_cast<size_t>(i)]} << (8 * i);
        at += SIZE;
        return v;
    }
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

} // namespace

// A file whose calendar or figures no game can reach is not a saved game (random bytes, another
// program's file, a state rotted on a memory card): refused, rather than played.
bool couldBeSavedGame(const GameState& g) {
    const bool knownLength =
        g.gameLength == 365 || g.gameLength == 730 || g.gameLength == 1825 || g.gameLength == 3650;
    if (!knownLength || g.dayNumber < 1 || g.dayNumber > g.gameLength + 1) return false;
    if (g.weekDay < 0 || g.weekDay > 7 || g.disasterPicture < 0 || g.disasterPicture > 5)
        return false;
    const double money[] = {g.cash, g.savings, g.loan};
    for (double v : money)
        if (!std::isfinite(v)) return false;
    const float figures[] = {g.marketEvent, g.skillBias, g.depositRate, g.loanRate, g.loanDays};
    for (float v : figures)
        if (!std::isfinite(v)) return false;
    for (int k = 1; k <= STOCK_COUNT; k++) {
        const Stock& s = g.stock[static_cast<size_t>(k)];
        const float stockFigures[] = {s.sharesAvailable, s.sector,          s.price,
                                      s.volatility,      s.moveOffset,      s.basePrice,
                                      s.sharesOwned,     s.dividendPerShare};
        for (float v : stockFigures)
            if (!std::isfinite(v)) return false;
        // the day's starting price, which a slot file leaves to the load to work out
        if (!std::isfinite(s.previousPrice)) return false;
    }
    for (int i = 1; i <= HISTORY_SIZE; i++)
        if (!std::isfinite(g.priceHistory[static_cast<size_t>(i)])) return false;
    return std::isfinite(g.goldChange) && std::isfinite(g.oilChange);
}

namespace {

// The day's starting price of every stock, as it stood when the game was saved: the price less
// the newest change of its history block, which the day advance wrote from that very price. On
// the first day no day has passed, so the history holds nothing of this game (a game played
// before in the same run may have left its changes there) and the day's change was 0.
void restoreDayStartPrices(GameState& g) {
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = g.stock[static_cast<size_t>(k)];
        const float newestChange = g.priceHistory[static_cast<size_t>(HISTORY_DAYS * (k - 1) + 1)];
        s.previousPrice = g.dayNumber > 1 ? static_cast<double>(s.price) - newestChange
                                          : static_cast<double>(s.price);
    }
}

} // namespace

std::vector<uint8_t> encodeSaveFile(const std::string& name, const GameState& state) {
    std::vector<uint8_t> bytes;
    bytes.reserve(SAVE_FILE_SIZE);
    Writer w(bytes);
    w.text(name, SLOT_NAME_WIDTH);
    w.text(state.tickerText, TICKER_WIDTH);
    w.single(state.marketEvent);
    w.integer(state.disasterRoll);
    w.integer(state.disasterPicture);
    w.integer(state.gameLength);
    w.integer(state.dayNumber);
    w.integer(state.weekDay);
    w.integer(state.goldPrice);
    w.integer(state.oilPrice);
    w.single(state.skillBias);
    w.single(state.depositRate);
    w.single(state.loanRate);
    w.single(state.loanDays);
    w.dbl(state.cash);
    w.dbl(state.savings);
    w.dbl(state.loan);
    for (int k = 1; k <= STOCK_COUNT; k++) {
        const Stock& s = state.stock[static_cast<size_t>(k)];
        w.text(s.name, NAME_WIDTH);
        w.single(s.sharesAvailable);
        w.single(s.sector);
        w.single(s.price);
        w.single(s.volatility);
        w.single(s.moveOffset);
        w.single(s.basePrice);
        w.single(s.sharesOwned);
        w.single(s.dividendPerShare);
        w.integer(s.nextDividendDay);
        w.integer(s.strikeDays);
        w.integer(s.disasterDays);
        w.text(s.comment, COMMENT_WIDTH);
    }
    for (int i = 1; i <= HISTORY_SIZE; i++) w.single(state.priceHistory[static_cast<size_t>(i)]);
    return bytes;
}

bool decodeSaveFile(const std::vector<uint8_t>& bytes, std::string& name, GameState& state) {
    if (bytes.size() != SAVE_FILE_SIZE) return false;
    // Everything is read into a copy first and handed over whole.
    GameState loaded = state;
    Reader r(bytes);
    const std::string loadedName = r.text(SLOT_NAME_WIDTH);
    loaded.tickerText = r.text(TICKER_WIDTH); // all 50 characters, trailing blanks kept
    loaded.marketEvent = r.single();
    loaded.disasterRoll = r.integer();
    loaded.disasterPicture = r.integer();
    loaded.gameLength = r.integer();
    loaded.dayNumber = r.integer();
    loaded.weekDay = r.integer();
    loaded.goldPrice = r.integer();
    loaded.oilPrice = r.integer();
    loaded.skillBias = r.single();
    loaded.depositRate = r.single();
    loaded.loanRate = r.single();
    loaded.loanDays = r.single();
    loaded.cash = r.dbl();
    loaded.savings = r.dbl();
    loaded.loan = r.dbl();
    for (int k = 1; k <= STOCK_COUNT; k++) {
        Stock& s = loaded.stock[static_cast<size_t>(k)];
        s.name = r.text(NAME_WIDTH);
        s.sharesAvailable = r.single();
        s.sector = r.single();
        s.price = r.single();
        s.volatility = r.single();
        s.moveOffset = r.single();
        s.basePrice = r.single();
        s.sharesOwned = r.single();
        s.dividendPerShare = r.single();
        s.nextDividendDay = r.integer();
        s.strikeDays = r.integer();
        s.disasterDays = r.integer();
        s.comment = r.text(COMMENT_WIDTH);
    }
    for (int i = 1; i <= HISTORY_SIZE; i++)
        loaded.priceHistory[static_cast<size_t>(i)] = r.single();
    // judged as the game it loads into: the day's starting prices are the file's own
    restoreDayStartPrices(loaded);
    if (!couldBeSavedGame(loaded)) return false;
    state = std::move(loaded);
    name = loadedName;
    return true;
}

std::string slotIndexText() {
    std::string text;
    for (int i = 1; i <= SLOT_COUNT; i++)
        text += std::string(" ") + (slotUsed[static_cast<size_t>(i)] != 0 ? "1" : "0") + " \r\n";
    return text;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::setvbuf(f, nullptr, _IONBF, 0); // read straight into the bytes, a file is a few KB
    bytes.assign(limit + 1, 0);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    bytes.resize(got);
    return !failed && got <= limit;
}
