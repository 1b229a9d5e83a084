// A state of the whole game for the front end's save states, taken while the game screen polls
// (the player spends the game there; no window is open over it and the game is in its globals):
// the slot file's record of the game, what that record leaves out (the day's starting prices,
// the gold and oil moves, the ticker, the switches, the random generator), the kit's clock and
// the picture with its colours and pointer. Restored, the next day comes out as it would have.
#include "platform/libretro/state.h"

#include "core/game_state.h"
#include "core/random.h"
#include "game/game.h"
#include "game/save_file.h"
#include "gfx/backend.h"
#include "platform/libretro/kit_libretro.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr char MAGIC[8] = {'S', 'T', 'O', 'C', 'K', 'S', 'T', '1'};
constexpr size_t LONGEST_TEXT = 1024;

class Writer {
  public:
    explicit Writer(std::vector<uint8_t>& out) : bytes(out) {}
    void raw(const void* p, size_t n) {
        const size_t at = bytes.size();
        bytes.resize(at + n);
        std::memcpy(bytes.data() + at, p, n);
    }
    void u8(uint8_t v) { bytes.push_back(v); }
    void i16(int16_t v) { little(static_cast<uint16_t>(v), 2); }
    void u64(uint64_t v) { little(v, 8); }
    void f32(float v) { little(std::bit_cast<uint32_t>(v), 4); }
    void f64(double v) { little(std::bit_cast<uint64_t>(v), 8); }
    void text(const std::string& s) {
        i16(static_cast<int16_t>(s.size()));
        raw(s.data(), s.size());
    }

  private:
    void little(uint64_t v, int n) {
        for (int i = 0; i < n; i++) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t>& bytes;
};

// Reads within the given bytes; a read past their end fails the whole state.
class Reader {
  public:
    Reader(const uint8_t* p, size_t n) : bytes(p), size(n) {}
    bool ok() const { return good; }
    void raw(void* p, size_t n) {
        if (!take(n)) return;
        std::memcpy(p, bytes + at - n, n);
    }
    uint8_t u8() { return static_cast<uint8_t>(little(1)); }
    int16_t i16() { return static_cast<int16_t>(little(2)); }
    uint64_t u64() { return little(8); }
    float f32() { return std::bit_cast<float>(static_cast<uint32_t>(little(4))); }
    double f64() { return std::bit_cast<double>(little(8)); }
    std::string text() {
        const int16_t n = i16();
        if (n < 0 || static_cast<size_t>(n) > LONGEST_TEXT || !take(static_cast<size_t>(n)))
            return good = false, "";
        return std::string(reinterpret_cast<const char*>(bytes + at - static_cast<size_t>(n)),
                           static_cast<size_t>(n));
    }

  private:
    bool take(size_t n) {
        if (!good || size - at < n) return good = false;
        at += n;
        return true;
    }
    uint64_t little(int n) {
        if (!take(static_cast<size_t>(n))) return 0;
        uint64_t v = 0;
        for (int i = 0; i < n; i++)
            v |= uint64_t{bytes[at - static_cast<size_t>(n - i)]} << (8 * i);
        return v;
    }
    const uint8_t* bytes;
    size_t size;
    size_t at = 0;
    bool good = true;
};

// What the slot file's record leaves out of a game in play.
void writeRest(Writer& w, const GameState& g) {
    for (int k = 1; k <= STOCK_COUNT; k++) w.f64(g.stock[static_cast<size_t>(k)].previousPrice);
    w.f32(g.goldChange);
    w.f32(g.oilChange);
    w.text(g.scenarioFile);
    w.text(g.tickerText); // the record keeps its first 50 characters only
    w.i16(g.tickerWidth);
    w.i16(g.tickerX);
    w.i16(g.tickerMode);
    w.f32(g.autoNewspaper);
    w.i16(g.listPage);
    w.i16(g.clickX);
    w.i16(g.clickY);
    w.i16(g.selectedStock);
    w.i16(g.dividendStock);
}

void readRest(Reader& r, GameState& g) {
    for (int k = 1; k <= STOCK_COUNT; k++) g.stock[static_cast<size_t>(k)].previousPrice = r.f64();
    g.goldChange = r.f32();
    g.oilChange = r.f32();
    g.scenarioFile = r.text();
    g.tickerText = r.text();
    g.tickerWidth = r.i16();
    g.tickerX = r.i16();
    g.tickerMode = r.i16();
    g.autoNewspaper = r.f32();
    g.listPage = r.i16();
    g.clickX = r.i16();
    g.clickY = r.i16();
    g.selectedStock = r.i16();
    g.dividendStock = r.i16();
}

// What a state keeps beside the game's record: the switches the game screen reads, its
// clock and calibration as a running game has them.
bool playable(const GameState& g, int16_t mode, double speed, const retrokit::Clock& c) {
    const bool switches = (g.tickerMode == 1 || g.tickerMode == 2) && g.listPage >= 0 &&
                          g.listPage <= 2 && std::isfinite(g.autoNewspaper);
    const bool clock = std::isfinite(c.base_s) && std::isfinite(c.game_s) &&
                       std::isfinite(c.pauseEnd_s) && c.game_s >= c.base_s;
    return switches && clock && mode >= 0 && std::isfinite(speed) && speed > 0;
}

void writePointer(Writer& w) {
    const kit::Pointer& p = kit::pointer;
    w.u8(p.shown);
    w.i16(p.x);
    w.i16(p.y);
    for (int v : {p.x1, p.y1, p.x2, p.y2}) w.i16(static_cast<int16_t>(v));
    w.u8(p.hasCursor);
    w.raw(p.cursor.data(), p.cursor.size());
}

kit::Pointer readPointer(Reader& r) {
    kit::Pointer p;
    p.shown = r.u8() != 0;
    p.x = r.i16();
    p.y = r.i16();
    p.x1 = r.i16();
    p.y1 = r.i16();
    p.x2 = r.i16();
    p.y2 = r.i16();
    p.hasCursor = r.u8() != 0;
    r.raw(p.cursor.data(), p.cursor.size());
    return p;
}

} // namespace

