// The cut of a price to whole cents: the price's own seven-digit text, cut after the second
// decimal. It never moves a price up to the next cent, and cuts negative values toward zero.
//
// Every price of every day goes through this cut, so prices from a dime up to a million dollars
// take a short way in whole numbers that gives the very figure the text would: the seven digits
// the screen shows (the exact value rounded, a half upward), the two decimals kept, and the
// decimal figure read back to the nearest double and then to a single. Other values read the
// text itself.
#include "core/arith.h"
#include "core/numbers.h"
#include "market/market.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr float SHORT_WAY_LOW = 0.1f;  // below: the text may take the exponent form
constexpr float SHORT_WAY_HIGH = 1e6f; // from here on the seven digits hold no cents
constexpr int SHOWN_DIGITS = 7;

constexpr uint64_t POWER_OF_TEN[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

float cutByText(float x) {
    const std::string t = numberText(x);
    // The exponent form only arises far from ordinary prices: under a cent the cut leaves
    // nothing, and from 1E+07 on a single holds no fraction to cut.
    if (t.find('E') != std::string::npos) return std::fabs(x) < 1 ? 0.0f : x;
    const size_t point = t.find('.');
    const std::string u = point == std::string::npos ? t : t.substr(0, point + 3);
    return toSingle(textValue(u));
}

// The cut of a magnitude v in [0.1, 1e6) as a whole number of cents.
uint64_t cutCents(float v) {
    // v = m x 2^-shift exactly, with m the 24-bit significand; shift is 4 to 27 in this range.
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int shift = 150 - int(bits >> 23);
    // The power of ten of the leading digit: 10^lead <= v < 10^(lead + 1), lead from -1 to 5.
    int lead = -1;
    while (lead < 5 && m >= POWER_OF_TEN[lead + 1] << shift) lead++;
    // Seven significant digits: q = v x 10^(6 - lead), rounded, a half upward. q <= 10^7.
    const int decimals = SHOWN_DIGITS - 1 - lead; // 1 to 7
    const uint64_t scaled = m * POWER_OF_TEN[decimals];
    uint64_t q = scaled >> shift;
    if ((scaled >> (shift - 1)) & 1) q++;
    // Keep two decimals, cutting the rest.
    return decimals >= 2 ? q / POWER_OF_TEN[decimals - 2] : q * POWER_OF_TEN[2 - decimals];
}

} // namespace

float truncateToCents(float x) {
    const float v = std::fabs(x);
    if (!(v >= SHORT_WAY_LOW && v < SHORT_WAY_HIGH)) return cutByText(x);
    // The decimal figure read back: the nearest double to cents / 100, which is the quotient.
    const double cut = double(cutCents(v)) / 100.0;
    return toSingle(x < 0 ? -cut : cut);
}
