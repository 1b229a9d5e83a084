// The balancing tool's picture: for each scenario and skill, how the final scores of the three
// players spread (a box from the lower to the upper quartile, the median across it, whiskers
// to the tenth and ninetieth percentile, on a scale that is logarithmic both ways from 0), and
// below, the prices of a few stocks through one game of each scenario.
#include "gfx/kit.h"
#include "tools/balance/report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Draws the whole report onto one in-memory picture and saves it as a PNG. writePlot paints the
// background, then passes the same Canvas to scorePanel for each scenario and skill and to
// pricePanel for each scenario. Both turn values into pixels and draw through Canvas, where every
// shape ends in set. Later drawing covers earlier drawing, so backgrounds and grid lines come
// first. The score panels use the finished runs, while the price paths come from games played
// here.
constexpr int W = 960, H = 720;
// Three panels and four margins fill the width exactly: 3 * 300 + 4 * 15 = 960.
constexpr int PANEL_W = 300, PANEL_H = 150, MARGIN = 15, TOP = 30;
constexpr int PATH_TOP = TOP + 2 * (PANEL_H + 30) + 20, PATH_H = 240, PATH_W = 457;
constexpr double SCORE_LOW = -10000, SCORE_HIGH = 10000000;

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb BACKGROUND{250, 250, 246}, INK{30, 30, 30}, GRID{205, 205, 200};
// Indexed by the number of the Strategy, so the order here must follow that enum.
constexpr Rgb PLAYER_COLOUR[] = {{130, 130, 130}, {40, 100, 200}, {225, 110, 20}};
constexpr Rgb PATH_COLOUR[] = {{200, 40, 40}, {40, 140, 60}, {40, 90, 200}, {160, 60, 170}};
constexpr int PATH_STOCKS[] = {1, 7, 12, 17}; // a gold, a food, an oil and a plain company

struct Canvas {
    std::vector<uint8_t> rgb = std::vector<uint8_t>(size_t(W) * H * 3);
    std::vector<uint8_t> font;
    // Pixels outside the picture are dropped here, so the other drawing methods need no bounds
    // checks of their own.
    void set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= W || y >= H) return;
        uint8_t* p = &rgb[(size_t(y) * W + size_t(x)) * 3];
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
    // Takes the corners in any order and includes both, so a fill from 3 to 5 is three pixels
    // wide.
    void fill(int x1, int y1, int x2, int y2, Rgb c) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++)
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); x++) set(x, y, c);
    }
    // Takes one step per pixel along the longer axis, which leaves no gaps. From (0,0) to (4,2), n
    // is 4 and y runs 0, 0, 1, 1, 2. When both ends are the same point n is 0, and the tests on n
    // avoid dividing by it.
    void line(int x1, int y1, int x2, int y2, Rgb c) {
        const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= n; i++)
            set(x1 + (n ? (x2 - x1) * i / n : 0), y1 + (n ? (y2 - y1) * i / n : 0), c);
    }
    // Text in the game's own "stock.fnt".
    void text(int x, int y, const std::string& s, Rgb c) {
        // 4098 is the two size bytes plus 256 glyphs of 16 bytes, one byte a row with the leftmost
        // pixel in the top bit. 'A' (65) starts at byte 2 + 16 * 65 = 1042. With no font loaded
        // the picture simply has no text.
        if (font.size() < 4098) return;
        const int gw = font[0], gh = font[1];
        for (size_t i = 0; i < s.size(); i++)
            for (int row = 0; row < gh; row++)
                for (int col = 0; col < gw; col++)
                    if (font[2 + 16 * size_t(uint8_t(s[i])) + size_t(row)] & (0x80 >> col))
                        set(x + int(i) * gw + col, y + row, c);
    }
};

// 0 in the middle, each power of ten a step out, both ways.
double scaled(double score) {
    // Adding 1 keeps the logarithm finite at 0, and copysign mirrors it for debts. A score of 0
    // lands at about 4 / 11 = 0.36 of the width and 1000 at about 0.64. Nothing is clamped: scores
    // beyond the two limits give results below 0 or above 1.
    auto f = [](double s) { return std::copysign(std::log10(1 + std::fabs(s)), s); };
    return (f(score) - f(SCORE_LOW)) / (f(SCORE_HIGH) - f(SCORE_LOW));
}

// Cuts off rather than rounds: 1999 becomes "1K" and -1000 becomes "-1K".
std::string shortMoney(double v) {
    const double a = std::fabs(v);
    std::string t = a >= 1e6   ? std::to_string(int(a / 1e6)) + "M"
                    : a >= 1e3 ? std::to_string(int(a / 1e3)) + "K"
                               : std::to_string(int(a));
    return (v < 0 ? "-" : "") + t;
}

