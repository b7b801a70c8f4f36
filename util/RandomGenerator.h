#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace tavo::util {

/// Random numbers and random texts from a 32-bit Mersenne Twister. Not for secrets.
class RandomGenerator {
public:
    /// Seeded with randomSeed().
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed);

    /// A uniformly distributed number in min..max-1; throws std::range_error unless min < max.
    std::int32_t nextInRange(std::int32_t min, std::int32_t max);
    /// A uniformly distributed number in 0..2147483647.
    std::int32_t nextInt();

    /// A text of length characters of "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ" (no "0", no "O") that
    /// contains none of the forbidden words; "" for length 0. Throws std::range_error when the
    /// words leave no such text to be found within a generous number of draws.
    std::string randomString(std::size_t length, const std::set<std::string>& forbidden = {});

private:
    std::mt19937 engine_;
};

/// A seed from the MD5 digest of the current time, the process id and the processor time.
std::uint32_t randomSeed();

}  // namespace tavo::util
