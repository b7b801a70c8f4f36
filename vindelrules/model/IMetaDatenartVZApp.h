#pragma once

#include <boost/any.hpp>
#include <string>
#include <vector>

#include "vindelrules/model/IMetaEntity.h"

namespace vindelrules_39_0 {

/// The root of the meta model of one data type and year. It owns every field, container and rule object,
/// which live as long as it does.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// The answer to a key that needs parameters: KEY_MetaFeld, KEY_MetaFeldUnique, KEY_MetaContainer and
    /// KEY_MetaRegel with one text give a typed pointer to the meta object, null when there is none (use
    /// metaFeld() and its siblings of MetaWert.h). Any other key answers a copy of `getWert`.
    /// Throws std::runtime_error for a wrong count or type of parameters, and what `getWert` throws.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const = 0;

    /// Whether the data type was assembled at run time instead of from generated tables; this library
    /// builds data types from tables only.
    virtual bool istZurLaufzeitErstellt() const { return false; }
};

}  // namespace vindelrules_39_0
