// Screenshots show the screen as the colour registers make it look, without the pointer.
#include "tests/support/fixture.h"

#include <png.h>

#include <cerrno>

namespace {

// libpng's simplified reader: no setjmp, so nothing of this function is left in doubt after
// an error in the file.
std::vector<uint8_t> readRgb(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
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
    // a write that fails leaves its reason for the message that tells of it
    errno = 0;
    EXPECT_FALSE(writeScreenshotPng("/nonexistent-folder/shot.png"));
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
