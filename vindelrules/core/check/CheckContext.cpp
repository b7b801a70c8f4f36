/*
 * Collects what the formal check finds and answers the rules' questions about values, validity and
 * index structure. Each stored value goes to the container state, the index maxima, the numbers
 * per form and the value map, and the later queries combine these. Semantic indices are resolved
 * through the container state, so they find only instances whose index field has been noted
 * before. Pending index fields are settled once the values are in. Entries of the value map and of
 * the invalid sets are never removed, which keeps the pointers to their keys good for the life of
 * the context.
 */
#include "vindelrules/core/check/CheckContext.h"

#include <algorithm>
#include <boost/any.hpp>
#include <stdexcept>

#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/check/IndexVectors.h"
#include "vindelrules/core/meta/MetaAccessors.h"
#include "vindelrules/core/stores/ContainerStateIndex.h"
#include "vindelrules/core/stores/IdentifierIndexStore.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/IMetaFeld.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {

CheckContext::CheckContext(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
                           const Darstellung* darstellung)
    : meta_(meta),
      modus_(modus),
      darstellung_(darstellung),
      counter_(meta),
      containerState_(std::make_unique<ContainerStateIndex>(*meta)),
      indexStore_(std::make_unique<IdentifierIndexStore>()) {}

// Defined here because the container state and the prefix store are only forward-declared in the
// header, and their unique_ptr members need the complete types for deletion.
CheckContext::~CheckContext() = default;

const IApplikationsBed* CheckContext::findApplikationsBedingung(const std::string& name) const {
    const auto found = bedingungen_.find(name);
    return found == bedingungen_.end() ? nullptr : found->second;
}

std::string CheckContext::formName(const std::string& feldname) const {
    return formNameOfPath(meta_->getPfadName(feldname));
}

// For a field with a unique name the last index is the line. It is tracked per number and leading
// indices and kept out of the maxima per level. With number 2 and indices (3, 1, 5), the key (2,
// 3, 1) gets 5, and levels 1 and 2 are compared with 3 and 1. For other fields all three indices
// count as levels.
void CheckContext::noteIndices(const RtInternalIdentifier& identifier) {
    const Indices& indices = identifier.getIndices();
    std::size_t counted = indices.size();
    if (meta_->istEindeutigerName(identifier.getName()) && !indices.empty()) {
        Indices key = numberAndIndicesButLast(identifier);
        std::int32_t& largest = fieldRecords_[identifier.getName()].lastIndices[key];
        largest = std::max(largest, indices.back());
        largestLastIndex_ = std::max(largestLastIndex_, indices.back());
        --counted;
    }
    // Only ever grows. New levels start at 1, the same answer that `largestIndex` gives for a
    // level never seen.
    if (largestIndexPerLevel_.size() < counted) largestIndexPerLevel_.resize(counted, 1);
    for (std::size_t i = 0; i < counted; ++i) {
        largestIndexPerLevel_[i] = std::max(largestIndexPerLevel_[i], indices[i]);
    }
    largestNumber_ = std::max(largestNumber_, identifier.getNumber());
}

void CheckContext::storeValue(const RtInternalIdentifier& identifier, const std::string& raw,
                              const std::string& converted) {
    containerState_->noteValue(identifier, converted);
    noteIndices(identifier);
    if (meta_->getMaxUSB(identifier.getName()) != NUMBER_NONE) usbSeen_ = true;
    // Without indices there is no running number, so such a value does not count as an instance of
    // its form.
    if (!identifier.getIndices().empty()) {
        usbNumbersPerForm_[formName(identifier.getName())][identifier.getNumber()].insert(
            identifier.getIndices().front());
    }
    // Storing an identifier again replaces its texts but keeps its place in the order, so the
    // prefix store takes it in once. The pointer to the key stays good when the map grows, since
    // rehashing an unordered_map does not move its elements.
    const auto [entry, inserted] = values_.insert_or_assign(identifier, Value{raw, converted});
    if (inserted) storedOrder_.push_back(&entry->first);
}

const CheckContext::Value* CheckContext::findValue(const RtInternalIdentifier& identifier) const {
    // Looked up as it stands where no semantic index needs resolving: rules ask this for every field they
    // touch, and a copy of the identifier would cost more than the lookup.
    const auto found =
        identifier.getSemanticIndexSpec().isEmpty() ? values_.find(identifier) : values_.find(resolve(identifier));
    return found == values_.end() ? nullptr : &found->second;
}

