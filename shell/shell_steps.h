// The steps of the shell that runProgram and the main menu take one by one and that the tests
// call alone: the hardware checks, the information screen, the parts of the resource loading
// and the main menu's hot areas.
#pragma once

#include <string>

// Steps 1 to 3: card, mouse and extended memory. Ends the program with the message of step 1
// or 3 when the card is unknown or no extended memory is usable.
void identifyHardware();
// The name the information screen shows for a card code; "Unknown" for codes outside 1..20.
std::string videoCardNameOf(int code);
// The name of a mouse type as the driver reports it.
std::string mouseTypeNameOf(int type);

// Step 11: the "Computer Infos" box, drawn in the standard colours of the mode switch.
void drawInformationScreen();

// Step 10: "stock.fnt" into listFont, "grid.fnt" into gridFont; listFont selected.
void loadFonts();
// Steps 16 and 17: "hand.mse" as the pointer, "marquel.pal" into every colour register.
void loadCursorAndPalette();
// Step 18: the five small images of "pcx\light.pcx", cut while the display is off.
void cutPictureSheet();

// The main menu item (1 new game, 2 load, 3 quit) whose hot area holds (x, y); 0 for none.
int menuItemAt(int x, int y);
