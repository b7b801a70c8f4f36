#pragma once

#include <memory>

namespace vindelrules_39_0 {

class IDaten;
class IErgebnis;
class ILogger;

/// Puts the instances of the repeated groups of a data set into the order of the data type's sort keys.
class ISorter {
public:
    virtual ~ISorter() = default;

    /// A new data set with the instances reordered and renumbered 1, 2, ..., or null when the data set stays
    /// as it is (the data type has no sort keys, or the data set has formal errors, which then reach the
    /// sink). The data set is only read; data set, sink and logger (may be null) are borrowed for the call.
    virtual std::unique_ptr<IDaten> sortiere(const IDaten& daten, IErgebnis& ergebnis, const ILogger* logger) const = 0;
};

}  // namespace vindelrules_39_0
