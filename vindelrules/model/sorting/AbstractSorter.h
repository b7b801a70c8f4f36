#pragma once

#include <memory>
#include <vector>

#include "vindelrules/model/SortInfo.h"
#include "vindelrules/model/sorting/DataTree.h"
#include "vindelrules/model/sorting/ISorter.h"

namespace vindelrules_39_0 {

class IIdentifier;
class IMetaDataValidierung;

/// The sorting of a data set through a tree of group instances: every value of the data set enters the tree,
/// the instance lists of groups with sort keys are sorted and renumbered, and a new data set is written from
/// the tree. Derived classes say where the sort keys come from, whether a data set may be sorted and how a
/// sorted list is numbered. The validation view is borrowed and must outlive the sorter.
///
/// Every value keeps its own field row and the number of its identifier. A value whose path is neither a field nor a
/// group of the data type, a field directly below the root or an identifier whose index count differs from its path's
/// part count raises std::runtime_error; the given data set is not changed.
class AbstractSorter : public ISorter {
public:
    explicit AbstractSorter(const IMetaDataValidierung& sicht) : sicht_(sicht) {}

    std::unique_ptr<IDaten> sortiere(const IDaten& daten, IErgebnis& ergebnis, const ILogger* logger) const override;

protected:
    virtual const SortInfo& getSortInfo() const = 0;
    virtual bool istSortierbar(const SortInfo& sortInfo, const IDaten& daten, IErgebnis& ergebnis,
                               const ILogger* logger) const = 0;
    /// Called with the tree before it is sorted.
    virtual void bearbeiteBaum(DataGroupLists&) const {}
    /// Gives the instances of a sorted list their new indices.
    virtual void nummeriere(std::vector<DataGroupNode>& instanzen) const = 0;

    const IMetaDataValidierung& sicht_;

private:
    void fuegeEin(DataGroupLists& baum, const IIdentifier& identifier, std::string wert) const;
    void sortiereBaum(DataGroupLists& listen, const SortInfo& sortInfo) const;
};

}  // namespace vindelrules_39_0
