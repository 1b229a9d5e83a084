// Every text colour against the background it is drawn on, measured on "marquel.pal" with the
// WCAG contrast ratio (relative luminance of the six-bit registers). 3:1 is the floor for
// these small bitmap letters; the pairs are the ones the screens draw.
#include "tests/data/data_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

double luminance(const std::vector<uint8_t>& pal, int i) {
    auto lin = [](uint8_t six) {
        const double v = six / 63.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const size_t at = static_cast<size_t>(i) * 3;
    return 0.2126 * lin(pal[at]) + 0.7152 * lin(pal[at + 1]) + 0.0722 * lin(pal[at + 2]);
}

double contrast(const std::vector<uint8_t>& pal, int a, int b) {
    const double la = luminance(pal, a) + 0.05, lb = luminance(pal, b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

struct Pair {
    int fg, bg;
    const char* where;
    double floor = 3.0;
};
const Pair PAIRS[] = {
    {45, 0, "stock names in the list, credits"},
    {47, 0, "prices, rises, portfolio shares"},
    {49, 0, "shares on the market"},
    {13, 21, "day figure"},
    {2, 21, "cash figure"},
    {0, 21, "end-of-game comment"},
    {4, 0, "ticker, high-score letters"},
    {0, 15, "newspaper day, expenses"},
    {9, 15, "strikes"},
    {4, 15, "gold, oil, forced sale"},
    {40, 15, "forced loan"},
    {45, 20, "dividend stock name"},
    {40, 20, "dividend figures"},
    {0, 28, "buy/sell figures"},
    // 28 is also help line 13, at 7:1 on the black help page: a colour that bright leaves white
    // on it a hair under 3:1 (3:1 and 7:1 on black meet at one luminance, 0.3).
    {15, 28, "PRODUC #.", 2.99},
    {45, 179, "stock number digits"},
    {2, 0, "bank figures, held stocks, high-score names"},
    {45, 0, "bank amount entry"},
    {14, 0, "high scores"},
    {47, 27, "slot names"},
    {46, 25, "scenario and years"},
    {40, 26, "commentary"},
    {43, 0, "no change, credits"},
    {40, 0, "falls, credits"},
    {9, 0, "credits"},
    {140, 209, "ruin texts"},
    {32, 23, "skill selection box"},
    {4, 29, "auto-newspaper lamp on and off"},
};

TEST(Contrast, EveryTextReadsOnItsBackground) {
    const auto pal = dataFile("marquel.pal");
    ASSERT_EQ(pal.size(), 768u);
    for (const Pair& p : PAIRS)
        EXPECT_GE(contrast(pal, p.fg, p.bg), p.floor)
            << p.fg << " on " << p.bg << " (" << p.where << ")";
}

TEST(Contrast, HelpLinesReadOnTheHelpPage) {
    // Fourteen lines of small text to read in one go: 7:1 for every one, the dimmest included.
    const auto pal = dataFile("marquel.pal");
    for (int line = 1; line <= 14; line++)
        EXPECT_GE(contrast(pal, 15 + line, 143), 7.0) << "help line " << line;
}

TEST(Contrast, ChosenSkillAndScenarioStandOut) {
    const auto pal = dataFile("marquel.pal");
    // the chosen skill's ring against the mat and against the lit edge of the box it rings
    const Pcx skill = picture("skill.pcx");
    ASSERT_TRUE(skill.ok);
    EXPECT_GE(contrast(pal, 32, 23), 4.5);
    EXPECT_GE(contrast(pal, 32, skill.at(95, 65)), 4.5);
    // the chosen market and length
    EXPECT_GE(contrast(pal, 46, 25), 4.5);
}

TEST(Contrast, GaugeLinesShowLitAndDark) {
    const auto pal = dataFile("marquel.pal");
    EXPECT_GE(contrast(pal, 4, 0), 3.0);
}

} // namespace

namespace {

// The graph's line is drawn in 13 anywhere over the chart, so it must stand out from every
// colour the chart is painted in.
TEST(Contrast, GraphLineStandsOutFromTheChart) {
    const auto pal = dataFile("marquel.pal");
    const Pcx chart = picture("graph.pcx");
    ASSERT_TRUE(chart.ok);
    std::set<int> colours;
    for (int y = 0; y < 200; y++)
        for (int x = 0; x <= 240; x++) colours.insert(chart.at(x, y));
    for (int c : colours) EXPECT_GE(contrast(pal, 13, c), 3.0) << "colour " << c;
}

} // namespace
