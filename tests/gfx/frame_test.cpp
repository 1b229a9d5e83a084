// The picture every port shows: the frame coloured through the registers, the overlay over it,
// the pointer over both, black while the display shows nothing of the game.
#include "gfx/backend.h"
#include "gfx/frame.h"
#include "tests/support/fixture.h"

#include <cstring>

namespace {

constexpr int BACKGROUND = 5, HAND = 9, OVERLAY = 12;

// A screen of colour 5, a hand of colour 9 whose hot spot (0, 0) sits at (100, 50), and the
// registers 5 = (63, 21, 1), 9 = (0, 63, 32), 12 = (10, 20, 30).
void prepare() {
    headless::start();
    setGraphicsMode();
    Palette pal{};
    const auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
        pal[static_cast<size_t>(i * 3)] = r;
        pal[static_cast<size_t>(i * 3 + 1)] = g;
        pal[static_cast<size_t>(i * 3 + 2)] = b;
    };
    set(BACKGROUND, 63, 21, 1);
    set(HAND, 0, 63, 32);
    set(OVERLAY, 10, 20, 30);
    setPalette(pal, 0, 255);
    clearScreen(BACKGROUND);
    CursorImage hand{};
    std::fill(hand.begin() + 2, hand.end(), kit::CURSOR_TRANSPARENT);
    hand[2] = HAND; // the hot spot's own pixel
    ASSERT_TRUE(setMouseCursor(hand));
    setMouseRange(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    kit::placePointer(100, 50);
    showMouse();
}

uint32_t at(const std::vector<uint32_t>& frame, int x, int y) {
    return frame[static_cast<size_t>(y * SCREEN_W + x)];
}

// The overlay a gamepad's chooser would draw: a band over rows 40..59.
void band(kit::FrameIndices& indices) {
    std::fill(indices.begin() + 40 * SCREEN_W, indices.begin() + 60 * SCREEN_W, OVERLAY);
}

TEST(Frame, RegistersColourThePictureWithThePointerOverTheOverlay) {
    prepare();
    std::vector<uint32_t> frame(SCREEN_W * SCREEN_H);
    kit::composeFrame(frame.data(), kit::PixelLayout::XRGB8888);
    EXPECT_EQ(at(frame, 0, 0), 0xffff5504u);
    EXPECT_EQ(at(frame, 100, 50), 0xff00ff81u);
    EXPECT_EQ(at(frame, 101, 50), 0xffff5504u); // the hand's transparent pixels show the frame

    kit::setFrameOverlay(band);
    kit::composeFrame(frame.data(), kit::PixelLayout::RGBA_BYTES);
    kit::setFrameOverlay(nullptr);
    const auto bytes = [&](int x, int y) {
        std::array<uint8_t, 4> b{};
        std::memcpy(b.data(), &frame[static_cast<size_t>(y * SCREEN_W + x)], 4);
        return b;
    };
    EXPECT_EQ(bytes(0, 0), (std::array<uint8_t, 4>{255, 85, 4, 255}));
    EXPECT_EQ(bytes(0, 45), (std::array<uint8_t, 4>{40, 80, 121, 255}));
    EXPECT_EQ(bytes(100, 50), (std::array<uint8_t, 4>{0, 255, 129, 255}));
    EXPECT_EQ(screenPixels()[45 * SCREEN_W], BACKGROUND); // the overlay stays off the screen

    hideMouse();
    kit::composeFrame(frame.data(), kit::PixelLayout::XRGB8888);
    EXPECT_EQ(at(frame, 100, 50), 0xffff5504u);
}

TEST(Frame, NothingOfTheGameShowsInTextModeOrWithTheDisplayOff) {
    for (const bool textMode : {true, false}) {
        prepare();
        if (textMode)
            setTextMode();
        else
            displayOff();
        std::vector<uint32_t> frame(SCREEN_W * SCREEN_H, 1);
        kit::composeFrame(frame.data(), kit::PixelLayout::XRGB8888);
        EXPECT_EQ(std::count(frame.begin(), frame.end(), 0xff000000u), SCREEN_W * SCREEN_H)
            << textMode;
    }
}

} // namespace
