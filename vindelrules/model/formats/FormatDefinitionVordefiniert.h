#pragma once

#include <string>

#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatEigenschaften.h"
#include "vindelrules/verifiers/PredefinedTypeTable.h"

namespace vindelrules_39_0 {

/// The format of a predefined type of the tax administration ("Steuernummer", "IBAN", "EMail", ...): the
/// type's verifier decides, and the format turns its code into a formal error. E-mail addresses are also
/// held to the field's length limits.
/// Example: a "Steuernummer" field refuses a thirteen-digit number with a wrong check digit with
/// "ungueltigeSteuernummer".
class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatDatenVordefiniert& daten);
    /// A format without record; the rule built-ins use one with -1 and -1 to test a value.
    FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge, std::string typName);

    /// Throws std::runtime_error for a type name outside the predefined types, and for a verifier code
    /// that has no error key.
    std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getWert(const std::string& key) const override { return eigenschaften_.get(key); }
    std::string getFormatBeispiel(const DarstellungsInformation&, const IMetaDataValidierung*) const override {
        return "";
    }
    std::int32_t getFormatArt() const override { return FORMATART_VORDEFINIERT; }
    /// Tax numbers and federal tax numbers between a federal state's layout and the internal digits, when
    /// the caller gives them in that layout; every other value stays as it is.
    std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// Without regard to ASCII letter case.
    std::int32_t vergleiche(const std::string& a, const std::string& b) const override;

    /// The verifier's verdict without a check context and without reports: 0 valid, 1 invalid (2 never).
    std::int32_t pruefeWert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    const std::string& getTypName() const noexcept { return tabelle_.getTypName(); }

private:
    /// The error key of a verifier code; throws when the type has none.
    std::string fehlerKey(std::int32_t code) const;
    std::int32_t pruefeLaenge(const FormatCheckContext& kontext) const;

    std::int32_t minLaenge_;
    std::int32_t maxLaenge_;
    PredefinedTypeTable tabelle_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace vindelrules_39_0
