#pragma once

#include <string>

#include "vindelrules/core/dates/DatumBereichText.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatEigenschaften.h"

namespace vindelrules_39_0 {

/// The format of a date written in the field's internal pattern ("yyyyMMdd", "yyyy") or in the caller's
/// layout of it. It may allow partially known dates, whose unknown parts are written as zeros.
/// Example: a "yyyyMMdd" field accepts 20211231 and refuses 20210230 with "datumFormatFalsch".
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatDatenDatum& daten);

    std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getWert(const std::string& key) const override { return eigenschaften_.get(key); }
    std::string getFormatBeispiel(const DarstellungsInformation&, const IMetaDataValidierung*) const override {
        return "";
    }
    std::int32_t getFormatArt() const override { return FORMATART_DATUM; }
    /// Between the caller's date layout and the internal pattern; without a layout the value stays.
    std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// As points in time, a partially known date after the known dates of its period.
    std::int32_t vergleiche(const std::string& a, const std::string& b) const override;

    /// The internal date pattern.
    const std::string& getDatumsformat() const noexcept { return muster_; }
    /// The placeholder of the required format in the error texts.
    virtual const char* getFormatPlatzhalter() const { return "<dateFormat>"; }
    /// Whether a part of the date may be unknown.
    bool istTeilbekannt() const noexcept { return teilBekanntArt_ != 0; }

    /// The required format as the error texts show it: dd.MM.yyyy reads TT.MM.JJJJ.
    static std::string meldungsFormat(const std::string& anzeigeMuster);

protected:
    /// For a range: a date of the pattern that must be fully known.
    FormatDefinitionDatum(const std::string& muster, bool jahrPruefung);

    /// Reports message `nummer` with the required format filled in.
    std::int32_t meldeDatumsfehler(std::int32_t nummer, const char* key, const std::string& format,
                                   const FormatCheckContext& kontext) const;
    /// The year with which a date without year is completed.
    static std::int32_t ergaenzungsjahr(const IMetaDataValidierung* meta);

    std::string muster_;
    bool jahrPruefung_;
    std::int32_t teilBekanntArt_ = 0;
    FormatEigenschaften eigenschaften_;
};

/// The format of a date range: start, separator, end, each a date of one pattern. Ranges written without
/// years get theirs by the year-change rule of the format.
/// Example: with the pattern dd.MM.yyyy and the separator "-", 01.01.2021-31.12.2021 is valid and
/// 31.12.2021-01.01.2021 gives "datumBereichNichtGueltig".
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatDatenDatumBereich& daten);

    std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    std::int32_t getFormatArt() const override { return FORMATART_DATUM_BEREICH; }
    std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// By the start dates alone.
    std::int32_t vergleiche(const std::string& a, const std::string& b) const override;
    const char* getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    /// The format's separator and year-change rule.
    std::pair<std::string, Jahreswechsel> getBereichsdaten() const { return {trenner_, jahreswechsel_}; }
    /// The pattern of one end.
    const std::string& getBereichsformat() const noexcept { return muster_; }

private:
    std::string trenner_;
    Jahreswechsel jahreswechsel_;
};

}  // namespace vindelrules_39_0
