// What a new player notices on the pictures: the corners of the brass frames, the ruin's two
// signs and the figure beside them, the trade dialog's emblem, and the skill screen's boxes of
// which only the chosen one may show.
#include "tests/data/data_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The frame colours of the generator: the dark outline, the lit and the shaded brass.
constexpr int OUTLINE = 136, BRASS_LIT = 117, BRASS_SHADED = 109;
constexpr int BRASS_FIRST = 104, BRASS_LAST = 119, SOOT_FIRST = 136, SOOT_LAST = 139;
constexpr int RUIN_FIELD = 209;

bool frameColour(int c) {
    return (c >= BRASS_FIRST && c <= BRASS_LAST) || (c >= SOOT_FIRST && c <= SOOT_LAST);
}

const char* const ALL_PICTURES[] = {
    "logo.pcx",     "stocklgo.pcx", "mainmen.pcx", "zthank.pcx",   "skill.pcx",   "scenario.pcx",
    "allmnu.pcx",   "paper.pcx",    "cts1.pcx",    "cts2.pcx",     "cts3.pcx",    "cts4.pcx",
    "cts5.pcx",     "divid.pcx",    "expense.pcx", "bankroot.pcx", "zfin.pcx",    "BuySell.pcx",
    "graph.pcx",    "depot.pcx",    "with.pcx",    "loan.pcx",     "yourstk.pcx", "changed.pcx",
    "zcomment.pcx", "load.pcx",     "save.pcx",    "score.pcx",    "helps.pcx",   "light.pcx",
};

TEST(ScreensLook, FramesMeetInAShadedCornerWithoutABrightPixel) {
    for (const char* file : ALL_PICTURES) {
        const Pcx p = picture(file);
        ASSERT_TRUE(p.ok) << file;
        for (int y = 1; y + 1 < p.height; y++)
            for (int x = 1; x + 1 < p.width; x++) {
                // the inner corner where a frame's shaded bottom and right sides meet
                const bool corner = p.at(x - 1, y) == BRASS_SHADED &&
                                    p.at(x, y - 1) == BRASS_SHADED && p.at(x + 1, y) == OUTLINE &&
                                    p.at(x, y + 1) == OUTLINE;
                if (corner) {
                    EXPECT_NE(p.at(x, y), BRASS_LIT) << file << " at " << x << "," << y;
                }
            }
    }
}

// --- the ruin --------------------------------------------------------------------------------

