// The graphics, input and clock kit: a 320x200 screen of 256 colours with six-bit colour
// registers, bitmap text, PCX pictures, block copies, sprites, the mouse pointer, whole-screen
// copies, the keyboard buffer and the clock. Game code reaches the screen, the input and the
// time only through these operations; behind them stands the port of the platform the game
// runs on (gfx/port.h: the desktop window, the browser, or the headless twin of the tests).
#pragma once

#include "gfx/words.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int SCREEN_W = 320;
inline constexpr int SCREEN_H = 200;

// "marquel.pal": 256 entries of red, green, blue, each 0..63.
using Palette = std::array<uint8_t, 768>;
// "stock.fnt" / "grid.fnt": width, height, then 16 bytes a glyph for codes 0..255.
using FontImage = std::array<uint8_t, 4098>;
// "hand.mse": hot spot x, hot spot y, then 16x24 colour indices, 255 transparent.
using CursorImage = std::array<uint8_t, 386>;

// A table of 16-bit words holding one screen block: width-1, height-1 (16-bit little-endian
// in the first four bytes), then width*height pixels row by row. The capacity is fixed when
// the table is made; a block that does not fit is not taken.
struct ScreenBlock {
    explicit ScreenBlock(int capacityWords = 0) : words(static_cast<size_t>(capacityWords), 0) {}
    std::vector<uint16_t> words;
    // The texts the block was taken with, placed from its top-left corner: put back by copy,
    // they are on the screen again.
    std::vector<kit::ShownText> texts;
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(words.data()); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(words.data()); }
    int byteCapacity() const { return static_cast<int>(words.size() * 2); }
    int width() const;  // from the header: width-1 + 1
    int height() const; // from the header
};
using Sprite = ScreenBlock;

// Drawing modes: 0 nothing, 1 copy, 2 XOR, 3 OR, 4 AND.
enum : int16_t { MODE_NONE = 0, MODE_COPY = 1, MODE_XOR = 2, MODE_OR = 3, MODE_AND = 4 };

// --- modes and hardware ---------------------------------------------------------------
void setGraphicsMode(); // 320x200x256; releases the mouse; registers to the standard VGA palette
void setTextMode();     // releases the mouse; the window shows nothing of the game
int16_t identifyCard(); // card code (16, a VESA card, here)
int16_t xmsCheck();     // 1 = extended memory usable
void displayOff();
void displayOn();

// --- palette -----------------------------------------------------------------------------
void setPalette(const Palette& pal, int first, int last);
// speed 1..128: black up to pal in steps of speed/256; -1..-128: pal down to black.
// One step per 70 Hz retrace.
void fadePalette(const Palette& pal, int first, int last, int speed);

// --- drawing (inclusive coordinates, clipped to the screen) --------------------------------
void clearScreen(int c);
void fillRect(int m, int c, int x1, int y1, int x2, int y2);
void drawRect(int m, int c, int x1, int y1, int x2, int y2);
void drawLine(int m, int c, int x1, int y1, int x2, int y2);
void selectFont(const FontImage& font);
void drawText(int m, int fg, int bg, const std::string& text, int x, int y);
// A PCX picture of the data folder ("pcx/paper.pcx") at (x, y) in mode m.
// 1 = done, 0 = cannot open, -1 = not PCX version 5, -2 = not run-length encoded.
int showPicture(int m, int x, int y, const std::string& file);
void getBlock(int x1, int y1, int x2, int y2, ScreenBlock& table);
void putBlock(int m, int x, int y, const ScreenBlock& table);
void putSprite(int m, int t, int x, int y, const Sprite& table);
void getSpriteUnderlay(int t, int x, int y, const Sprite& sprite, ScreenBlock& table);
void floodRecolour(int x, int y, int oldColour, int newColour);

// --- whole-screen copies ("extended memory") -------------------------------------------------
int saveScreen(); // handle, 0 = failed
void restoreScreen(int handle);
void freeScreen(int handle);

// --- mouse -------------------------------------------------------------------------------------
int16_t mouseDetect(); // number of buttons, 0 = no driver
void mouseInfo(int16_t& major, int16_t& minor, int16_t& type, int16_t& irq);
void mouseEnter();
void mouseRelease();
bool setMouseCursor(const CursorImage& cursor); // false: hot spot out of range, cursor kept
void showMouse();
void hideMouse();
void readMouse(int16_t& x, int16_t& y, int16_t& buttons); // bit 0 left, 1 right, 2 middle
void setMouseRange(int x1, int y1, int x2, int y2);       // also moves the pointer to the middle
// Forgets the clicks that came while no screen read the buttons; a button held stays held.
void dropButtonPresses();

