/*
 * Compares two instances of one group key by key until one key tells them apart, fetching the
 * values through ersteZeile. The format is asked for only when both instances hold the field, so a
 * key without a format goes unnoticed until two values meet. The comparator keeps pointers to the
 * key list and the view, and both must outlive it.
 */
#include "vindelrules/model/sorting/DataGroupNodeComparator.h"

#include <limits>
#include <stdexcept>

#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

namespace {

/// The value of the first row of a field in an instance; null when the instance lacks the field.
const std::string* ersteZeile(const DataGroupNode& instanz, const std::string& feldPfad) {
    constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();
    // The map orders by path, row and number, so the smallest row and number lead to the field's
    // first entry. When the field is absent, the search lands on a later path or the end, hence
    // the check.
    const auto it = instanz.felder.lower_bound({feldPfad, kKleinste, kKleinste});
    if (it == instanz.felder.end() || std::get<0>(it->first) != feldPfad) return nullptr;
    return &it->second.wert;
}

}  // namespace

DataGroupNodeComparator::DataGroupNodeComparator(std::string pfad,
                                                 const std::vector<std::pair<std::string, SortOrder>>& schluessel,
                                                 const IMetaDataValidierung& sicht)
    : pfad_(std::move(pfad)), schluessel_(&schluessel), sicht_(&sicht) {}

bool DataGroupNodeComparator::operator()(const DataGroupNode& a, const DataGroupNode& b) const {
    for (const auto& [feld, richtung] : *schluessel_) {
        const std::string feldPfad = pfad_ + "/" + feld;
        const std::string* wertA = ersteZeile(a, feldPfad);
        const std::string* wertB = ersteZeile(b, feldPfad);
        if (wertA == nullptr || wertB == nullptr) {
            if (wertA == nullptr && wertB == nullptr) continue;
            return wertB == nullptr;
        }
        const IFormatDefinition* format = sicht_->getFormatDefinition(sicht_->getFeldname(feldPfad));
        if (format == nullptr) throw std::runtime_error("The field '" + feldPfad + "' has no format to sort by.");
        // Descending swaps the operands; negating the result would overflow for the smallest
        // int32.
        const std::int32_t vergleich =
            richtung == SortOrder::ASCENDING ? format->vergleiche(*wertA, *wertB) : format->vergleiche(*wertB, *wertA);
        if (vergleich != 0) return vergleich < 0;
    }
    // Distinct indices make this a full order, so even an unstable sort keeps ties in place.
    return a.index < b.index;
}

}  // namespace vindelrules_39_0
