/*
 * Puts each headless test into a reset program and an empty folder of its own, and provides
 * byte-wise file access for checking what the program writes. SetUp makes that folder the current
 * one, so files named without a path land there, while the game's data is still read from the
 * checkout. TearDown returns to the folder that was current before.
 */
#include "tests/support/fixture.h"

#include "shell/shell.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string sourceDataFolder() {
    return checkoutDataFolder();
}

std::string freshTestFolder(const std::string& suffix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterised tests have slashes in their names, which would otherwise make nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    fs::path dir = fs::path(STOCKGAME_TEST_OUTPUT) / "work" / (name + suffix);
    // A second call with the same suffix in one test deletes what the first folder held.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

void HeadlessTest::SetUp() {
    resetProgramState();
    headless::start();
    setDataFolder(sourceDataFolder());
    setOwnFilesFolder(""); // the working folder
    previousFolder = fs::current_path().string();
    workFolder = freshTestFolder();
    fs::current_path(workFolder);
    // Stands in for the calibration, which SetUp does not run.
    speedFactor = headless::VIRTUAL_LOOP_RATE;
    if (loadResourcesOnSetUp) {
        createTables();
        setGraphicsMode();
        loadResources();
    }
}

void HeadlessTest::TearDown() {
    if (HasFailure()) snapshot("failure");
    setOwnFilesFolder("");
    fs::current_path(previousFolder);
}

void HeadlessTest::snapshot(const std::string& name) {
    fs::path out = fs::path(workFolder) / (name + ".png");
    headless::screenshot(out.string());
}

void writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> readFileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
}
