#pragma once

#include "vindelrules/model/IMetaEntity.h"

namespace vindelrules_39_0 {

/// The meta object of one group of the payload: its fields, sub-groups and rules are read by key.
class IMetaContainer : public IMetaEntity {};

}  // namespace vindelrules_39_0
