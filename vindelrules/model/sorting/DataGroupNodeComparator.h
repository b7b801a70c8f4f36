#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vindelrules/model/SortInfo.h"
#include "vindelrules/model/sorting/DataTree.h"

namespace vindelrules_39_0 {

class IMetaDataValidierung;

/// The order of the instances of one group by its sort keys: key by key, an instance that has the key's
/// field comes before one that lacks it, and two values compare by the field's format (first row of each);
/// instances equal in every key keep the order of their indices. The keys and the view are borrowed.
class DataGroupNodeComparator {
public:
    DataGroupNodeComparator(std::string pfad, const std::vector<std::pair<std::string, SortOrder>>& schluessel,
                            const IMetaDataValidierung& sicht);

    /// Throws std::invalid_argument for a key field that the data type does not know and std::runtime_error
    /// for one without format.
    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const;

private:
    std::string pfad_;
    const std::vector<std::pair<std::string, SortOrder>>* schluessel_;
    const IMetaDataValidierung* sicht_;
};

}  // namespace vindelrules_39_0