bool stateCanBeTaken() {
    return gameScreenPolls && retrokit::parked() != retrokit::Parked::NOWHERE &&
           kit::savedScreenCount() == 0;
}

std::vector<uint8_t> takeState() {
    std::vector<uint8_t> bytes;
    Writer w(bytes);
    w.raw(MAGIC, sizeof MAGIC);
    const std::vector<uint8_t> record = encodeSaveFile("", game);
    w.raw(record.data(), record.size());
    writeRest(w, game);
    w.i16(ProgramMode);
    w.u8(gameScored);
    w.f64(speedFactor);
    w.u64(generatorState());

    const retrokit::Clock c = retrokit::clock();
    w.f64(c.base_s);
    w.u64(c.frames);
    w.f64(c.game_s);
    w.f64(c.pauseEnd_s);

    w.raw(kit::screen.data(), kit::screen.size());
    w.raw(kit::registers.data(), kit::registers.size());
    w.u8(kit::displayEnabled);
    w.u8(kit::graphicsMode);
    writePointer(w);
    return bytes;
}

PutBack putBackState(const uint8_t* bytes, size_t size) {
    Reader r(bytes, size);
    char magic[sizeof MAGIC] = {};
    r.raw(magic, sizeof magic);
    if (!r.ok() || std::memcmp(magic, MAGIC, sizeof MAGIC) != 0) return PutBack::NOT_A_STATE;
    std::vector<uint8_t> record(SAVE_FILE_SIZE);
    r.raw(record.data(), record.size());
    if (!r.ok()) return PutBack::NOT_A_STATE;
    // read whole into copies first, and handed over only when every part was there and the
    // game is one a game can reach, by the checks a slot file gets
    GameState g = game;
    std::string name;
    if (!decodeSaveFile(record, name, g)) return PutBack::UNREACHABLE;
    readRest(r, g);
    const int16_t mode = r.i16();
    const bool scored = r.u8() != 0;
    const double speed = r.f64();
    const uint64_t random = r.u64();
    retrokit::Clock c;
    c.base_s = r.f64();
    c.frames = r.u64();
    c.game_s = r.f64();
    c.pauseEnd_s = r.f64();
    std::vector<uint8_t> screen(kit::screen.size());
    r.raw(screen.data(), screen.size());
    Palette registers{};
    r.raw(registers.data(), registers.size());
    const bool display = r.u8() != 0;
    const bool graphics = r.u8() != 0;
    const kit::Pointer pointer = readPointer(r);
    if (!r.ok()) return PutBack::NOT_A_STATE;
    if (!couldBeSavedGame(g) || !playable(g, mode, speed, c)) return PutBack::UNREACHABLE;

    game = std::move(g);
    ProgramMode = mode;
    gameScored = scored;
    speedFactor = speed;
    seedGenerator(random);
    retrokit::putBackClock(c);
    std::copy(screen.begin(), screen.end(), kit::screen.begin());
    kit::registers = registers;
    kit::displayEnabled = display;
    kit::graphicsMode = graphics;
    kit::pointer = pointer;
    kit::keyBuffer.clear();
    kit::touched();
    return PutBack::DONE;
}
