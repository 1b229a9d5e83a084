// Inside the window: putting the 320x200 frame on the window as a 4:3 picture with black
// borders, either through OpenGL on a graphics card or scaled by the processor into the
// window's own surface, where only the changed part is scaled and sent.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace sdlpicture {

// A rectangle of the 320x200 frame, inclusive.
struct Area {
    int x1, y1, x2, y2;
};

struct Picture {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr; // OpenGL (or a driver the player chose), else none
    SDL_Texture* texture = nullptr;

    // False when neither way can draw; SDL_GetError tells why.
    bool open(SDL_Window* w, bool useRenderer);
    void close();
    // Shows `argb` (320x200, row by row). `changed` is the part that differs from the frame
    // shown last; `whole` redraws everything, borders too (a new size, an exposed window).
    void show(const uint32_t* argb, const Area& changed, bool whole);
    // The 4:3 picture, as large as the window allows, centred, in drawing pixels.
    SDL_Rect drawRect() const;
    void outputSize(int& w, int& h) const;
};

} // namespace sdlpicture
