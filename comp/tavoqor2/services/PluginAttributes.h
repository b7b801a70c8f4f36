#pragma once

#include <string>

#include "host/api/IPluginHost.h"

namespace vindelrules_39_0 {
class IVRValidator;
}

namespace tavo::qor2 {

/// Adds the property of the validator under a label when it holds a text that is not empty; a label that
/// is already there keeps its first value, and a property of another type adds nothing.
void addMetaAttribute(plugin2::iface::ServiceAttributes& attributes, const std::string& label,
                      const vindelrules_39_0::IVRValidator& validator, const std::string& property);

/// The registration attributes of the plug-in's services from the rule set's properties: "Label-Information",
/// "Branch-Information", "Datenart", then "Veranlagungszeitraum" for a rule set based on assessment periods or
/// "Version" for one that is not (none when the rule set does not say), and "QOR Runtime-Version".
plugin2::iface::ServiceAttributes buildPluginAttributes(const vindelrules_39_0::IVRValidator& validator);

}  // namespace tavo::qor2
