#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

/// Sort direction of one sort key.
enum class SortOrder : std::int32_t { ASCENDING = 0, DESCENDING = 1 };

/// Group path to its sort keys in order: a field name relative to the group and its direction.
using SortInfo = std::map<std::string, std::vector<std::pair<std::string, SortOrder>>>;

}  // namespace vindelrules_39_0
