#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vindelrules/verifiers/common/Digits.h"

namespace vindelrules_39_0 {

/// ISO 7064 MOD 11,10 (pure system) check digit of a list of digits, 0 to 9.
std::int32_t iso7064Mod11_10(const DigitList& digits);

/// The ISO 7064 MOD 11,10 check digit of a digit text, as a one-character text.
/// Throws std::invalid_argument "Der uebergebene Wert '<text>' ist fehlerhaft." for an empty text or a non-digit.
std::string computeCheckDigit(std::string_view digitText);

/// True when the last character of the text is the check digit of all characters before it.
/// Throws the invalid-argument error of computeCheckDigit, naming the body, when the body or the last
/// character is not all digits, and also for the empty text, which has neither.
bool checkDigitMatches(std::string_view text);

}  // namespace vindelrules_39_0
