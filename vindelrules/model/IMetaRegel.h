#pragma once

#include <boost/any.hpp>
#include <string>

#include "vindelrules/model/IMetaEntity.h"

namespace vindelrules_39_0 {

/// The meta object of one plausibility rule.
class IMetaRegel : public IMetaEntity {
public:
    /// A copy of the value stored under the key; the empty value when there is none. Throws as `getWert`.
    virtual boost::any getWertKopie(const std::string& key) const = 0;
};

}  // namespace vindelrules_39_0
