// The game's own files are replaced whole or not at all: a new file, one written over (longer
// or shorter than before), a half-written temporary file left by a crash; a path that cannot
// take the file leaves everything as it was. (On Windows a rename does not replace a file.)
#include "tests/support/fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

struct ReplaceCase {
    const char* what;
    bool existed;
    std::vector<uint8_t> before;   // the file's old contents, when it existed
    bool leftover;                 // a temporary file of an earlier crash beside it
    std::vector<uint8_t> contents; // what replaceFile writes
};

const std::vector<uint8_t> LONG(9742, 0x5a);

TEST(ReplaceFile, TakesThePlaceOfTheOldFileWhole) {
    const ReplaceCase cases[] = {
        {"a new file", false, {}, false, {1, 2, 3}},
        {"over a longer file", true, LONG, false, {7, 8}},
        {"over a shorter file", true, {9}, false, LONG},
        {"emptied", true, {4, 5, 6}, false, {}},
        {"after a crash left its temporary file", true, {1}, true, {2, 3}},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = freshTestFolder(std::to_string(&c - cases));
        const std::string path = folder + "/game1.sav";
        if (c.existed) put(path, c.before);
        if (c.leftover) put(path + ".new", LONG);
        ASSERT_TRUE(replaceFile(path, c.contents));
        EXPECT_EQ(bytesOf(path), c.contents);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"game1.sav"}) << "nothing left beside it";
    }
}

TEST(ReplaceFile, APlaceThatCannotTakeTheFileLeavesEverythingAsItWas) {
    const std::string folder = freshTestFolder();
    EXPECT_FALSE(replaceFile(folder + "/missing/game1.sav", {1, 2}));
    EXPECT_FALSE(fs::exists(folder + "/missing"));

    // a folder where the file should go is not replaced
    const std::string slot = folder + "/game2.sav";
    fs::create_directory(slot);
    put(slot + "/inside", {3});
    EXPECT_FALSE(replaceFile(slot, {1, 2}));
    EXPECT_TRUE(fs::is_directory(slot));
    EXPECT_EQ(bytesOf(slot + "/inside"), std::vector<uint8_t>{3});
    EXPECT_FALSE(fs::exists(slot + ".new"));
}

} // namespace
