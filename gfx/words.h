// The screen's words: every text the screen shows, kept as it is drawn (its place, colours and
// font) and forgotten where something is drawn over it, with the words of the pictures that
// carry their own. A port says them from here: the whole screen as lines in reading order, or
// the lines that are new since the player last pressed a key or clicked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// One text on the screen: a row of glyph cells of one font, drawn by drawText or carried by a
// picture.
struct ShownText {
    std::string text;
    int x = 0, y = 0;
    // The set bits of the glyphs lie in colours fgLow..fgHigh (one colour, or a title's ramp);
    // the clear bits in bg, or in the picture's own colours where bg is -1.
    int fgLow = 0, fgHigh = 0, bg = -1;
    int font = 0;  // an index of shownFont()
    int scale = 1; // a picture's large letters: each glyph bit a square of scale pixels
    // What it says where: the text, its row, colours and font; not its column, so a text that
    // only moves along its row (the ticker's) is nothing new.
    uint64_t key = 0;
};

// A font a kept text is drawn in (4098 bytes: width, height, 16 bytes a glyph).
const std::array<uint8_t, 4098>& shownFont(int index);
// Every text kept now, in the order drawn; some may lie partly off the screen.
const std::vector<ShownText>& shownTexts();
// The characters of `t` whose cells lie wholly on the screen, with the column of the first.
std::string visibleText(const ShownText& t, int* firstX = nullptr);
// A line as a speech service or a screen reader is given it: the printable characters of the
// code page's lower half; the fonts' signs and every other character stand as spaces.
std::string speakable(const std::string& line);

// The screen as it reads: one line a row of texts, top to bottom, each left to right, as the
// screens' meanings (gfx/screen_keys.h) group and label them, the window on top first and its
// keys last. Empty while the display is off or the text screen is up.
std::vector<std::string> screenLines();
// The lines holding a text that was not on the screen at the last key or click, or at the last
// call (whichever came later), in reading order; that moment is now. Empty when nothing new
// was drawn.
std::vector<std::string> newLines();
// Changes whenever the words kept change: a port compares it to know, without work, that
// there is nothing new to say.
uint64_t wordsVersion();
// A key or a click reached the game: newLines() counts from here.
void wordsPressed();

// The buttons of the screen on top that only a click works (gfx/screen_keys.h), in turn, for
// a player without a mouse: the pointer moved onto the middle of the next one. What to say of
// it: its name and the words inside it; "" when the screen has none.
std::string pointAtNextButton();
// A click of the pointed button, as its mouse button pressed and let go where it is, on the
// next read of the buttons; false when no button is pointed.
bool clickPointedButton();

// A port that says the screen's words (the window's speech, the page's live region).
struct Announcer {
    virtual ~Announcer() = default;
    // The lines newLines() gave as the game went to wait for input: said once, politely.
    virtual void announce(const std::vector<std::string>& lines) = 0;
};
// nullptr: nobody listens, and waiting does no work for the words.
void useAnnouncer(Announcer* a);
// Called as the game waits for input: the lines that are new go to the announcer.
void announceNewLines();

} // namespace kit
