// The figures written by numberText and moneyText against the plain way of writing them that
// they replaced, kept here: the whole exact decimal expansion printed and rounded by hand. Every
// value must give the very same text, byte for byte. Random bit patterns cover the whole range;
// the values next to a rounding half (a decimal ending in 5 one place past the digits kept, and
// its neighbours a few steps of the last bit away), powers of ten, cents and the smallest and
// largest numbers are where a shortcut would go wrong.
// With --gtest_shuffle --gtest_repeat=N every round draws other values, for a longer check.
#include "core/numbers.h"
#include "trading/trading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

namespace reference {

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
    // Appended piece by piece: GCC 12 warns falsely about "literal" + string (its bug 105329).
    std::string text;
    if (wholeDigits <= 0) return text.append(1, '.').append(-wholeDigits, '0').append(d.digits);
    if (wholeDigits >= n) return text.append(d.digits).append(wholeDigits - n, '0');
    return text.append(d.digits, 0, wholeDigits).append(1, '.').append(d.digits, wholeDigits);
}

std::string exponentForm(const Decimal& d, char marker) {
    const int n = static_cast<int>(d.digits.size());
    std::string text = d.digits.substr(0, 1);
    if (n > 1) text.append(1, '.').append(d.digits, 1);
    const int power = d.exponent + n - 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "%c%c%02d", marker, power < 0 ? '-' : '+', std::abs(power));
    return text + tail;
}

std::string sign(double value) {
    return value < 0 ? "-" : " ";
}

std::string referenceFloatText(double value, int precision, char marker) {
    if (value == 0) return " 0"; // also -0, which compares equal to 0
    std::string text = sign(value);
    if (!std::isfinite(value)) return text.append(std::isnan(value) ? "NAN" : "INF");
    const Decimal d = roundedDecimal(std::fabs(value), precision);
    const int n = static_cast<int>(d.digits.size());
    const bool fixed = std::abs(d.exponent) <= precision && n + d.exponent <= precision;
    return text.append(fixed ? fixedForm(d) : exponentForm(d, marker));
}

std::string referenceNumberText(float value) {
    return referenceFloatText(value, SINGLE_DIGITS, 'E');
}

std::string referenceNumberText(double value) {
    return referenceFloatText(value, DOUBLE_DIGITS, 'D');
}

std::string referenceMoneyText(double amount) {
    std::string full;
    if (amount == 0) {
        full = " 0";
    } else if (!std::isfinite(amount)) {
        full = referenceNumberText(amount);
    } else {
        full = sign(amount).append(fixedForm(roundedDecimal(std::fabs(amount), DOUBLE_DIGITS)));
    }
    const auto point = full.find('.');
    if (point == std::string::npos) return full;
    return full.substr(0, point + 3);
}

} // namespace reference

std::mt19937_64 generator() {
    return std::mt19937_64(::testing::UnitTest::GetInstance()->random_seed() + 20240501u);
}

template <class T> T fromBits(uint64_t bits) {
    T value;
    if constexpr (sizeof(T) == 4) {
        const auto b = static_cast<uint32_t>(bits);
        std::memcpy(&value, &b, 4);
    } else {
        std::memcpy(&value, &bits, 8);
    }
    return value;
}

// The value itself and a few of its neighbours on either side.
template <class T> void withNeighbours(T value, std::vector<T>& out) {
    T up = value, down = value;
    out.push_back(value);
    for (int i = 0; i < 3; i++) {
        up = std::nextafter(up, std::numeric_limits<T>::infinity());
        down = std::nextafter(down, -std::numeric_limits<T>::infinity());
        out.push_back(up);
        out.push_back(down);
    }
}

// Decimals that end in 5 one digit past `digits`, and in 4999.. and 5000..1, at every power.
template <class T> std::vector<T> nearHalves(int digits, int count, std::mt19937_64& random) {
    std::vector<T> values;
    const int lowest = sizeof(T) == 4 ? -45 : -323, highest = sizeof(T) == 4 ? 38 : 308;
    std::uniform_int_distribution<int> power(lowest, highest), digit(0, 9), tail(0, 2);
    for (int i = 0; i < count; i++) {
        std::string text = std::to_string(1 + digit(random) % 9);
        text += '.';
        for (int d = 1; d < digits; d++) text += static_cast<char>('0' + digit(random));
        const char* tails[] = {"5", "49999999", "50000001"};
        text += tails[tail(random)];
        text += 'e';
        text += std::to_string(power(random));
        if constexpr (sizeof(T) == 4)
            withNeighbours(std::strtof(text.c_str(), nullptr), values);
        else
            withNeighbours(std::strtod(text.c_str(), nullptr), values);
    }
    return values;
}

template <class T> std::vector<T> landmarks() {
    std::vector<T> values;
    for (int p = -330; p <= 310; p++) withNeighbours(static_cast<T>(std::pow(10.0, p)), values);
    for (int cents = 0; cents < 200000; cents += 97)
        withNeighbours(static_cast<T>(cents / 100.0), values);
    for (double whole = 1; whole < 1e17; whole = whole * 3 + 1)
        withNeighbours(static_cast<T>(whole), values);
    withNeighbours(std::numeric_limits<T>::max(), values);
    withNeighbours(std::numeric_limits<T>::min(), values);
    withNeighbours(std::numeric_limits<T>::denorm_min(), values);
    withNeighbours(static_cast<T>(0.5), values);
    return values;
}

template <class T> size_t countMismatches(const std::vector<T>& values) {
    size_t wrong = 0;
    for (T v : values) {
        for (T value : {v, -v}) {
            const std::string text = numberText(value),
                              expected = reference::referenceNumberText(value);
            if (text != expected && wrong++ < 10)
                ADD_FAILURE() << std::hexfloat << value << ": \"" << text << "\" instead of \""
                              << expected << "\"";
            if constexpr (sizeof(T) == 8) {
                const std::string money = moneyText(value),
                                  expectedMoney = reference::referenceMoneyText(value);
                if (money != expectedMoney && wrong++ < 10)
                    ADD_FAILURE() << std::hexfloat << value << ": money \"" << money
                                  << "\" instead of \"" << expectedMoney << "\"";
            }
        }
    }
    return wrong;
}

TEST(NumberTextAgainstReference, RandomSingles) {
    auto random = generator();
    std::vector<float> values;
    for (int i = 0; i < 30000; i++) {
        const float v = fromBits<float>(random());
        if (std::isfinite(v)) values.push_back(v);
    }
    EXPECT_EQ(countMismatches(values), 0u);
}

TEST(NumberTextAgainstReference, RandomDoubles) {
    auto random = generator();
    std::vector<double> values;
    std::uniform_real_distribution<double> money(-1e7, 1e7);
    for (int i = 0; i < 15000; i++) {
        const double v = fromBits<double>(random());
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(money(random));
    }
    EXPECT_EQ(countMismatches(values), 0u);
}

TEST(NumberTextAgainstReference, NextToRoundingHalves) {
    auto random = generator();
    EXPECT_EQ(countMismatches(nearHalves<float>(7, 2000, random)), 0u);
    EXPECT_EQ(countMismatches(nearHalves<double>(16, 2000, random)), 0u);
    EXPECT_EQ(countMismatches(nearHalves<double>(7, 1000, random)), 0u);
}

TEST(NumberTextAgainstReference, PowersCentsWholesAndLimits) {
    EXPECT_EQ(countMismatches(landmarks<float>()), 0u);
    EXPECT_EQ(countMismatches(landmarks<double>()), 0u);
}

} // namespace
