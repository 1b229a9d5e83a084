// How numbers are written and read back on every screen: the blank or minus in front, seven
// digits for a single and sixteen for a double rounded half up on the exact binary value,
// the exponent forms, money cut toward zero to cents.
#include "core/numbers.h"
#include "trading/trading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct SingleCase {
    float value;
    const char* text;
};

TEST(NumberText, SinglesUseSevenDigitsRoundedHalfUp) {
    const SingleCase cases[] = {
        {5.0f, " 5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {12.5f, " 12.5"},
        {12.34f, " 12.34"},
        {0.05f, " .05"},
        {0.001234f, " .001234"},
        {0.00001234f, " 1.234E-05"},
        {12345678.0f, " 1.234568E+07"},
        {10000000.0f, " 1E+07"},
        {9999999.0f, " 9999999"},
        {-9999999.0f, "-9999999"},
        // exact halves go up, where printf would go to the even neighbour
        {1234568.5f, " 1234569"},
        {1234567.5f, " 1234568"},
        {0.125f, " .125"},
        {0.01f, " .01"},            // .009999999776...: the carry makes a new leading digit
        {-0.01f, "-.01"},           // the magnitude rounds up, not the signed value
        {99999997952.0f, " 1E+11"}, // a carry that moves into the exponent form
        {99999.995f, " 99999.99"},  // the nearest single is 99999.9921875
        {12.345678f, " 12.34568"},
        {2.9999999f, " 3"},
        {0.8f, " .8"},
        {20.4f, " 20.4"},
        {1e-7f, " .0000001"}, // seven places after the point still fit the fixed form
        {0.0000001234f, " 1.234E-07"},
        {123456.7f, " 123456.7"},
        {1e20f, " 1E+20"},
        {3e38f, " 3E+38"},
        {1.5e-45f, " 1.401298E-45"}, // the smallest single, written from its exact value
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberText, DoublesUseSixteenDigitsAndD) {
    const DoubleCase cases[] = {
        {1234.5678, " 1234.5678"},
        {5000.0, " 5000"},
        {0.0, " 0"},
        {-3.456, "-3.456"},
        {0.1, " .1"},
        {1.0 / 3.0, " .3333333333333333"},
        {2.0 / 3.0, " .6666666666666666"}, // .66666666666666662965...
        {1e16, " 1D+16"},
        {999999999999999.9, " 999999999999999.9"},
        {1e15 + 0.5, " 1000000000000001"}, // an exact half of the 16th digit rounds up ...
        {1e15 + 1.5, " 1000000000000002"}, // ... also from an odd digit
        {0.000012345, " .000012345"},
        {1e-300, " 1D-300"},
        {1.5e-17, " 1.5D-17"},
        {-1.0e100, "-1D+100"},
        {12.34f, " 12.34000015258789"}, // the single 12.34 seen as a double
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, IntegersArePlainDigits) {
    EXPECT_EQ(numberText(int16_t{0}), " 0");
    EXPECT_EQ(numberText(int16_t{5}), " 5");
    EXPECT_EQ(numberText(int16_t{-17}), "-17");
    EXPECT_EQ(numberText(int16_t{32767}), " 32767");
    EXPECT_EQ(numberText(int16_t{-32768}), "-32768");
}

TEST(MoneyText, CutsTowardZeroToCentsInTheFixedForm) {
    const DoubleCase cases[] = {
        {1234.5678, " 1234.56"},
        {12.5, " 12.5"},
        {0.125, " .12"},
        {0.0099985, " .00"},
        {5000.0, " 5000"},
        {-3.456, "-3.45"},
        {0.0, " 0"},
        {1234.56, " 1234.56"},
        {0.01, " .01"},
        {0.07, " .07"}, // 0.07000000000000000666: no loss of the cent
        {1e16, " 10000000000000000"},
        {1e20, " 100000000000000000000"},
        {0.000012345, " .00"},
        {-0.001, "-.00"},
        {2.675, " 2.67"}, // 2.67499..98: sixteen digits give 2.675, then the cut
        {3000000.0, " 3000000"},
        {8.03, " 8.02"}, // 8.0299999999999993605: sixteen digits give 8.029999999999999
    };
    for (const auto& c : cases) EXPECT_EQ(moneyText(c.value), c.text) << c.value;
}

struct ValueCase {
    const char* text;
    double value;
};

TEST(TextValue, ReadsShownAndTypedFigures) {
    const ValueCase cases[] = {
        {" 12.34", 12.34},
        {" .00", 0.0},
        {"-3.45", -3.45},
        {"", 0.0},
        {" ", 0.0},
        {" 5000", 5000.0},
        {"0000001", 1.0},
        {"00000015", 15.0},
        {" 1.234E-05", 1.234e-05},
        {" 1D+16", 1e16},
        {"12 34", 1234.0}, // blanks count for nothing
        {"12A34", 12.0},   // reading stops at a letter
        {"-", 0.0},
        {".", 0.0},
        {"1E", 1.0},
        {"3000000", 3000000.0},
    };
    for (const auto& c : cases) EXPECT_EQ(textValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextValue, ReadsBackWhatMoneyTextWrote) {
    for (double cash : {0.0, 0.01, 1234.56, 99999.99, -19.0, -3.45, 123.41}) {
        EXPECT_EQ(textValue(moneyText(cash)), cash) << cash;
    }
}

} // namespace
