#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numeric>

// The exact intermediate of the rational arithmetic: every product of two 64-bit values, and every sum of
// two such products, fits without loss.
namespace vindelrules_39_0::int128 {

using Int128 = boost::multiprecision::int128_t;
/// Wider still, where a decimal text or a rounding to many places is taken exactly before it is reduced,
/// and where a tolerance bound multiplies two denominators.
using Int256 = boost::multiprecision::int256_t;

inline bool passtIn64Bit(const Int128& wert) {
    return wert >= std::numeric_limits<std::int64_t>::min() && wert <= std::numeric_limits<std::int64_t>::max();
}
inline bool passtIn64Bit(const Int256& wert) {
    return wert >= std::numeric_limits<std::int64_t>::min() && wert <= std::numeric_limits<std::int64_t>::max();
}

/// Greatest common divisor of the magnitudes; 0 when either argument is 0, so that a zero numerator
/// keeps its denominator.
inline Int128 ggt(Int128 a, Int128 b) {
    if (a == 0 || b == 0) return 0;
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    // Nearly every operand fits 64 bits, where the native divisions are much cheaper.
    constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();
    if (a <= kMax64 && b <= kMax64) return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    while (b != 0) {
        Int128 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

/// As above, for the wider type; narrower arguments take the overload above.
template <std::same_as<Int256> T>
Int256 ggt(const T& a, const T& b) {
    if (a == 0 || b == 0) return 0;
    return boost::multiprecision::gcd(abs(a), abs(b));
}

}  // namespace vindelrules_39_0::int128
