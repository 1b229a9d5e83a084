// The runs of the balancing tool and their figures. Games are shared out over a few worker
// processes (the game's state is one global place, so one game a process at a time); each
// worker sends back a short summary of every game it played.
#include "tools/balance/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Plays batches of seeded games, condenses each batch into a RunFigures, and prints the results or
// searches for better habits with them. playGames forks workers that send one GameSummary per game
// through a pipe, and figuresOf turns the summaries into shares, quantiles and rates. playReport
// and playRun join those two steps; printTable and printJson only read what they return, while
// printPrices plays its games in this process. GameSummary crosses the pipe as raw bytes, so it
// must stay free of pointers, strings and containers.
struct GameSummary {
    double score;
    int ruined, days;
    int strikes, boomsUp, boomsDown, disasters, forcedLoans, forcedSales;
    int daysAtCeiling;
    double highestMoney;
    float highestPrice;
    float worstCeiling; // the share of the game the stock longest at its ceiling spent there
};

GameSummary summarise(const GameResult& r) {
    const int most = *std::max_element(r.ceilingDays.begin(), r.ceilingDays.end());
    // The values are matched to the fields by position, so the order must follow GameSummary; two
    // swapped ints would still compile. The last value is a share: 73 ceiling days out of 365 give
    // 0.2, and the max keeps a game of no days from dividing by zero.
    return {r.score,
            r.ruined,
            r.daysPlayed,
            r.strikes,
            r.boomsUp,
            r.boomsDown,
            r.disasters,
            r.forcedLoans,
            r.forcedSales,
            r.daysAtCeiling,
            r.highestCash,
            r.highestPrice,
            float(most) / float(std::max(1, r.daysPlayed))};
}

// A pipe may hand over fewer bytes than asked for, so this loops until n have arrived. False means
// an error or that the worker closed its end too early.
bool readAll(int fd, void* to, size_t n) {
    auto* p = static_cast<char*>(to);
    while (n > 0) {
        const ssize_t got = read(fd, p, n);
        if (got <= 0) return false;
        p += got, n -= size_t(got);
    }
    return true;
}

void writeAll(int fd, const void* from, size_t n) {
    const auto* p = static_cast<const char*>(from);
    while (n > 0) {
        const ssize_t put = write(fd, p, n);
        // Runs in a worker, so it ends that process alone. The parent then finds the pipe short
        // and stops the tool.
        if (put <= 0) _exit(1);
        p += put, n -= size_t(put);
    }
}

// Plays games 0..games-1 of one run in `jobs` processes; summaries in game order.
std::vector<GameSummary> playGames(const std::vector<CompanyValues>& companies, const Skill& skill,
                                   int gameLength, const PlaySettings& play, int games,
                                   unsigned long long seed, int jobs) {
    std::vector<GameSummary> out(static_cast<size_t>(games));
    // No more workers than games, but at least one.
    jobs = std::max(1, std::min(jobs, games));
    std::vector<int> fds;
    std::vector<pid_t> pids;
    for (int j = 0; j < jobs; j++) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) std::exit(1);
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            // Worker j plays every jobs-th game. With 10 games and 6 jobs, worker 1 plays games 1
            // and 7, and worker 4 only game 4.
            for (int g = j; g < games; g += jobs) {
                const GameSummary s =
                    summarise(playGame(companies, skill, gameLength, play, gameSeed(seed, g)));
                writeAll(pipeFds[1], &s, sizeof s);
            }
            // Unlike exit, _exit does not flush the copy of the parent's buffered output that fork
            // gave the worker, which would otherwise be printed twice.
            _exit(0);
        }
        // The parent must drop its write end, or a read from a dead worker would wait forever
        // instead of seeing the end of the pipe. Doing it before the next fork also keeps later
        // workers from inheriting it.
        close(pipeFds[1]);
        fds.push_back(pipeFds[0]);
        pids.push_back(pid);
    }
    // Reads in the same order as the workers write, so no game number needs to be sent. A worker
    // whose pipe is full just waits in write until its turn comes.
    for (int j = 0; j < jobs; j++) {
        for (int g = j; g < games; g += jobs)
            if (!readAll(fds[size_t(j)], &out[size_t(g)], sizeof(GameSummary))) std::exit(1);
        close(fds[size_t(j)]);
    }
    // Waiting must come after the reading: a worker blocked on a full pipe would never exit. The
    // exit status can be ignored, as a failed worker has already shown up as a short read.
    for (pid_t pid : pids) waitpid(pid, nullptr, 0);
    return out;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t i = size_t(at);
    if (i + 1 >= v.size()) return v.back();
    return v[i] + (v[i + 1] - v[i]) * (at - double(i));
}