// --- keyboard, clock, sound, messages -------------------------------------------------------
// One key from the keyboard buffer without waiting: "" when none, one character, or an
// extended key as character 0 followed by its scan code (Up 72, Down 80, Left 75, Right 77).
std::string readKey();
// Called by a polling loop that found neither a key nor a button, so waiting never spins.
// After a pause (sleepSeconds) since the last wait it only looks for input: that pass has
// taken its time already. Otherwise it sleeps until input arrives, or until the next 70 Hz
// tick while there is timed work (a held button, the clock read since the last wait).
void waitForInput();
float timerSeconds();              // seconds since midnight, as the clock shows them
void sleepSeconds(double seconds); // a pause on the kit's clock; input is kept meanwhile
void countEmptyLoop(double n);     // the speed calibration's counting loop, 1..n
void consoleBell();
void textModeMessage(const std::string& text); // a message of the text screen

// A field at row y now waits for typed text of these characters (Enter, Esc and Backspace
// apart), until textDone: a player with a gamepad and no keyboard is then offered them.
void textWanted(const std::string& characters, int fieldY);
void textDone();

// --- resources ------------------------------------------------------------------------------
// Full path of a read-only file of the data folder ("stock.fnt", "pcx/light.pcx").
std::string dataPath(const std::string& name);
// Chosen by the port at its start; unchosen, it is namedDataFolder(), else the source tree's.
void setDataFolder(const std::string& folder);
// The data folder the player named ($STOCKGAME_DATA), "" when none: a port that looks for the
// data itself (beside the program) looks only when this is empty.
std::string namedDataFolder();
const std::string& dataFolder();  // the folder dataPath() looks in
const char* checkoutDataFolder(); // the data folder of the source tree the program was built from

// The kit as at power-on: the screen, the colour registers, the display, the pointer, the
// keyboard buffer, the screen copies and the font chosen. The port in charge, the data and
// own-files folders and the overlay stay. Part of a restart of the program (resetProgram).
void powerOnKit();

// What the port this build runs on is made with, and where its notes are: three lines for the
// credits.
std::array<std::string, 3> builtWith();

// The current screen contents and registers, for screenshots and tests.
const uint8_t* screenPixels();                    // 320*200, row by row
const uint8_t* colourRegisters();                 // 768 six-bit values
int pixelAt(int x, int y);                        // colour index, -1 off screen
bool writeScreenshotPng(const std::string& path); // the screen as the registers show it
// Any picture of 8-bit red, green, blue pixels, row by row, as a PNG; written beside `path`
// and renamed over it, so a reader never sees half a file.
bool writeRgbPng(const std::string& path, const uint8_t* rgb, int width, int height);

// --- the game's own files ---------------------------------------------------------------
// The game's own files (the save slots, "stock.cfg", "Hiscore.dat", the screenshots) live in
// one folder, which the port names at its start: the player's folder on a desktop, the
// browser's store, a front end's save folder. Unset (the headless twin, the tests) it is the
// working folder. The game opens them by name, through ownFilePath.
void setOwnFilesFolder(const std::string& folder);
const std::string& ownFilesFolder();
// Full path of the game's own file `name` ("game1.sav") in that folder.
std::string ownFilePath(const std::string& name);

// Replaces one of the game's own files (a save slot, "stock.cfg", "Hiscore.dat", at its
// ownFilePath) whole: the new contents go under a temporary name beside it and take its place
// in one step, so the old file stays as it was until the new one is complete. False when the
// new contents could not be kept; the old file is then as it was.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The game's own files as they are kept now. In the browser another tab of the game may have
// replaced some since this one last looked: those are read in again, and the answer is true
// when any of them changed. On a disk the files are always current, and it returns false.
bool refreshOwnFiles();

// While one lives, no other copy of the game takes its own turn at reading and replacing the
// files (the browser's tabs wait for each other; on a disk nothing happens). The score table is
// read, merged and written back under one, so two scores entered at once both land.
class OwnFilesTurn {
  public:
    OwnFilesTurn();
    ~OwnFilesTurn();
    OwnFilesTurn(const OwnFilesTurn&) = delete;
    OwnFilesTurn& operator=(const OwnFilesTurn&) = delete;
};

// The program ends: thrown by the kit when the window is closed or a signal arrives (status
// 0), by fatal errors (status 1), and caught in main() only.
struct ProgramExit {
    int status;
};