struct Region {
    std::vector<std::pair<int, int>> pixels;
    int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The 4-connected area of one colour round (x, y).
Region regionAt(const Pcx& p, int x, int y) {
    Region r;
    const int colour = p.at(x, y);
    std::vector<bool> seen(p.pixels.size(), false);
    std::vector<std::pair<int, int>> todo = {{x, y}};
    while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        if (p.at(px, py) != colour || seen[static_cast<size_t>(py * p.width + px)]) continue;
        seen[static_cast<size_t>(py * p.width + px)] = true;
        r.pixels.push_back({px, py});
        r.x1 = std::min(r.x1, px), r.x2 = std::max(r.x2, px);
        r.y1 = std::min(r.y1, py), r.y2 = std::max(r.y2, py);
        todo.insert(todo.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
    return r;
}

struct Sign {
    int textX1, textY1, textX2, textY2; // the cells of its texts, inclusive
};
// "Seems like" ... "life style." at x 185, y 50 to 86; "This is what" ... at x 260, y 80 to 104,
// twelve characters of 5 pixels at most: the second sign's texts end on the last column.
const Sign SIGNS[] = {{185, 50, 244, 91}, {260, 80, 319, 109}};

TEST(ScreensLook, RuinSignsHoldTheirTextsAndAreClosedOnTheScreen) {
    const Pcx p = picture("bankroot.pcx");
    ASSERT_TRUE(p.ok);
    for (const Sign& s : SIGNS) {
        SCOPED_TRACE(s.textX1);
        const Region board = regionAt(p, s.textX1, s.textY1);
        EXPECT_TRUE(board.holds(s.textX1, s.textY1) && board.holds(s.textX2, s.textY2));
        for (int y = s.textY1; y <= s.textY2; y++)
            for (int x = s.textX1; x <= s.textX2; x++)
                ASSERT_EQ(p.at(x, y), RUIN_FIELD) << x << "," << y;
        // Every side of the board is framed; it meets the screen's edge only beside its texts.
        for (auto [x, y] : board.pixels) {
            const std::pair<int, int> next[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (auto [nx, ny] : next) {
                const int c = p.at(nx, ny);
                if (c == RUIN_FIELD) continue;
                if (c < 0) {
                    EXPECT_TRUE(nx == p.width && ny >= s.textY1 && ny <= s.textY2)
                        << "the board runs off the screen at " << x << "," << y;
                } else {
                    EXPECT_TRUE(frameColour(c)) << "no frame beside " << x << "," << y;
                }
            }
        }
    }
}

TEST(ScreensLook, RuinFigureStandsOnTheLedgeClearOfTheSigns) {
    const Pcx sheet = picture("light.pcx");
    const Pcx p = picture("bankroot.pcx");
    ASSERT_TRUE(sheet.ok && p.ok);
    // The falling figure, 19 by 28 at (223, 44) of the sheet, first stands at (165, 47).
    constexpr int SHEET_X = 223, SHEET_Y = 44, STAND_X = 165, STAND_Y = 47;
    int lowest = -1;
    for (const Sign& s : SIGNS) {
        const Region board = regionAt(p, s.textX1, s.textY1);
        for (int j = 0; j < 28; j++)
            for (int i = 0; i < 19; i++) {
                if (sheet.at(SHEET_X + i, SHEET_Y + j) == 0) continue; // transparent
                lowest = std::max(lowest, j);
                const int x = STAND_X + i, y = STAND_Y + j;
                // the board and its frame of two pixels
                EXPECT_FALSE(x >= board.x1 - 2 && x <= board.x2 + 2 && y >= board.y1 - 2 &&
                             y <= board.y2 + 2)
                    << "the figure covers a sign at " << x << "," << y;
            }
    }
    ASSERT_GE(lowest, 0);
    // Under the feet there is the ledge, not sky.
    const int ledge = p.at(STAND_X + 9, STAND_Y + lowest + 1);
    EXPECT_EQ(ledge, p.at(120, STAND_Y + lowest + 1)) << "the ledge runs on under the figure";
    EXPECT_NE(ledge, p.at(STAND_X + 9, STAND_Y + lowest));
}

// --- the trade dialog --------------------------------------------------------------------------

TEST(ScreensLook, TradeDialogShowsNoRiseOrFallOfItsOwn) {
    // The picture is the same for every stock: none of the colours that the game gives to rises,
    // falls and the price line may stand in it, or it reads as that stock's chart.
    const Pcx p = picture("BuySell.pcx");
    ASSERT_TRUE(p.ok);
    const std::set<int> moves = {13, 40, 43, 45, 46, 47, 49};
    int found = 0;
    for (uint8_t c : p.pixels) found += moves.count(c) ? 1 : 0;
    EXPECT_EQ(found, 0);
}

// --- the skill screen --------------------------------------------------------------------------

TEST(ScreensLook, OnlyTheChosenSkillBoxCanShow) {
    // Round and between the four boxes lies one mat of 23, the colour the game draws the boxes
    // of the other items in: they leave no ring, and only the chosen one, in 32, shows.
    const Pcx p = picture("skill.pcx");
    ASSERT_TRUE(p.ok);
    constexpr int TOPS[4] = {64, 86, 108, 130};
    auto onAFace = [&TOPS](int x, int y) {
        for (int top : TOPS)
            if (x >= 95 && x <= 203 && y >= top + 1 && y <= top + 11) return true;
        return false;
    };
    for (int y = TOPS[0] - 2; y <= TOPS[3] + 14; y++)
        for (int x = 92; x <= 206; x++)
            if (!onAFace(x, y)) {
                ASSERT_EQ(p.at(x, y), 23) << x << "," << y;
            }
}

} // namespace
