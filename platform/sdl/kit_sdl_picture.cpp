// The picture in the window. With a renderer (OpenGL on a graphics card) the frame goes into
// a texture that the card scales. Without one the processor scales the frame itself, nearest
// neighbour, straight into the window's surface, and only the rectangle that changed is
// scaled and sent to the display: a ticker step is a strip eight lines high, not a whole
// window.
#include "platform/sdl/kit_sdl_picture.h"

#include "gfx/kit.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int ASPECT_W = 320, ASPECT_H = 240; // 200 lines shown as tall as 240

// The first drawing pixel of `length` that shows frame pixel `i` of `count`.
int firstPixelOf(int i, int length, int count) {
    return (i * length + count - 1) / count;
}

} // namespace

namespace sdlpicture {

bool Picture::open(SDL_Window* w, bool useRenderer) {
    window = w;
    if (useRenderer) {
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
        if (texture) return true;
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return SDL_GetWindowSurface(window) != nullptr;
}

void Picture::close() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
}

void Picture::outputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    } else if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
        w = s->w;
        h = s->h;
    }
}

SDL_Rect Picture::drawRect() const {
    int w = 0, h = 0;
    outputSize(w, h);
    SDL_Rect r{0, 0, w, h};
    if (static_cast<long long>(w) * ASPECT_H > static_cast<long long>(h) * ASPECT_W)
        r.w = static_cast<int>(static_cast<long long>(h) * ASPECT_W / ASPECT_H);
    else
        r.h = static_cast<int>(static_cast<long long>(w) * ASPECT_H / ASPECT_W);
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

void Picture::show(const uint32_t* argb, const Area& changed, bool whole) {
    const Area a = whole ? Area{0, 0, SCREEN_W - 1, SCREEN_H - 1} : changed;
    if (renderer) {
        const SDL_Rect part{a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1};
        SDL_UpdateTexture(texture, &part, argb + a.y1 * SCREEN_W + a.x1,
                          SCREEN_W * static_cast<int>(sizeof(uint32_t)));
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect r = drawRect();
        SDL_RenderCopy(renderer, texture, nullptr, &r);
        SDL_RenderPresent(renderer);
        return;
    }

    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const SDL_Rect r = drawRect();
    if (r.w <= 0 || r.h <= 0) return;
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // the drawing pixels whose frame pixel lies inside the area
    const int left = r.x + firstPixelOf(a.x1, r.w, SCREEN_W);
    const int right = r.x + firstPixelOf(a.x2 + 1, r.w, SCREEN_W);
    const int top = r.y + firstPixelOf(a.y1, r.h, SCREEN_H);
    const int bottom = r.y + firstPixelOf(a.y2 + 1, r.h, SCREEN_H);
    if (right <= left || bottom <= top) return;

    std::vector<uint32_t> row(static_cast<size_t>(right - left));
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = top; y < bottom; y++) {
        const uint32_t* from = argb + static_cast<ptrdiff_t>((y - r.y) * SCREEN_H / r.h) * SCREEN_W;
        for (int x = left; x < right; x++)
            row[static_cast<size_t>(x - left)] = from[(x - r.x) * SCREEN_W / r.w];
        auto* to = static_cast<uint8_t*>(surface->pixels) +
                   static_cast<ptrdiff_t>(y) * surface->pitch +
                   static_cast<ptrdiff_t>(left) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(right - left, 1, SDL_PIXELFORMAT_ARGB8888, row.data(),
                          static_cast<int>(row.size() * sizeof(uint32_t)), surface->format->format,
                          to, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
        SDL_UpdateWindowSurface(window);
    } else {
        const SDL_Rect sent{left, top, right - left, bottom - top};
        SDL_UpdateWindowSurfaceRects(window, &sent, 1);
    }
}

} // namespace sdlpicture
