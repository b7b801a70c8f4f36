#pragma once

#include <array>
#include <optional>
#include <string>

#include "vindelrules/core/pattern/Pattern.h"
#include "vindelrules/core/values/RationalNumber.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatEigenschaften.h"

namespace vindelrules_39_0 {

/// The format of plain numbers ("Zahl") and money amounts ("GeldBetragMitCent", "GeldBetragOhneCent"):
/// sign, digits before and after the decimal separator, leading zeros, length and value range, checked in
/// the caller's decimal notation. The texts of its errors depend on the kind of number.
/// Example: a money amount with two decimal places accepts 5.00 and refuses 5 with "zahlOhneDezimalTrenner".
class FormatDefinitionZahl : public IFormatDefinition {
public:
    /// Compiles the patterns of both decimal separators; throws the Pattern error for a record with more
    /// decimal places than its maximum.
    explicit FormatDefinitionZahl(const FormatDatenZahl& daten);

    std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getWert(const std::string& key) const override { return eigenschaften_.get(key); }
    /// "0", and for a fixed number of decimal places the separator and that many zeros: 0,00.
    std::string getFormatBeispiel(const DarstellungsInformation& darstellung,
                                  const IMetaDataValidierung* meta) const override;
    std::int32_t getFormatArt() const override { return FORMATART_ZAHL; }
    /// Exchanges the data type's decimal separator for the caller's, when the caller names one.
    std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// By the exact value.
    std::int32_t vergleiche(const std::string& a, const std::string& b) const override;

private:
    /// What is wrong with a value; each has its key and, by kind of number, its message.
    enum class Fehler {
        UngueltigeZeichen = 1,
        ZuLang,
        MitVorzeichen,
        MitPlus,
        IstNull,
        FuehrendeNullen,
        HatDezimalTrenner,
        OhneDezimalTrenner,
        ZuvieleVorkommastellen,
        FalscheAnzahlNachkommastellen,
        NullEnthaeltVorzeichen,
        ZuKurz,
        ZuKlein,
        ZuGross,
    };

    /// The patterns of one decimal separator; those the format does not need stay empty.
    struct Muster {
        std::optional<Pattern> genau;       ///< exactly N decimal places
        std::optional<Pattern> bisMaximal;  ///< optionally up to M places (N is 0)
        std::optional<Pattern> zwischen;    ///< N to M places
    };

    std::optional<Fehler> finde(const std::string& wert, char trenner) const;
    std::int32_t meldungsNummer(Fehler fehler) const;
    std::int32_t melde(Fehler fehler, const FormatCheckContext& kontext, char trenner) const;

    std::int32_t vorkommastellen_;
    std::int32_t nachkommastellen_;
    std::int32_t maxNachkommastellen_;
    std::int32_t minLaenge_;
    std::int32_t maxLaenge_;
    bool vorzeichen_;
    bool nullErlaubt_;
    bool fuehrendeNullen_;
    bool geldbetrag_;
    std::string minWertText_;
    std::string maxWertText_;
    std::optional<RationalNumber> minWert_;
    std::optional<RationalNumber> maxWert_;
    std::string nullen_;
    /// By separator index: 0 for ".", 1 for any other.
    std::array<Muster, 2> muster_;
    std::optional<Pattern> vorkomma_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace vindelrules_39_0
