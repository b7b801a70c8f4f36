#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "vindelrules/core/pattern/Pattern.h"

namespace vindelrules_39_0::ewaz {

/// The check-digit methods: "11er-Verfahren" and "2er-Verfahren", which tax numbers use too, and the
/// methods "A1-Verfahren" to "A3-Verfahren" and "NW-Verfahren" of the assessment file numbers alone.
enum class Verfahren { Elfer, Zweier, A1, A2, A3, NW };

/// The blocks of digits between the office digits and the check digit of the display form, with at most
/// one separator after each but the last. Lang: 3-4-3-3, or 3-3-4-3 when the second block begins with "9";
/// LangHessen: 3-4-3-3 or 3-1-5-4; Kurz: 3-4; NW: 3-1-5 with a separator after each.
enum class Anzeige { Lang, LangHessen, Kurz, NW };

/// One federal state as its assessment file numbers see it.
struct Land {
    std::string_view kuerzel;
    std::int32_t landNummer;
    std::size_t laenge;       ///< digits of the internal form
    std::size_t amtsziffern;  ///< office digits that the display form shows
    Verfahren verfahren;
    Anzeige anzeige;
};

/// The state of a Land number or of an abbreviation; null when there is none.
const Land* landZuNummer(std::int64_t landNummer);
const Land* landZuKuerzel(std::string_view kuerzel);

/// The office numbers of the lists keyed by the first two digits; null when the key has no list.
const std::set<std::int32_t>* finanzaemter(std::int32_t schluessel);

/// The compiled whole-string display pattern of a state's file numbers, "@" and abbreviation included.
const Pattern& anzeigeMuster(const Land& land);

/// The check digit that the state's method computes for the digits before the last.
std::int32_t pruefziffer(Verfahren verfahren, std::string_view ziffern);

}  // namespace vindelrules_39_0::ewaz
