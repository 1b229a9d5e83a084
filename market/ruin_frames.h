// The path of the ruin animation, frame by frame: where the figure is drawn, the block saved
// under it, and the pause it shows for. The ruin screen plays these; tests read them.
#pragma once

#include <vector>

struct RuinFrame {
    int x = 0, y = 0;           // top left of the figure
    int saveX2 = 0, saveY2 = 0; // the block saved from (x, y) to here, put back afterwards
    double delayDivisor = 0;    // busyDelay while the frame shows
};

std::vector<RuinFrame> ruinJumpFrames(); // the figure springs up and right
std::vector<RuinFrame> ruinFallFrames(); // and falls to the street
std::vector<RuinFrame> ruinSinkFrames(); // sinks behind the foreground, off the screen
std::vector<RuinFrame> ruinExitFrames(); // the second figure walks off to the right
