/*
 * Stores the field values of one payload block in a map ordered by identifier and gives the rule
 * runtime and the print engine access to them. Each lookup or store first turns the caller's
 * identifier into a QORIdentifier, the key type of the map. Both iterator methods hand out the
 * same iterator class, which points straight into that map.
 */
#include "comp/tavoqor2/data/QORDaten.h"

#include "comp/tavoqor2/data/QORDatenIterator.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostLogger.h"
#include "util/Convert.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

QORDaten::QORDaten(std::string prefix) : prefix_(std::move(prefix)) {}

std::string QORDaten::getWert(const vr::IIdentifier& feld) const {
    // A missing entry and a stored empty text both come back as an empty string; contains tells
    // them apart.
    const auto entry = werte_.find(QORIdentifier(feld));
    return entry == werte_.end() ? std::string() : entry->second;
}

std::string QORDaten::toString(const vr::IIdentifier& feld) const {
    return prefix_ + QORIdentifier::toString(feld);
}

std::unique_ptr<vr::IDatenIterator> QORDaten::iterator() const {
    return std::make_unique<QORDatenIterator>(werte_.begin(), werte_.end());
}

void QORDaten::setWert(const vr::IIdentifier& feld, std::string wert) {
    // Replaces the value of an existing entry but keeps its key object, whereas insertIfAbsent
    // leaves an existing value as it is.
    werte_.insert_or_assign(QORIdentifier(feld), std::move(wert));
}

std::unique_ptr<plugin2::iface::IPrintDatenIterator> QORDaten::createPrintIterator() const {
    return std::make_unique<QORDatenIterator>(werte_.begin(), werte_.end());
}

void QORDaten::dump() const {
    hostLog(plugin2::iface::LOG_DETAIL, "QORDaten  Nutzdaten mit " + util::toString(werte_.size()) + " Feldern.");
    for (const auto& [id, wert] : werte_) {
        std::string indices;
        // The separator is left out before the first index, so indices 1 and 2 are logged as "1,
        // 2".
        for (const std::int32_t index : id.getIndices())
            indices += (indices.empty() ? "" : ", ") + util::toString(index);
        hostLog(plugin2::iface::LOG_DETAIL, "QORDaten  " + id.getName() + " (" + indices +
                                                "), Usb: " + util::toString(id.getNumber()) +
                                                ", Index Lieferung: " + id.getContext());
    }
}

bool QORDaten::contains(const vr::IIdentifier& feld) const {
    return werte_.contains(QORIdentifier(feld));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the text is moved into the map, which the check misses.
bool QORDaten::insertIfAbsent(const vr::IIdentifier& feld, std::string wert) {
    return werte_.try_emplace(QORIdentifier(feld), std::move(wert)).second;
}

bool QORDaten::operator==(const QORDaten& other) const {
    // Map equality compares the sizes and then the entries pairwise with the equality operators of
    // key and value, not with the map's ordering.
    return werte_ == other.werte_ && prefix_ == other.prefix_ && nutzdatenTicket_ == other.nutzdatenTicket_ &&
           version_ == other.version_ && nutzdatenVersion_ == other.nutzdatenVersion_ &&
           nutzdatenArt_ == other.nutzdatenArt_ && empfaengerId_ == other.empfaengerId_ &&
           empfaenger_ == other.empfaenger_ && produktName_ == other.produktName_ &&
           produktVersion_ == other.produktVersion_ && datenLieferant_ == other.datenLieferant_;
}

bool containsFirstPathPart(const vr::IDaten& daten, const std::string& gruppe) {
    // Walks the values through the interface, so it works for any data set; it stops at the first
    // match, and an empty set gives false.
    for (auto entry = daten.iterator(); entry->hasNext(); entry->next())
        if (QORIdentifier::firstPathPart(entry->getIdentifier()) == gruppe) return true;
    return false;
}

}  // namespace tavo::qor2
