#pragma once

#include "vindelrules/model/sorting/AbstractSorter.h"

namespace vindelrules_39_0 {

/// The sorter of a data type: its sort keys are those of the validation view, a data set is sorted only
/// when it passes the formal check, and sorted instances are numbered 1, 2, ... in their new order.
class StandardSorter : public AbstractSorter {
public:
    using AbstractSorter::AbstractSorter;

protected:
    const SortInfo& getSortInfo() const override;
    /// False without sort keys, without a check. Otherwise the formal check reports into the sink (through
    /// the pre-filled-return adapters), and the data set is sortable when the sink then counts no error at
    /// all, including those it held before.
    bool istSortierbar(const SortInfo& sortInfo, const IDaten& daten, IErgebnis& ergebnis,
                       const ILogger* logger) const override;
    void nummeriere(std::vector<DataGroupNode>& instanzen) const override;
};

}  // namespace vindelrules_39_0
