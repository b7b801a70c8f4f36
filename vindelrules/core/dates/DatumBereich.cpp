/*
 * Compares closed ranges of date-times. The constructor rejects special values, so the comparisons
 * meet only real instants, and the overlap tests rely on istGueltig to rule out reversed ranges.
 */
#include "vindelrules/core/dates/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

#include "vindelrules/core/values/Vergleiche.h"

namespace vindelrules_39_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& von, const boost::posix_time::ptime& bis,
                           const ValidationLogger* regelLog)
    : von_(von), bis_(bis), regelLog_(regelLog) {
    if (von.is_special() || bis.is_special()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::istGueltig() const {
    return compareDates(Vergleichsoperator(Vergleichsoperator::kKleinerGleich), von_, bis_);
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const {
    // Two valid ranges are apart only if one ends strictly before the other begins, so days 1 to 5
    // and 5 to 9 overlap.
    return istGueltig() && anderer.istGueltig() && !(bis_ < anderer.von_) && !(anderer.bis_ < von_);
}

bool DatumBereich::ueberschneidetEines(const std::vector<DatumBereich>& bereiche) const {
    return std::any_of(bereiche.begin(), bereiche.end(),
                       [this](const DatumBereich& anderer) { return ueberschneidet(anderer); });
}

}  // namespace vindelrules_39_0
