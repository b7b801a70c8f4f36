#include "vindelrules/model/meta/MetaFeld.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/formats/FormatDefinitionString.h"
#include "vindelrules/model/formats/FormatFactory.h"
#include "vindelrules/model/meta/MetaContainer.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaPfad.h"
#include "vindelrules/model/meta/MetaSchluesselListen.h"

namespace vindelrules_39_0 {

namespace {

constexpr char kEnumeration[] = "Enumeration";
constexpr char kString[] = "String";

bool istFormatSchluessel(const std::string& key) {
    // Asked on every read of a field's value, so a set rather than a walk along the list.
    static const std::set<std::string_view> schluessel(std::begin(kFormatSchluessel), std::end(kFormatSchluessel));
    return schluessel.contains(key);
}

std::unique_ptr<IFormatDefinition> erzeugeFormat(const FeldDaten& daten) {
    std::unique_ptr<IFormatDefinition> format = createFormatDefinition(daten.format.art, daten.format.daten);
    if (format == nullptr) {
        throw std::runtime_error("Das Format des Feldes " + daten.pfad + " ist unbekannt (Formatart " +
                                 std::to_string(daten.format.art) + ").");
    }
    return format;
}

bool irgendwoPflicht(const Indices& indizes) {
    return std::any_of(indizes.begin(), indizes.end(), [](std::int32_t index) { return index != 0; });
}

}  // namespace

MetaFeld::MetaFeld(const MetaDatenartVZApp& datenart, const FeldDaten& daten)
    : datenart_(datenart),
      format_(erzeugeFormat(daten)),
      store_(kSchluesselFeld),
      name_(metapfad::letzterTeil(daten.pfad)),
      pfad_(daten.pfad),
      uniqueName_(daten.uniqueName),
      interneNr_(daten.interneNr),
      maxZeile_(daten.maxZeile),
      pflichtIndizes_(daten.pflichtIndizes),
      vordruckPflichtIndizes_(daten.vordruckPflichtIndizes),
      explicitlyMandatory_(daten.explicitlyMandatory),
      indexFeld_(daten.indexField),
      indexFeldVerweis_(daten.indexFieldRequired4SbKzQuery),
      sbKzRepetition1_(daten.sbKzRepetition1) {
    store_.setWert(KEY_Name, name_);
    store_.setWert(KEY_UniqueName, uniqueName_);
    store_.setWert(KEY_PfadName, pfad_);
    store_.setWert(KEY_MaxZeile, maxZeile_);
    store_.setWert(KEY_Pflichtfeld, pflichtIndizes_);
    store_.setWert(KEY_VordruckPflichtfeld, vordruckPflichtIndizes_);
    store_.setWert(KEY_Validierung, interneNr_);
    store_.setWert(KEY_FormatKennzeichen, daten.formatKennzeichen);
    store_.setWert(KEY_EingefuegtKennzeichen, daten.eingefuegtKennzeichen);
    store_.setWert(KEY_Sonderdruck, daten.sonderdruck);
    store_.setWert(KEY_ErsteSeiteFeld, daten.ersteSeiteFeld);
    store_.setWert(KEY_VordruckZeilennummer, daten.vordruckZeilennummer);
    store_.setWert(KEY_DruckText, daten.druckText);
    store_.setWert(KEY_OberflaechenText, daten.oberflaechenText);
    store_.setWert(KEY_GlobalesFeld, daten.globalesFeld);
    store_.setWert(KEY_TransientField, daten.transientField);
    store_.setWert(KEY_ExplicitlyMandatory, explicitlyMandatory_);
    store_.setWert(KEY_IndexFieldRequired4SbKzQuery, indexFeldVerweis_);
    store_.setWert(KEY_IndexField, indexFeld_);
    if (sbKzRepetition1_) store_.setWert(KEY_SbKzRepetition1, *sbKzRepetition1_);

    const boost::any& feldtyp = format_->getWert(KEY_Feldtyp);
    if (const std::string* text = boost::any_cast<std::string>(&feldtyp)) feldtyp_ = *text;

    nameWert_ = name_;
    pflichtfeldWert_ = irgendwoPflicht(pflichtIndizes_);
    vordruckPflichtfeldWert_ = irgendwoPflicht(vordruckPflichtIndizes_);
    indexFeldWert_ = static_cast<const IMetaFeld*>(nullptr);
    kategorienWert_ = std::map<std::string, std::map<std::string, std::string>>();

    const auto* stringFormat = dynamic_cast<const FormatDefinitionString*>(format_.get());
    if (feldtyp_ == kEnumeration) {
        const boost::any& kategorien = format_->getWert(KEY_EnumerationCategoryValues);
        if (!kategorien.empty()) kategorienWert_ = kategorien;
        if (stringFormat != nullptr) {
            fehlertextWert_ = stringFormat->getEnumerationFehlertext(datenart.getDaten().quellDatenart);
        }
        // An empty enumeration has the lengths 0.
        std::int32_t kuerzeste = 0;
        std::int32_t laengste = 0;
        const boost::any& werte = format_->getWert(KEY_EnumerationWerte);
        if (const auto* liste = boost::any_cast<std::vector<std::string>>(&werte); liste && !liste->empty()) {
            kuerzeste = std::numeric_limits<std::int32_t>::max();
            for (const std::string& wert : *liste) {
                const auto laenge = static_cast<std::int32_t>(utf8Length(wert));
                kuerzeste = std::min(kuerzeste, laenge);
                laengste = std::max(laengste, laenge);
            }
        }
        minLaengeWert_ = kuerzeste;
        maxLaengeWert_ = laengste;
    } else if (feldtyp_ == kString && stringFormat != nullptr) {
        // A free-text field publishes the lengths of its record, not the limits that the check applies.
        minLaengeWert_ = stringFormat->getVeroeffentlichteMinLaenge();
        maxLaengeWert_ = stringFormat->getVeroeffentlichteMaxLaenge();
    }
}

MetaFeld::~MetaFeld() = default;

void MetaFeld::vervollstaendige(const FeldDaten& daten) {
    for (std::size_t pos = pfad_.find('/', 1); pos != std::string::npos; pos = pfad_.find('/', pos + 1)) {
        const MetaContainer* gruppe = datenart_.container(pfad_.substr(0, pos));
        if (gruppe == nullptr) continue;
        if (const auto maxIndex = wertAlsOptional<std::int32_t>(*gruppe, KEY_MaxIndex)) {
            maxIndices_.push_back(*maxIndex);
        }
    }
    maxIndices_.push_back(maxZeile_);
    store_.setWert(KEY_MaxIndices, maxIndices_);

    for (const SbKzDaten& satz : daten.sbKz) {
        Indices schluessel;
        std::size_t naechstes = 0;
        for (const std::int32_t maxIndex : maxIndices_) {
            if (maxIndex < 2) {
                schluessel.push_back(1);
            } else if (naechstes < satz.indexMuster.size()) {
                schluessel.push_back(satz.indexMuster[naechstes++]);
            } else {
                throw std::runtime_error("Die Sachbereich/Kennzahl-Angabe des Feldes " + pfad_ +
                                         " hat zu wenige Indizes.");
            }
        }
        sbKz_[schluessel] = {satz.sachbereich, satz.kennzahl};
    }
    store_.setWert(KEY_SbKz, sbKz_);
}

void MetaFeld::loeseVerweiseAuf() {
    indexFeldWert_ =
        static_cast<const IMetaFeld*>(indexFeldVerweis_.empty() ? nullptr : datenart_.feld(indexFeldVerweis_));
}

const boost::any& MetaFeld::getWert(const std::string& key) const {
    if (key == KEY_DezimalTrenner) return datenart_.getWert(KEY_Dezimaltrenner);
    if (key == KEY_Name) return nameWert_;
    if (key == KEY_Pflichtfeld) return pflichtfeldWert_;
    if (key == KEY_VordruckPflichtfeld) return vordruckPflichtfeldWert_;
    if (key == KEY_IndexFieldRequired4SbKzQuery) return indexFeldWert_;
    if (!istFormatSchluessel(key)) return store_.getWert(key);
    if (key == KEY_EnumerationCategoryValues) return kategorienWert_;
    if (key == KEY_Fehlertext && feldtyp_ == kEnumeration) return fehlertextWert_;
    if ((key == KEY_MinLaenge || key == KEY_MaxLaenge) && !minLaengeWert_.empty()) {
        return key == KEY_MinLaenge ? minLaengeWert_ : maxLaengeWert_;
    }
    return format_->getWert(key);
}

}  // namespace vindelrules_39_0