RunFigures figuresOf(int scenario, const Skill& skill, Strategy strategy, int gameLength,
                     const std::vector<GameSummary>& games) {
    RunFigures f;
    f.scenario = scenario;
    f.skill = &skill;
    f.strategy = strategy;
    f.games = int(games.size());
    double ruined = 0, ahead = 0, ruinDays = 0, days = 0, ceiling = 0;
    for (const GameSummary& g : games) {
        f.scores.push_back(g.score);
        if (g.ruined) ruined++, ruinDays += g.days;
        // A ruined game is never ahead, and one ending exactly on the starting cash counts as
        // neither, so the two shares need not add up to 1.
        if (!g.ruined && g.score > skill.cash) ahead++;
        days += g.days;
        ceiling += g.daysAtCeiling;
        f.worstCeiling = std::max(f.worstCeiling, double(g.worstCeiling));
        f.highestMoney = std::max(f.highestMoney, g.highestMoney);
        f.highestPrice = std::max(f.highestPrice, g.highestPrice);
        f.forcedLoans += g.forcedLoans, f.forcedSales += g.forcedSales;
        f.strikes += g.strikes, f.boomsUp += g.boomsUp, f.boomsDown += g.boomsDown;
        f.disasters += g.disasters;
    }
    const double n = double(games.size());
    f.ruined = ruined / n;
    f.ahead = ahead / n;
    // With no ruined games this stays 0, which is not a real day; the printers test ruined before
    // showing it.
    f.ruinDay = ruined > 0 ? ruinDays / ruined : 0;
    f.p10 = quantile(f.scores, 0.10);
    f.p25 = quantile(f.scores, 0.25);
    f.median = quantile(f.scores, 0.5);
    f.p75 = quantile(f.scores, 0.75);
    f.p90 = quantile(f.scores, 0.90);
    // Pools the days of all games over 28 stocks. Two games of 365 days make 20440 stock-days, so
    // 1022 at the ceiling are 5%.
    f.ceilingShare = ceiling / (days * 28);
    f.forcedLoans /= n, f.forcedSales /= n;
    // Uses the days really played, so games that end early count only for their own length. Over
    // 1000 games of 365 days, 2000 strikes come to 2 a year. Until here these fields hold plain
    // sums.
    const double perYear = 365.0 / days;
    f.strikes *= perYear, f.boomsUp *= perYear, f.boomsDown *= perYear, f.disasters *= perYear;
    (void)gameLength;
    return f;
}

} // namespace

unsigned long long gameSeed(unsigned long long seed, int g) {
    // The factor keeps the games of neighbouring seeds apart as long as g stays below 1000003.
    // Seed 2 and game 5 give 2000011.
    return seed * 1000003ull + unsigned(g);
}

std::vector<RunFigures> playReport(const Scenarios& scenarios, const ReportSettings& settings) {
    std::vector<RunFigures> runs;
    // Scenario is the outer loop, which keeps its runs together; printTable relies on that to
    // print each scenario's heading once.
    for (int n = 1; n <= 2; n++)
        for (const Skill& skill : SKILLS)
            for (Strategy s : {Strategy::Hold, Strategy::Trade, Strategy::Strong}) {
                // A copy, so the strategy set below replaces the caller's choice for this run
                // only.
                PlaySettings play = settings.play;
                play.strategy = s;
                runs.push_back(
                    figuresOf(n, skill, s, settings.gameLength,
                              playGames(scenarios.companies[n], skill, settings.gameLength, play,
                                        settings.games, settings.seed, settings.jobs)));
            }
    return runs;
}

RunFigures playRun(const Scenarios& scenarios, int scenario, const Skill& skill,
                   const ReportSettings& settings) {
    // The result keeps a pointer to skill, so the caller's Skill must outlive it. The strategy is
    // the one already in settings.play.
    return figuresOf(scenario, skill, settings.play.strategy, settings.gameLength,
                     playGames(scenarios.companies[scenario], skill, settings.gameLength,
                               settings.play, settings.games, settings.seed, settings.jobs));
}

