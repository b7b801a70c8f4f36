#pragma once

#include <cstdint>
#include <vector>

#include "vindelrules/verifiers/common/Digits.h"

namespace vindelrules_39_0 {

// The two check-digit methods that tax numbers and assessment file numbers share. Each computes the check
// digit from the digits before it; the digit list holds at least as many digits as there are factors.

/// "11er-Verfahren": S = sum of factor times digit; check = 11 * ceil(S / 11) - S. A check of 10 matches no digit.
std::int32_t elferPruefziffer(const DigitList& digits, const std::vector<std::int32_t>& faktoren);

/// "2er-Verfahren": for each summand, t = (digit + summand) mod 10 and p = t * factor, reduced by repeated digit
/// sums to one digit; S = sum of p; check = 10 * ceil(S / 10) - S.
/// Throws std::runtime_error when there are more summands than factors.
std::int32_t zweierPruefziffer(const DigitList& digits, const std::vector<std::int32_t>& faktoren,
                               const std::vector<std::int32_t>& summanden);

/// The repeated digit sum of a non-negative number, until it is at most 9.
std::int64_t reduziereAufEineStelle(std::int64_t p);

}  // namespace vindelrules_39_0
