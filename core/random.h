// The game's random draws. rnd() is a fresh uniform draw in [0, 1); reseed() mixes the clock
// into the generator wherever the rules reseed, so two reseeds within one clock tick still
// give fresh draws.
#pragma once

#include <vector>

double rnd();
void reseed();

// For tests: the next draws come from this list, in order, before the generator is used
// again. An empty list gives the generator back.
void scriptDraws(const std::vector<double>& draws);
// For tests and tools: a fixed start of the generator.
void seedGenerator(unsigned long long seed);
// Where the generator stands: seedGenerator(generatorState()) goes on with the same draws (a
// port's saved state of the whole game keeps it).
unsigned long long generatorState();
// The generator as at power-on, no scripted draws left (a restart of the program).
void resetGenerator();
