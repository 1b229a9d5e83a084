// The generator behind rnd(): a 64-bit state stepped by splitmix64. Reseeding mixes the clock
// into the state rather than restarting it, because the rules reseed inside loops (once per
// stock in the day advance) and a clock that ticks coarsely would otherwise hand every stock
// the same draw.
#include "core/random.h"

#include "gfx/kit.h"

#include <cstdint>
#include <cstring>
#include <deque>

namespace {
constexpr uint64_t POWER_ON_STATE = 0x9E3779B97F4A7C15ull;
uint64_t state = POWER_ON_STATE;
std::deque<double> scripted;

uint64_t next64() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

double rnd() {
    if (!scripted.empty()) {
        double d = scripted.front();
        scripted.pop_front();
        return d;
    }
    return static_cast<double>(next64() >> 11) * 0x1.0p-53;
}

void reseed() {
    float t = timerSeconds();
    uint32_t bits = 0;
    std::memcpy(&bits, &t, sizeof bits);
    state ^= (static_cast<uint64_t>(bits) * 0xD6E8FEB86659FD93ull);
    next64();
}

void scriptDraws(const std::vector<double>& draws) {
    scripted.assign(draws.begin(), draws.end());
}

void seedGenerator(unsigned long long seed) {
    state = seed;
    scripted.clear();
}

unsigned long long generatorState() {
    return state;
}

void resetGenerator() {
    seedGenerator(POWER_ON_STATE);
}
