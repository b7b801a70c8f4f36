#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/xml/QXMLReaderContext.h"

namespace vindelrules_39_0 {

class IDaten;

/// The settings of one write.
struct QXMLWriterParameter {
    /// Texts to put in front of the payload; the qXML writer supports none and refuses any.
    std::vector<std::string> vorsatz{};
    /// Leaf values are written XML-escaped. Only a caller that has escaped them already turns it off.
    bool escape = true;
};

/// A writer of payloads in qXML form, the inverse of the reader. A writer keeps no state between calls,
/// so one writer may serve several threads at once.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

    /// Replaces `ausgabe` with the payload of `daten` and returns it. `zusatzdaten` may be null. `option` is
    /// handed down to every node of the output tree; the output does not depend on it. On failure
    /// `ausgabe` stays as it was.
    virtual std::string& write(std::string& ausgabe, const IDaten* daten, const Zusatzdaten* zusatzdaten,
                               const QXMLWriterParameter& parameter, std::int32_t option) const = 0;
};

}  // namespace vindelrules_39_0
