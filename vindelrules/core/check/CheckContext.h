#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vindelrules/core/IApplikationsBed.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/check/IndexCounter.h"
#include "vindelrules/core/identifiers/IdentifierPaths.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/iteration/IIterationContext.h"

namespace vindelrules_39_0 {

class ContainerStateIndex;
class Darstellung;
class IDaten;
class IdentifierIndexStore;
class IMetaDataValidierung;
class ValidierungsModus;

/// The state of one validation run between the formal check and the rules. The formal check fills it with
/// the valid values (raw and converted), the formally invalid and the unknown fields and the index structure
/// of the data; a partial validation adds the fields it is restricted to; the rules then read everything
/// from here, never from the data set.
///
/// Identifiers: "external" ones are as the data set writes them (field path, the USB numbers of the data);
/// "internal" ones carry the field's unique name and the numbers assigned by the occurrence counter.
/// Terms: an identifier's number is its USB; its first index is the form's running number, its last the line.
/// The form name is the first part of the field's meta path.
///
/// Built empty by the check command; meta data, mode and display view are borrowed and must outlive it.
class CheckContext : public IIterationContext {
public:
    /// Form name to number to the running numbers (first indices) seen with it.
    using FormNumbers = std::map<std::int32_t, std::set<std::int32_t>>;
    /// Group path to the group instances that a partial validation covers.
    using AffectedGroups = std::map<std::string, std::set<RtInternalIdentifier>>;
    using UnknownField = std::pair<std::string, RtExternalIdentifier>;

    CheckContext(const IMetaDataValidierung* meta, const ValidierungsModus* modus, const Darstellung* darstellung);
    ~CheckContext() override;
    CheckContext(const CheckContext&) = delete;
    CheckContext& operator=(const CheckContext&) = delete;

    // Run data.
    void setDaten(const IDaten* daten) noexcept { daten_ = daten; }
    const IDaten* getDaten() const noexcept { return daten_; }
    void setApplikationsBedingungen(const ApplikationsBedingungen& bedingungen) { bedingungen_ = bedingungen; }
    const ApplikationsBedingungen& getApplikationsBedingungen() const noexcept { return bedingungen_; }
    /// The condition of that name; null when the run has none.
    const IApplikationsBed* findApplikationsBedingung(const std::string& name) const;
    /// The changed fields of a partial validation, borrowed from the caller for the run; empty for a full one.
    void setGeaenderteFelder(const IdentifierSet& felder) { geaenderteFelder_ = felder; }
    const IdentifierSet& getGeaenderteFelder() const noexcept { return geaenderteFelder_; }
    const IMetaDataValidierung* getMeta() const noexcept { return meta_; }
    const ValidierungsModus* getModus() const noexcept { return modus_; }
    const Darstellung* getDarstellung() const noexcept { return darstellung_; }

    /// Set while a partial validation restricts the rules (by the controller's index mask).
    void setPartial(bool partial) noexcept { partial_ = partial; }
    bool isPartial() const noexcept { return partial_; }
    /// Set by a partial validation whose changed fields do not name every USB instance of the data.
    void setUsbCoverageFlag(bool flag) noexcept { usbCoverage_ = flag; }
    bool getUsbCoverageFlag() const noexcept { return usbCoverage_; }

    // Values.
    /// Stores a valid value and updates the index bookkeeping. The identifier carries an assigned number.
    void storeValue(const RtInternalIdentifier& identifier, const std::string& raw, const std::string& converted);
    /// After semantic indices are resolved: whether a value is stored.
    bool hasValue(const RtInternalIdentifier& identifier) const;
    /// The text as the data set wrote it; empty when absent.
    const std::string& getRohwert(const RtInternalIdentifier& identifier) const;
    /// The converted text; with a text qualifier on the identifier, the entry of the field format's keyed
    /// table for the value and that key. Empty when absent.
    std::string getWert(const RtInternalIdentifier& identifier) const;

