// The speed calibration: how many passes of the empty counting loop run in one second on
// this machine. Every pause of the game is a number of such passes.
#include "core/game_state.h"
#include "shell/shell.h"

#include <cmath>

namespace {

constexpr double FIRST_COUNT = 1000;
constexpr float SHORTEST_RUN_S = 0.25f;

// One timed run of the counting loop, in seconds on the timer (single, as the timer shows
// it). A run across midnight comes out negative.
float timedRun(double n) {
    const float t0 = timerSeconds();
    countEmptyLoop(n);
    const float t1 = timerSeconds();
    return t1 - t0;
}

} // namespace

void calibrateSpeed() {
    for (;;) {
        double n = FIRST_COUNT;
        float d1 = timedRun(n);
        // Too short to measure, or across midnight: ten times the count.
        while (d1 < SHORTEST_RUN_S) {
            n *= 10;
            d1 = timedRun(n);
        }
        const double r1 = n / d1;
        const float d2 = timedRun(n);
        // A second run that shows no time, or runs across midnight, cannot be trusted
        // either: measure afresh.
        if (d2 <= 0) continue;
        const double r2 = n / d2;
        speedFactor = std::floor((r1 + r2) / 2);
        return;
    }
}
