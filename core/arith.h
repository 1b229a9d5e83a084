// The arithmetic the game's rules are written in. Every rule rounds through these, so no
// file rounds its own way. Products and sums are formed in double from the stored values.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

// INT: the greatest whole number not above x (INT(-4.67) = -5).
inline double INT(double x) {
    return std::floor(x);
}

// NEAREST: the nearest whole number, an exact half going to the even neighbour.
inline double NEAREST(double x) {
    return std::nearbyint(x);
}

// A value stored into a 16-bit field: NEAREST, held at the ends of the 16-bit range.
inline int16_t toInt16(double x) {
    double r = NEAREST(x);
    if (!(r >= -32768.0)) return -32768; // also NaN
    if (r > 32767.0) return 32767;
    return static_cast<int16_t>(r);
}

// A value stored into a single-precision field.
inline float toSingle(double x) {
    return static_cast<float>(x);
}
