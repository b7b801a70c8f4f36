#pragma once

#include <map>
#include <string>

namespace vindelrules_39_0 {

class IDaten;
class ISteuerungsInformation;

/// The name/value pairs of a payload's "Zusatzdaten" element.
using Zusatzdaten = std::map<std::string, std::string>;

/// Where one read of a payload puts what it finds. Everything is borrowed from the caller for the length
/// of the read.
struct QXMLReaderContext {
    /// Receives art, version and the attachment version; must not be null.
    ISteuerungsInformation* steuerung = nullptr;
    /// Receives the leaf values; must not be null.
    IDaten* daten = nullptr;
    /// Receives the "Zusatzdaten" pairs; may be null only for a payload without them.
    Zusatzdaten* zusatzdaten = nullptr;
    /// Receives the "alias" attributes of leaves; null drops them.
    IDaten* aliasDaten = nullptr;
};

}  // namespace vindelrules_39_0
