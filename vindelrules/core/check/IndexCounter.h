#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vindelrules_39_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

/// The form name of a meta path: the text between the leading "/" and the next one.
std::string formNameOfPath(std::string_view path);

/// The occurrence counter of one run: it gives the USB numbers as the data set writes them (the "given"
/// numbers) dense numbers of its own (the "assigned" numbers 1, 2, ...), so that rules count and iterate
/// USB instances without gaps, and it maps them back for reports.
/// Without USB index fields one mapping serves the whole data set and numbers are assigned in the order in
/// which the formal check meets them. With USB index fields each form instance ("form$running number") has
/// a mapping of its own, and a USB takes the assigned number of the value of its USB index field: the USBs
/// whose index fields hold the same value share one assigned number across the forms.
class IndexCounter {
public:
    explicit IndexCounter(const IMetaDataValidierung* meta);

    /// The assigned number of the identifier's number: NUMBER_NONE, INDEX_ANY and the numbers of fields
    /// without USB limit stay as they are; an unknown given number gets the next assigned number.
    std::int32_t registerIdentifier(const RtInternalIdentifier& identifier);

    /// Records the number of a stored value; called once per identifier whose field has a USB limit.
    /// `converted` is the stored value, read as the given number for a USB index field.
    void noteStoredValue(const RtInternalIdentifier& identifier, const std::string& converted);

    /// The given number of an assigned one, for the form instance of `identifier` (its first index as it
    /// is); 1 when the form instance or the number is unknown.
    std::int32_t givenNumber(const RtInternalIdentifier& identifier, std::int32_t assigned) const;
    /// As above for the key of a form instance (see `key`).
    std::int32_t givenNumber(const std::string& formKey, std::int32_t assigned) const;
    /// The given number of an assigned one. With USB index fields each form instance numbers its own USBs,
    /// so the form instance of `identifier` answers, under the key that `givenNumber` maps back through;
    /// without them, or with no identifier, whichever form instance knows it. Nothing when none does.
    std::optional<std::int32_t> givenNumberOf(std::int32_t assigned, const RtInternalIdentifier* identifier) const;

    /// How many numbers were assigned.
    std::int32_t getAnzahl() const noexcept { return anzahl_; }
    bool hatUsbIndexFelder() const noexcept { return hatUsbIndexFelder_; }
    /// Set when a value counted under a USB index field met a number already taken in its form instance,
    /// or when a number was assigned without such a value.
    bool numberAssignedWithoutIndexValue() const noexcept { return ohneIndexWert_; }

    /// The key of the identifier's form instance; the first index 0 becomes 1 unless `asGiven`.
    std::string key(const RtInternalIdentifier& identifier, bool asGiven) const;
    /// The key of the form instance with that form name and running number.
    std::string key(const std::string& form, std::int32_t runningNumber) const;

private:
    using NumberMap = std::map<std::int32_t, std::int32_t>;

    bool hatUsbLimit(const RtInternalIdentifier& identifier) const;
    bool istUsbIndexFeld(const std::string& feldname) const;
    void record(const std::string& formKey, std::int32_t assigned, std::int32_t given);

    std::int32_t anzahl_ = 0;
    NumberMap givenToAssigned_;
    NumberMap assignedToGiven_;
    std::map<std::string, NumberMap> assignedToGivenByKey_;
    std::map<std::string, NumberMap> givenToAssignedByKey_;
    /// With USB index fields: the value of a USB index field to its assigned number.
    NumberMap valueToAssigned_;
    bool hatUsbIndexFelder_;
    bool ohneIndexWert_ = false;
    const IMetaDataValidierung* meta_;
};

}  // namespace vindelrules_39_0
