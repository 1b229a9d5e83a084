// The cut of a price to whole cents is the price's seven-digit text cut after two decimals and
// read back. Every cut must give the very single that reading the text gives, bit for bit,
// including the sign of a zero.
#include "core/arith.h"
#include "core/numbers.h"
#include "market/market.h"
#include "trading/trading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// The cut spelled out on the text, as a player would do it with the screen's figure.
float cutOfText(float x) {
    const std::string t = numberText(x);
    if (t.find('E') != std::string::npos) return std::fabs(x) < 1 ? 0.0f : x;
    const size_t point = t.find('.');
    return toSingle(textValue(point == std::string::npos ? t : t.substr(0, point + 3)));
}

uint32_t bitsOf(float f) {
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The cases the price rules' table does not hold: the ends of the whole-number way.
TEST(CentsCut, EdgesOfTheRange) {
    const struct {
        float x, expected;
    } cases[] = {
        {0.1f, 0.1f},
        {0.0999999f, 0.09f},
        {123456.7f, 123456.7f},
        {999999.94f, 999999.9f},
        {1e6f, 1e6f},
        {-0.45678f, -0.45f},
        // Seven digits under a dime take the exponent form, which leaves no cents at all.
        {0.01234567f, 0.0f},
        {0.0125f, 0.01f},
    };
    for (const auto& c : cases) EXPECT_EQ(truncateToCents(c.x), c.expected) << c.x;
    EXPECT_TRUE(std::signbit(truncateToCents(-0.001f))); // "-.001" reads back as -0
}

// The floats nearest to the cent steps, where a cut and a rounding part, and those next to the
// powers of ten, where the seven digits move the point.
TEST(CentsCut, NextToEveryCentStepAgreesWithTheText) {
    std::vector<float> steps;
    for (int cents = 1; cents <= 3000; cents++) steps.push_back(float(cents / 100.0));
    for (double p = 0.01; p <= 1e7; p *= 10)
        for (double f : {1.0, 0.99999, 9.99999, 9.999999}) steps.push_back(float(p * f));
    for (float step : steps) {
        float x = step;
        for (int i = 0; i < 6; i++) x = std::nextafter(x, 0.0f);
        for (int i = 0; i < 12; i++, x = std::nextafter(x, 1e30f))
            for (float y : {x, -x})
                ASSERT_EQ(bitsOf(truncateToCents(y)), bitsOf(cutOfText(y))) << y;
    }
}

} // namespace
