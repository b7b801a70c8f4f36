#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/standin/print/VariableStore.h"

namespace tavo::standin::print {

/// How deep template variables may refer to further template variables before their text is inserted as
/// it stands; this ends definitions that refer to each other.
inline constexpr std::int32_t kMaxExpansionDepth = 8;

/// Replaces each "${name}" of a template text by the variable `name` as `variables` sees it; an unknown
/// variable, and an unclosed "${", give nothing. An inserted value is never scanned again, unless it is
/// template text itself (VariableStore::setTemplateVariable), which is expanded in turn.
std::string expandTemplateText(std::string_view text, const VariableStore& variables);

}  // namespace tavo::standin::print
