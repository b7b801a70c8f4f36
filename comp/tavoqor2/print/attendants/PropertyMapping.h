#pragma once

#include <map>
#include <string>

namespace tavo::print2 {

/// The names under which the property publisher publishes a data item's properties in its MAPPING mode:
/// the engine's property name to the template's variable name. The Index entry is a prefix: a property
/// "Index" + n is published as its value + n. Built on first use, safely also when several threads ask at
/// once, and only read afterwards.
const std::map<std::string, std::string, std::less<>>& propertyMapping();

}  // namespace tavo::print2
