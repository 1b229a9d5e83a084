// What a port of the game provides, and what it reads: everything the kit and the game call
// that differs between the platforms (platform/<name>/, docs/architecture.md). The headless
// twin (platform/headless/) is the backend of every build until a port takes over, and the
// tests'.
//
// A port provides the kit's backend (Backend, below: the clock, waiting, pauses, the retrace,
// the buttons, the bell, messages), the game's own files kept whole (replaceFile,
// refreshOwnFiles, OwnFilesTurn), PNG files (encodePngFile), and at its start the folders:
// setDataFolder (kit.h) for the read-only data, unless the player named one (namedDataFolder),
// and setOwnFilesFolder for the save slots, "stock.cfg", "Hiscore.dat" and the screenshots,
// which the game then opens by name (ownFilePath); it never changes the working folder.
//
// A port reads the picture from gfx/frame.h (composeFrame, or composeIndices and shownColours
// to send only what changed, with an overlay drawn over the picture), the frame's version
// (frameVersion, gfx/backend.h: a frame is due when it moved), the pointer and the keyboard
// buffer it fills (placePointer, pushKey, gfx/backend.h), the game's keys (gfx/keys.h) and
// what every waiting port shares (gfx/waiting.h: the notes a pass leaves for the next wait,
// the buttons, the retrace ticks, the pixel under a position, the screenshots' names).
//
// A port need not be a program with a main. The window's and the browser's are: main starts
// the port, runs runProgram() (shell/shell.h) and ends on ProgramExit. A port may as well be a
// library a front end drives frame by frame (a libretro core): the game keeps its own loop,
// and the port's waits (waitForInput, sleepSeconds, waitRetrace, and reading the buttons
// where it looks for input) may switch stacks or threads, hand control back to the host for
// each frame and take the game up again where it waited; the browser does so with Asyncify.
// To end the game from outside (the front end unloads it), the port takes the game up once
// more and throws ProgramExit from the wait, as the window does when it is closed: the game's
// stack unwinds, and no save or score table is left half-written, since each is replaced
// whole. To start the program again (a front end's reset), the port calls resetProgram()
// (shell/shell.h), which brings the kit, the game's state and the random generator back to
// switch-on, and then runProgram() again.
#pragma once

#include "gfx/kit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

inline constexpr double RETRACE_HZ = 70.0;

struct Backend {
    virtual ~Backend() = default;
    // Seconds on the kit's clock, counted from a midnight (may run past the next one).
    virtual double clock_s() = 0;
    // The rule of ::waitForInput (kit.h): only a look for input after a pause since the last
    // wait; else until input, or the next retrace tick while there is timed work.
    virtual void waitForInput() = 0;
    // A pause; input that arrives meanwhile is kept in the keyboard buffer.
    virtual void sleepSeconds(double seconds) = 0;
    // Until the next 70 Hz retrace: the pace of palette fades.
    virtual void waitRetrace() = 0;
    virtual void countEmptyLoop(double n) = 0;
    // The button state this readMouse call reports.
    virtual int16_t mouseButtons() = 0;
    // The program itself put the pointer somewhere (centre of a new range).
    virtual void pointerPlaced() {}
    virtual void beep() = 0;
    virtual void message(const std::string& text) = 0;
    // The credits' three lines on what this build is made with and where its notes are.
    virtual std::array<std::string, 3> builtWith() const {
        return {"Screens and keys: the headless kit", "Tests: GoogleTest",
                "Licence and notes: see README.md"};
    }
};

// The backend in charge; the headless twin until a window takes over.
Backend& backend();
void useBackend(Backend* b); // nullptr: back to the headless twin
Backend& headlessBackend();

// Writes an RGB picture as a PNG file at `path`: libpng where there is a disk
// (platform/disk/), the browser's canvas encoder in the browser. writeRgbPng calls it for a
// temporary name and renames the result.
bool encodePngFile(const std::string& path, const uint8_t* rgb, int width, int height);

} // namespace kit

// The game's own files (kit.h tells what each does): a port defines replaceFile and
// refreshOwnFiles, and the constructor and destructor of OwnFilesTurn. On a disk
// (platform/posix/, platform/windows/, platform/disk/) a turn is nothing and the files are
// always current; the browser keeps them in its storage and lets its tabs take turns.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool refreshOwnFiles();
