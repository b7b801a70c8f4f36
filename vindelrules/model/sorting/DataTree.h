#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "vindelrules/core/IIdentifier.h"

namespace vindelrules_39_0 {

// A data set as a tree of group instances, in which the instances of a repeated group can be reordered.

/// One value of a field: a row of the field within its group instance, with the number of its identifier.
struct DataFieldNode {
    std::string pfad;
    std::int32_t index = 1;
    std::int32_t nummer = NUMBER_NONE;
    std::string wert;
};

/// A field value's place in its group instance: path, row, number.
using DataFieldKey = std::tuple<std::string, std::int32_t, std::int32_t>;

struct DataGroupNode;

/// Group path to the instances of that group, in list order.
using DataGroupLists = std::map<std::string, std::vector<DataGroupNode>>;

/// One instance of a group: its path and index, a value given for the group itself (usually none) with the
/// number of its identifier, the values of its fields, and the instances of its child groups.
struct DataGroupNode {
    std::string pfad;
    std::int32_t index = 1;
    std::string text;
    std::int32_t textNummer = NUMBER_NONE;
    std::map<DataFieldKey, DataFieldNode> felder;
    DataGroupLists kinder;
};

}  // namespace vindelrules_39_0
