#pragma once

#include <string>

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

/// "EinheitswertAktenzeichen": the file number of a property assessment. Its internal form has 12, 14 or 18
/// digits by federal state, e.g. "910212345678901233" in Bavaria; the Land number is the first digit when
/// that is "5" or "9", else the first two. The display form drops the leading Land digits that the state's
/// office digits do not show; read back, it may carry blanks, "/", "." or "-" as separators and ends with
/// "@" and the state's abbreviation: "102/123/4567/890/1233@BY".
/// Codes: 1601 form, state, length or state-specific condition; 1602 office number not in the state's
/// list; 1603 check digit.
class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    /// The reference data are not read.
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Throws std::invalid_argument without reference data, and for an abbreviation that the host or the
    /// state table does not know; a value that does not fit the state's display form gives a message.
    Konvertierung convertToInternal(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// An invalid number gives a message naming its defect.
    Konvertierung convertToDisplay(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vindelrules_39_0
