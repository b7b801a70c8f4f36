#pragma once

#include <string>

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

// Identifiers checked by their form alone, and those that the host's reference data decide.

/// "EMail": an e-mail address, e.g. "info@example.de". Code 501. The field's length limits are tested by
/// the format afterwards.
class EMailVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "DATUM_MMJJ": month and two-digit year, "MM.JJ", e.g. "12.99"; any year is accepted. Code 401.
class DatumMMJJVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "DATUM_TTMMJJ": day, month and two-digit year, "TT.MM.JJ", e.g. "29.02.24"; February 29 only in years
/// divisible by 4 ("00" included). Code 401.
class DatumTTMMJJVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "Bundesfinanzamtsnummer": a four-digit federal tax-office number that the host knows, e.g. "9198".
/// Without reference data every value is valid. Codes: 201 form, 202 office not valid.
class BundesfinanzamtsnummerVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "Laenderkuerzel": a country or state abbreviation that the host knows. Without reference data every
/// value is valid. Code 801.
class LaenderkuerzelVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace vindelrules_39_0
