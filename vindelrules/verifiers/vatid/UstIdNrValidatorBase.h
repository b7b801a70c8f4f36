#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vindelrules/verifiers/common/Digits.h"
#include "vindelrules/verifiers/vatid/IUstIdNrValidator.h"

namespace vindelrules_39_0 {

/// What the country validators share. Positions are counted from 0; each of these answers "no value" or
/// false for input it cannot read, so that a validator never throws.
class UstIdNrValidatorBase : public IUstIdNrValidator {
protected:
    /// The digits of the span [from, from + count) of the number; empty when it holds a non-digit or lies
    /// outside the number.
    static DigitList digitsAt(std::string_view nummer, std::size_t from, std::size_t count);

    /// The span [from, from + count) read strictly as a decimal number (an optional sign, then digits only).
    static std::optional<std::int64_t> numberAt(std::string_view nummer, std::size_t from, std::size_t count);

    /// D(a): the digit sum of 2a, i.e. (2a mod 10) + (a div 5).
    static constexpr std::int32_t doubled(std::int32_t a) { return (2 * a) % 10 + a / 5; }

    /// d0 + D(d1) + d2 + D(d3) + ... over the first `count` digits (the doubled digits at odd positions).
    static std::int64_t luhnSumOddDoubled(const DigitList& digits, std::size_t count);

    /// Running remainder of a digit text: v = (10v + digit) mod m for each character.
    static std::int32_t runningRemainder(std::string_view digitText, std::int32_t m);

    /// The date test of a six-character date text with the pattern "yyMMdd" or "ddMMyy"; a two-digit year is
    /// taken as the latest year not after the current one.
    static bool isDate(std::string_view datum, std::string_view muster);

    /// The two-digit text of a number 0 to 99; nothing for any other number.
    static std::optional<std::string> twoDigits(std::int64_t n);
};

}  // namespace vindelrules_39_0
