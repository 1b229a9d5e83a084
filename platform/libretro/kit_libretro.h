// The kit inside a libretro front end: the game runs on a stack of its own and takes its turn
// once a frame. Its time is the front end's frames (1/60 s each), so its pauses, the ticker's
// steps and the fades keep their pace however fast the front end runs the frames; a wait that
// reaches past the frame hands control back and the game goes on at the next one.
#pragma once

#include "gfx/waiting.h"

#include <cstdint>
#include <functional>
#include <string>

namespace retrokit {

inline constexpr double FRAMES_PER_SECOND = 60.0;
inline constexpr int AUDIO_RATE = 44100;
inline constexpr int AUDIO_FRAMES_PER_FRAME = 735; // 44100 / 60

// Where the game waits when the front end asks for a state.
enum class Parked { NOWHERE, PAUSE, INPUT, TICK };

// The game's program on its own thread, parked until the first frame; `clockStart_s` is the
// kit's clock (seconds since a midnight) at that frame.
void startGame(std::function<void()> program, double clockStart_s);
// One frame: the game runs until it waits past this frame's end (or ends).
void runFrame();
// Ends the game wherever it waits: each of its waits then throws, so its stack unwinds as an
// exception's does and nothing half-done is left behind; then its thread ends.
void stopGame();
bool gameRunning();
// The game is over: its status (0 after the player quit, 1 after a fatal error).
bool gameEnded(int& status);

// --- the host's side, between frames ------------------------------------------------------
void inputArrived(); // input reached the kit's keyboard buffer, pointer or buttons
// The buttons of the mouse and the touch screen (the pad keeps its own, gfx/pad.h).
kit::Buttons& buttons();
// The bell's sound of this frame, stereo, AUDIO_FRAMES_PER_FRAME frames.
void mixAudio(int16_t* stereo);
// Messages the game showed on its text screen since the last call.
std::string takeMessage();

// --- what a state keeps of the kit's side ---------------------------------------------------
// Where the game waits now; NOWHERE while it is not running.
Parked parked();
struct Clock {
    double base_s = 0;   // the kit's clock at the first frame
    uint64_t frames = 0; // frames run since
    double game_s = 0;   // the game's own time, within the last frame
    double pauseEnd_s = 0;
};
Clock clock();
void putBackClock(const Clock& c);

} // namespace retrokit