bool CheckContext::hasValue(const RtInternalIdentifier& identifier) const {
    return findValue(identifier) != nullptr;
}

const std::string& CheckContext::getRohwert(const RtInternalIdentifier& identifier) const {
    const Value* value = findValue(identifier);
    // A reference is returned, so the absent case needs a member that outlives the call.
    return value == nullptr ? empty_ : value->raw;
}

std::string CheckContext::getWert(const RtInternalIdentifier& identifier) const {
    const Value* value = findValue(identifier);
    if (value == nullptr) return empty_;
    if (identifier.getText().empty()) return value->converted;
    return getEnumerationsWert(*meta_, identifier.getName(), identifier.getText(), value->converted);
}

void CheckContext::markInvalid(const RtExternalIdentifier& identifier) {
    invalidExternals_.insert(identifier);
}

void CheckContext::markInvalid(const RtInternalIdentifier& identifier) {
    invalid_.insert(identifier);
    std::optional<RtInternalIdentifier> parent = parentIdentifier(identifier, meta_->getPfadName(identifier.getName()));
    // Climbs from group to enclosing group and stops at the first one already recorded: its own
    // enclosing groups were recorded along with it. The first step needs the field's meta path,
    // while a group's name is itself the path for the next step.
    while (parent && invalidGroups_.insert(*parent).second) {
        const std::string path = parent->getName();
        parent = parentIdentifier(*parent, path);
    }
}

bool CheckContext::isInvalid(const RtInternalIdentifier& identifier, bool withGroups) const {
    return invalid_.contains(identifier) || (withGroups && invalidGroups_.contains(identifier));
}

void CheckContext::copyInvalidExternals(IdentifierSet& set) const {
    // Hands out addresses of the set's own elements, which later insertions do not move.
    for (const RtExternalIdentifier& identifier : invalidExternals_) set.insert(&identifier);
}

void CheckContext::addUnknown(const RtExternalIdentifier& identifier) {
    unknown_.emplace_back(identifier.getName(), identifier);
}

RtInternalIdentifier CheckContext::toInternal(const IIdentifier& external) const {
    return RtInternalIdentifier(meta_->getFeldname(external.getName()), external.getIndices(), external.getNumber());
}

RtExternalIdentifier CheckContext::toExternal(const RtInternalIdentifier& identifier) const {
    const RtInternalIdentifier resolved = resolve(identifier);
    std::int32_t number = resolved.getNumber();
    // Only a real number of a field with USB was assigned by the counter and needs mapping back;
    // NUMBER_NONE and INDEX_ANY pass through as they are.
    if (number != NUMBER_NONE && number != INDEX_ANY && meta_->getMaxUSB(resolved.getName()) != NUMBER_NONE) {
        number = counter_.givenNumber(resolved, number);
    }
    return RtExternalIdentifier(meta_->getPfadName(resolved.getName()), resolved.getIndices(), number);
}

// Replaces the first INDEX_SEMANTIC level. For indices (1, INDEX_SEMANTIC, 2) the position is 1
// and the prefix (1); if the lookup finds instance 4 for the value, the result is (1, 4, 2). The
// value is either fixed text or that of another identifier, which is resolved first because it can
// carry a semantic index of its own.
RtInternalIdentifier CheckContext::resolve(const RtInternalIdentifier& identifier) const {
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isEmpty()) return identifier;
    const std::int32_t position = indexOfValue(identifier.getIndices(), INDEX_SEMANTIC);
    if (position < 0) return identifier;
    const std::string groupPath = pathPrefix(meta_->getPfadName(identifier.getName()), position);
    const Indices prefix = subVector(identifier.getIndices(), 0, static_cast<std::size_t>(position));
    const std::string value = spec.isIdentifier() ? getWert(resolve(*spec.getIdentifier())) : spec.getText();
    return identifier.withIndex(static_cast<std::size_t>(position),
                                containerState_->instanceLookup(groupPath, prefix, value));
}

