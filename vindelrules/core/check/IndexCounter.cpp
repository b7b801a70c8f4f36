/*
 * Translates between the USB numbers a data set writes and dense numbers drawn from one counter,
 * anzahl_, which only grows. Stored values enter through noteStoredValue, identifiers through
 * registerIdentifier, and givenNumber and givenNumberOf read the mapping back. With USB index
 * fields the stored values have to be noted first: a number registered before its index value is
 * known gets a fresh assigned number and raises ohneIndexWert_. Without them both entry points
 * share givenToAssigned_, so either may meet a number first.
 */
#include "vindelrules/core/check/IndexCounter.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

// "/A/B" and "A/B" both give "A"; a path without a further slash gives all the text after the
// leading one, and an empty path gives an empty name.
std::string formNameOfPath(std::string_view path) {
    const std::size_t start = path.starts_with('/') ? 1 : 0;
    const std::size_t end = path.find('/', start);
    return std::string(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

namespace {

std::string lastPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The pointer is dereferenced here and kept, so it must not be null and must outlive the counter.
// hatUsbIndexFelder_ is declared before meta_ and therefore initialised first, which is why it
// reads the parameter and not the member.
IndexCounter::IndexCounter(const IMetaDataValidierung* meta)
    : hatUsbIndexFelder_(!meta->getUSBIndexFeldnamen().empty()), meta_(meta) {}

std::string IndexCounter::key(const RtInternalIdentifier& identifier, bool asGiven) const {
    // Having no indices counts as first index 0. With USB index fields, form F then gives "F$0" if
    // asGiven is set and "F$1" otherwise.
    std::int32_t first = identifier.getIndices().empty() ? 0 : identifier.getIndices().front();
    if (first == 0 && !asGiven) first = 1;
    return key(formNameOfPath(meta_->getPfadName(identifier.getName())), first);
}

bool IndexCounter::hatUsbLimit(const RtInternalIdentifier& identifier) const {
    return meta_->getMaxUSB(identifier.getName()) != NUMBER_NONE;
}

bool IndexCounter::istUsbIndexFeld(const std::string& feldname) const {
    const auto& namen = meta_->getUSBIndexFeldnamen();
    return std::find(namen.begin(), namen.end(), lastPart(meta_->getPfadName(feldname))) != namen.end();
}

// Writes both directions together so that they stay in step; an entry already there for either
// number is overwritten.
void IndexCounter::record(const std::string& formKey, std::int32_t assigned, std::int32_t given) {
    assignedToGivenByKey_[formKey][assigned] = given;
    givenToAssignedByKey_[formKey][given] = assigned;
}

std::int32_t IndexCounter::registerIdentifier(const RtInternalIdentifier& identifier) {
    const std::int32_t given = identifier.getNumber();
    if (given == INDEX_ANY || given == NUMBER_NONE || !hatUsbLimit(identifier)) return given;
    const std::string formKey = key(identifier, false);
    // 0 can stand for "not found" because assigned numbers start at 1.
    std::int32_t assigned = 0;
    if (hatUsbIndexFelder_) {
        const auto& byKey = givenToAssignedByKey_[formKey];
        if (const auto found = byKey.find(given); found != byKey.end()) assigned = found->second;
    } else if (const auto found = givenToAssigned_.find(given); found != givenToAssigned_.end()) {
        assigned = found->second;
    }
    // Without index fields the given numbers 5, 9, 5 become 1, 2, 1.
    if (assigned == 0) {
        assigned = ++anzahl_;
        if (hatUsbIndexFelder_) {
            ohneIndexWert_ = true;
        } else {
            givenToAssigned_[given] = assigned;
            assignedToGiven_[assigned] = given;
        }
    }
    // With index fields this entry is the only trace of a number assigned just above; without it
    // the next call for the same USB would draw another number. Without index fields it notes that
    // this form uses the number too.
    if (!givenToAssignedByKey_[formKey].contains(given)) record(formKey, assigned, given);
    return assigned;
}

void IndexCounter::noteStoredValue(const RtInternalIdentifier& identifier, const std::string& converted) {
    const std::int32_t given = identifier.getNumber();
    if (!hatUsbIndexFelder_) {
        if (given == INDEX_ANY || given == NUMBER_NONE) return;
        std::int32_t assigned = 0;
        if (const auto found = givenToAssigned_.find(given); found != givenToAssigned_.end()) {
            assigned = found->second;
        } else {
            assigned = ++anzahl_;
            givenToAssigned_[given] = assigned;
            assignedToGiven_[assigned] = given;
        }
        record(key(identifier, true), assigned, given);
        return;
    }
    if (!istUsbIndexFeld(identifier.getName())) return;
    std::int32_t value = 0;
    // The whole text has to convert to a 32-bit integer. Otherwise nothing is recorded, and
    // registerIdentifier later has no number to find from this value.
    if (!boost::conversion::try_lexical_convert(converted, value)) return;
    const std::string formKey = key(identifier, true);
    const auto known = valueToAssigned_.find(value);
    // Value 7 in "A$1" gets assigned number 1, and value 7 in "B$1" shares it. A second 7 in "A$1"
    // would overwrite the first USB's given number, so it is only flagged.
    if (known != valueToAssigned_.end() && assignedToGivenByKey_[formKey].contains(known->second)) {
        ohneIndexWert_ = true;
        return;
    }
    // The counter advances only for a value not seen before in any form.
    const std::int32_t assigned =
        known != valueToAssigned_.end() ? known->second : (valueToAssigned_[value] = ++anzahl_);
    record(formKey, assigned, given);
}

std::string IndexCounter::key(const std::string& form, std::int32_t runningNumber) const {
    // Without USB index fields the running number is dropped, so all instances of a form share one
    // key.
    return hatUsbIndexFelder_ ? form + "$" + std::to_string(runningNumber) : form;
}

std::int32_t IndexCounter::givenNumber(const RtInternalIdentifier& identifier, std::int32_t assigned) const {
    // The empty key is never looked at without index fields, since the overload then reads
    // assignedToGiven_.
    return hatUsbIndexFelder_ ? givenNumber(key(identifier, true), assigned) : givenNumber(std::string(), assigned);
}

std::int32_t IndexCounter::givenNumber(const std::string& formKey, std::int32_t assigned) const {
    const NumberMap* map = &assignedToGiven_;
    if (hatUsbIndexFelder_) {
        const auto byKey = assignedToGivenByKey_.find(formKey);
        // This 1 cannot be told from a real given number 1; callers that need the difference use
        // givenNumberOf.
        if (byKey == assignedToGivenByKey_.end()) return 1;
        map = &byKey->second;
    }
    const auto found = map->find(assigned);
    return found == map->end() ? 1 : found->second;
}

std::optional<std::int32_t> IndexCounter::givenNumberOf(std::int32_t assigned,
                                                        const RtInternalIdentifier* identifier) const {
    // With USB index fields this map stays empty, and the search goes on in the maps of the form
    // instances.
    if (const auto found = assignedToGiven_.find(assigned); found != assignedToGiven_.end()) return found->second;
    if (hatUsbIndexFelder_ && identifier != nullptr) {
        const auto byKey = assignedToGivenByKey_.find(key(*identifier, true));
        if (byKey == assignedToGivenByKey_.end()) return std::nullopt;
        const auto found = byKey->second.find(assigned);
        return found == byKey->second.end() ? std::nullopt : std::optional(found->second);
    }
    // The keys are walked in sorted order, so if several form instances know the number, the first
    // key's given number wins.
    for (const auto& [formKey, map] : assignedToGivenByKey_) {
        if (const auto found = map.find(assigned); found != map.end()) return found->second;
    }
    return std::nullopt;
}

}  // namespace vindelrules_39_0
