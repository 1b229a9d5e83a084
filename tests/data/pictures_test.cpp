// The 31 pictures: their format, their sizes, and the layout facts the screens draw on top of
// them: the colour under every text the game writes, black around the windows drawn in XOR or
// OR, the lamp the game floods, the rectangles cut out of the sheet and the buttons under the
// hot areas.
#include "tests/data/data_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>

namespace {

struct Size {
    const char* file;
    int width, height;
};
const Size PICTURES[] = {
    {"light.pcx", 320, 200},    {"logo.pcx", 320, 200},    {"stocklgo.pcx", 320, 200},
    {"mainmen.pcx", 320, 200},  {"zthank.pcx", 320, 200},  {"skill.pcx", 320, 200},
    {"scenario.pcx", 320, 200}, {"allmnu.pcx", 320, 200},  {"screen.pcx", 320, 19},
    {"paper.pcx", 320, 200},    {"cts1.pcx", 320, 200},    {"cts2.pcx", 320, 200},
    {"cts3.pcx", 320, 200},     {"cts4.pcx", 320, 200},    {"cts5.pcx", 320, 200},
    {"divid.pcx", 320, 200},    {"expense.pcx", 320, 200}, {"bankroot.pcx", 320, 200},
    {"zfin.pcx", 320, 200},     {"BuySell.pcx", 320, 200}, {"graph.pcx", 320, 200},
    {"depot.pcx", 320, 200},    {"with.pcx", 320, 200},    {"loan.pcx", 320, 200},
    {"yourstk.pcx", 320, 200},  {"changed.pcx", 323, 200}, {"zcomment.pcx", 320, 200},
    {"load.pcx", 320, 200},     {"save.pcx", 320, 200},    {"score.pcx", 320, 200},
    {"helps.pcx", 320, 200},
};

TEST(Pictures, AreVersion5RunLengthEncodedOnePlaneOf8Bits) {
    for (const Size& s : PICTURES) {
        const auto bytes = dataFile(std::string("pcx/") + s.file);
        const Pcx p = decodePcx(bytes);
        ASSERT_TRUE(p.ok) << s.file << ": " << p.problem;
        EXPECT_EQ(p.version, 5) << s.file;
        EXPECT_EQ(p.encoding, 1) << s.file;
        EXPECT_EQ(p.bitsPerPixel, 8) << s.file;
        EXPECT_EQ(p.planes, 1) << s.file;
        EXPECT_EQ(p.bytesPerLine % 2, 0) << s.file;
        EXPECT_GE(p.bytesPerLine, p.width) << s.file;
        EXPECT_EQ(p.width, s.width) << s.file;
        EXPECT_EQ(p.height, s.height) << s.file;
        EXPECT_TRUE(p.paletteTail) << s.file;
        // The tail holds the game's palette, widened to 8 bits, for ordinary viewers.
        const auto pal = dataFile("marquel.pal");
        for (size_t i = 0; i < 768; i += 97)
            EXPECT_EQ(bytes[bytes.size() - 768 + i], (pal[i] * 255 + 31) / 63) << s.file;
    }
}

TEST(Pictures, LiteralBytesOf192OrMoreAreWrittenAsRunsOfOne) {
    // The decoder above would read such a byte as a count; a picture that decodes to the right
    // size with nothing left over has none. Check one picture that uses high colours densely.
    const Pcx p = picture("logo.pcx");
    ASSERT_TRUE(p.ok) << p.problem;
    std::set<int> colours(p.pixels.begin(), p.pixels.end());
    EXPECT_TRUE(colours.count(226) || colours.count(227)) << "the sky ramp is above 192";
}

// --- windows drawn in XOR or OR over black ---------------------------------------------------

struct Window {
    const char* file;
    int x1, y1, x2, y2;
};
const Window WINDOWS[] = {
    {"BuySell.pcx", 42, 32, 254, 141}, {"divid.pcx", 69, 35, 233, 130},
    {"expense.pcx", 69, 35, 233, 130}, {"zcomment.pcx", 21, 57, 290, 72},
    {"cts1.pcx", 177, 44, 289, 120},   {"cts2.pcx", 177, 44, 289, 120},
    {"cts3.pcx", 177, 44, 289, 120},   {"cts4.pcx", 177, 44, 289, 120},
    {"cts5.pcx", 177, 44, 289, 120},
};

TEST(Pictures, WindowsAreBlackOutsideTheirBox) {
    for (const Window& w : WINDOWS) {
        const Pcx p = picture(w.file);
        ASSERT_TRUE(p.ok) << w.file;
        int outside = 0, inside = 0;
        for (int y = 0; y < p.height; y++)
            for (int x = 0; x < p.width; x++) {
                const bool in = x >= w.x1 && x <= w.x2 && y >= w.y1 && y <= w.y2;
                if (!in && p.at(x, y) != 0) outside++;
                if (in && p.at(x, y) != 0) inside++;
            }
        EXPECT_EQ(outside, 0) << w.file;
        EXPECT_GT(inside, (w.x2 - w.x1 + 1) * (w.y2 - w.y1 + 1) / 2) << w.file;
    }
}

TEST(Pictures, TickerBandOfTheStripStaysBlack) {
    // Drawn at (0, 6): screen rows 11..18 are picture rows 5..12; keep a row either side.
    const Pcx p = picture("screen.pcx");
    ASSERT_TRUE(p.ok);
    for (int y = 4; y <= 13; y++)
        for (int x = 0; x < 320; x++) ASSERT_EQ(p.at(x, y), 0) << x << "," << y;
}

// --- the colour under every text the game draws ---------------------------------------------

struct Under {
    const char* file;
    int x, y, chars, colour; // a text of `chars` 5x6 cells at (x, y), in screen coordinates
    const char* what;
};
std::vector<Under> textsOnPictures() {
    std::vector<Under> u = {
        {"allmnu.pcx", 261, 117, 5, 21, "day figure"},
        {"allmnu.pcx", 255, 133, 11, 21, "cash figure"},
        {"paper.pcx", 125, 33, 15, 15, "day number"},
        {"paper.pcx", 247, 162, 11, 15, "gold"},
        {"paper.pcx", 247, 169, 11, 15, "oil"},
        {"divid.pcx", 120, 49, 11, 20, "stock name"},
        {"divid.pcx", 170, 69, 8, 20, "shares"},
        {"divid.pcx", 170, 83, 8, 20, "per share"},
        {"divid.pcx", 170, 97, 8, 20, "dividend"},
        {"expense.pcx", 114, 58, 6, 15, "food"},
        {"expense.pcx", 114, 68, 6, 15, "rent"},
        {"expense.pcx", 114, 84, 6, 15, "fixed cost"},
        {"expense.pcx", 114, 100, 6, 15, "interest"},
        {"expense.pcx", 133, 116, 6, 15, "total"},
        {"BuySell.pcx", 110, 41, 14, 28, "name"},
        {"BuySell.pcx", 75, 61, 8, 28, "shares owned"},
        {"BuySell.pcx", 75, 82, 8, 28, "quantity"},
        {"BuySell.pcx", 109, 103, 8, 28, "price"},
        {"BuySell.pcx", 109, 114, 8, 28, "change"},
        {"depot.pcx", 172, 58, 3, 0, "rate"},
        {"depot.pcx", 77, 58, 12, 0, "savings"},
        {"depot.pcx", 77, 79, 12, 0, "cash"},
        {"depot.pcx", 168, 79, 9, 0, "ceiling"},
        {"depot.pcx", 168, 92, 8, 0, "amount"},
        {"with.pcx", 129, 52, 12, 0, "savings"},
        {"with.pcx", 129, 74, 12, 0, "cash"},
        {"with.pcx", 129, 92, 8, 0, "amount"},
        {"loan.pcx", 177, 58, 2, 0, "rate"},
        {"loan.pcx", 77, 58, 12, 0, "loan"},
        {"loan.pcx", 77, 79, 12, 0, "cash"},
        {"loan.pcx", 168, 79, 9, 0, "limit"},
        {"loan.pcx", 168, 92, 8, 0, "amount"},
        {"zcomment.pcx", 36, 62, 50, 26, "commentary"},
        {"scenario.pcx", 207, 127, 3, 25, "scenario"},
        {"scenario.pcx", 207, 142, 3, 25, "years"},
        {"score.pcx", 58, 60, 41, 0, "new high score"},
        {"score.pcx", 89, 70, 10, 0, "name entry"},
        {"zthank.pcx", 10, 15, 50, 0, "credits"},
        {"zthank.pcx", 10, 22, 50, 0, "credits"},
        {"zthank.pcx", 13, 29, 50, 0, "credits"},
        {"zthank.pcx", 13, 36, 50, 0, "credits"},
        {"zthank.pcx", 13, 43, 50, 0, "credits"},
        {"zthank.pcx", 10, 50, 25, 0, "credits"},
        {"zthank.pcx", 10, 57, 50, 0, "credits"},
        {"zthank.pcx", 10, 64, 50, 0, "credits"},
        {"zthank.pcx", 140, 50, 30, 0, "credits"},
        {"zthank.pcx", 10, 127, 50, 0, "credits"},
    };
    for (int y = 119; y <= 191; y += 6) u.push_back({"paper.pcx", 90, y, 15, 15, "strike"});
    const struct {
        int x, y;
        const char* text;
    } ruin[] = {{185, 50, "Seems like"},  {185, 56, "if you"},       {185, 62, "was'nt ready"},
                {185, 68, "for the"},     {185, 74, "stock"},        {185, 80, "exchange"},
                {185, 86, "life style."}, {260, 80, "This is what"}, {260, 86, "you imagine"},
                {260, 92, "about your"},  {260, 98, "life since"},   {260, 104, "you lost all"}};
    for (const auto& r : ruin)
        u.push_back({"bankroot.pcx", r.x, r.y, static_cast<int>(std::strlen(r.text)), 209, r.text});
    for (int y : {30, 37, 44, 51, 58, 65, 86, 93, 107, 114, 121, 128})
        u.push_back({"zfin.pcx", 30, y, 51, 21, "end comment"});
    for (int i = 1; i <= 14; i++) u.push_back({"helps.pcx", 36, 8 * i + 4, 51, 143, "help line"});
    for (int k = 0; k < 4; k++) {
        u.push_back({"load.pcx", 70, 73 + 19 * k, 33, 27, "slot name"});
        u.push_back({"save.pcx", 70, 73 + 19 * k, 33, 27, "slot name"});
    }
    for (int r = 0; r < 14; r++) {
        const int y = 37 + 8 * r;
        for (const char* f : {"yourstk.pcx", "changed.pcx"}) {
            u.push_back({f, 16, y, 15, 0, "left name"});
            u.push_back({f, 106, y, 7, 0, "left figure"});
            u.push_back({f, 168, y, 15, 0, "right name"});
            u.push_back({f, 258, y, 7, 0, "right figure"});
        }
    }
    for (int i = 0; i < 10; i++) {
        u.push_back({"score.pcx", 64, 53 + 9 * i, 15, 0, "high-score name"});
        u.push_back({"score.pcx", 169, 53 + 9 * i, 12, 0, "high score"});
    }
    return u;
}

TEST(Pictures, EveryTextSitsOnItsBackgroundColour) {
    std::map<std::string, Pcx> cache;
    for (const Under& u : textsOnPictures()) {
        if (!cache.count(u.file)) cache[u.file] = picture(u.file);
        const Pcx& p = cache[u.file];
        ASSERT_TRUE(p.ok) << u.file;
        // "changed.pcx" is drawn at x -3.
        const int shift = std::string(u.file) == "changed.pcx" ? 3 : 0;
        int wrong = 0;
        for (int y = u.y; y < u.y + 6; y++)
            for (int x = u.x; x < u.x + 5 * u.chars; x++)
                if (p.at(x + shift, y) != u.colour) wrong++;
        EXPECT_EQ(wrong, 0) << u.file << ", " << u.what << " at (" << u.x << "," << u.y << ")";
    }
}

TEST(Pictures, ListAndGaugeOfTheGameScreenAreBlack) {
    const Pcx p = picture("allmnu.pcx");
    ASSERT_TRUE(p.ok);
    for (int y = 35; y <= 146; y++)
        for (int x = 12; x <= 194; x++) ASSERT_EQ(p.at(x, y), 0) << x << "," << y;
    for (int y = 31; y <= 91; y++)
        for (int x = 253; x <= 262; x++) ASSERT_EQ(p.at(x, y), 0) << x << "," << y;
}

TEST(Pictures, MenuPointerPlacesAreBlackSoMovingItLeavesNoMark) {
    const Pcx p = picture("mainmen.pcx");
    ASSERT_TRUE(p.ok);
    for (int top : {65, 79, 108})
        for (int y = top; y < top + 7; y++)
            for (int x = 86; x <= 96; x++) ASSERT_EQ(p.at(x, y), 0) << x << "," << y;
}

TEST(Pictures, SkillBoxesLieOnColour23) {
    const Pcx p = picture("skill.pcx");
    ASSERT_TRUE(p.ok);
    for (int top : {64, 86, 108, 130}) {
        // The box itself and the ring just outside it: redrawing the box in 23 removes it.
        for (int ring = -1; ring <= 0; ring++) {
            const int x1 = 94 + ring, y1 = top + ring, x2 = 204 - ring, y2 = top + 12 - ring;
            for (int x = x1; x <= x2; x++)
                EXPECT_TRUE(p.at(x, y1) == 23 && p.at(x, y2) == 23) << "box at " << top;
            for (int y = y1; y <= y2; y++)
                EXPECT_TRUE(p.at(x1, y) == 23 && p.at(x2, y) == 23) << "box at " << top;
        }
    }
}

TEST(Pictures, AutoNewspaperLampIsASmallClosedAreaOf29) {
    const Pcx p = picture("allmnu.pcx");
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.at(310, 120), 29);
    std::vector<std::pair<int, int>> todo = {{310, 120}};
    std::set<std::pair<int, int>> area;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (p.at(x, y) != 29 || !area.insert({x, y}).second) continue;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    EXPECT_LE(area.size(), 120u) << "the flood would repaint more than the lamp";
    for (auto [x, y] : area) {
        EXPECT_GE(x, 300);
        EXPECT_GE(y, 110);
        EXPECT_LE(y, 130);
    }
}

