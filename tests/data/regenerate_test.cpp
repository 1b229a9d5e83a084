// data/ is what the generator makes: running it into an empty folder gives the same files,
// byte for byte, and no file of data/ is left that it does not make.
#include "tests/data/data_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// (unused in a build without the generator, the Windows one)
[[maybe_unused]] std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Regenerate, GeneratorRemakesDataByteForByte) {
#ifndef MAKE_DATA_EXE
    GTEST_SKIP() << "built without the generator";
#else
    const fs::path out = fs::path(freshTestFolder()) / "data";
    const std::string command =
        std::string(MAKE_DATA_EMULATOR) + "\"" + MAKE_DATA_EXE + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto made = filesUnder(out);
    const auto committed = filesUnder(sourceDataFolder());
    EXPECT_EQ(made, committed);
    EXPECT_EQ(made.size(), 31u + 28u + 6u); // pictures, their words, the other files
    for (const std::string& f : made)
        EXPECT_TRUE(readFileBytes((out / f).string()) == dataFile(f)) << f << " differs";
#endif
}

} // namespace
