// The files read at start-up: a font, cursor or palette file that is missing or shorter
// than its size ends the program with a message naming it.
#include "gfx/backend.h"
#include "shell/shell.h"
#include "tests/support/fixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class ResourcesTest : public HeadlessTest {
  protected:
    // The base SetUp reads this flag after construction, so clearing it here keeps it from loading
    // the files before a test has laid out its own folder.
    ResourcesTest() { loadResourcesOnSetUp = false; }
};

struct ResourceFile {
    const char* name;
    size_t size;
};
constexpr ResourceFile FILES[] = {
    {"stock.fnt", 4098}, {"grid.fnt", 4098}, {"hand.mse", 386}, {"marquel.pal", 768}};

} // namespace

// Four files broken in two ways make eight passes. In each the other three files are whole, so the
// message has only one file to name.
TEST_F(ResourcesTest, MissingOrShortFileIsNamedAndEndsWithStatusOne) {
    for (const ResourceFile& broken : FILES) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(std::string(broken.name) + (missing ? " missing" : " short"));
            const std::string folder = freshTestFolder(std::string("-") + broken.name);
            for (const ResourceFile& f : FILES) {
                size_t size = f.size;
                // Both loops walk FILES by reference, so equal addresses mean the same entry. The
                // size would not tell them apart, as two fonts share 4098.
                if (&f == &broken) {
                    if (missing) continue;
                    size -= 1;
                }
                writeFileBytes((fs::path(folder) / f.name).string(), std::vector<uint8_t>(size, 0));
            }
            headless::start();
            setDataFolder(folder);
            // Graphics mode is on before the load, so the text mode checked below must come from
            // the error path.
            setGraphicsMode();
            // Stays -1 if loadResources returns without throwing ProgramExit, and the check for 1
            // then fails.
            int status = -1;
            try {
                loadResources();
            } catch (const ProgramExit& e) {
                status = e.status;
            }
            EXPECT_EQ(status, 1);
            EXPECT_FALSE(kit::graphicsMode) << "the message is shown in text mode";
            const auto messages = headless::textMessages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(broken.name), std::string::npos) << messages[0];
        }
    }
}

TEST_F(ResourcesTest, AMissingPictureSheetIsTheFatalPictureError) {
    const std::string folder = freshTestFolder("-nosheet");
    // All four files have their full size, filled with zeros, so the load gets past them to the
    // picture sheet, which this folder lacks.
    for (const ResourceFile& f : FILES)
        writeFileBytes((fs::path(folder) / f.name).string(), std::vector<uint8_t>(f.size, 0));
    setDataFolder(folder);
    setGraphicsMode();
    int status = -1;
    try {
        loadResources();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 1);
    ASSERT_EQ(headless::textMessages().size(), 1u);
    EXPECT_EQ(headless::textMessages()[0],
              "ERROR #1: There's a missing pcx or the original pcx was change");
}