    // Invalid and unknown fields.
    /// Records the data set's identifier as it was written.
    void markInvalid(const RtExternalIdentifier& identifier);
    /// Records the identifier and every enclosing group instance as invalid.
    void markInvalid(const RtInternalIdentifier& identifier);
    bool isInvalid(const RtInternalIdentifier& identifier, bool withGroups) const;
    const std::set<RtExternalIdentifier>& getInvalidExternals() const noexcept { return invalidExternals_; }
    /// Adds the invalid external identifiers to `set`; they stay owned by the context.
    void copyInvalidExternals(IdentifierSet& set) const;
    void addUnknown(const RtExternalIdentifier& identifier);
    const std::vector<UnknownField>& getUnknown() const noexcept { return unknown_; }

    // Identifiers.
    /// The field's unique name, the indices and the number as given.
    RtInternalIdentifier toInternal(const IIdentifier& external) const;
    /// Semantic indices resolved, the number mapped back to the data's USB, the field's meta path.
    RtExternalIdentifier toExternal(const RtInternalIdentifier& identifier) const;
    /// The identifier with its semantic index replaced by the instance index (INDEX_UNRESOLVED when no
    /// instance carries the value); an identifier without one comes back unchanged.
    RtInternalIdentifier resolve(const RtInternalIdentifier& identifier) const;
    /// The identifier of the index field that names the group instance of the identifier's first INDEX_SEMANTIC
    /// level. Throws std::invalid_argument when the identifier has no such level or its group no index field.
    RtInternalIdentifier indexFieldIdentifier(const RtInternalIdentifier& identifier) const;

    // Index queries.
    /// Level 0: the largest number stored; level k: the largest index at position k-1, 1 when never seen.
    std::int32_t largestIndex(std::size_t level) const override;
    std::int32_t largestLastIndex() const override { return largestLastIndex_; }
    std::int32_t largestNumber() const noexcept { return largestNumber_; }
    /// The largest number seen in any of the forms; 0 when none.
    std::int32_t largestNumberOfForms(const std::vector<std::string>& forms) const;
    /// The numbers and running numbers seen in the form; null when none.
    const FormNumbers* formNumbers(const std::string& form) const;
    bool hasNumbers(const std::string& form) const;
    std::int32_t countForms(const std::string& form, std::int32_t number) const;
    /// The numbers seen in the form, mapped back to the USB numbers of the data.
    std::set<std::int32_t> givenNumbersOfForm(const std::string& form) const;
    /// 0 without USB values; else the number of assigned numbers with USB index fields, or the largest number.
    std::int32_t anzahlUsb() const;
    /// The given number of an assigned one as text, as the form instance of `feld` wrote it (any form
    /// instance for no field); "0" when unknown.
    std::string usbText(std::int32_t number, const RtInternalIdentifier* feld) const;
    bool numberAssignedWithoutIndexValue() const noexcept { return counter_.numberAssignedWithoutIndexValue(); }
    IndexCounter& getIndexCounter() noexcept { return counter_; }
    const IndexCounter& getIndexCounter() const noexcept { return counter_; }

    /// Whether an index prefix (number, first k indices) occurs, position as the prefix store takes it.
    bool prefixExists(const Indices& tuple, std::int32_t position) const;
    /// The prefix store, filled on request with every identifier stored so far.
    const IdentifierIndexStore& prefixStore() const override;
    /// The instance index of the top-level group `groupPath` (without leading "/") whose index field holds
    /// `value`; INDEX_UNRESOLVED when none.
    std::int32_t instanceOf(const std::string& groupPath, const std::string& value) const;
    /// The sorted instance indices recorded with an index-field value under each group, at the prefix taken
    /// from `indices` (number first).
    Indices instancesWithIndexValue(const std::vector<std::string>& groups, const Indices& indices) const;

    /// After the formal check: gives pending index fields their substitute value (full validation) or marks
    /// them invalid (partial validation).
    void completeIndexFields();

