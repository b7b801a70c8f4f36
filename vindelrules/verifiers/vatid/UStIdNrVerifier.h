#pragma once

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

/// "UStIdNr": a VAT identification number of any of the 28 registered countries, with its two-letter
/// prefix, e.g. "DE136695976". The reference data are not read.
/// Codes: 901 form, 902 German number not of 9 characters, 903 other number shorter than 5 (a Romanian one
/// shorter than 2), 904 other number longer than 12, 905 invalid for its country (also: no validator, or "+"
/// or "*" outside the Netherlands and position 1 of an old Irish number).
class UStIdNrVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "deutscheUStIdNr": a German VAT identification number without prefix, e.g. "136695976".
/// Codes: 1101 length not 9, 1102 form, 1103 check digit.
class DeutscheUStIdNrVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vindelrules_39_0
