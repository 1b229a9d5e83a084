// Inside the window: whether this display's OpenGL is drawn by a graphics card, learnt
// without loading OpenGL into the game itself.
#pragma once

namespace sdlprobe {

// Starts the look in a child process; call before SDL starts in this one.
void startOpenGlProbe();
// True when the child found OpenGL on a graphics card. Waits for the child if it has not
// answered yet (a few seconds at most); false when it found none, a software rasteriser
// (Mesa's llvmpipe or softpipe), or gave no answer.
bool openGlOnCard();

} // namespace sdlprobe
