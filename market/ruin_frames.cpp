// The path of the ruin animation: a jump of seven frames, a fall in steps of three pixels, the
// sinking at x 238 and the second figure leaving through the right edge.
#include "market/ruin_frames.h"

#include "core/arith.h"
#include "gfx/kit.h"

#include <algorithm>

namespace {
// The block saved under the falling figure is taller than the figure itself.
constexpr int FIGURE_SAVE_W = 18, FIGURE_SAVE_H = 37;
constexpr int EXIT_SAVE_H = 17;
} // namespace

std::vector<RuinFrame> ruinJumpFrames() {
    std::vector<RuinFrame> frames;
    for (int a = 1; a <= 7; a++) {
        const int x = 165 + 2 * a, y = 47 - a;
        frames.push_back({x, y, x + FIGURE_SAVE_W, y + FIGURE_SAVE_H, 10});
    }
    return frames;
}

std::vector<RuinFrame> ruinFallFrames() {
    std::vector<RuinFrame> frames;
    for (int d = 1; d <= 112; d += 3) {
        // Halves go to the even neighbour: d = 1 gives 181.5, drawn at 182.
        const int x = static_cast<int>(NEAREST(181 + d / 2.0)), y = 39 + d;
        frames.push_back({x, y, x + FIGURE_SAVE_W, y + FIGURE_SAVE_H, 20});
    }
    return frames;
}

std::vector<RuinFrame> ruinSinkFrames() {
    std::vector<RuinFrame> frames;
    const int x = static_cast<int>(NEAREST(181 + 115 / 2.0));
    for (int c = 1; c <= 23; c++)
        frames.push_back({x, 154 + c, x + FIGURE_SAVE_W, SCREEN_H - 1, 20});
    return frames;
}

std::vector<RuinFrame> ruinExitFrames() {
    std::vector<RuinFrame> frames;
    for (int b = 1; b <= 75; b++) {
        const int x = 244 + b;
        // The saved block stops at the right edge of the screen.
        frames.push_back(
            {x, 176, std::min(x + FIGURE_SAVE_W, SCREEN_W - 1), 176 + EXIT_SAVE_H, 10});
    }
    return frames;
}
