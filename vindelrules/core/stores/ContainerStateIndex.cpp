/*
 * Records which group instance carries which index value, and finds groups whose index field was
 * left out. Stored values enter through noteValue, which fills two maps: the values by group path
 * and prefix, and the instances seen by index field and prefix. instanceLookup and
 * recordedInstances read the first map. pendingIndexFields compares the two and then empties the
 * second, so it belongs after the values it is to judge have been noted. Invalid index fields are
 * kept apart and do not enter either map.
 */
#include "vindelrules/core/stores/ContainerStateIndex.h"

#include <algorithm>
#include <boost/any.hpp>

#include "vindelrules/core/identifiers/IdentifierPaths.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/IMetaFeld.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {

namespace {

/// The indices before the instance and the line; empty for identifiers of fewer than three levels.
Indices prefixOf(const Indices& indices) {
    // For indices {1, 3, 1} the prefix is {1}; {3, 1} and shorter lists give the empty prefix. The
    // size test also keeps end() - 2 inside the vector.
    return indices.size() <= 2 ? Indices() : Indices(indices.begin(), indices.end() - 2);
}

bool istZahlFormat(const IFormatDefinition* format) {
    return format != nullptr && format->getFormatArt() == IFormatDefinition::FORMATART_ZAHL;
}

}  // namespace

ContainerStateIndex::ContainerStateIndex(const IMetaDataValidierung& meta) : meta_(&meta) {}

// Works on the text alone, so long numbers lose no precision. With '.' as separator "007.50"
// becomes "7.5", "5.00" becomes "5" and "0.50" becomes ".5"; the result is a key for comparison,
// not a text for display.
std::string ContainerStateIndex::normalise(const std::string& wert, bool zahlFormat, char dezimaltrenner) {
    if (!zahlFormat || wert.empty()) return wert;
    const bool negativ = wert.front() == '-';
    std::string rest = wert.substr(negativ ? 1 : 0);
    rest.erase(0, rest.find_first_not_of('0'));
    // Trailing zeros may go only behind a separator: "100" has to stay "100".
    if (rest.find(dezimaltrenner) != std::string::npos) {
        rest.erase(rest.find_last_not_of('0') + 1);
        // For "0.00" only the separator is left here; find_last_not_of then returns npos, npos + 1
        // wraps to 0, and the whole rest is erased.
        rest.erase(rest.find_last_not_of(dezimaltrenner) + 1);
    }
    // The sign is dropped together with an empty rest, so "-0" and "0" share one key.
    if (rest.empty()) return "0";
    return negativ ? "-" + rest : rest;
}

std::string ContainerStateIndex::normaliseFor(const std::string& feldname, const std::string& wert) const {
    return normalise(wert, istZahlFormat(meta_->getFormatDefinition(feldname)), meta_->getDezimaltrenner());
}

// The returned reference survives later insertions, because std::map does not move its entries,
// but it ends when pendingIndexFields clears the cache.
const std::vector<std::string>& ContainerStateIndex::indexFieldsOf(const std::string& containerPath) {
    const auto [entry, made] = indexFieldCache_.try_emplace(containerPath);
    if (made) {
        for (const IMetaFeld* feld : meta_->getIndexFields(containerPath)) {
            entry->second.push_back(wertAls<std::string>(*feld, KEY_UniqueName));
        }
    }
    return entry->second;
}

void ContainerStateIndex::noteValue(const RtInternalIdentifier& identifier, const std::string& wert) {
    const std::string& name = identifier.getName();
    const bool indexField = meta_->istIndexField(name);
    const bool trackInstances = meta_->hatIndexFields();
    if (!indexField && !trackInstances) return;
    const std::string& pfad = meta_->getPfadName(name);
    const Indices& indices = identifier.getIndices();
    // An index field names the instance of its group, the second-to-last level; without one it names none.
    if (indexField && indices.size() >= 2) {
        // When two instances under one prefix carry the same normalised value, the one noted last
        // replaces the earlier one.
        values_[parentPath(pfad)][prefixOf(indices)][normaliseFor(name, wert)] = indices[indices.size() - 2];
    }
    if (!trackInstances) return;
    // The containers of the path: /Form, /Form/G1, ...; index c - 1 is the instance of the one of c parts.
    const std::size_t containerCount = std::min(static_cast<std::size_t>(std::max(pfadTiefe(pfad), 0)), indices.size());
    for (std::size_t c = 1; c <= containerCount; ++c) {
        const Indices prefix(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(c - 1));
        for (const std::string& field : indexFieldsOf(pathPrefix(pfad, static_cast<std::int32_t>(c) - 1))) {
            seen_[field][prefix].insert(indices[c - 1]);
        }
    }
}

