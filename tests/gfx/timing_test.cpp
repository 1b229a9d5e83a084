// Time on the virtual clock: fades one step per 70 Hz retrace, pauses, the calibration loop
// and the midnight wrap of the timer.
#include "tests/support/fixture.h"

#include "gfx/port.h"
#include "gfx/waiting.h"
#include "shell/shell.h"

#include <cmath>

namespace {

// Measures fades, delays and the timer by how far they move the virtual clock, so durations can be
// compared almost exactly. The fixture resets the program, starts the headless platform, switches
// to graphics mode and fills the palette in memory, which reaches the colour registers only when a
// test fades it in or sets it. Tests then compare the registers with that palette and the clock
// with the expected number of retraces.
class TimingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetProgramState();
        headless::start();
        setGraphicsMode();
        // The remainder keeps the values from 0 to 63, the range of a six-bit register.
        for (int i = 0; i < 768; i++)
            palette[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 64);
    }
    bool registersAre(const Palette& p, int first, int last) {
        for (int i = first * 3; i <= last * 3 + 2; i++)
            if (colourRegisters()[i] != p[static_cast<size_t>(i)]) return false;
        return true;
    }
};

TEST_F(TimingTest, FadeInEndsExactlyAtThePaletteAfterAboutAQuarterSecond) {
    const uint8_t pointerColour = colourRegisters()[241 * 3];
    const double t0 = headless::clock_s();
    fadeIn();
    const double took = headless::clock_s() - t0;
    EXPECT_TRUE(registersAre(palette, 0, 239));
    EXPECT_NEAR(took, 18 / 70.0, 1e-9); // 17 steps of 15/256 then the palette itself
    // 240..255 are not faded: they keep the standard colours the mode switch loaded.
    EXPECT_EQ(colourRegisters()[241 * 3], pointerColour);
}

TEST_F(TimingTest, FadeOutEndsAtBlackAndFastFadesTakeFewerSteps) {
    setPalette(palette, 0, 255);
    fadeOut();
    for (int i = 0; i < 240 * 3; i++) ASSERT_EQ(colourRegisters()[i], 0) << i;
    // Colour 250 is outside the fade. Its green is entry 751, and 751 % 64 = 47, so a fade
    // reaching it would show.
    EXPECT_EQ(colourRegisters()[250 * 3 + 1], palette[250 * 3 + 1]);
    const double t0 = headless::clock_s();
    fadePalette(palette, 0, 239, 128);
    EXPECT_NEAR(headless::clock_s() - t0, 2 / 70.0, 1e-9);
    EXPECT_TRUE(registersAre(palette, 0, 239));
}

TEST_F(TimingTest, FadeStepsClimbBySpeedOver256) {
    Palette full{};
    full.fill(63);
    fadePalette(full, 0, 0, 64); // steps 64/256, 128/256, 192/256, then 63
    EXPECT_EQ(colourRegisters()[0], 63);
    // Counts from 36000, the clock's reading after SetUp, so the setup itself must take no virtual
    // time.
    EXPECT_NEAR(headless::clock_s() - 36000.0, 4 / 70.0, 1e-9);
}

TEST_F(TimingTest, BusyDelayBelowOnePassDoesNotPause) {
    speedFactor = 1000;
    // Only whole passes count: 1000 / 3 gives 333 passes, and 1000 / 1001 gives none.
    const struct {
        double divisor, seconds;
    } cases[] = {{10, 0.1}, {3, 333 / 1000.0}, {1000, 0.001}, {1001, 0}, {5000, 0}};
    for (const auto& c : cases) {
        const double t0 = headless::clock_s();
        busyDelay(c.divisor);
        EXPECT_NEAR(headless::clock_s() - t0, c.seconds, 1e-9) << c.divisor;
    }
}

TEST_F(TimingTest, CountingLoopRunsAtTheVirtualRate) {
    const double t0 = headless::clock_s();
    countEmptyLoop(headless::VIRTUAL_LOOP_RATE / 4);
    EXPECT_NEAR(headless::clock_s() - t0, 0.25, 1e-9);
}

TEST_F(TimingTest, TimerCountsSecondsSinceMidnightInSinglePrecision) {
    headless::setClock(86399.5);
    EXPECT_EQ(timerSeconds(), 86399.5f);
    sleepSeconds(1.0);
    EXPECT_EQ(timerSeconds(), 0.5f);
    headless::setClock(3 * 86400.0 + 100.0);
    EXPECT_EQ(timerSeconds(), 100.0f);
}

} // namespace

// A clock that stands on a tick (as one that only waits move on does) must still wait for a
// later one: the division by the tick's length can round below the whole number.
TEST(NextRetrace, IsAlwaysLaterAndAtMostOneTickAway) {
    const double tick = 1.0 / kit::RETRACE_HZ;
    double t = 0;
    for (int k = 0; k < 70 * 3600; k++) {
        const double next = kit::nextRetrace(t);
        ASSERT_GT(next, t) << "at tick " << k;
        ASSERT_LE(next - t, tick * (1 + 1e-9)) << "at tick " << k;
        t = next;
    }
}