// --- the sheet of small images --------------------------------------------------------------

TEST(Pictures, SheetHoldsTheFiveImagesAtTheirRectangles) {
    const Pcx p = picture("light.pcx");
    ASSERT_TRUE(p.ok);
    auto count = [&p](int x1, int y1, int x2, int y2, int colour) {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) n += p.at(x, y) == colour;
        return n;
    };
    auto area = [](int x1, int y1, int x2, int y2) { return (x2 - x1 + 1) * (y2 - y1 + 1); };
    // Menu pointer and the two ruin figures: drawn on 0, which is transparent for sprites.
    EXPECT_GT(area(0, 0, 10, 6) - count(0, 0, 10, 6, 0), 20);
    for (auto [y1, y2] : {std::pair{44, 71}, std::pair{73, 90}}) {
        const int drawn = area(223, y1, 241, y2) - count(223, y1, 241, y2, 0);
        EXPECT_GT(drawn, 60) << "figure at y " << y1;
        EXPECT_GT(count(223, y1, 241, y2, 0), 60) << "figure at y " << y1 << " needs its 0";
        EXPECT_EQ(count(223, y1, 241, y1, 0), 19) << "top row of the figure at y " << y1;
    }
    // The pressed button: a sunk edge round a clear middle where the button shows through.
    EXPECT_EQ(count(15, 2, 25, 9, 0), area(15, 2, 25, 9));
    EXPECT_EQ(count(13, 0, 27, 0, 0), 0);
    EXPECT_EQ(count(13, 11, 27, 11, 0), 0);
    // The number panel, put at (5, 150): "PRODUC #." at (15, 156) on 28, digits from (94, 156)
    // on 179, eight blanks of them at most.
    EXPECT_EQ(count(10, 38 + 6, 54, 38 + 11, 28), area(10, 44, 54, 49));
    EXPECT_EQ(count(89, 38 + 6, 128, 38 + 11, 179), area(89, 44, 128, 49));
    EXPECT_LT(count(0, 38, 220, 69, 0), area(0, 38, 220, 69) / 10) << "the panel is opaque";
}

