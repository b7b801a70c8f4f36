#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

/// "IBAN": an international bank account number of one of 35 countries, without blanks, e.g.
/// "DE89370400440532013000". The reference data are not read.
/// Codes: 601 general form, 602 country not supported, 603 country form (or a German IBAN with the account
/// number "0000000000"), 604 check digits.
class IBANVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The whole-IBAN pattern of a country code, compared byte for byte; nothing for an unsupported code.
std::optional<std::string_view> ibanPatternForCountry(std::string_view code);

/// Whether the ISO 7064 MOD 97-10 check of an IBAN holds. Letters of either case count 10 to 35; any other
/// character that is not a digit fails the check.
bool checkDigitIban(std::string_view iban);

}  // namespace vindelrules_39_0
