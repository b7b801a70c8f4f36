/*
 * Wraps the 128-bit and 256-bit integers in which exact numerators and denominators reach
 * RationalNumber::uebernehme.
 */
#pragma once

#include "vindelrules/core/values/Int128.h"
#include "vindelrules/core/values/RationalNumber.h"

namespace vindelrules_39_0 {

struct RationalNumber::Breit {
    int128::Int128 wert;
};

struct RationalNumber::Exakt {
    int128::Int256 wert;
};

}  // namespace vindelrules_39_0
