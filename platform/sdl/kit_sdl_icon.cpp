// The window's icon on a desktop that takes it from the program (X11 keeps it as _NET_WM_ICON):
// the square of the opening logo that the desktop icon shows too, the rising price line over
// the night skyline, coloured by "marquel.pal". Drawn from the data when the window opens; a
// missing picture or palette leaves the window without an icon, and the game goes on.
#include "platform/sdl/kit_sdl_desktop.h"

#include "gfx/backend.h"

#include <cstdio>

namespace {

const char* const LOGO_PICTURE = "pcx/logo.pcx";
const char* const PALETTE_FILE = "marquel.pal";

// The desktop icon's square (tools/make_icon): the end of the price line, the tallest towers.
constexpr int CROP_X = 182, CROP_Y = 58, CROP_SIDE = 128;

bool readPalette(Palette& pal) {
    std::FILE* f = std::fopen(dataPath(PALETTE_FILE).c_str(), "rb");
    if (!f) return false;
    const size_t got = std::fread(pal.data(), 1, pal.size(), f);
    std::fclose(f);
    return got == pal.size();
}

} // namespace

namespace sdldesktop {

void giveIcon(SDL_Window* window) {
    Palette pal{};
    if (!readPalette(pal)) return;
    // The kit reads a picture onto the game's screen: the logo stands there only until its
    // square is copied, before the window shows a frame.
    const auto kept = kit::screen;
    const bool drawn = showPicture(MODE_COPY, 0, 0, LOGO_PICTURE) == 1;
    const auto logo = kit::screen;
    kit::screen = kept;
    if (!drawn) return;

    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, CROP_SIDE, CROP_SIDE, 24, SDL_PIXELFORMAT_RGB24);
    if (!icon) return;
    for (int y = 0; y < CROP_SIDE; y++) {
        auto* row = static_cast<uint8_t*>(icon->pixels) + y * icon->pitch;
        for (int x = 0; x < CROP_SIDE; x++) {
            const uint8_t index = logo[static_cast<size_t>((CROP_Y + y) * SCREEN_W + CROP_X + x)];
            for (int k = 0; k < 3; k++)
                row[3 * x + k] = kit::widenColour(pal[static_cast<size_t>(3 * index + k)]);
        }
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace sdldesktop
