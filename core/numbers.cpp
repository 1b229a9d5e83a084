// How every screen of the game writes a number: a blank or "-" in front, no zero before the
// point, seven significant digits for a single and sixteen for a double, the exponent form
// for the very large and the very small, and money cut (never rounded) to cents.
#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int SINGLE_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 16;
// A double's exact decimal expansion has at most 767 significant digits.
constexpr int EXACT_DIGITS = 800;
// Digits printed past the rounding digit before the whole expansion is asked for (below).
constexpr int GUARD_DIGITS = 8;

// How many significant digits the exact decimal expansion of `magnitude` has at most: with
// magnitude = m x 2^-q, m odd, it ends exactly q places after the point, and its whole part
// has no more digits than 2^exponent.
int exactDigits(double magnitude) {
    int exponent = 0;
    const double f = std::frexp(magnitude, &exponent); // magnitude = f x 2^exponent, f in [0.5, 1)
    const auto mantissa = static_cast<uint64_t>(std::ldexp(f, 53));
    const int places = std::max(0, 53 - exponent - std::countr_zero(mantissa));
    const int whole = exponent > 0 ? exponent * 30103 / 100000 + 1 : 0; // 30103 > 1e5 log10(2)
    return std::min(EXACT_DIGITS, places + whole);
}

// A magnitude as digits × 10^exponent, rounded to `precision` significant digits with a
// dropped part of one half or more rounding up, trailing zeros removed.
struct Decimal {
    char digits[DOUBLE_DIGITS];
    int count = 0;
    int exponent = 0;
};

// The longest text a Decimal makes: a sign, a point, 16 digits and the zeros between the point
// and the digits of the smallest double (323 of them).
constexpr size_t TEXT_LIMIT = 360;

// `magnitude` as "d.ddd...de±x" with `after` digits after the point, rounded to nearest from
// its exact value. to_chars does this without the long arithmetic of printf; a library
// without it (the browser's) has printf do the same.
void printScientific(char* text, size_t size, double magnitude, int after) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    *std::to_chars(text, text + size - 1, magnitude, std::chars_format::scientific, after).ptr = 0;
#else
    std::snprintf(text, size, "%.*e", after, magnitude);
#endif
}

// The first precision + 1 digits of the exact expansion of `magnitude`, cut and not rounded,
// in text[0] and text[2..precision + 1]. A short expansion is printed whole, which is exact. A
// long one is printed a few digits past the rounding digit first: rounding the last of them
// can only change the digits kept if its carry ran through all the guard digits and left them
// zeros, so one of them not zero proves the digits kept exact; otherwise the whole expansion
// is printed.
void exactLeadingDigits(double magnitude, int precision, char* text, size_t size) {
    const int after = std::max(exactDigits(magnitude) - 1, precision);
    if (after > precision + GUARD_DIGITS) {
        printScientific(text, size, magnitude, precision + GUARD_DIGITS);
        const char* guard = text + precision + 2;
        if (std::any_of(guard, guard + GUARD_DIGITS, [](char c) { return c != '0'; })) return;
    }
    printScientific(text, size, magnitude, after);
}

Decimal roundedDecimal(double magnitude, int precision) {
    char text[EXACT_DIGITS + 16];
    exactLeadingDigits(magnitude, precision, text, sizeof text);
    int leadPower = std::atoi(std::strchr(text + precision, 'e') + 1);

    Decimal d;
    d.digits[0] = text[0];
    std::memcpy(d.digits + 1, text + 2, static_cast<size_t>(precision - 1));
    if (text[precision + 1] >= '5') {
        int i = precision - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1'; // 9.99..95 carried into a new leading digit, the zeros behind it
            ++leadPower;
        }
    }
    d.count = precision;
    while (d.count > 1 && d.digits[d.count - 1] == '0') d.count--;
    d.exponent = leadPower - d.count + 1;
    return d;
}