void printTable(const Scenarios& scenarios, const ReportSettings& settings,
                const std::vector<RunFigures>& runs) {
    std::printf("balance: %d games of %d days per scenario, skill and player, seed %llu\n",
                settings.games, settings.gameLength, settings.seed);
    int shown = 0;
    for (const RunFigures& r : runs) {
        // shown starts at 0, which is no scenario's number, so the first run always prints a
        // heading.
        if (r.scenario != shown) {
            shown = r.scenario;
            std::printf("\nscenario %d (%s)\n", shown, scenarios.path[shown].c_str());
            std::printf("  %-12s %-6s %7s %9s %6s | %9s %9s %9s %9s %9s\n", "skill", "player",
                        "ruined", "ruin day", "ahead", "p10", "p25", "median", "p75", "p90");
        }
        std::printf("  %-12s %-6s %6.1f%% ", r.skill->name, strategyName(r.strategy),
                    100 * r.ruined);
        if (r.ruined > 0)
            std::printf("%9.0f", r.ruinDay);
        else
            std::printf("%9s", "-");
        std::printf(" %5.1f%% | %9.0f %9.0f %9.0f %9.0f %9.0f\n", 100 * r.ahead, r.p10, r.p25,
                    r.median, r.p75, r.p90);
    }
    std::printf("\nper run: forced loans and sales a game; highest cash, savings or loan and "
                "highest price on any day; stock-days at the ceiling (above basePrice - 3)\n");
    for (const RunFigures& r : runs)
        std::printf("  %d %-12s %-6s loans %5.2f sales %6.2f | money %12.2f price %9.2f | "
                    "ceiling %5.1f%%, longest stock %5.1f%%\n",
                    r.scenario, r.skill->name, strategyName(r.strategy), r.forcedLoans,
                    r.forcedSales, r.highestMoney, double(r.highestPrice), 100 * r.ceilingShare,
                    100 * r.worstCeiling);
    // These rates are those of the first run alone, not an average over all runs.
    if (!runs.empty())
        std::printf("events a year: strikes %.1f  booms up %.2f  down %.2f  food disasters %.2f\n",
                    runs[0].strikes, runs[0].boomsUp, runs[0].boomsDown, runs[0].disasters);
}

void printJson(const std::vector<RunFigures>& runs) {
    std::printf("[");
    for (size_t i = 0; i < runs.size(); i++) {
        const RunFigures& r = runs[i];
        // Held as text so that either a bare number or null can go into the JSON, null meaning
        // that no game was ruined.
        char ruinDay[32] = "null";
        if (r.ruined > 0) std::snprintf(ruinDay, sizeof ruinDay, "%.1f", r.ruinDay);
        std::printf("%s\n  {\"scenario\": %d, \"skill\": \"%s\", \"player\": \"%s\", "
                    "\"games\": %d, \"ruined\": %.4g, \"ahead\": %.4g, \"median\": %.1f, "
                    "\"ruin_day\": %s, \"p25\": %.1f, \"p75\": %.1f}",
                    i ? "," : "", r.scenario, r.skill->name, strategyName(r.strategy), r.games,
                    r.ruined, r.ahead, r.median, ruinDay, r.p25, r.p75);
    }
    std::printf("\n]\n");
}

void printPrices(const Scenarios& scenarios, const ReportSettings& settings) {
    // A handful of games on TO EASY, where prices climb fastest, show the price ranges and how
    // long stocks sit at their ceilings. The market does not depend on
    // the player, so one who never trades will do, given cash enough to last the whole game.
    const Skill rich{SKILLS[0].name, 1e7, SKILLS[0].skillBias};
    // These games run one after another in this process, hence the cap at 40.
    const int games = std::min(settings.games, 40);
    for (int n = 1; n <= 2; n++) {
        std::vector<GameResult> results;
        PlaySettings play = settings.play;
        play.strategy = Strategy::Hold;
        for (int g = 0; g < games; g++)
            results.push_back(playGame(scenarios.companies[n], rich, settings.gameLength, play,
                                       gameSeed(settings.seed, g)));
        std::printf("\nscenario %d, TO EASY, %d games: prices per company\n", n, games);
        std::printf("  %-15s %6s %5s %5s %6s | %8s %8s %8s %8s\n", "company", "base", "vol", "off",
                    "sector", "open", "low", "median hi", "high");
        for (int k = 1; k <= 28; k++) {
            std::vector<double> open, highs;
            // The extreme starting values make the first game's prices replace them.
            double low = 1e30, high = -1e30, ceiling = 0, mostCeiling = 0;
            for (const GameResult& r : results) {
                const double share = double(r.ceilingDays[size_t(k)]) / r.daysPlayed;
                // Averages the share of each game, so every game weighs the same whatever its
                // length, unlike ceilingShare in figuresOf, which pools the days.
                ceiling += share / double(results.size());
                mostCeiling = std::max(mostCeiling, share);
                open.push_back(r.openingPrice[size_t(k)]);
                highs.push_back(r.highPrice[size_t(k)]);
                low = std::min(low, double(r.lowPrice[size_t(k)]));
                high = std::max(high, double(r.highPrice[size_t(k)]));
            }
            const CompanyValues& c = scenarios.companies[n][size_t(k - 1)];
            // "open" and "median hi" are medians over the games, while "low" and "high" are the
            // extremes of all of them. The two percentages at the end are the mean and the largest
            // share of days at the ceiling.
            std::printf(
                "  %-15s %6.1f %5.1f %5.2f %6.0f | %8.2f %8.2f %8.2f %8.2f | %5.1f%% %5.1f%%\n",
                c.name.c_str(), double(c.basePrice), double(c.volatility), double(c.moveOffset),
                double(c.sector), quantile(open, 0.5), low, quantile(highs, 0.5), high,
                100 * ceiling, 100 * mostCeiling);
        }
    }
}

