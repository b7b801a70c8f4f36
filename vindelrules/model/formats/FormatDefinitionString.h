#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vindelrules/core/pattern/Pattern.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatEigenschaften.h"

namespace vindelrules_39_0 {

/// The format of free text ("String"), of closed enumerations ("Enumeration": the value must be one of a
/// list) and of open enumerations ("NichtAbgeschlosseneEnumeration": a list of proposals, any text allowed).
/// It checks a pattern, the membership, line breaks and the length in characters, in this order.
/// Example: the enumeration of the return period accepts "01" and refuses "13".
class FormatDefinitionString : public IFormatDefinition {
public:
    /// The categories of one enumeration value: category name to value.
    using Kategorien = std::map<std::string, std::string>;

    /// Compiles the record's pattern; throws the Pattern error when it does not compile.
    explicit FormatDefinitionString(const FormatDatenString& daten);
    /// Throws std::runtime_error when the record has categories but too few category values.
    explicit FormatDefinitionString(const FormatDatenEnumeration& daten);
    explicit FormatDefinitionString(const FormatDatenNichtAbgeschlosseneEnumeration& daten);

    std::int32_t pruefe(FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getWert(const std::string& key) const override { return eigenschaften_.get(key); }
    std::string getFormatBeispiel(const DarstellungsInformation&, const IMetaDataValidierung*) const override {
        return "";
    }
    std::int32_t getFormatArt() const override { return FORMATART_STRING; }
    /// Maps a closed enumeration's values to their display texts and back when the caller converts
    /// enumerations; every other text stays as it is.
    std::string konvertiere(const std::string& wert, const Darstellung& darstellung, bool zurDarstellung,
                            const IDefdatenSteuernummer* defdaten) const override;
    /// A closed enumeration orders by position in its list, unlisted texts last; other texts compare
    /// without regard to ASCII letter case.
    std::int32_t vergleiche(const std::string& a, const std::string& b) const override;

    /// Values of this field are not checked at all.
    bool getStringSchalter() const noexcept { return noValueValidation_; }
    /// The record's error text of a value outside the enumeration, else the standard one.
    std::string getEnumerationFehlertext(bool lomp) const;
    bool hatEnumerationZuordnung(const std::string& wert) const { return kategorien_.contains(wert); }
    /// The categories of a value; empty for a value without categories.
    const Kategorien& getEnumerationZuordnung(const std::string& wert) const;
    /// The lengths that a free-text record publishes for its field, which may differ from the limits the
    /// check applies; -1 for the enumerations.
    std::int32_t getVeroeffentlichteMinLaenge() const noexcept { return veroeffentlichteMinLaenge_; }
    std::int32_t getVeroeffentlichteMaxLaenge() const noexcept { return veroeffentlichteMaxLaenge_; }

private:
    bool istGeschlosseneEnumeration() const noexcept { return geschlossen_ && !werte_.empty(); }
    void setzeGemeinsameEigenschaften(const char* feldtyp);

    std::int32_t minLaenge_ = -1;
    std::int32_t maxLaenge_ = -1;
    std::int32_t veroeffentlichteMinLaenge_ = -1;
    std::int32_t veroeffentlichteMaxLaenge_ = -1;
    std::string musterText_;
    std::optional<Pattern> muster_;
    std::string fehlertext_;
    bool zeilenumbruch_ = false;
    bool noValueValidation_ = false;
    bool geschlossen_ = false;
    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    std::map<std::string, std::string> wertZuOberflaeche_;
    std::map<std::string, std::string> oberflaecheZuWert_;
    std::map<std::string, Kategorien> kategorien_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace vindelrules_39_0
