// The generator behind every draw of the market: reseeding mixes the clock in rather than
// starting over, because the day advance reseeds once per stock within one clock tick.
#include "core/random.h"
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, ReseedsInOneClockTickStillGiveFreshDraws) {
    headless::start(43200.0);
    seedGenerator(1);
    std::set<double> firstDraws;
    for (int stock = 1; stock <= 28; stock++) {
        reseed(); // the clock has not moved
        firstDraws.insert(rnd());
    }
    EXPECT_EQ(firstDraws.size(), 28u);
}

TEST(Random, TheSameStartAndClockRepeatTheSequence) {
    auto run = [] {
        headless::start(1000.0);
        seedGenerator(7);
        std::vector<double> draws;
        for (int i = 0; i < 5; i++) {
            reseed();
            draws.push_back(rnd());
        }
        return draws;
    };
    EXPECT_EQ(run(), run());
}

TEST(Random, DrawsLieInZeroToOneAndSpreadEvenly) {
    headless::start();
    seedGenerator(3);
    int buckets[10] = {};
    for (int i = 0; i < 100000; i++) {
        const double d = rnd();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        buckets[static_cast<int>(d * 10)]++;
    }
    for (int b : buckets) EXPECT_NEAR(b, 10000, 500);
}

TEST(Random, ScriptedDrawsComeFirstThenTheGenerator) {
    headless::start();
    seedGenerator(5);
    const double plain = rnd();
    seedGenerator(5);
    scriptDraws({0.25, 0.75});
    reseed(); // a reseed does not skip a scripted draw
    EXPECT_EQ(rnd(), 0.25);
    EXPECT_EQ(rnd(), 0.75);
    seedGenerator(5);
    EXPECT_EQ(rnd(), plain);
}
