#pragma once

#include <boost/any.hpp>
#include <string>

#include "vindelrules/core/IApplikationsBed.h"
#include "vindelrules/core/IErgebnis.h"

namespace vindelrules_39_0 {

class IDaten;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

/// A generated validator: the rule set of one data type and year.
/// The validator is process-wide and builds its rule set and meta model once, on first use, safely under
/// concurrent first calls. Every argument is borrowed for the duration of a call; results reach `ergebnis`.
/// A failure of the run is logged at error level (when the logger has it enabled) and rethrown unchanged.
class IVRValidator {
public:
    virtual ~IVRValidator() = default;

    /// Checks every value of `daten` formally and then, past the gate of `modus`, runs the rules of
    /// the mode's rule kind.
    virtual void checkAll(const IDaten* daten, const ApplikationsBedingungen& applikationsbedingungen,
                          IErgebnis* ergebnis, const ValidierungsModus& modus, const ILogger* logger) const = 0;

    /// Checks again after `geaenderteFelder` (fields or groups) changed: only those values, and only the
    /// rules that concern them.
    virtual void check(const IDaten* daten, const IdentifierSet& geaenderteFelder,
                       const ApplikationsBedingungen& applikationsbedingungen, IErgebnis* ergebnis,
                       const ValidierungsModus& modus, const ILogger* logger) const = 0;

    /// The meta model of the data type; owned by the validator, alive as long as it is.
    virtual const IMetaDatenartVZApp* getMeta() const = 0;

    /// A property of the rule set by key ("Version", "Datenart", "VZ", "VZbasiert", ...). An unknown key
    /// raises std::runtime_error.
    virtual boost::any getProperty(const std::string& key) const = 0;
};

}  // namespace vindelrules_39_0