RtInternalIdentifier CheckContext::indexFieldIdentifier(const RtInternalIdentifier& identifier) const {
    const std::int32_t position = indexOfValue(identifier.getIndices(), INDEX_SEMANTIC);
    if (position < 0) {
        throw std::invalid_argument("Der Identifier " + identifier.getName() + " hat keinen semantischen Index.");
    }
    const std::string group = pathPrefix(meta_->getPfadName(identifier.getName()), position);
    const auto& indexFields = meta_->getIndexFields(group);
    if (indexFields.empty()) {
        throw std::invalid_argument("Die Gruppe " + group + " hat kein Indexfeld.");
    }
    const auto& name = boost::any_cast<const std::string&>(indexFields.back()->getWert(KEY_UniqueName));
    // Keeps the indices up to the semantic level and adds one for the field itself, set to 1: (1,
    // INDEX_SEMANTIC, 3) becomes (1, INDEX_SEMANTIC, 1). The semantic index stays in place and its
    // specification is passed on, so the result can still be resolved to the same instance.
    Indices indices = subVector(identifier.getIndices(), 0, static_cast<std::size_t>(position) + 2);
    indices.resize(static_cast<std::size_t>(position) + 2, 1);
    indices.back() = 1;
    return RtInternalIdentifier(name, std::move(indices), NUMBER_NONE, std::string(),
                                identifier.getSemanticIndexSpec());
}

std::int32_t CheckContext::largestIndex(std::size_t level) const {
    if (level == 0) return largestNumber_;
    return level > largestIndexPerLevel_.size() ? 1 : largestIndexPerLevel_[level - 1];
}

std::int32_t CheckContext::largestNumberOfForms(const std::vector<std::string>& forms) const {
    std::int32_t largest = 0;
    for (const std::string& form : forms) {
        const FormNumbers* numbers = formNumbers(form);
        // The map is sorted by number, so its last key is the largest.
        if (numbers != nullptr && !numbers->empty()) largest = std::max(largest, numbers->rbegin()->first);
    }
    return largest;
}

const CheckContext::FormNumbers* CheckContext::formNumbers(const std::string& form) const {
    const auto found = usbNumbersPerForm_.find(form);
    return found == usbNumbersPerForm_.end() ? nullptr : &found->second;
}

bool CheckContext::hasNumbers(const std::string& form) const {
    const FormNumbers* numbers = formNumbers(form);
    return numbers != nullptr && !numbers->empty();
}

std::int32_t CheckContext::countForms(const std::string& form, std::int32_t number) const {
    const FormNumbers* numbers = formNumbers(form);
    if (numbers == nullptr) return 0;
    const auto found = numbers->find(number);
    // Counts distinct running numbers, not values: three fields in instances 1 and 2 of a form
    // with the same number give 2.
    return found == numbers->end() ? 0 : static_cast<std::int32_t>(found->second.size());
}

std::set<std::int32_t> CheckContext::givenNumbersOfForm(const std::string& form) const {
    std::set<std::int32_t> given;
    const FormNumbers* numbers = formNumbers(form);
    if (numbers == nullptr) return given;
    for (const auto& [number, runningNumbers] : *numbers) {
        if (number == NUMBER_NONE || number == INDEX_ANY) {
            given.insert(number);
            continue;
        }
        // The given number is looked up by form instance, so each running number is asked
        // separately; the set merges equal answers.
        for (const std::int32_t runningNumber : runningNumbers) {
            given.insert(counter_.givenNumber(counter_.key(form, runningNumber), number));
        }
    }
    return given;
}

std::int32_t CheckContext::anzahlUsb() const {
    if (!usbSeen_) return 0;
    return counter_.hatUsbIndexFelder() ? counter_.getAnzahl() : largestNumber_;
}

std::string CheckContext::usbText(std::int32_t number, const RtInternalIdentifier* feld) const {
    const std::optional<std::int32_t> given = counter_.givenNumberOf(number, feld);
    return given ? std::to_string(*given) : "0";
}

const IdentifierIndexStore& CheckContext::prefixStore() const {
    // Resumes where the last call stopped, so values stored since then are added and earlier ones
    // are not repeated. The position is a mutable member: this const call writes to the context.
    for (; indexStoreFilled_ < storedOrder_.size(); ++indexStoreFilled_) {
        indexStore_->addAllPrefixes(*storedOrder_[indexStoreFilled_]);
    }
    return *indexStore_;
}

bool CheckContext::prefixExists(const Indices& tuple, std::int32_t position) const {
    return prefixStore().prefixExists(tuple, position);
}

