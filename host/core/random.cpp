#include "host/core/random.h"

#include "host/core/value.h"

#include <chrono>
#include <random>

namespace host {

namespace {

std::mt19937_64 generator;

} // namespace

void seed_random(uint64_t seed)
{
    generator.seed(seed);
}

void seed_random_from_clock()
{
    seed_random(generator() ^ static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double random_fraction()
{
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

int random_whole(double range, double base)
{
    return whole(random_fraction() * range + base);
}

} // namespace host
