#pragma once

#include <string>

#include "vindelrules/verifiers/vatid/UstIdNrValidatorBase.h"

namespace vindelrules_39_0 {

// The 28 country validators. Each checks the number without its country prefix; the comment names its
// accepted lengths and its check. The rules are defined by families: weighted sums, Luhn-type sums,
// remainders, and one file for each country whose rule has several forms.

/// "AT": length 9: "U" and eight digits, Luhn-type check.
class AustriaValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "AT"; }
};

/// "BE": length 10: 97 minus the first eight digits mod 97.
class BelgienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "BE"; }
};

/// "GB": length 5 (government and health), 9 or 12: mod 97 with two offsets.
class BritannienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "GB"; }
};

/// "BG": length 9 (legal entities) or 10 (persons, foreigners, others).
class BulgarienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "BG"; }
};

/// "DK": length 8: weighted sum mod 11.
class DaenemarkValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "DK"; }
};

/// "DE": length 9: ISO 7064 MOD 11,10.
class DeutschlandValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "DE"; }
};

/// "EE": length 9, starting "10": weighted sum mod 10.
class EstlandValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "EE"; }
};

/// "FI": length 8: weighted sum mod 11.
class FinnlandValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "FI"; }
};

/// "FR": length 11: old numeric key or new alphanumeric key.
class FrankreichValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "FR"; }
};

/// "EL": length 9: powers of two mod 11.
class GriechenlandValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "EL"; }
};

/// "IE": length 8 (old and new form) or 9: weighted sum mod 23, check letter.
class IrlandValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "IE"; }
};

/// "IT": length 11 with an office code: Luhn-type check.
class ItalienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "IT"; }
};

/// "HR": length 11: ISO 7064 MOD 11,10.
class KroatienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "HR"; }
};

/// "LV": length 11: legal entity mod 11, or a person's birth date.
class LettlandValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "LV"; }
};

/// "LT": length 9 or 12: two weight sets mod 11.
class LitauenValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "LT"; }
};

/// "LU": length 8: first six digits mod 89.
class LuxemburgValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "LU"; }
};

/// "MT": length 8: weighted sum mod 37.
class MaltaValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "MT"; }
};

/// "NL": length 12 ending in "B" and a two-digit branch: old form mod 11, or new form mod 97.
class NiederlandeValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "NL"; }
};

/// "PL": length 10: weighted sum mod 11.
class PolenValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "PL"; }
};

/// "PT": length 9: weighted sum mod 11.
class PortugalValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "PT"; }
};

/// "RO": length 2 to 10, padded to 10: weighted sum mod 11.
class RumaenienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "RO"; }
};

/// "SE": length 12, ending "01": Luhn-type check.
class SchwedenValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "SE"; }
};

/// "SK": length 10: the number mod 11.
class SlowakeiValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "SK"; }
};

/// "SI": length 8: weighted sum mod 11.
class SlowenienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "SI"; }
};

/// "ES": length 9: check letter or digit by the kind of the first character.
class SpanienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "ES"; }
};

/// "CZ": length 8 (legal entities), 9 or 10 (persons).
class TschechienValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "CZ"; }
};

/// "HU": length 8: weighted sum mod 10.
class UngarnValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "HU"; }
};

/// "CY": length 9: eight digits and a check letter.
class ZypernValidator final : public UstIdNrValidatorBase {
public:
    bool validate(const std::string& nummer) const override;
    std::string getLaenderkuerzel() const override { return "CY"; }
};

}  // namespace vindelrules_39_0
