// What every fuzz target shares: the headless kit, a private working folder, and a data
// folder of its own into which a target writes the file it reads.
#pragma once

#include "gfx/headless.h"
#include "gfx/kit.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "tests/fuzz/kit_twins.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

// On a memory file system where there is one: the game syncs every save and score table to
// disk, which costs a real disk milliseconds an input and a tmpfs nothing.
inline const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const auto base = std::filesystem::is_directory("/dev/shm", ec)
                              ? std::filesystem::path("/dev/shm")
                              : std::filesystem::temp_directory_path();
        auto d = base / ("stockgame-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "pcx");
        std::filesystem::current_path(d);
        // gone again when the fuzzer ends; a folder left after a crash is kept to look at
        static const std::string* const left = new std::string(d.string());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*left, ignored);
        });
        return d;
    }();
    return dir;
}

// Headless kit on a fresh screen, the data folder pointed at folder().
inline void startKit() {
    headless::start();
    setDataFolder(folder().string());
}

inline void writeFile(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream f(folder() / name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Copies a file of the shipped data into the fuzz data folder.
inline void copyShipped(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(STOCKGAME_SOURCE_DATA) / name, folder() / name,
                               std::filesystem::copy_options::overwrite_existing);
}

// A private copy of the shipped files, made once, so a run does not depend on data/ staying
// put; its pictures are kept decoded.
inline const std::string& shippedFolder() {
    static const std::string shipped = [] {
        const auto to = folder() / "shipped";
        std::filesystem::copy(STOCKGAME_SOURCE_DATA, to,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        cachePictures(to.string());
        return to.string();
    }();
    return shipped;
}

// Headless kit with the shipped pictures, fonts and palette loaded as at start-up, and a fresh
// program state; files the game writes land in folder().
inline void startGame() {
    const std::string& shipped = shippedFolder();
    resetProgramState();
    headless::start();
    setDataFolder(shipped);
    speedFactor = headless::VIRTUAL_LOOP_RATE;
    createTables();
    setFirstValues();
    setGraphicsMode();
    loadResources();
}

// Runs a screen until it returns or its scripted answers run out.
template <class F> void untilScriptEnds(F&& screen) {
    try {
        screen();
    } catch (const headless::ScriptEnded&) {
    }
}

} // namespace fuzz
