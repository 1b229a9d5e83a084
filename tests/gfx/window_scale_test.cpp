// The size a new window opens at: the largest whole scale of the 320x240 picture that the
// screen's work area holds, up to the desktop's limit.
#include "gfx/waiting.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int NO_LIMIT = std::numeric_limits<int>::max();

TEST(WindowScale, TheLargestWholeScaleTheWorkAreaHolds) {
    const struct {
        const char* what;
        int areaW, areaH, most, scale;
    } cases[] = {
        {"1920x1080 under a task bar, held to 3", 1920, 1040, 3, 3},
        {"1920x1080 under a task bar", 1920, 1040, NO_LIMIT, 4},
        {"a 4K screen at 200 %, in its own pixels", 3840, 2080, NO_LIMIT, 8},
        {"a wide screen: the height decides", 3440, 1400, NO_LIMIT, 5},
        {"exactly four steps", 1280, 960, NO_LIMIT, 4},
        {"a pixel short of four steps", 1280, 959, NO_LIMIT, 3},
        {"smaller than one step", 300, 200, NO_LIMIT, 1},
        {"no limit given", 1920, 1040, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::windowScale(c.areaW, c.areaH, c.most), c.scale) << c.what;
}

} // namespace
