// The start-up probe of the four save slots in the working folder.
#include "game/game.h"
#include "gfx/backend.h"
#include "tests/support/fixture.h"

#include <filesystem>

namespace {

class SaveSlotsTest : public HeadlessTest {
  protected:
    // Set in the constructor because the test framework calls SetUp only after the fixture is
    // built.
    SaveSlotsTest() { loadResourcesOnSetUp = false; }
};

} // namespace

TEST_F(SaveSlotsTest, OnlyExistingFilesMarkASlotUsed) {
    // An empty file still marks its slot used: the probe goes by the file being there, not by its
    // contents.
    writeFileBytes("game2.sav", {});
    writeFileBytes("game4.sav", std::vector<uint8_t>(9742, 1));
    probeSaveSlots();
    EXPECT_EQ(slotUsed[1], 0);
    EXPECT_EQ(slotUsed[2], 1);
    EXPECT_EQ(slotUsed[3], 0);
    EXPECT_EQ(slotUsed[4], 1);
    for (int i = 1; i <= 4; i++) EXPECT_EQ(slotFile[i], "game" + std::to_string(i) + ".sav");
}

TEST_F(SaveSlotsTest, ASlotThatCannotBeReadEndsTheProgram) {
    // A folder under the slot's name exists but can't be read as a file. The probe stops there,
    // leaving probeSlot at 3.
    std::filesystem::create_directory("game3.sav");
    setGraphicsMode();
    int status = -1;
    try {
        probeSaveSlots();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(probeSlot, 3);
    EXPECT_FALSE(kit::graphicsMode);
}
