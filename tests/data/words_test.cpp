// The words the pictures carry: every line of a ".words" file reads, names a font of data/,
// and its text is in the picture's pixels at its place, in that font and those colours.
#include "gfx/backend.h"
#include "tests/data/data_reader.h"
#include "tests/support/screen_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

std::vector<std::string> wordsFiles() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(sourceDataFolder() + "/pcx"))
        if (e.path().extension() == ".words") out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

FontImage fontFile(const std::string& name) {
    const std::vector<uint8_t> bytes = dataFile(name);
    FontImage font{};
    if (bytes.size() == font.size()) std::copy(bytes.begin(), bytes.end(), font.begin());
    return font;
}

TEST(PictureWords, AreInTheirPicturesPixels) {
    const std::vector<std::string> files = wordsFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& name : files) {
        const std::string stem = name.substr(0, name.size() - 6);
        const Pcx picture = decodePcx(dataFile("pcx/" + stem + ".pcx"));
        ASSERT_TRUE(picture.ok) << stem << ": " << picture.problem;
        const std::vector<uint8_t> bytes = dataFile("pcx/" + name);
        const std::string text(bytes.begin(), bytes.end());
        const auto words = kit::parsePictureWords(text);
        // every line but the first is a word the game reads
        EXPECT_EQ(words.size() + 1, static_cast<size_t>(std::count(text.begin(), text.end(), '\n')))
            << name;
        for (const kit::PictureWord& w : words) {
            ASSERT_TRUE(w.font == "stock.fnt" || w.font == "grid.fnt") << name << ": " << w.font;
            kit::ShownText t;
            t.text = w.text;
            t.x = w.x, t.y = w.y, t.scale = w.scale;
            t.fgLow = w.fgLow, t.fgHigh = w.fgHigh, t.bg = w.bg;
            EXPECT_EQ(textMismatch(t, fontFile(w.font), 0, t.text.size(),
                                   [&picture](int x, int y) { return picture.at(x, y); }),
                      "")
                << name;
        }
    }
}

// A damaged words file loses its damaged lines, never the game.
TEST(PictureWords, LinesThatDoNotReadAreLeftOut) {
    const struct {
        const char* file;
        size_t words;
    } cases[] = {
        {"stockgame words 1\n10 20 1 stock.fnt 15 15 -1 OK\n", 1},
        {"stockgame words 1\n10 20 1 stock.fnt 15 15 -1  TWO SPACES KEPT \n", 1},
        {"stockgame words 2\n10 20 1 stock.fnt 15 15 -1 OK\n", 0},          // another format
        {"stockgame words 1\n10 20 0 stock.fnt 15 15 -1 OK\n", 0},          // no size
        {"stockgame words 1\n10 20 1 stock.fnt 16 15 -1 OK\n", 0},          // ramp upside down
        {"stockgame words 1\n10 20 1 stock.fnt 15 15 256 OK\n", 0},         // no such colour
        {"stockgame words 1\n10 20 1 stock.fnt 15 15 -1\n", 0},             // no text
        {"stockgame words 1\n10 20 1 stock.fnt 15 15 -1 \n", 0},            // no text
        {"stockgame words 1\n99999999999 20 1 stock.fnt 15 15 -1 OK\n", 0}, // far off
        {"stockgame words 1\n10 20 1 stock.fnt 15\n10 20 1 grid.fnt 1 1 0 A", 1},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::parsePictureWords(c.file).size(), c.words) << c.file;
    EXPECT_EQ(kit::parsePictureWords(cases[1].file)[0].text, " TWO SPACES KEPT ");
}

} // namespace
