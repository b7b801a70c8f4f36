#pragma once

#include <set>
#include <string>

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

// Identifiers of digits whose last digit is an ISO 7064 MOD 11,10 check digit (the registration number has
// a weighted check of its own). None reads the reference data.

/// "IDNr": the eleven-digit tax identification number, e.g. "11234567890".
/// Codes: 703 length, 701 not digits, 702 digit rule, 704 check digit, 705 a test number (first digit 0).
class IdNrVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "Verfahrenskennung": an eleven-digit procedure or approval number, e.g. "12345678903".
/// Codes: 1201 length, 1202 form, 1203 check digit.
class VerfahrenskennungVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "FAMKASchluessel": "FK" and nine digits, e.g. "FK123456788". Codes: 1401 form, 1402 check digit.
class FAMKASchluesselVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "FAMKASchluesselNurNumerischerTeil": the nine digits of a FAMKA key alone, e.g. "123456788".
/// Codes: 1501 form, 1502 check digit.
class FAMKASchluesselNumerischVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "Registrierungsnummer": "EU", an ISO 3166-1 country number and six further digits, e.g. "EU276123454".
/// Codes: 1301 length, 1302 form, 1303 country number, 1304 check digit.
class RegistrierungsnummerVerifier final : public NichtKonvertierenderVerifier {
public:
    RegistrierungsnummerVerifier();
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

private:
    std::set<std::string, std::less<>> laendernummern_;
};

}  // namespace vindelrules_39_0
