#pragma once

#include <boost/any.hpp>
#include <vector>

namespace vindelrules_39_0 {

class IMetaDataValidierung;

/// The data type's answer to "SortedData" (IDaten*, IErgebnis*, optionally ILogger* or const ILogger*): the
/// data set in the order of the sort keys, as IDaten*. Ownership of the given data set passes to the call and
/// that of the answer to the caller: the answer is the given data set itself when it stays as it is, else a
/// new one, and the given one is deleted. When the call throws, the caller keeps its data set unchanged.
/// Throws std::runtime_error for missing, null or mistyped parameters and what the sorter throws.
boost::any sortedData(const IMetaDataValidierung& sicht, const std::vector<boost::any>& parameter);

}  // namespace vindelrules_39_0
