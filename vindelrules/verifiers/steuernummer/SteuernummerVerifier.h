#pragma once

#include <map>
#include <mutex>
#include <string>

#include "vindelrules/core/pattern/Pattern.h"
#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

class IFormatierung;

/// "Steuernummer": a German tax number in its 13-digit internal form, e.g. "9181081508155": the Land number
/// (positions 0-1), the office digits (2-3), "0", the first and the second block of the Land's format and the
/// check digit. The display form is the Land's layout followed by "@" and the Land number, e.g.
/// "181/815/08155@91". Offices, layouts, excluded numbers and check-digit methods all come from the host's
/// reference data; without them only the form is checked.
/// Codes: 1001 not in internal form, 1002 office not valid, 1003 district block zero, 1004 excluded number,
/// 1005 check digit wrong or method unknown.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Display form to internal form. Throws std::runtime_error without reference data and for a value
    /// without "@"; every other defect gives the message "Feld '$<fieldName>$': Sie haben eine ungültige
    /// Steuernummer angegeben.".
    Konvertierung convertToInternal(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Internal form to display form. Throws std::runtime_error without reference data; an invalid number
    /// gives a message.
    Konvertierung convertToDisplay(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// The check shared with the federal tax number: the value must match `muster`, the office flag must be
    /// set, the district block must not be zero, no excluded pattern of the Land may match, and the Land's
    /// method must confirm the check digit. Gives 0 or 1001 to 1005, and 0 without reference data.
    /// Throws std::runtime_error for an excluded pattern that does not compile and for a method whose factor
    /// list is not of length 12 or that has more summands than factors.
    std::int32_t pruefeKern(const std::string& wert, const IDefdatenSteuernummer* defdaten, const Pattern& muster,
                            bool finanzamtGueltig) const;

    /// The compiled whole-string pattern of a Land's display form; its groups are the office digits, the two
    /// blocks, the check digit and the Land number. Compiled once per distinct layout and kept.
    const Pattern& getMusterFuerFormat(const IFormatierung& format) const;

private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, Pattern, std::less<>> musterCache_;
};

/// The process-wide tax-number verifier, created on first use.
const SteuernummerVerifier& steuernummerVerifier();

/// "Bundessteuernummer": a federal tax number, "91160" and eight digits, checked by the tax-number core with
/// Land 91's data. Without reference data every value is valid. Code 301 for every defect.
class BundessteuernummerVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vindelrules_39_0
