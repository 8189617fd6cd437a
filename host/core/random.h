// The host's one random generator.
#pragma once

#include <cstdint>

namespace host {

void seed_random(uint64_t seed);
/// No two calls give the same seed, however close together they come.
void seed_random_from_clock();

/// From 0 up to but not including 1.
double random_fraction();
/// The whole part of a random fraction times the range, plus the base.
int random_whole(double range, double base = 0);

} // namespace host
