#pragma once

#include <string_view>

#include "vindelrules/verifiers/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

/// "BIC": a bank identifier code of 8 or 11 characters whose country is one of the supported ones, e.g.
/// "ABCDDEFF". The reference data are not read. Codes: 101 form, 102 country.
class BICVerifier final : public NichtKonvertierenderVerifier {
public:
    std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// Whether a two-letter code, compared byte for byte, is a supported BIC country.
bool isBicCountry(std::string_view code);

}  // namespace vindelrules_39_0
