// How every screen of the game writes a number: a blank or "-" in front, no zero before the
// point, seven significant digits for a single and sixteen for a double, the exponent form
// for the very large and the very small, and money cut (never rounded) to cents.
#include "trading/trading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int SINGLE_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 16;
// A double's exact decimal expansion has at most 767 significant digits; asking printf for
// all of them makes the printed digits exact, so the half-up rounding below sees the true value
// and never a digit that printf itself rounded.
constexpr int EXACT_DIGITS = 800;

// How many digits after the first make the expansion of `magnitude` exact: M x 2^-q with
// M < 2^53 has at most q + 17 significant digits, and a whole number at most 309.
int exactDigits(double magnitude) {
    int exponent = 0;
    std::frexp(magnitude, &exponent); // magnitude = f x 2^exponent, f in [0.5, 1)
    if (exponent > 53) return 310;
    return std::min(EXACT_DIGITS, 53 - exponent + 18);
}

// A magnitude as digits × 10^exponent, rounded to `precision` significant digits with a
// dropped part of one half or more rounding up, trailing zeros removed.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal roundedDecimal(double magnitude, int precision) {
    char text[EXACT_DIGITS + 16];
    std::snprintf(text, sizeof text, "%.*e", exactDigits(magnitude), magnitude);
    // text is "d.ddd...de±x": the leading digit, the rest, the power of the leading digit
    std::string all(1, text[0]);
    const char* p = text + 2;
    while (*p != 'e') all += *p++;
    int leadPower = std::atoi(p + 1);

    std::string kept = all.substr(0, precision);
    if (all[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1'); // 9.99..95 carried into a new leading digit
            kept.pop_back();
            ++leadPower;
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    return {kept, leadPower - static_cast<int>(kept.size()) + 1};
}

// The fixed form: no zero before the point, integer digits padded with zeros.
std::string fixedForm(const Decimal& d) {
    const int n = static_cast<int>(d.digits.size());
    const int wholeDigits = n + d.exponent;
    if (wholeDigits <= 0) return "." + std::string(-wholeDigits, '0') + d.digits;
    if (wholeDigits >= n) return d.digits + std::string(wholeDigits - n, '0');
    return d.digits.substr(0, wholeDigits) + "." + d.digits.substr(wholeDigits);
}

std::string exponentForm(const Decimal& d, char marker) {
    const int n = static_cast<int>(d.digits.size());
    std::string text = d.digits.substr(0, 1);
    if (n > 1) text += "." + d.digits.substr(1);
    const int power = d.exponent + n - 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "%c%c%02d", marker, power < 0 ? '-' : '+', std::abs(power));
    return text + tail;
}

std::string sign(double value) {
    return value < 0 ? "-" : " ";
}

std::string floatText(double value, int precision, char marker) {
    if (value == 0) return " 0"; // also -0, which compares equal to 0
    if (!std::isfinite(value)) return sign(value) + (std::isnan(value) ? "NAN" : "INF");
    const Decimal d = roundedDecimal(std::fabs(value), precision);
    const int n = static_cast<int>(d.digits.size());
    const bool fixed = std::abs(d.exponent) <= precision && n + d.exponent <= precision;
    return sign(value) + (fixed ? fixedForm(d) : exponentForm(d, marker));
}

} // namespace

std::string numberText(int16_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string numberText(float value) {
    return floatText(value, SINGLE_DIGITS, 'E');
}

std::string numberText(double value) {
    return floatText(value, DOUBLE_DIGITS, 'D');
}

std::string moneyText(double amount) {
    std::string full;
    if (amount == 0) {
        full = " 0";
    } else if (!std::isfinite(amount)) {
        full = numberText(amount);
    } else {
        full = sign(amount) + fixedForm(roundedDecimal(std::fabs(amount), DOUBLE_DIGITS));
    }
    // cut after the second decimal: toward zero, never rounded
    const auto point = full.find('.');
    if (point == std::string::npos) return full;
    return full.substr(0, point + 3);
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
