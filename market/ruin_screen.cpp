// Ruin: the player's cash is still below zero after the rescue. A picture, two short texts,
// and a figure that jumps, falls and sinks out of sight before a second figure walks away to
// the right; then the screen fades out. No score is recorded.
#include "core/game_state.h"
#include "core/pauses.h"
#include "gfx/kit.h"
#include "market/market.h"
#include "market/ruin_frames.h"

#include <array>
#include <string>

namespace {
const std::string PICTURE = "pcx/bankroot.pcx";
constexpr int STAND_X = 165, STAND_Y = 47, STAND_X2 = 183, STAND_Y2 = 84;
constexpr int TEXT_FG = 140, TEXT_BG = 209;
struct Line {
    int x, y;
    const char* text;
};
constexpr std::array<Line, 12> TEXTS = {{
    {185, 50, "Seems like"},
    {185, 56, "if you"},
    {185, 62, "was'nt ready"},
    {185, 68, "for the"},
    {185, 74, "stock"},
    {185, 80, "exchange"},
    {185, 86, "life style."},
    {260, 80, "This is what"},
    {260, 86, "you imagine"},
    {260, 92, "about your"},
    {260, 98, "life since"},
    {260, 104, "you lost all"},
}};
// The sinking figure goes down behind this piece of the picture, saved before anything moves.
constexpr int FOREGROUND_X = 232, FOREGROUND_Y = 182, FOREGROUND_X2 = 262, FOREGROUND_Y2 = 199;
constexpr int FOREGROUND_WORDS = 300;
constexpr double SECONDS_PER_DAY = 86400;
constexpr double POLL_DIVISOR = 70; // one retrace

// n seconds on the clock, or until a key is pressed. The polls are counted too, so that a
// clock that does not move (an uncalibrated speed makes every pause empty) cannot hold the
// screen for ever.
void pauseOrKey(double seconds) {
    const double start = timerSeconds();
    const double maxPolls = 2 * seconds * POLL_DIVISOR;
    for (double polls = 0; polls < maxPolls; polls++) {
        if (!readKey().empty()) return;
        double elapsed = timerSeconds() - start;
        if (elapsed < 0) elapsed += SECONDS_PER_DAY;
        if (elapsed >= seconds) return;
        busyDelay(POLL_DIVISOR);
    }
}

void drawFigure(const Sprite& figure, int x, int y) {
    getSpriteUnderlay(0, x, y, figure, spriteUnderlay);
    putSprite(MODE_COPY, 0, x, y, figure);
}

void playFrames(const std::vector<RuinFrame>& frames, const Sprite& figure,
                const ScreenBlock* foreground) {
    for (const RuinFrame& f : frames) {
        getBlock(f.x, f.y, f.saveX2, f.saveY2, ruinUnderlay);
        drawFigure(figure, f.x, f.y);
        if (foreground) putBlock(MODE_COPY, FOREGROUND_X, FOREGROUND_Y, *foreground);
        busyDelay(f.delayDivisor);
        putBlock(MODE_COPY, f.x, f.y, ruinUnderlay);
    }
}

} // namespace

void ruinScreen() {
    showPictureOrDie(MODE_COPY, 0, 0, PICTURE);
    ScreenBlock foreground(FOREGROUND_WORDS);
    getBlock(FOREGROUND_X, FOREGROUND_Y, FOREGROUND_X2, FOREGROUND_Y2, foreground);
    getBlock(STAND_X, STAND_Y, STAND_X2, STAND_Y2, ruinUnderlay);
    drawFigure(ruinSpriteA, STAND_X, STAND_Y);
    for (const Line& line : TEXTS) drawText(MODE_COPY, TEXT_FG, TEXT_BG, line.text, line.x, line.y);
    pauseOrKey(5);
    putBlock(MODE_COPY, STAND_X, STAND_Y, ruinUnderlay);
    playFrames(ruinJumpFrames(), ruinSpriteA, nullptr);
    playFrames(ruinFallFrames(), ruinSpriteA, nullptr);
    playFrames(ruinSinkFrames(), ruinSpriteA, &foreground);
    pauseOrKey(1);
    playFrames(ruinExitFrames(), ruinSpriteB, nullptr);
    pauseOrKey(3);
    fadeOut();
}
