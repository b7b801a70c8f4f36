#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

class Darstellung;
struct FormatCheckContext;

/// The outcome of one predefined-type check: either a verifier's code, which the format turns into a formal
/// error, or a formal result that the table has already decided (and reported) by itself. Made only by the
/// two factories below.
class PredefinedTypeResult {
public:
    /// {code, 1, true}
    static PredefinedTypeResult ausVerifier(std::int32_t code) { return {code, 1, true}; }
    /// {0, formal result, false}
    static PredefinedTypeResult ausFormalErgebnis(std::int32_t formalResult) { return {0, formalResult, false}; }

    std::int32_t code;          ///< verifier code, 0 = valid
    std::int32_t formalResult;  ///< the formal result to give when the code is not the verifier's
    bool isVerifierResult;

private:
    PredefinedTypeResult(std::int32_t c, std::int32_t f, bool v) : code(c), formalResult(f), isVerifierResult(v) {}
};

/// The check and conversion of one predefined type, owned by each predefined-type format. It is built for any
/// type name; a name outside the 17 fails on the first check ("Ungueltiger Vordefinierter Typ") and converts
/// nothing. Read-only after construction.
class PredefinedTypeTable {
public:
    explicit PredefinedTypeTable(std::string typName);

    /// Checks the value of a field. In the pre-filled-return mode a convertible type is not verified at all.
    /// A tax number given in display form (when the display view says so) is converted first; a conversion
    /// that fails is reported as one formal error with the conversion's message, and no verifier runs.
    PredefinedTypeResult checkField(FormatCheckContext& kontext) const;

    /// The verifier's code for a plain value: {code, 1, true}.
    PredefinedTypeResult checkValue(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    /// The error key of a verifier code: "testIDNummer" for 705, else the type's key.
    /// Throws std::runtime_error "FeldtypName nicht unterstuetzt!" for a type outside the 17.
    std::string errorKeyFor(std::int32_t code) const;

    /// Converts a value to display form (`zurDarstellung`) or to internal form. Only tax numbers and federal
    /// tax numbers are converted, and only when the display view asks for it; an empty value gives the message
    /// "Wert mit der Laenge 0 wird nicht konvertiert.".
    Konvertierung convert(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                          const IDefdatenSteuernummer* defdaten) const;

    const std::string& getTypName() const noexcept { return typName_; }

private:
    /// Types whose values are given in display form when the display view converts tax numbers.
    bool istSteuernummerTyp() const;

    std::string typName_;
    std::map<std::string, std::string, std::less<>> fehlerKeys_;
    std::set<std::string, std::less<>> konvertierbar_;
};

}  // namespace vindelrules_39_0