// --- buttons under the hot areas -------------------------------------------------------------

struct Hot {
    const char* file;
    int x1, y1, x2, y2;
    const char* what;
};
const Hot HOT_AREAS[] = {
    {"skill.pcx", 95, 65, 203, 75, "TO EASY"},
    {"skill.pcx", 95, 87, 203, 97, "SEEMS NORMAL"},
    {"skill.pcx", 95, 109, 203, 119, "I'M A PRO"},
    {"skill.pcx", 95, 131, 203, 141, "back"},
    {"scenario.pcx", 214, 41, 254, 54, "O"},
    {"scenario.pcx", 57, 41, 114, 89, "1"},
    {"scenario.pcx", 57, 110, 114, 158, "2"},
    {"scenario.pcx", 159, 41, 199, 53, "I"},
    {"scenario.pcx", 159, 60, 199, 72, "Y"},
    {"scenario.pcx", 159, 79, 199, 91, "V"},
    {"scenario.pcx", 159, 98, 199, 110, "X"},
    {"allmnu.pcx", 199, 32, 213, 43, "N"},
    {"allmnu.pcx", 199, 50, 213, 61, "J"},
    {"allmnu.pcx", 199, 68, 213, 80, "A"},
    {"allmnu.pcx", 199, 86, 213, 98, "T"},
    {"allmnu.pcx", 199, 104, 213, 116, "H"},
    {"allmnu.pcx", 199, 121, 213, 133, "right"},
    {"allmnu.pcx", 199, 137, 213, 150, "left"},
    {"allmnu.pcx", 17, 164, 77, 175, "L"},
    {"allmnu.pcx", 92, 164, 152, 175, "D"},
    {"allmnu.pcx", 167, 164, 226, 175, "W"},
    {"allmnu.pcx", 242, 164, 302, 175, "K"},
    {"allmnu.pcx", 17, 182, 77, 193, "G"},
    {"allmnu.pcx", 92, 182, 152, 193, "M"},
    {"allmnu.pcx", 167, 182, 226, 193, "Q"},
    {"allmnu.pcx", 241, 182, 301, 193, "I"},
    {"BuySell.pcx", 65, 81, 69, 87, "-"},
    {"BuySell.pcx", 123, 81, 127, 87, "+"},
    {"BuySell.pcx", 206, 87, 237, 93, "G"},
    {"BuySell.pcx", 206, 98, 237, 104, "B"},
    {"BuySell.pcx", 206, 109, 237, 115, "S"},
    {"BuySell.pcx", 206, 120, 237, 126, "C"},
    {"divid.pcx", 207, 111, 220, 121, "OK"},
    {"expense.pcx", 204, 113, 217, 123, "OK"},
    {"loan.pcx", 72, 89, 112, 99, "P"},
    {"loan.pcx", 128, 89, 161, 99, "B"},
    {"load.pcx", 66, 70, 238, 80, "slot 1"},
    {"save.pcx", 66, 127, 238, 137, "slot 4"},
};

