// The balancing tool: plays many whole games for each scenario and skill with the real day
// rules and three players, and prints how often each is ruined, on which day, how often it ends
// ahead of its starting cash, and how the final scores spread.
//
//   balance [--data FOLDER] [--scenario1 FILE] [--scenario2 FILE] [--games N] [--years Y]
//           [--seed S] [--jobs J] [--json] [--plot FILE] [--prices] [--trace]
//           [--search N] [--search-seed S] [--reserve CASH] [--holdings N] [--gain FACTOR]
//
// A scenario FILE is a game file ("marquel1.dat") or a generator table ("scenario1.txt").
#include "gfx/kit.h"
#include "tools/balance/balance.h"
#include "tools/balance/report.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string data = checkoutDataFolder();
    std::string scenario[3];
    int games = 1000;
    int years = 1;
    unsigned long long seed = 2;
    unsigned long long searchSeed = 1;
    int search = 0;
    int jobs = 6;
    bool prices = false, json = false;
    std::string plot;
    PlaySettings play;
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: balance [--data FOLDER] [--scenario1 FILE] [--scenario2 FILE] "
                         "[--games N] [--years Y] [--seed S] [--jobs J] [--json] [--plot FILE] "
                         "[--prices] [--trace] [--search N] [--search-seed S] [--reserve CASH] "
                         "[--holdings N] [--gain FACTOR]\n");
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--data" && more)
            o.data = argv[++i];
        else if (a == "--scenario1" && more)
            o.scenario[1] = argv[++i];
        else if (a == "--scenario2" && more)
            o.scenario[2] = argv[++i];
        else if (a == "--games" && more)
            o.games = std::atoi(argv[++i]);
        else if (a == "--years" && more)
            o.years = std::atoi(argv[++i]);
        else if (a == "--seed" && more)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--search-seed" && more)
            o.searchSeed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--search" && more)
            o.search = std::atoi(argv[++i]);
        else if (a == "--jobs" && more)
            o.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--json")
            o.json = true;
        else if (a == "--plot" && more)
            o.plot = argv[++i];
        else if (a == "--prices")
            o.prices = true;
        else if (a == "--reserve" && more)
            o.play.player.reserve = std::atof(argv[++i]);
        else if (a == "--holdings" && more)
            o.play.player.holdings = std::atoi(argv[++i]);
        else if (a == "--gain" && more)
            o.play.player.sellGain = std::atof(argv[++i]);
        else if (a == "--trace")
            traceGames = true;
        else
            usage();
    }
    if (o.games < 1 || o.years < 1) usage();
    return o;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    Scenarios scenarios;
    for (int n = 1; n <= 2; n++) {
        scenarios.path[n] = o.scenario[n].empty() ? o.data + "/marquel" + std::to_string(n) + ".dat"
                                                  : o.scenario[n];
        if (!readCompanies(scenarios.path[n], scenarios.companies[n])) {
            std::fprintf(stderr, "balance: cannot read 28 companies from %s\n",
                         scenarios.path[n].c_str());
            return 1;
        }
    }
    StrongHabits habits = o.play.strong;
    if (o.search > 0) {
        habits =
            searchStrongHabits(scenarios, o.search, o.games, 365 * o.years, o.searchSeed, o.jobs);
        return 0;
    }
    ReportSettings report{o.games, 365 * o.years, o.seed, o.jobs, o.play};
    report.play.strong = habits;
    const std::vector<RunFigures> runs = playReport(scenarios, report);
    if (o.json)
        printJson(runs);
    else
        printTable(scenarios, report, runs);
    if (o.prices) printPrices(scenarios, report);
    if (!o.plot.empty() && !writePlot(o.plot, o.data, scenarios, report, runs)) {
        std::fprintf(stderr, "balance: cannot write %s\n", o.plot.c_str());
        return 1;
    }
    return 0;
}