// The fixed form: no zero before the point, integer digits padded with zeros. Written at `to`;
// returns the end.
char* fixedForm(const Decimal& d, char* to) {
    const int n = d.count;
    const int wholeDigits = n + d.exponent;
    if (wholeDigits <= 0) {
        *to++ = '.';
        to = std::fill_n(to, -wholeDigits, '0');
        return std::copy_n(d.digits, n, to);
    }
    if (wholeDigits >= n) return std::fill_n(std::copy_n(d.digits, n, to), wholeDigits - n, '0');
    to = std::copy_n(d.digits, wholeDigits, to);
    *to++ = '.';
    return std::copy_n(d.digits + wholeDigits, n - wholeDigits, to);
}

char* exponentForm(const Decimal& d, char marker, char* to) {
    *to++ = d.digits[0];
    if (d.count > 1) {
        *to++ = '.';
        to = std::copy_n(d.digits + 1, d.count - 1, to);
    }
    const int power = d.exponent + d.count - 1;
    return to + std::snprintf(to, 16, "%c%c%02d", marker, power < 0 ? '-' : '+', std::abs(power));
}

std::string sign(double value) {
    return value < 0 ? "-" : " ";
}

std::string floatText(double value, int precision, char marker) {
    if (value == 0) return " 0"; // also -0, which compares equal to 0
    if (!std::isfinite(value)) return sign(value) + (std::isnan(value) ? "NAN" : "INF");
    const Decimal d = roundedDecimal(std::fabs(value), precision);
    const bool fixed = std::abs(d.exponent) <= precision && d.count + d.exponent <= precision;
    char text[TEXT_LIMIT];
    text[0] = value < 0 ? '-' : ' ';
    const char* end = fixed ? fixedForm(d, text + 1) : exponentForm(d, marker, text + 1);
    return std::string(text, static_cast<size_t>(end - text));
}

} // namespace

std::string numberText(int16_t value) {
    std::string text(value < 0 ? 0 : 1, ' '); // the sign's place, blank for 0 and above
    text += std::to_string(value);
    return text;
}

// The stock list writes every price and share count again at each redraw, most of them as
// they were the last time: the texts of the singles written lately are kept.
std::string numberText(float value) {
    struct Written {
        uint32_t bits = 0;
        bool kept = false;
        std::string text;
    };
    static std::array<Written, 128> recent;
    const auto bits = std::bit_cast<uint32_t>(value);
    Written& w = recent[(bits ^ (bits >> 7) ^ (bits >> 17)) % recent.size()];
    if (!w.kept || w.bits != bits) w = {bits, true, floatText(value, SINGLE_DIGITS, 'E')};
    return w.text;
}

std::string numberText(double value) {
    return floatText(value, DOUBLE_DIGITS, 'D');
}

std::string moneyText(double amount) {
    if (amount == 0) return " 0";
    if (!std::isfinite(amount)) return numberText(amount);
    char text[TEXT_LIMIT];
    text[0] = amount < 0 ? '-' : ' ';
    const char* end = fixedForm(roundedDecimal(std::fabs(amount), DOUBLE_DIGITS), text + 1);
    // cut after the second decimal: toward zero, never rounded
    const char* point = std::find(static_cast<const char*>(text), end, '.');
    if (point != end) end = std::min(end, point + 3);
    return std::string(text, static_cast<size_t>(end - text));
}

// Blanks count for nothing anywhere in the figure; reading stops at the first character that
// cannot continue a number, and a text with no digits at all is 0.
double textValue(const std::string& text) {
    std::string clean;
    bool digits = false, point = false, exponent = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        const bool signAllowed = clean.empty() || (exponent && (clean.back() == 'e'));
        if ((c == '-' || c == '+') && signAllowed) {
            clean += c;
        } else if (c >= '0' && c <= '9') {
            clean += c;
            digits = true;
        } else if (c == '.' && !point && !exponent) {
            clean += c;
            point = true;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits && !exponent) {
            clean += 'e';
            exponent = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    return std::strtod(clean.c_str(), nullptr); // strtod ignores a dangling "e" or "e-"
}
