#pragma once

#include <span>

#include "vindelrules/model/meta/MetaDaten.h"

namespace tavo_ustva_2021 {

/// The 116 fields of the return; a field's position is its internal number. Built on first use.
std::span<const vindelrules_39_0::FeldDaten> felder();

}  // namespace tavo_ustva_2021
