/*
 * Decides whether a data set may be sorted by running a formal check with an empty rule set, and
 * numbers instances by their position in the list.
 */
#include "vindelrules/model/sorting/StandardSorter.h"

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/check/CheckCommand.h"
#include "vindelrules/core/lomp/LompErgebnisImpl.h"
#include "vindelrules/core/lomp/LompLoggerImpl.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/sorting/ValidatorInternDummy.h"

namespace vindelrules_39_0 {

const SortInfo& StandardSorter::getSortInfo() const {
    return sicht_.getSortInfo();
}

bool StandardSorter::istSortierbar(const SortInfo& sortInfo, const IDaten& daten, IErgebnis& ergebnis,
                                   const ILogger* logger) const {
    if (sortInfo.empty()) return false;
    // The rule set and the adapters are handed over by pointer and must live until checkFormal
    // returns.
    ValidatorInternDummy regelwerk;
    const LompLoggerImpl lompLogger(logger);
    LompErgebnisImpl lompErgebnis(&ergebnis);
    CheckCommand pruefung(&regelwerk, &sicht_, &lompLogger, &daten);
    pruefung.checkFormal(nullptr, &lompErgebnis);
    return ergebnis.anzahl(ART_WERTFEHLER) + ergebnis.anzahl(ART_AUSLASSUNGSFEHLER) < 1;
}

void StandardSorter::nummeriere(std::vector<DataGroupNode>& instanzen) const {
    std::int32_t index = 0;
    // The old index is overwritten, so instances holding 3, 1, 2 become 1, 2, 3 in list order.
    for (DataGroupNode& instanz : instanzen) instanz.index = ++index;
}

}  // namespace vindelrules_39_0
