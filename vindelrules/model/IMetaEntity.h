#pragma once

#include <boost/any.hpp>
#include <set>
#include <string>

namespace vindelrules_39_0 {

/// A meta object (data type, field, container, rule, value transfer) that describes itself by keyed values.
/// Each kind accepts a fixed set of keys; the type stored under each key is fixed per kind (see MetaKeys.h).
/// Read values through the typed helpers of MetaWert.h, not by casting at the call site.
/// Meta objects are built once and then only read; any number of threads may read them.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    /// The keys that this object accepts.
    virtual const std::set<std::string>& getSchluessel() const = 0;

    virtual const std::string& getName() const = 0;

    /// The value stored under an accepted key, or the empty value when it holds none. The reference stays
    /// valid as long as the object lives. Throws SchluesselNichtDefiniertException for a key that the object
    /// does not accept, and std::runtime_error for a key that needs parameters.
    virtual const boost::any& getWert(const std::string& key) const = 0;
};

}  // namespace vindelrules_39_0