void scorePanel(Canvas& c, int x0, int y0, const std::vector<const RunFigures*>& runs) {
    c.fill(x0, y0, x0 + PANEL_W, y0 + PANEL_H, {255, 255, 255});
    for (double tick : {-1000.0, 0.0, 1000.0, 10000.0, 100000.0, 1000000.0}) {
        const int x = x0 + int(scaled(tick) * PANEL_W);
        c.line(x, y0, x, y0 + PANEL_H, GRID);
        c.text(x - 8, y0 + PANEL_H + 3, shortMoney(tick), INK);
    }
    // The runs of one panel share a skill, so the first one's cash stands for all.
    const double start = runs.empty() ? 0 : runs[0]->skill->cash;
    const int xs = x0 + int(scaled(start) * PANEL_W);
    for (int y = y0; y <= y0 + PANEL_H; y += 4) c.line(xs, y, xs, y + 1, INK);
    for (size_t i = 0; i < runs.size(); i++) {
        const RunFigures& r = *runs[i];
        const Rgb col = PLAYER_COLOUR[int(r.strategy)];
        // Rows sit at 25, 70 and 115 of the panel's 150 pixels; a fourth run would fall below it.
        const int yc = y0 + 25 + int(i) * 45;
        auto X = [&](double s) { return x0 + int(scaled(s) * PANEL_W); };
        c.line(X(r.p10), yc, X(r.p90), yc, col);
        c.fill(X(r.p25), yc - 9, X(r.p75), yc + 9, col);
        c.fill(X(r.median) - 1, yc - 13, X(r.median) + 1, yc + 13, INK);
        char label[64];
        std::snprintf(label, sizeof label, "%s ruined %.0f%% ahead %.0f%%",
                      strategyName(r.strategy), 100 * r.ruined, 100 * r.ahead);
        c.text(x0 + 4, yc + 13, label, col);
    }
}

void pricePanel(Canvas& c, int x0, int y0, const std::vector<std::vector<float>>& paths,
                const std::vector<std::string>& names) {
    c.fill(x0, y0, x0 + PATH_W, y0 + PATH_H, {255, 255, 255});
    // Starting at 1 keeps the divisions by top valid even if the paths are empty or all zero.
    float top = 1;
    for (const auto& p : paths)
        for (float v : p) top = std::max(top, v);
    const float step = top > 50 ? 10 : top > 20 ? 5 : top > 8 ? 2 : 1;
    for (float v = 0; v <= top; v += step) {
        // The 10 pixels held back leave headroom over the highest price. With top at 40, a price
        // of 20 is int(0.5 * 230) = 115 pixels above the bottom.
        const int y = y0 + PATH_H - int(v / top * (PATH_H - 10));
        c.line(x0, y, x0 + PATH_W, y, GRID);
        c.text(x0 - 14, y - 3, std::to_string(int(v)), INK);
    }
    for (size_t i = 0; i < paths.size(); i++) {
        const auto& p = paths[i];
        for (size_t d = 1; d < p.size(); d++) {
            // Multiplies before dividing, as whole-number division first would lose the position.
            // Each path is spread over the width by its own length.
            const int xa = x0 + int((d - 1) * size_t(PATH_W) / p.size());
            const int xb = x0 + int(d * size_t(PATH_W) / p.size());
            c.line(xa, y0 + PATH_H - int(p[d - 1] / top * (PATH_H - 10)), xb,
                   y0 + PATH_H - int(p[d] / top * (PATH_H - 10)), PATH_COLOUR[i % 4]);
        }
        c.text(x0 + 6, y0 + 6 + int(i) * 9, names[i], PATH_COLOUR[i % 4]);
    }
}

} // namespace

bool writePlot(const std::string& path, const std::string& dataFolder, const Scenarios& scenarios,
               const ReportSettings& settings, const std::vector<RunFigures>& runs) {
    Canvas c;
    std::ifstream fontIn(dataFolder + "/stock.fnt", std::ios::binary);
    c.font.assign(std::istreambuf_iterator<char>(fontIn), {});
    c.fill(0, 0, W - 1, H - 1, BACKGROUND);
    char title[128];
    std::snprintf(title, sizeof title,
                  "Final score (cash - loan) after %d days, %d games each; dotted: starting cash",
                  settings.gameLength, settings.games);
    c.text(MARGIN, 8, title, INK);
    for (int n = 1; n <= 2; n++)
        for (int s = 0; s < 3; s++) {
            std::vector<const RunFigures*> panel;
            // Skills are compared by address, so a run whose skill points to an equal copy
            // elsewhere is left out.
            for (const RunFigures& r : runs)
                if (r.scenario == n && r.skill == &SKILLS[s]) panel.push_back(&r);
            const int x0 = MARGIN + s * (PANEL_W + MARGIN), y0 = TOP + (n - 1) * (PANEL_H + 30);
            c.text(x0 + 4, y0 + 3, "scenario " + std::to_string(n) + "  " + SKILLS[s].name, INK);
            scorePanel(c, x0, y0 + 12, panel);
        }
    c.text(MARGIN, PATH_TOP - 14, "Prices through one SEEMS NORMAL game, a stock of each sector",
           INK);
    for (int n = 1; n <= 2; n++) {
        std::vector<std::vector<float>> paths;
        std::vector<std::string> names;
        for (int k : PATH_STOCKS) {
            PlaySettings play;
            play.pathStock = k;
            // One game yields the path of one stock, so the game is played again for each stock
            // with the same seed.
            paths.push_back(playGame(scenarios.companies[n], SKILLS[1], settings.gameLength, play,
                                     gameSeed(settings.seed, 0))
                                .pricePath);
            // Stock numbers start at 1 but the vector at 0: stock 7 is companies[6].
            names.push_back(scenarios.companies[n][size_t(k - 1)].name);
        }
        pricePanel(c, MARGIN + 16 + (n - 1) * (PATH_W + 24), PATH_TOP, paths, names);
    }
    return writeRgbPng(path, c.rgb.data(), W, H);
}
