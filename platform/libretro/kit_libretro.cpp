// The kit's backend inside a libretro front end. The game's polling loops and pauses would
// block the front end, so the game runs on a thread of its own with a strict handoff: only one
// of the front end and the game runs at a time. A wait that reaches past the end of the frame
// hands the turn back to retro_run and takes it up again at the next frame; its clock is the
// frames' (1/60 s each), never the wall's.
#include "platform/libretro/kit_libretro.h"

#include "gfx/backend.h"
#include "gfx/pad.h"
#include "gfx/port.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// The calibration's counting loop on the frames' clock: about half a second of frames at
// start-up (the headless twin's figure, which the tests calibrate with, is slower).
constexpr double COUNT_RATE = 40000000.0;
// A loop that reads the buttons or waits without the clock moving still lets the frame end now
// and then.
constexpr long READS_PER_FRAME_AT_MOST = 100000;
constexpr int BELL_HZ = 880;
constexpr double BELL_SECONDS = 0.12;
constexpr int16_t BELL_AMPLITUDE = 6000;

// --- the handoff ------------------------------------------------------------------------------
std::mutex turnLock;
std::condition_variable turnChanged;
bool gameTurn = false;
bool stopping = false, finished = true;
bool ended = false;
int endStatus = 0;
std::thread gameThread;

// --- the clock: the game's own time, and the end of the frame it runs in ---------------------
double clockBase_s = 0;
uint64_t frames = 0;
double frameStart_s = 0, frameEnd_s = 0;
double now_s = 0;
double pauseEnd_s = 0;
retrokit::Parked where = retrokit::Parked::NOWHERE;

kit::WaitNotes notes;
kit::Buttons pointerButtons;
bool waitedSinceRead = false;
long readsSinceFrame = 0;

int bellFramesLeft = 0, bellPhase = 0;
std::string messages;

void handTo(bool game) {
    std::unique_lock<std::mutex> lock(turnLock);
    gameTurn = game;
    turnChanged.notify_all();
    turnChanged.wait(lock, [game] { return gameTurn != game; });
}

// The game's side: the rest of this frame is the front end's; the game goes on at the next.
void awaitNextFrame(retrokit::Parked at) {
    where = at;
    handTo(false);
    where = retrokit::Parked::NOWHERE;
    readsSinceFrame = 0;
    waitedSinceRead = true;
    // the front end ends the game: it ends here as a closed window ends it
    if (stopping) throw ProgramExit{0};
    now_s = std::max(now_s, frameStart_s);
}

// Pauses end on time, whatever comes meanwhile.
void pauseUntil(double end_s) {
    waitedSinceRead = true;
    pauseEnd_s = end_s;
    while (pauseEnd_s > frameEnd_s) awaitNextFrame(retrokit::Parked::PAUSE);
    now_s = pauseEnd_s;
}

// Until the next retrace tick, or the next frame that brought input.
void tickOrInput() {
    waitedSinceRead = true;
    const double tick = kit::nextRetrace(now_s);
    while (tick > frameEnd_s) {
        awaitNextFrame(retrokit::Parked::TICK);
        if (notes.inputArrived) return;
    }
    now_s = tick;
}

struct LibretroBackend final : kit::Backend {
    double clock_s() override {
        notes.clockRead = true;
        return now_s;
    }

    void waitForInput() override {
        if (++readsSinceFrame > READS_PER_FRAME_AT_MOST) awaitNextFrame(retrokit::Parked::TICK);
        const auto wait =
            notes.next(static_cast<int16_t>(pointerButtons.held | kit::padHeldButtons()),
                       [] { return kit::padTimedWork() || bellFramesLeft > 0; });
        switch (wait) {
        case kit::WaitNotes::Wait::LOOK:
            // the frame's input is in already: nothing more comes before the next frame
            waitedSinceRead = true;
            break;
        case kit::WaitNotes::Wait::UNTIL_TICK:
            tickOrInput();
            break;
        case kit::WaitNotes::Wait::UNTIL_INPUT:
            while (!notes.inputArrived) awaitNextFrame(retrokit::Parked::INPUT);
            break;
        }
        notes.done();
    }

    void sleepSeconds(double seconds) override {
        pauseUntil(now_s + seconds);
        notes.paused = true;
    }

    void waitRetrace() override { pauseUntil(kit::nextRetrace(now_s)); }

    void countEmptyLoop(double n) override {
        if (n > 0) pauseUntil(now_s + n / COUNT_RATE);
    }