StrongHabits searchStrongHabits(const Scenarios& scenarios, int candidates, int games,
                                int gameLength, unsigned long long seed, int jobs) {
    // The score of a set of habits: over both scenarios on the two hard skills, the share of
    // games ahead minus the share ruined.
    auto worth = [&](const StrongHabits& h) {
        // Every candidate plays the same seeds, so differences in worth come from the habits and
        // not from luckier games.
        ReportSettings s{games, gameLength, seed, jobs, {}};
        s.play.strategy = Strategy::Strong;
        s.play.strong = h;
        double sum = 0;
        for (int n = 1; n <= 2; n++)
            for (int skill = 1; skill <= 2; skill++) {
                const RunFigures f = playRun(scenarios, n, SKILLS[skill], s);
                sum += f.ahead - f.ruined;
            }
        // Averages the four runs, so worth lies between -1 and 1. A run with 60% ahead and 10%
        // ruined adds 0.5 to the sum.
        return sum / 4;
    };
    // The default habits are the mark to beat, and are returned if no candidate does better.
    StrongHabits best;
    double bestWorth = worth(best);
    std::printf("start: worth %.4f\n", bestWorth);
    unsigned long long state = seed * 0x9E3779B97F4A7C15ull + 1;
    // A linear congruential generator that relies on unsigned wrap-around. The shift keeps the top
    // 53 bits, as many as a double holds exactly, and scales them to at least 0 and below 1. The
    // same seed repeats the same search, but adding or reordering draws changes every later
    // candidate.
    auto draw = [&](double lo, double hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * double(state >> 11) * 0x1.0p-53;
    };
    for (int c = 0; c < candidates; c++) {
        StrongHabits h = best;
        // Half the candidates move one habit, half move all of them a little.
        const int which = draw(0, 1) < 0.5 ? int(draw(0, 6)) : -1;
        // A chosen habit is drawn afresh from its whole range, whatever its value in the best set;
        // when which is -1 all six are. int cuts off the fraction, so the upper limit is not
        // reached: stallDays runs from 2 to 15 and holdings from 1 to 5.
        if (which == 0 || which < 0) h.lookback = std::clamp(int(draw(5, 61)), 5, 60);
        if (which == 1 || which < 0) h.stallDays = int(draw(2, 16));
        if (which == 2 || which < 0) h.buyGain = draw(0.0, 0.02);
        if (which == 3 || which < 0) h.holdings = int(draw(1, 6));
        if (which == 4 || which < 0) h.borrowGain = draw(0.005, 0.06);
        if (which == 5 || which < 0) h.keepForBill = draw(200, 400);
        const double w = worth(h);
        // On a tie the earlier habits stay. Later candidates start from the new best, so gains
        // build on each other.
        if (w > bestWorth) {
            bestWorth = w, best = h;
            std::printf("candidate %3d: worth %.4f  lookback %d stall %d buy %.4f holdings %d "
                        "borrow %.4f keep %.0f\n",
                        c, w, h.lookback, h.stallDays, h.buyGain, h.holdings, h.borrowGain,
                        h.keepForBill);
            // Shows progress at once even when the output goes to a file or pipe, as each
            // candidate takes many games.
            std::fflush(stdout);
        }
    }
    return best;
}
