// The calls into the page that the browser's kit makes: the functions of kit.js, where they
// are written and the contract between the page and the program stands.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
// waiting and the clock (kitSleep and kitPause hand the tab back to the browser until it wakes)
void kitSleep(double timeout_ms);
void kitPause(double period_ms, int restart);
void kitWake();
double kitSecondsSinceMidnight();
// the screen, the bell, the page
void kitPutRows(const uint8_t* rgba, int width, int height, int top, int rows);
void kitBell(double hz, double seconds, double gain);
void kitCanvasBox(double* box);
void kitMessage(const char* text);
void kitToggleFullscreen();
void kitEnded(int status);
void kitWaitsOnFirstScreen(int waiting);
void kitRightTouchTaken();
// the screen's words for screen readers, lines split by '\n'
void kitAnnounce(const char* lines);
// the page's gamepads (pad.js), read while one is connected
void kitPadStart();
void kitPadStop();
void kitDownloadPng(const uint8_t* rgba, int width, int height, const char* name);
int kitWritePng(const uint8_t* rgb, int width, int height, const char* path);
// the game's own files (kitStoreFile, kitRefreshFiles and kitTakeTurn wait for the browser)
int kitStoreFile(const char* path, const uint8_t* bytes, size_t size);
int kitRefreshFiles();
void kitTakeTurn();
void kitEndTurn();
}
