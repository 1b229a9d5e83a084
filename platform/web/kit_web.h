// The game in a browser tab: makes the page's canvas, keyboard, mouse, clock and sound the
// kit's backend. Only the browser's main() calls it.
#pragma once

#include "gfx/kit.h" // ProgramExit, which main() catches

// Takes over the canvas of the page, the keys of the whole page and the mouse over the
// canvas; the data folder is the one the page unpacked the game's files into.
void startWebKit();
// The program ended with `status`: the page says so and offers to start again.
void stopWebKit(int status);
