// The headless fixture every screen test starts from: a fresh program state, the headless
// kit on its virtual clock, the real files of data/, and a working folder of its own for the
// files the game writes (save slots, "stock.cfg", "Hiscore.dat").
#pragma once

#include "core/game_state.h"
#include "gfx/kit.h"
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Folder of the source tree's data/ (the generated, committed files).
std::string sourceDataFolder();
// A new empty folder under the build's test output, named after the running test.
std::string freshTestFolder(const std::string& suffix = "");

class HeadlessTest : public ::testing::Test {
  protected:
    // Resets the program state, starts the headless kit, points it at data/, moves into a
    // fresh working folder, sets speedFactor to the virtual clock's fixed figure and, when
    // `resources` is true, loads fonts, cursor, palette and the picture-sheet blocks as the
    // start-up does (graphics mode and the palette set).
    void SetUp() override;
    void TearDown() override;
    bool loadResourcesOnSetUp = true;
    std::string workFolder;
    std::string previousFolder;

    // Runs `body` until it returns or the script runs out (ScriptEnded); true if it returned.
    template <class F> bool runUntilScriptEnds(F&& body) {
        try {
            body();
            return true;
        } catch (const headless::ScriptEnded&) {
            return false;
        }
    }
    // A PNG of the screen into the test's output folder, for looking at a failure.
    void snapshot(const std::string& name);
};

// Writes `bytes` to `path`, replacing it.
void writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFileBytes(const std::string& path);
