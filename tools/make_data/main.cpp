// make_data: writes every file of data/ (pictures, fonts, cursor, palette, scenario files)
// into the folder given on the command line. The output depends on nothing but this source,
// so running it twice gives the same bytes.
#include "tools/make_data/data_files.h"
#include "tools/make_data/fonts.h"
#include "tools/make_data/output.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#ifndef MAKE_DATA_TABLES
#error "MAKE_DATA_TABLES names the folder of the scenario tables (tools/make_data/extra.cmake)"
#endif

// Returns 2 for a wrong argument count, 1 when a step throws and 0 once everything is written;
// files finished before a failure stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_data <output folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path out = argv[1];
        // Creates the output folder and its pcx subfolder in one call, before any write, because
        // writeBytes opens files but makes no folders.
        std::filesystem::create_directories(out / "pcx");
        // One palette serves both uses: marquel.pal gets its raw 0..63 levels, while encodePcx
        // scales them for each picture's tail, so 63 becomes 255.
        const PaletteBytes pal = buildPalette();

        writeBytes((out / "marquel.pal").string(), {pal.begin(), pal.end()});
        writeBytes((out / "stock.fnt").string(), {smallFont().begin(), smallFont().end()});
        writeBytes((out / "grid.fnt").string(), {gridFont().begin(), gridFont().end()});
        writeBytes((out / "hand.mse").string(), handCursor());
        const std::filesystem::path tables = MAKE_DATA_TABLES;
        writeBytes((out / "marquel1.dat").string(),
                   compileScenario((tables / "scenario1.txt").string()));
        writeBytes((out / "marquel2.dat").string(),
                   compileScenario((tables / "scenario2.txt").string()));

        for (const auto& group : {menuPictures(), gamePictures(), marketPictures()})
            for (const Picture& p : group) {
                const Canvas picture = p.paint();
                const std::filesystem::path file = out / "pcx" / p.file;
                writeBytes(file.string(), encodePcx(picture, pal));
                // A picture without visible text, such as tickerStrip, gets no words file. The
                // path is copied because replace_extension changes its object: allmnu.pcx gives
                // allmnu.words.
                if (!picture.shownWords().empty())
                    writeBytes(std::filesystem::path(file).replace_extension(".words").string(),
                               encodeWords(picture));
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