// A button is drawn exactly on its hot area: its top-left corner is lit, its bottom-right
// corner shaded, and something (a label) stands inside; slots are fields of their own colour.
TEST(Pictures, HotAreasAreVisibleButtons) {
    std::map<std::string, Pcx> cache;
    for (const Hot& h : HOT_AREAS) {
        if (!cache.count(h.file)) cache[h.file] = picture(h.file);
        const Pcx& p = cache[h.file];
        ASSERT_TRUE(p.ok) << h.file;
        std::set<int> colours;
        for (int y = h.y1; y <= h.y2; y++)
            for (int x = h.x1; x <= h.x2; x++) colours.insert(p.at(x, y));
        EXPECT_GE(colours.size(), 2u) << h.file << " " << h.what << ": nothing drawn there";
        // Not the same picture just outside: the button stands out from its surroundings.
        int differ = 0, edge = 0;
        for (int x = h.x1; x <= h.x2; x++, edge += 2) {
            differ += p.at(x, h.y1) != p.at(x, h.y1 - 1);
            differ += p.at(x, h.y2) != p.at(x, h.y2 + 1);
        }
        EXPECT_GT(differ, edge / 2) << h.file << " " << h.what << ": no edge on the hot area";
    }
}

// The framed shapes of a picture that look like buttons: rectangles 6 to 31 rows tall whose
// top and left sides are one colour and whose bottom and right sides are another, around a
// face that takes neither colour: raised or sunk, as a bevel or a field's rim draws them,
// unlike the patches of a flat fill or a dithered gradient. As x1, y1, x2, y2.
std::vector<std::array<int, 4>> bevelledShapes(const Pcx& p) {
    const int w = p.width, h = p.height;
    // runs of one colour to the right of and below every pixel, itself included
    std::vector<int> right(static_cast<size_t>(w * h)), down(static_cast<size_t>(w * h));
    auto at = [w](int x, int y) { return static_cast<size_t>(y * w + x); };
    for (int y = h - 1; y >= 0; y--)
        for (int x = w - 1; x >= 0; x--) {
            right[at(x, y)] = p.at(x + 1, y) == p.at(x, y) ? right[at(x + 1, y)] + 1 : 1;
            down[at(x, y)] = p.at(x, y + 1) == p.at(x, y) ? down[at(x, y + 1)] + 1 : 1;
        }
    std::vector<std::array<int, 4>> shapes;
    for (int y1 = 0; y1 + 1 < h; y1++)
        for (int x1 = 0; x1 + 1 < w; x1++) {
            const int lit = p.at(x1, y1);
            // the sides' reach: the top to x2 - 1, the left to y2 - 1, the face's first row and
            // column as far as they keep clear of the lit colour
            const int topEnd = x1 + right[at(x1, y1)], leftEnd = y1 + down[at(x1, y1)];
            int faceEnd = x1 + 1, faceBottom = y1 + 1;
            while (faceEnd < topEnd && p.at(faceEnd, y1 + 1) != lit) faceEnd++;
            while (faceBottom < std::min(leftEnd, y1 + 31) && p.at(x1 + 1, faceBottom) != lit)
                faceBottom++;
            for (int y2 = y1 + 5; y2 <= std::min(leftEnd, faceBottom) && y2 < h; y2++) {
                const int dark = p.at(x1 + 1, y2);
                if (dark == lit) continue;
                const int x2Last = std::min({topEnd, faceEnd, x1 + right[at(x1 + 1, y2)]});
                for (int x2 = x1 + 5; x2 <= x2Last && x2 < w; x2++) {
                    if (p.at(x2, y1 + 1) != dark || down[at(x2, y1 + 1)] < y2 - y1) continue;
                    bool face = true;
                    for (int y = y1 + 1; y < y2 && face; y++)
                        for (int x = x1 + 1; x < x2 && face; x++) face = p.at(x, y) != dark;
                    if (face) shapes.push_back({x1, y1, x2, y2});
                }
            }
        }
    return shapes;
}

