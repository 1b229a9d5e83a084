// Where a data file is looked for: the game's own names, DOS separators and all, below the
// chosen data folder.
#include "tests/support/fixture.h"

namespace {

TEST(DataFolderTest, NamesLandBelowTheFolderWhicheverSeparatorTheyUse) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/usr/share/stockgame", "pcx\\light.pcx", "/usr/share/stockgame/pcx/light.pcx"},
        {"/usr/share/stockgame", "pcx/light.pcx", "/usr/share/stockgame/pcx/light.pcx"},
        {"/usr/share/stockgame/", "stock.fnt", "/usr/share/stockgame/stock.fnt"},
        {"data", "marquel1.dat", "data/marquel1.dat"},
        {"", "stock.fnt", "stock.fnt"},
        {"data", "/elsewhere/stock.fnt", "/elsewhere/stock.fnt"},
        {"data", "", "data/"},
    };
    for (const Case& c : cases) {
        setDataFolder(c.folder);
        EXPECT_EQ(dataPath(c.name), c.path) << c.folder << " + " << c.name;
    }
    setDataFolder(sourceDataFolder());
}

} // namespace
