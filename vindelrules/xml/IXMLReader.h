#pragma once

#include <string>
#include <vector>

#include "vindelrules/xml/Einlesefehler.h"
#include "vindelrules/xml/QXMLReaderContext.h"

namespace vindelrules_39_0 {

class ILogger;

/// A reader of payloads in qXML form. A reader keeps no state between calls, so one reader may serve
/// several threads at once, unless it says otherwise. The Xerces platform must have been initialised by
/// the process.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    /// Reads one payload (UTF-8, or the encoding its XML declaration names) into the destinations of
    /// `ziel`. Structural faults that do not stop the parse are appended to `fehler` and logged; the call
    /// then returns normally. Values stored before a failure stay stored.
    ///
    /// Throws std::runtime_error for an empty text, std::invalid_argument for a null logger, error list,
    /// control information or data set, and XMLException, whose message begins with
    /// "Fehler beim Parsen des qXMLs: ", for a payload that cannot be read.
    virtual void read(const std::string& nutzdaten, const QXMLReaderContext& ziel, const ILogger* logger,
                      std::vector<Einlesefehler>* fehler) const = 0;
};

}  // namespace vindelrules_39_0
