#pragma once

#include <string>

#include "vindelrules/core/IApplikationsBed.h"
#include "vindelrules/core/IErgebnis.h"

namespace vindelrules_39_0 {

class ErgebnisWrapper;
class IDaten;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class ValidierungsModus;

/// The record of one validator call, written to the debug log after the run as a one-line XML test case:
/// method, changed fields (for `check`), application conditions, display settings, mode, the identifiers of
/// the data set's values (not the values) and every result that the wrapper recorded.
/// Everything is borrowed from the call and must outlive `invoke`.
class ValidatorCallContext {
public:
    /// For `checkAll`, `geaenderteFelder` is ignored: the dump never lists changed fields for it.
    ValidatorCallContext(const ErgebnisWrapper* ergebnis, const IDaten* daten, const IdentifierSet& geaenderteFelder,
                         const ApplikationsBedingungen& applikationsbedingungen, const ValidierungsModus* modus,
                         const ILogger* logger, const IMetaDataValidierung* meta, bool checkAll);

    /// Writes the test case with the logger's `debug` when debug is enabled; nothing leaves it. A failure while
    /// building gives the line's beginning and "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ".
    void invoke() const noexcept;

    /// The test case alone, as `invoke` writes it after the line's beginning.
    std::string testfall() const;

    /// The identifier as the test case writes it: "/[" number "]" (empty for NUMBER_NONE), then each path part
    /// with its index in brackets; with two indices for a longer path the middle parts show "[]".
    static std::string identifierText(const IIdentifier& feld);

private:
    std::string zeilenAnfang() const;

    const ErgebnisWrapper* ergebnis_;
    const IDaten* daten_;
    const IdentifierSet& geaenderteFelder_;
    const ApplikationsBedingungen& applikationsbedingungen_;
    const ValidierungsModus* modus_;
    const ILogger* logger_;
    const IMetaDataValidierung* meta_;
    bool checkAll_;
};

}  // namespace vindelrules_39_0