std::int32_t CheckContext::instanceOf(const std::string& groupPath, const std::string& value) const {
    // The container state knows groups by their path with the leading "/", and a top-level group
    // has no indices before its own.
    return containerState_->instanceLookup("/" + groupPath, Indices(), value);
}

Indices CheckContext::instancesWithIndexValue(const std::vector<std::string>& groups, const Indices& indices) const {
    std::set<std::int32_t> instances;
    for (const std::string& group : groups) {
        const Indices& maxIndices = meta_->getMaxIndicesContainer(group);
        Indices prefix;
        std::size_t next = 1;
        // Builds the prefix of the levels above the group's own. A level that occurs at most once
        // takes 1 and uses up no entry of `indices`; the others take the next entry, starting
        // after the number. With maxima (1, 5, 9) and `indices` (2, 3) the prefix is (1, 3). Too
        // few entries raise std::out_of_range.
        for (std::size_t level = 0; level + 1 < maxIndices.size(); ++level) {
            prefix.push_back(maxIndices[level] == 1 ? 1 : indices.at(next++));
        }
        if (const auto* recorded = containerState_->recordedInstances(group, prefix)) {
            for (const auto& entry : *recorded) instances.insert(entry.second);
        }
    }
    return Indices(instances.begin(), instances.end());
}

void CheckContext::completeIndexFields() {
    // Decided by the changed fields, not by the flag of `setPartial`, so they have to be set
    // before this call.
    const bool partial = !geaenderteFelder_.empty();
    for (const RtInternalIdentifier& identifier : containerState_->pendingIndexFields()) {
        if (partial) {
            // Recorded in both forms: the internal one also blocks the enclosing groups for rules,
            // the external one is what `copyInvalidExternals` hands out.
            markInvalid(identifier);
            markInvalid(toExternal(identifier));
            containerState_->noteInvalidIndexField(identifier);
            continue;
        }
        const IFormatDefinition* format = meta_->getFormatDefinition(identifier.getName());
        // The substitute itself is stored as the converted text, and the result of `konvertiere`
        // as the raw text. A substitute that is not a string raises boost::bad_any_cast.
        const auto& ersatz = boost::any_cast<const std::string&>(format->getWert(KEY_SValue));
        storeValue(identifier, format->konvertiere(ersatz, *darstellung_, true, modus_->getDefdatenSteuernummer()),
                   ersatz);
    }
}

void CheckContext::addRelevant(const RtInternalIdentifier& identifier) {
    relevantByName_[identifier.getName()].insert(identifier);
}

void CheckContext::addRelevantGroups(const RtInternalIdentifier& identifier, bool namesUnique) {
    const std::string& path = meta_->getPfadName(identifier.getName());
    const std::int32_t depth = pfadTiefe(path);
    // For a path of depth 3 and indices (2, 4, 7) the groups get (2), (2, 4) and (2, 4, 7), from
    // the outermost inwards; with unique names each gets just (2). They share the map with the
    // fields, with the group path as key in place of a field name.
    for (std::int32_t level = 0; level < depth; ++level) {
        const auto count = namesUnique ? std::size_t{1} : static_cast<std::size_t>(level) + 1;
        RtInternalIdentifier group(pathPrefix(path, level), subVector(identifier.getIndices(), 0, count),
                                   identifier.getNumber());
        relevantByName_[group.getName()].insert(std::move(group));
    }
}

void CheckContext::markAskedForAllNumbers(const std::string& feldname) {
    fieldRecords_[feldname].askedForAllNumbers = true;
}

bool CheckContext::isAskedForAllNumbers(const std::string& feldname) const {
    // Looked up without operator[], which would create a record for a field that has none.
    const auto found = fieldRecords_.find(feldname);
    return found != fieldRecords_.end() && found->second.askedForAllNumbers;
}

bool CheckContext::isEvaluableResolved(const RtInternalIdentifier& identifier, bool withGroups) const {
    // The qualification is needed: inside the class the plain name finds this member, which hides
    // the free function.
    return vindelrules_39_0::isEvaluableResolved(identifier, *this, withGroups);
}

bool CheckContext::isSingleInvalidIndexField(const RtInternalIdentifier& identifier) const {
    return containerState_->isSingleInvalidIndexField(identifier);
}

}  // namespace vindelrules_39_0
