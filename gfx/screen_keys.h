// What a screen says of its own controls as it opens, for a player with a gamepad and neither
// keyboard nor mouse: the key that is its OK, and the two small buttons that step a figure
// while held. The pad's mapping (gfx/pad.cpp) reads them; a screen that says nothing has Enter
// for its OK and no such buttons.
#pragma once

#include <string>

// The key that accepts or closes the screen now open ("O" where its OK button is O), until
// acceptKeyDone puts Enter back: a gamepad's Start types it there.
void acceptKeyIs(const std::string& key);
void acceptKeyDone();

// The buttons that step a figure down and up for as long as one is held, each by a pixel
// inside it, until stepButtonsDone: a gamepad's L1 and R1 then hold them down.
void stepButtonsAt(int lessX, int lessY, int moreX, int moreY);
void stepButtonsDone();

// --- what the screen's words mean, for a player who hears them (gfx/words.h) ----------------
//
// A screen says, in one place, how its words read: which texts belong together and what a
// figure is (the money panel's "CASH"), what its keys do where the picture does not say it,
// what a sign of the fonts means, and the buttons that only a click works. It is declared as
// the screen opens (a ScreenMeanings constant at the top of its file, shown by a MeaningsShown
// for as long as the screen is open); what a window declares stands over the screen below it.

#include <cstdint>
#include <span>

// How the texts that start inside an area (inclusive pixels) read.
enum class Reading {
    ROWS,   // in rows of their own, apart from the texts around the area
    LINE,   // all together as one line, after the label when there is one
    UNSAID, // not at all: a heading whose meaning a label says
};
struct ReadAs {
    int x1, y1, x2, y2;
    Reading reading;
    const char* label = ""; // a LINE's meaning, said before its texts ("CASH")
};
// A key the screen takes and what it does, said as "KEYS: O OK, ESC BACK".
struct KeySaid {
    const char* key;
    const char* does;
};
// A character of the fonts that is a sign (the rise, fall and no-change arrows), said as a word.
struct GlyphSaid {
    char code;
    const char* word;
};
// A button no key works: its name, its inclusive rectangle and the mouse button it takes
// (1 left, 2 right).
struct ClickButton {
    const char* name;
    int x1, y1, x2, y2;
    int16_t button = 1;
};
struct ScreenMeanings {
    std::span<const ReadAs> areas = {}; // the first that holds a text takes it
    std::span<const KeySaid> keys = {}; // of the window on top only
    std::span<const GlyphSaid> glyphs = {};
    std::span<const ClickButton> buttons = {};
    bool window = false; // drawn over the screen below it, whose keys and buttons then rest
};

// The meanings of a window that opens in one procedure and closes in another, from
// meaningsShown until meaningsDone with the same meanings.
void meaningsShown(const ScreenMeanings& meanings);
void meaningsDone(const ScreenMeanings& meanings);

// The meanings of a screen from here to the end of the scope: a screen that is made of parts
// (the game screen, its stock list and money panel) shows one for each.
class MeaningsShown {
  public:
    explicit MeaningsShown(const ScreenMeanings& meanings);
    ~MeaningsShown();
    MeaningsShown(const MeaningsShown&) = delete;
    MeaningsShown& operator=(const MeaningsShown&) = delete;

  private:
    const ScreenMeanings* shown;
};
