#include "comp/tavoqor2/services/PluginAttributes.h"

#include <boost/any.hpp>

#include "vindelrules/core/IVRValidator.h"

namespace tavo::qor2 {

void addMetaAttribute(plugin2::iface::ServiceAttributes& attributes, const std::string& label,
                      const vindelrules_39_0::IVRValidator& validator, const std::string& property) {
    const boost::any wert = validator.getProperty(property);
    const auto* text = boost::any_cast<std::string>(&wert);
    if (text != nullptr && !text->empty()) attributes.emplace(label, *text);
}

plugin2::iface::ServiceAttributes buildPluginAttributes(const vindelrules_39_0::IVRValidator& validator) {
    plugin2::iface::ServiceAttributes attributes;
    addMetaAttribute(attributes, "Label-Information", validator, "Version");
    addMetaAttribute(attributes, "Branch-Information", validator, "BranchUrsprung");
    addMetaAttribute(attributes, "Datenart", validator, "Datenart");

    const boost::any vzBasiert = validator.getProperty("VZbasiert");
    if (const auto* basiert = boost::any_cast<bool>(&vzBasiert)) {
        if (*basiert)
            addMetaAttribute(attributes, "Veranlagungszeitraum", validator, "VZ");
        else
            addMetaAttribute(attributes, "Version", validator, "AppVersion");
    }

    attributes.emplace("QOR Runtime-Version", "39_0");
    return attributes;
}

}  // namespace tavo::qor2
