// The balancing tool: plays many whole games for each scenario and skill with the real day
// rules and a simple player, and prints the price ranges, how often strikes, booms and food
// disasters come, and how the final scores spread.
//
//   balance [--data FOLDER] [--scenario1 FILE] [--scenario2 FILE] [--games N] [--years Y]
//           [--seed S] [--reserve CASH] [--holdings N] [--gain FACTOR] [--prices] [--trace]
//           [--trace]
//
// A scenario FILE is a game file ("marquel1.dat") or a generator table ("scenario1.txt").
#include "tools/balance/balance.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const Skill SKILLS[] = {
    {"TO EASY", 5000, 2.1f},
    {"SEEMS NORMAL", 2000, 1.8f},
    {"I'M A PRO", 2000, 0.9f},
};

struct Options {
    std::string data = STOCKGAME_SOURCE_DATA;
    std::string scenario[3];
    int games = 40;
    int years = 1;
    unsigned long long seed = 1;
    bool prices = false;
    Player player;
};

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
        else if (a == "--prices")
            o.prices = true;
        else if (a == "--reserve" && more)
            o.player.reserve = std::atof(argv[++i]);
        else if (a == "--holdings" && more)
            o.player.holdings = std::atoi(argv[++i]);
        else if (a == "--gain" && more)
            o.player.sellGain = std::atof(argv[++i]);
        else if (a == "--trace")
            traceGames = true;
        else {
            std::fprintf(stderr,
                         "usage: balance [--data FOLDER] [--scenario1 FILE] [--scenario2 FILE] "
                         "[--games N] [--years Y] [--seed S] [--reserve CASH] [--holdings N] "
                         "[--gain FACTOR] [--prices] [--trace]\n");
            std::exit(2);
        }
    }
    return o;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(q * double(v.size() - 1) + 0.5));
    return v[i];
}

void printRun(const char* strategyName, const Skill& skill, const std::vector<GameResult>& results,
              int years) {
    std::vector<double> scores;
    int ruined = 0, won = 0;
    double strikes = 0, up = 0, down = 0, disasters = 0, loans = 0, sales = 0, days = 0;
    double zeroDays = 0, negatives = 0, ruinDays = 0;
    for (const GameResult& r : results) {
        scores.push_back(r.score);
        if (r.ruined) ruined++, ruinDays += r.daysPlayed;
        if (!r.ruined && r.score > skill.cash) won++;
        strikes += r.strikes, up += r.boomsUp, down += r.boomsDown, disasters += r.disasters;
        loans += r.forcedLoans, sales += r.forcedSales, days += r.daysPlayed;
        zeroDays += r.daysAtZero, negatives += r.negativePrices;
    }
    const double n = double(results.size());
    const double perYear = 365.0 / days;
    std::printf("  %-12s %-5s ruined %3.0f%%", skill.name, strategyName, 100.0 * ruined / n);
    if (ruined)
        std::printf(" (day %4.0f)", ruinDays / ruined);
    else
        std::printf("           ");
    std::printf("  ahead %3.0f%%  score p10 %8.0f  median %8.0f  p90 %8.0f  max %9.0f\n",
                100.0 * won / n, quantile(scores, 0.1), quantile(scores, 0.5),
                quantile(scores, 0.9), quantile(scores, 1.0));
    std::printf("  %-18s a year: strikes %5.1f  booms up %4.2f  down %4.2f  disasters %5.2f"
                "  | a game: forced loans %4.2f  sales %5.2f  stock-days at 0: %.0f  "
                "negative: %.0f\n",
                "", strikes * perYear, up * perYear, down * perYear, disasters * perYear, loans / n,
                sales / n, zeroDays / n, negatives / n);
    (void)years;
}

void printPrices(const std::vector<CompanyValues>& companies,
                 const std::vector<GameResult>& results) {
    std::printf("  %-15s %6s %5s %5s %6s | %8s %8s %8s %8s\n", "company", "base", "vol", "off",
                "sector", "open", "low", "median hi", "high");
    for (int k = 1; k <= 28; k++) {
        std::vector<double> open, highs;
        double low = 1e30, high = -1e30;
        for (const GameResult& r : results) {
            open.push_back(r.openingPrice[k]);
            highs.push_back(r.highPrice[k]);
            low = std::min(low, double(r.lowPrice[k]));
            high = std::max(high, double(r.highPrice[k]));
        }
        const CompanyValues& c = companies[k - 1];
        std::printf("  %-15s %6.1f %5.1f %5.1f %6.0f | %8.2f %8.2f %8.2f %8.2f\n", c.name.c_str(),
                    c.basePrice, c.volatility, c.moveOffset, c.sector, quantile(open, 0.5), low,
                    quantile(highs, 0.5), high);
    }
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    std::printf("balance: %d games of %d year(s) per scenario, skill and player, seed %llu\n",
                o.games, o.years, o.seed);
    for (int scenario = 1; scenario <= 2; scenario++) {
        const std::string path = o.scenario[scenario].empty()
                                     ? o.data + "/marquel" + std::to_string(scenario) + ".dat"
                                     : o.scenario[scenario];
        std::vector<CompanyValues> companies;
        if (!readCompanies(path, companies)) {
            std::fprintf(stderr, "balance: cannot read 28 companies from %s\n", path.c_str());
            return 1;
        }
        std::printf("\nscenario %d (%s)\n", scenario, path.c_str());
        for (const Skill& skill : SKILLS) {
            for (Strategy strategy : {Strategy::Hold, Strategy::Trade}) {
                std::vector<GameResult> results;
                for (int g = 0; g < o.games; g++)
                    results.push_back(playGame(companies, skill, 365 * o.years, strategy, o.player,
                                               o.seed * 1000003ull + g));
                printRun(strategy == Strategy::Hold ? "hold" : "trade", skill, results, o.years);
                if (o.prices && strategy == Strategy::Trade && skill.skillBias == 1.8f)
                    printPrices(companies, results);
            }
        }
    }
    return 0;
}