// A click on the load and save screens counts only on a slot's row, so nothing else there is
// drawn like a button, and each row is: framed on its hot area, or by a rim just round it.
TEST(Pictures, OnTheSlotScreensOnlyTheRowsLookLikeButtons) {
    constexpr int X1 = 66, X2 = 238, ROW_TOP[4] = {70, 89, 108, 127}, ROW_HEIGHT = 10;
    for (const char* file : {"load.pcx", "save.pcx"}) {
        const Pcx p = picture(file);
        ASSERT_TRUE(p.ok) << file;
        bool framed[4] = {};
        for (const auto& [x1, y1, x2, y2] : bevelledShapes(p)) {
            bool onRow = false;
            for (int k = 0; k < 4; k++) {
                const int top = ROW_TOP[k], bottom = top + ROW_HEIGHT;
                onRow |= x1 >= X1 - 1 && x2 <= X2 + 1 && y1 >= top - 1 && y2 <= bottom + 1;
                framed[k] |= x1 >= X1 - 1 && x1 <= X1 && x2 >= X2 && x2 <= X2 + 1 &&
                             y1 >= top - 1 && y1 <= top && y2 >= bottom && y2 <= bottom + 1;
            }
            EXPECT_TRUE(onRow) << file << ": a button-like shape at (" << x1 << "," << y1 << ")-("
                               << x2 << "," << y2 << ") that no click reaches";
        }
        for (int k = 0; k < 4; k++)
            EXPECT_TRUE(framed[k]) << file << ": slot " << k + 1 << "'s row is not framed";
    }
}

} // namespace
