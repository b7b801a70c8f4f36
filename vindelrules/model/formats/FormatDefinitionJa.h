#pragma once

#include <string>

#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatEigenschaften.h"

namespace vindelrules_39_0 {

/// The format of a flag that is either set, with its true text, or absent. The caller may write the true
/// text in a form of its own ("WertWahr").
/// Example: a field with the true text "1" accepts "1" and refuses "X" with "feldJaFalsch".
class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatDatenJa& daten);

    std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getWert(const std::string& key) const override { return eigenschaften_.get(key); }
    std::string getFormatBeispiel(const DarstellungsInformation&, const IMetaDataValidierung*) const override {
        return "";
    }
    std::int32_t getFormatArt() const override { return FORMATART_JA; }
    /// Any value becomes the field's true text or the caller's, when the caller names one.
    std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// Every two values are equal.
    std::int32_t vergleiche(const std::string&, const std::string&) const override { return 0; }

private:
    std::string wahr_;
    FormatEigenschaften eigenschaften_;
};

/// The format of a flag with a true and a false text, either of which the caller may write in a form of
/// its own ("WertWahr", "WertFalsch").
/// Example: a field with the texts "1" and "2" accepts both and refuses "3" with "feldJaNeinFalsch".
class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatDatenJaNein& daten);

    std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getWert(const std::string& key) const override { return eigenschaften_.get(key); }
    std::string getFormatBeispiel(const DarstellungsInformation&, const IMetaDataValidierung*) const override {
        return "";
    }
    std::int32_t getFormatArt() const override { return FORMATART_JA_NEIN; }
    /// Exchanges the field's texts for the caller's, each only when the caller names it.
    std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// The true value orders first.
    std::int32_t vergleiche(const std::string& a, const std::string& b) const override;

private:
    std::string wahr_;
    std::string falsch_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace vindelrules_39_0
