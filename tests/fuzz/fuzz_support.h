// What every fuzz target shares: the headless kit, a private working folder, and a data
// folder of its own into which a target writes the file it reads.
#pragma once

#include "core/game_state.h"
#include "gfx/backend.h"
#include "gfx/kit.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "tests/fuzz/kit_twins.h"

#include <array>
#include <cstdint>
#include <cstdio>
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
    if (std::FILE* f = std::fopen((folder() / name).c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

// Copies a file of the shipped data into the fuzz data folder.
inline void copyShipped(const std::string& name) {
    std::filesystem::copy_file(std::filesystem::path(checkoutDataFolder()) / name, folder() / name,
                               std::filesystem::copy_options::overwrite_existing);
}

// A private copy of the shipped files, made once, so a run does not depend on data/ staying
// put; its pictures are kept decoded.
inline const std::string& shippedFolder() {
    static const std::string shipped = [] {
        const auto to = folder() / "shipped";
        std::filesystem::copy(checkoutDataFolder(), to,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        cachePictures(to.string());
        return to.string();
    }();
    return shipped;
}

// Headless kit with the shipped pictures, fonts and palette loaded as at start-up, and a fresh
// program state; files the game writes land in folder().
// The shipped fonts, cursor, palette and the images of the picture sheet are read once a
// process; later inputs start from what they gave, put back as the start-up leaves them.
struct LoadedResources {
    Palette palette;
    CursorImage cursor;
    FontImage list, grid;
    std::vector<std::vector<uint16_t>> blocks;
    kit::Pointer pointer;
    std::array<uint8_t, SCREEN_W * SCREEN_H> screen;
    Palette registers;
};
inline std::vector<ScreenBlock*> sheetBlocks() {
    return {&menuPointerBlock, &buttonPressedSprite, &numberPanelBlock, &ruinSpriteA, &ruinSpriteB};
}
inline LoadedResources loadedNow() {
    LoadedResources r{palette, cursorImage,  listFont,    gridFont,
                      {},      kit::pointer, kit::screen, kit::registers};
    for (ScreenBlock* b : sheetBlocks()) r.blocks.push_back(b->words);
    return r;
}
inline bool sameAs(const LoadedResources& a, const LoadedResources& b) {
    return a.palette == b.palette && a.cursor == b.cursor && a.list == b.list && a.grid == b.grid &&
           a.blocks == b.blocks && a.screen == b.screen && a.registers == b.registers &&
           a.pointer.cursor == b.pointer.cursor && a.pointer.hasCursor == b.pointer.hasCursor &&
           a.pointer.shown == b.pointer.shown;
}

inline void startGame() {
    const std::string& shipped = shippedFolder();
    resetProgramState();
    headless::start();
    setDataFolder(shipped);
    speedFactor = headless::VIRTUAL_LOOP_RATE;
    createTables();
    setFirstValues();
    setGraphicsMode();
    static int calls = 0;
    static LoadedResources loaded;
    if (calls++ == 0) {
        loadResources();
        loaded = loadedNow();
        return;
    }
    palette = loaded.palette;
    cursorImage = loaded.cursor;
    listFont = loaded.list;
    gridFont = loaded.grid;
    const auto blocks = sheetBlocks();
    for (size_t i = 0; i < blocks.size(); i++) blocks[i]->words = loaded.blocks[i];
    selectFont(listFont);
    kit::pointer = loaded.pointer;
    kit::screen = loaded.screen;
    kit::registers = loaded.registers;
    kit::touched();
    if (calls == 2) {
        // once, the start-up's own loading again: it must leave the very same
        const LoadedResources restored = loadedNow();
        loadResources();
        if (!sameAs(loadedNow(), restored)) {
            std::fprintf(stderr, "fuzz support: the start-up's files load unlike the first time\n");
            std::abort();
        }
    }
}

// Put at the top of an input's run: when the run ends, the program state and the kit are put
// back as a fresh start leaves them, so every input frees what it made. libFuzzer looks for a
// leak (a scan of the whole heap, dearer than most inputs) whenever an input ends with more
// blocks allocated than it began with; with this, that happens only for a real leak.
struct FreshAfterInput {
    FreshAfterInput() = default;
    FreshAfterInput(const FreshAfterInput&) = delete;
    FreshAfterInput& operator=(const FreshAfterInput&) = delete;
    ~FreshAfterInput() {
        resetProgramState();
        headless::start();
    }
};

// Runs a screen until it returns or its scripted answers run out.
template <class F> void untilScriptEnds(F&& screen) {
    try {
        screen();
    } catch (const headless::ScriptEnded&) {
    }
}

} // namespace fuzz
