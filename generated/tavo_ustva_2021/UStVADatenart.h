#pragma once

#include <span>

#include "vindelrules/model/meta/MetaDaten.h"

namespace tavo_ustva_2021 {

/// The host part of the namespace URIs of the payload and its attachments.
inline constexpr char kNamespaceHost[] = "http://tavo.example";

/// The properties of the data type UStVA 2021.
const vindelrules_39_0::DatenartVZAppDaten& datenart();

/// The ten groups of the payload, parents first; "/Anmeldungssteuern" is the only root.
std::span<const vindelrules_39_0::ContainerDaten> container();

/// The rules' meta records; the rule set describes none.
std::span<const vindelrules_39_0::RegelDaten> regeln();

}  // namespace tavo_ustva_2021
