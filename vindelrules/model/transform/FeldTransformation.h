#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IMetaFeld;

/// A field's answer to "WertTransformation": the parameters are the value (std::string), the target field
/// (const IMetaFeld*), the conversion kind's name, the constant text (both std::string) and whether a
/// negative result becomes 0 (bool). The answer is the value in the target's form, checked against the
/// target's format unless the source's type needs the host's reference data to be checked.
/// Throws std::runtime_error for parameters of another count or type, for a value that does not convert
/// and for a result that is empty or fails the target's check.
std::string transformiereFeldwert(const IMetaFeld& quelle, const std::vector<boost::any>& parameter);

}  // namespace vindelrules_39_0
