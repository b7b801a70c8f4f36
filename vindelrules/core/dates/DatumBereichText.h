#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "vindelrules/core/dates/DatumText.h"

namespace vindelrules_39_0 {

/// How the years of a range written without years are chosen when its end, read in the same year, lies
/// before its start.
enum class Jahreswechsel : std::int32_t {
    Keiner = 0,           ///< both ends in the given year
    EndeImFolgejahr = 1,  ///< the end in the year after
    BeginnImVorjahr = 2,  ///< the start in the year before
};

/// Splits a range text at its one-character separator (see teileAmTrenner) into start and end, each with the
/// pattern and completed with vervollstaendige (pattern, angleichen, its year). Both years are `jahr` unless
/// the rule is not Keiner and the end lies before the start when both are read with the year 2000.
/// So 01.12.-31.01. with dd.MM. and 2021 gives 01.12.2020 to 31.01.2021 when the start lies in the year
/// before, and 01.12.2021 to 31.01.2022 when the end lies in the year after.
std::pair<DatumText, DatumText> parseDatumBereich(std::string_view bereich, std::string_view trenner,
                                                  const std::string& muster, bool angleichen, std::int32_t jahr,
                                                  Jahreswechsel regel);

}  // namespace vindelrules_39_0
