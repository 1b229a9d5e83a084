// The pauses, fades and waits every screen is made of, and the one fatal error.
#pragma once

#include <string>

// A pause of floor(speedFactor / divisor) empty loop passes, about 1/divisor second.
void busyDelay(double divisor);
// Reads and drops a key 34 times, so keys typed during a fade do not act on the next screen.
void flushKeyboard();
// "ERROR #1: There's a missing pcx or the original pcx was change"; ends the program (status 1).
[[noreturn]] void fatalPictureError();
// Shows a picture and ends the program through fatalPictureError when it cannot be shown.
void showPictureOrDie(int m, int x, int y, const std::string& file);

// The game's palette (`palette`) up from black and back down to black, colours 0..239, one
// step per display retrace: about a quarter second.
void fadeIn();
void fadeOut();

// The waits most screens end with. A polling loop that finds nothing calls waitForInput(),
// so waiting never spins.
// Until a key is read (and dropped) or a mouse button is down.
void waitForKeyOrButton();
// Until a key is read; returns it (the pointer is not read).
std::string waitForKey();
