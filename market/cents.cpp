// The cut of a price to whole cents: the price's own seven-digit text, cut after the second
// decimal. It never moves a price up to the next cent, and cuts negative values toward zero.
#include "market/market.h"
#include "shell/arith.h"
#include "trading/trading.h"

#include <cmath>

float truncateToCents(float x) {
    const std::string t = numberText(x);
    // The exponent form only arises far from ordinary prices: under a cent the cut leaves
    // nothing, and from 1E+07 on a single holds no fraction to cut.
    if (t.find('E') != std::string::npos) return std::fabs(x) < 1 ? 0.0f : x;
    std::string u;
    const size_t point = t.find('.');
    u = point == std::string::npos ? t : t.substr(0, point + 3);
    return toSingle(textValue(u));
}