std::int32_t ContainerStateIndex::instanceLookup(const std::string& groupPath, const Indices& prefix,
                                                 const std::string& wert) const {
    const Instances* instances = recordedInstances(groupPath, prefix);
    if (instances == nullptr) return INDEX_UNRESOLVED;
    const std::vector<const IMetaFeld*>& indexFields = meta_->getIndexFields(groupPath);
    // Only a single index field settles which format applies. With none or several, the value is
    // looked up exactly as given.
    const std::string key =
        indexFields.size() == 1 ? normaliseFor(wertAls<std::string>(*indexFields.front(), KEY_UniqueName), wert) : wert;
    const auto found = instances->find(key);
    return found == instances->end() ? INDEX_UNRESOLVED : found->second;
}

const ContainerStateIndex::Instances* ContainerStateIndex::recordedInstances(const std::string& groupPath,
                                                                             const Indices& prefix) const {
    const auto group = values_.find(groupPath);
    if (group == values_.end()) return nullptr;
    const auto instances = group->second.find(prefix);
    return instances == group->second.end() ? nullptr : &instances->second;
}

void ContainerStateIndex::noteInvalidIndexField(const RtInternalIdentifier& identifier) {
    invalid_[identifier.getName()].emplace(prefixOf(identifier.getIndices()), identifier);
}

// Counts distinct identifiers that share the prefix: invalid index fields in instances 2 and 3
// below prefix {1} give 2, hence false.
bool ContainerStateIndex::isSingleInvalidIndexField(const RtInternalIdentifier& identifier) const {
    const auto records = invalid_.find(identifier.getName());
    if (records == invalid_.end()) return false;
    const Indices prefix = prefixOf(identifier.getIndices());
    std::size_t count = 0;
    for (const auto& record : records->second) count += record.first == prefix ? 1 : 0;
    return count == 1;
}

std::set<RtInternalIdentifier> ContainerStateIndex::pendingIndexFields() {
    std::set<RtInternalIdentifier> pending;
    for (const auto& [indexField, byPrefix] : seen_) {
        const IFormatDefinition* format = meta_->getFormatDefinition(indexField);
        if (format == nullptr) continue;
        // The pointer form of any_cast yields null for a value that is not a string, where the
        // reference form would throw.
        const std::string* ersatz = boost::any_cast<std::string>(&format->getWert(KEY_SValue));
        if (ersatz == nullptr || ersatz->empty() || meta_->istExplicitlyMandatory(indexField)) continue;
        const std::string groupPath = parentPath(meta_->getPfadName(indexField));
        for (const auto& [prefix, instances] : byPrefix) {
            // With several instances at the prefix, no single one can be picked for the substitute
            // value.
            if (instances.size() != 1) continue;
            const Instances* recorded = recordedInstances(groupPath, prefix);
            // Values are recorded per group, not per field, so a value from another index field of
            // the same group also counts here.
            if (recorded != nullptr && !recorded->empty()) continue;
            // Prefix {1} with instance 3 gives {1, 3, 1}, the last element being the line.
            Indices indices = prefix;
            indices.push_back(*instances.begin());
            indices.push_back(1);
            pending.emplace(meta_->getFeldname(indexField), std::move(indices), NUMBER_NONE);
        }
    }
    // The recorded values and the invalid fields stay; only the instances and the field cache
    // start afresh, and the cache refills with the next noteValue.
    seen_.clear();
    indexFieldCache_.clear();
    return pending;
}

}  // namespace vindelrules_39_0
