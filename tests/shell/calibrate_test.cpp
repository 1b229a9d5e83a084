// The speed calibration on the virtual clock, whose counting loop runs at a fixed rate, and
// timing runs that cross midnight.
#include "shell/shell.h"
#include "tests/support/fixture.h"

#include <cmath>

namespace {

class CalibrateTest : public HeadlessTest {
  protected:
    CalibrateTest() { loadResourcesOnSetUp = false; }
    double calibrateFrom(double clock_s) {
        headless::setClock(clock_s);
        speedFactor = 0;
        calibrateSpeed();
        return speedFactor;
    }
};

constexpr double RATE = headless::VIRTUAL_LOOP_RATE;
// The runs of 1000 to a million passes, all shorter than a quarter second.
constexpr double SHORT_RUNS_S = (1e3 + 1e4 + 1e5 + 1e6) / RATE;

} // namespace

TEST_F(CalibrateTest, FixedFigureOnTheVirtualClock) {
    const double first = calibrateFrom(36000.0);
    EXPECT_NEAR(first, RATE, RATE / 100);
    EXPECT_EQ(first, std::floor(first));
    EXPECT_EQ(calibrateFrom(36000.0), first);
    // Ten million passes at the virtual rate: two runs of half a second after the short ones.
    EXPECT_NEAR(headless::clock_s(), 36000.0 + SHORT_RUNS_S + 1.0, 0.01);
}

TEST_F(CalibrateTest, RunsAcrossMidnightAreMeasuredAgain) {
    const struct {
        const char* what;
        double start_s;
    } cases[] = {
        // The half-second run crosses midnight: negative, too short, ten times longer.
        {"first run", 86400.0 - SHORT_RUNS_S - 0.25},
        // The first run fits before midnight, the second crosses it.
        {"second run", 86400.0 - SHORT_RUNS_S - 0.75},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(calibrateFrom(c.start_s), RATE, RATE / 100) << c.what;
        EXPECT_GT(speedFactor, 0) << c.what;
    }
}