    // Partial validation.
    void setRelevant(std::set<RtInternalIdentifier> relevant) { relevant_ = std::move(relevant); }
    const std::set<RtInternalIdentifier>& getRelevant() const noexcept { return relevant_; }
    void addRelevant(const RtInternalIdentifier& identifier);
    /// Adds the enclosing group instances of the identifier: all indices up to the level, or only the first
    /// when field names are unique.
    void addRelevantGroups(const RtInternalIdentifier& identifier, bool namesUnique);
    const IdentifierRestriction& relevantByName() const override { return relevantByName_; }
    void setAffectedGroups(AffectedGroups groups) { affectedGroups_ = std::move(groups); }
    const AffectedGroups& getAffectedGroups() const noexcept { return affectedGroups_; }
    void markAskedForAllNumbers(const std::string& feldname);
    /// False also when the field has no record.
    bool isAskedForAllNumbers(const std::string& feldname) const;
    bool isSingleInvalidIndexField(const RtInternalIdentifier& identifier) const;

    /// The free function `isEvaluableResolved` over this context.
    bool isEvaluableResolved(const RtInternalIdentifier& identifier, bool withGroups) const override;

private:
    struct FieldRecord {
        /// (number, indices without the last) to the largest last index.
        std::map<Indices, std::int32_t> lastIndices;
        bool askedForAllNumbers = false;
    };
    struct Value {
        std::string raw;
        std::string converted;
    };

    const Value* findValue(const RtInternalIdentifier& identifier) const;
    std::string formName(const std::string& feldname) const;
    void noteIndices(const RtInternalIdentifier& identifier);

    std::map<std::string, FieldRecord> fieldRecords_;
    std::string empty_;
    std::unordered_map<RtInternalIdentifier, Value> values_;
    std::set<RtInternalIdentifier> invalid_;
    std::set<RtExternalIdentifier> invalidExternals_;
    std::vector<UnknownField> unknown_;
    std::map<std::string, FormNumbers> usbNumbersPerForm_;
    const IDaten* daten_ = nullptr;
    ApplikationsBedingungen bedingungen_;
    IdentifierSet geaenderteFelder_;
    const IMetaDataValidierung* meta_;
    const ValidierungsModus* modus_;
    const Darstellung* darstellung_;
    std::set<RtInternalIdentifier> relevant_;
    IndexCounter counter_;
    std::int32_t largestNumber_ = 0;
    std::int32_t largestLastIndex_ = 0;
    bool usbSeen_ = false;
    std::unique_ptr<ContainerStateIndex> containerState_;
    bool partial_ = false;
    bool usbCoverage_ = false;
    IdentifierRestriction relevantByName_;
    AffectedGroups affectedGroups_;
    std::set<RtInternalIdentifier> invalidGroups_;
    Indices largestIndexPerLevel_{1};
    mutable std::unique_ptr<IdentifierIndexStore> indexStore_;
    /// How many stored identifiers the prefix store has taken in; it is filled only when asked.
    mutable std::size_t indexStoreFilled_ = 0;
    std::vector<const RtInternalIdentifier*> storedOrder_;
};

/// Whether the rules may evaluate the identifier: not formally invalid (with `withGroups`, no invalid field
/// inside a group instance either) and, in a partial validation, inside its restriction.
bool isEvaluable(const RtInternalIdentifier& identifier, const CheckContext& kontext, bool withGroups);
/// Whether the level of an unresolved semantic index needs no further evaluation: a single invalid index
/// field, or a partial validation that does not ask for the level at all.
bool isIndexLevelSettled(const RtInternalIdentifier& identifier, const CheckContext& kontext);
/// `isEvaluable` after the semantic index of the identifier and its index field are resolved.
bool isEvaluableResolved(const RtInternalIdentifier& identifier, const CheckContext& kontext, bool withGroups);

}  // namespace vindelrules_39_0
