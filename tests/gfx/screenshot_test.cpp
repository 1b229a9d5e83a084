// Screenshots show the screen as the colour registers make it look, without the pointer.
#include "tests/support/fixture.h"

#include <png.h>

#include <cstdio>

namespace {

std::vector<uint8_t> readRgb(const std::string& path, int& width, int& height) {
    std::vector<uint8_t> rgb;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return rgb;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return {};
    }
    png_init_io(png, f);
    png_read_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; y++)
        png_read_row(png, rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 3,
                     nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return rgb;
}

TEST(Screenshot, SixBitRegistersWidenToEightBitsAndThePointerStaysOut) {
    headless::start();
    setGraphicsMode();
    Palette pal{};
    pal[3 * 5] = 63;
    pal[3 * 5 + 1] = 21;
    pal[3 * 5 + 2] = 1;
    setPalette(pal, 0, 255);
    clearScreen(5);
    CursorImage hand{};
    ASSERT_TRUE(setMouseCursor(hand)); // all colour 0, opaque
    showMouse();
    const std::string path = freshTestFolder() + "/shot.png";
    ASSERT_TRUE(writeScreenshotPng(path));
    int w = 0, h = 0;
    const std::vector<uint8_t> rgb = readRgb(path, w, h);
    ASSERT_EQ(w, SCREEN_W);
    ASSERT_EQ(h, SCREEN_H);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        ASSERT_EQ(rgb[i], 255) << i;
        ASSERT_EQ(rgb[i + 1], 85) << i;
        ASSERT_EQ(rgb[i + 2], 4) << i;
    }
    EXPECT_FALSE(writeScreenshotPng("/nonexistent-folder/shot.png"));
}

} // namespace