    // A loop that reads the buttons again and again while one is held, with no wait between,
    // is held to the retrace ticks, as the window holds it.
    int16_t mouseButtons() override {
        const bool held = (pointerButtons.held | kit::padHeldButtons()) != 0;
        if (held && !waitedSinceRead) tickOrInput();
        if (++readsSinceFrame > READS_PER_FRAME_AT_MOST) awaitNextFrame(retrokit::Parked::TICK);
        waitedSinceRead = false;
        return static_cast<int16_t>(pointerButtons.read() | kit::padReadButtons());
    }

    void dropPresses() override { pointerButtons.dropPresses(); }

    void beep() override {
        bellFramesLeft = static_cast<int>(retrokit::AUDIO_RATE * BELL_SECONDS);
        bellPhase = 0;
    }

    void message(const std::string& text) override {
        if (!messages.empty()) messages += '\n';
        messages += text;
    }

    std::array<std::string, 3> builtWith() const override {
        return {"In a libretro front end: frames,", "sound and input from the front end",
                "Notes: Core Information, README.txt"};
    }
};

LibretroBackend backend;

void runGame(const std::function<void()>& program) {
    {
        std::unique_lock<std::mutex> lock(turnLock);
        turnChanged.wait(lock, [] { return gameTurn; });
    }
    bool stopped = stopping;
    int status = 0;
    if (!stopped) {
        try {
            program();
        } catch (const ProgramExit& e) {
            status = e.status;
        } catch (const std::exception& e) {
            backend.message(std::string("stockgame stopped: ") + e.what());
            status = 1;
        }
    }
    std::unique_lock<std::mutex> lock(turnLock);
    finished = true;
    ended = !stopped && !stopping;
    endStatus = status;
    gameTurn = false;
    turnChanged.notify_all();
}

} // namespace

namespace retrokit {

void startGame(std::function<void()> program, double clockStart_s) {
    stopGame();
    clockBase_s = clockStart_s;
    frames = 0;
    frameStart_s = frameEnd_s = now_s = pauseEnd_s = clockStart_s;
    notes = kit::WaitNotes{};
    pointerButtons = kit::Buttons{};
    waitedSinceRead = false;
    readsSinceFrame = 0;
    bellFramesLeft = 0;
    messages.clear();
    where = Parked::NOWHERE;
    stopping = false;
    finished = false;
    ended = false;
    endStatus = 0;
    gameTurn = false;
    kit::useBackend(&backend);
    gameThread = std::thread(runGame, std::move(program));
}

void runFrame() {
    if (finished) return;
    frameStart_s = frameEnd_s;
    frames++;
    frameEnd_s = clockBase_s + static_cast<double>(frames) / FRAMES_PER_SECOND;
    kit::padTick(frameStart_s);
    handTo(true);
}

void stopGame() {
    if (!gameThread.joinable()) return;
    stopping = true;
    while (!finished) handTo(true);
    gameThread.join();
    stopping = false;
    where = Parked::NOWHERE;
    kit::useBackend(nullptr);
}

bool gameRunning() {
    return gameThread.joinable() && !finished;
}

bool gameEnded(int& status) {
    status = endStatus;
    return ended;
}

void inputArrived() {
    notes.inputArrived = true;
}

kit::Buttons& buttons() {
    return pointerButtons;
}

void mixAudio(int16_t* stereo) {
    const int half = AUDIO_RATE / BELL_HZ / 2;
    for (int i = 0; i < AUDIO_FRAMES_PER_FRAME; i++) {
        int16_t v = 0;
        if (bellFramesLeft > 0) {
            v = (bellPhase / half) % 2 ? BELL_AMPLITUDE : -BELL_AMPLITUDE;
            bellPhase++;
            bellFramesLeft--;
        }
        stereo[2 * i] = stereo[2 * i + 1] = v;
    }
}

std::string takeMessage() {
    std::string m;
    m.swap(messages);
    return m;
}

Parked parked() {
    return gameRunning() ? where : Parked::NOWHERE;
}

Clock clock() {
    return {clockBase_s, frames, now_s, pauseEnd_s};
}

void putBackClock(const Clock& c) {
    clockBase_s = c.base_s;
    frames = c.frames;
    frameEnd_s = clockBase_s + static_cast<double>(frames) / FRAMES_PER_SECOND;
    frameStart_s = frameEnd_s;
    now_s = c.game_s;
    // a pause under way goes on to its own end, or (taken elsewhere) ends at once
    pauseEnd_s = where == Parked::PAUSE ? std::max(c.pauseEnd_s, now_s) : now_s;
    notes = kit::WaitNotes{};
}

} // namespace retrokit
