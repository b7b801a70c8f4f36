#pragma once

#include <cstdint>
#include <string>

namespace vindelrules_39_0 {

class Darstellung;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// What one formal check of one value is given. The caller builds it for each value; every pointer is
/// borrowed for the check. Only `defdaten` and `logger` may be null; a check without a display view
/// reads the value in internal notation.
struct FormatCheckContext {
    /// The value as the payload holds it (display form).
    std::string wert;
    const IIdentifier* feld = nullptr;
    /// Where the check reports.
    IErgebnis* ergebnis = nullptr;
    /// When set the check decides but reports nothing.
    bool quiet = false;
    const Darstellung* darstellung = nullptr;
    /// The host's reference data for predefined types.
    const IDefdatenSteuernummer* defdaten = nullptr;
    const ValidationLogger* logger = nullptr;
    /// The data set of the value; it writes the identifier text of messages.
    const IDaten* daten = nullptr;
    /// Use the texts of the pre-filled-return mode.
    bool lomp = false;
};

/// Reports one formal error unless `quiet`: `fehler` of the sink with the rule name "formalePruefung", the
/// key, the identifier, the text, the category ART_WERTFEHLER and the identifier alone in the first set.
/// Returns the check result that the error stands for, reported or not: 2 for "testIDNummer", else 1.
std::int32_t reportFormatError(IErgebnis* ergebnis, const std::string& key, const IIdentifier* feld,
                               const std::string& text, bool quiet);

/// Fills "<fieldName>" into the text and reports it with the context's sink, identifier and quiet flag.
std::int32_t reportFormatErrorForField(const std::string& key, const std::string& text,
                                       const FormatCheckContext& kontext);

}  // namespace vindelrules_39_0
