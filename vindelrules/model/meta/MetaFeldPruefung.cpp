// A field's own check of a single value, its conversions, and its Sachbereich and Kennzahl.
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <stdexcept>
#include <vector>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/core/text/Utf8.h"
#include "vindelrules/model/Darstellung.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/model/ErgebnisFacade.h"
#include "vindelrules/model/FormatCheckContext.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/formats/FormatDefinitionDatum.h"
#include "vindelrules/model/formats/FormatDefinitionString.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaFeld.h"
#include "vindelrules/model/transform/FeldTransformation.h"

namespace vindelrules_39_0 {

namespace {

// The predefined types whose check needs the host's reference data.
constexpr const char* kTypenMitDefdaten[] = {"Steuernummer", "Laenderkuerzel", "Bundesfinanzamtsnummer",
                                             "Bundessteuernummer"};

}  // namespace

bool MetaFeld::brauchtDefdaten() const {
    return std::find(std::begin(kTypenMitDefdaten), std::end(kTypenMitDefdaten), feldtyp_) !=
           std::end(kTypenMitDefdaten);
}

std::string MetaFeld::pruefeWert(const std::string& wert, const Darstellung& darstellung, const std::string& idName,
                                 std::int32_t nummer, const IDefdatenSteuernummer* defdaten,
                                 std::int32_t* ergebnis) const {
    const RtExternalIdentifier feld(idName, Indices{1, 1}, nummer);
    const DatenImpl daten;
    ErgebnisFacade befund;
    FormatCheckContext kontext;
    kontext.wert = wert;
    kontext.feld = &feld;
    kontext.ergebnis = &befund;
    kontext.darstellung = &darstellung;
    kontext.defdaten = defdaten;
    kontext.daten = &daten;
    kontext.lomp = datenart_.getValidierungsSicht().istLomp();
    const std::int32_t resultat = format_->pruefe(kontext, &datenart_.getValidierungsSicht());
    if (ergebnis != nullptr) *ergebnis = resultat;
    const std::vector<ErgebnisFacade::Eintrag> eintraege = befund.getEintraege();
    return eintraege.empty() ? std::string() : eintraege.front().text;
}

boost::any MetaFeld::getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const {
    if (key == KEY_WertZuordnung) {
        if (parameter.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
        return datenart_.getWertZuordnung(pfad_, boost::any_cast<const std::string&>(parameter.front()));
    }
    if (key == KEY_WertTransformation) return transformiereFeldwert(*this, parameter);
    if (key == KEY_Validierung) return pruefeValidierung(parameter);
    if (key == KEY_MaxLaenge || key == KEY_MinLaenge) return laengeIn(key, parameter);
    return getWert(key);
}

boost::any MetaFeld::pruefeValidierung(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    const std::string& wert = boost::any_cast<const std::string&>(parameter.front());
    const IDefdatenSteuernummer* defdaten = nullptr;
    if (parameter.size() > 1) {
        if (const auto* veraenderlich = boost::any_cast<IDefdatenSteuernummer*>(&parameter[1])) {
            defdaten = *veraenderlich;
        } else {
            defdaten = boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]);
        }
    }
    if (defdaten == nullptr && brauchtDefdaten()) return ValidType::NICHT_GEPRUEFT;

    const Darstellung darstellung(datenart_.getDaten().dezimaltrenner, DarstellungsInformation(),
                                  datenart_.getPruefJahr());
    std::int32_t ergebnis = IFormatDefinition::PRUEFUNG_GUELTIG;
    pruefeWert(wert, darstellung, pfad_, 1, defdaten, &ergebnis);
    if (ergebnis == IFormatDefinition::PRUEFUNG_FEHLER) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad_ + "' nicht gueltig.");
    }
    return true;
}

boost::any MetaFeld::laengeIn(const std::string& key, const std::vector<boost::any>& parameter) const {
    if (parameter.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    if (parameter.empty()) return getWert(key);
    const auto* info = boost::any_cast<DarstellungsInformation>(&parameter.front());
    if (info == nullptr)
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    const bool istDatum = boost::algorithm::starts_with(feldtyp_, "Datum");
    if (!istDatum && !boost::algorithm::starts_with(feldtyp_, "Ja")) return getWert(key);

    const Darstellung darstellung(datenart_.getDaten().dezimaltrenner, *info, datenart_.getPruefJahr());
    const bool maximum = key == KEY_MaxLaenge;
    const auto laenge = [](const std::string& text) { return static_cast<std::int32_t>(utf8Length(text)); };
    if (feldtyp_ == "JaNein") {
        const auto text = [&](const std::string& gegeben, const char* formatKey) {
            return gegeben != DarstellungsInformation::NICHT_GESETZT ? gegeben : wertAls<std::string>(*this, formatKey);
        };
        const std::int32_t wahr = laenge(text(darstellung.getWertWahr(), KEY_WertWahr));
        const std::int32_t falsch = laenge(text(darstellung.getWertFalsch(), KEY_WertFalsch));
        return maximum ? std::max(wahr, falsch) : std::min(wahr, falsch);
    }
    if (!istDatum) {
        if (darstellung.getWertWahr() == DarstellungsInformation::NICHT_GESETZT) return getWert(key);
        return laenge(darstellung.getWertWahr());
    }
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_.get())) {
        const std::string& muster = bereich->getBereichsformat();
        const std::string trenner = bereich->getBereichsdaten().first;
        return maximum ? darstellung.maxBereichLaenge(muster, trenner) : darstellung.minBereichLaenge(muster, trenner);
    }
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_.get());
    if (datum == nullptr) return getWert(key);
    const std::string& muster = datum->getDatumsformat();
    return maximum ? darstellung.maxDatumLaenge(muster) : darstellung.minDatumLaenge(muster);
}

std::string MetaFeld::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                  bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const {
    const auto* stringFormat = dynamic_cast<const FormatDefinitionString*>(format_.get());
    if (stringFormat != nullptr && stringFormat->getStringSchalter()) return wert;

    const char trenner = datenart_.getDaten().dezimaltrenner;
    const std::int32_t jahr = datenart_.getPruefJahr();
    const Darstellung gewuenscht(trenner, darstellung != nullptr ? *darstellung : DarstellungsInformation(), jahr);
    const std::string arbeitswert = boost::algorithm::replace_all_copy(wert, "\r\n", "\n");

    std::string intern;
    std::string befund;
    if (zurDarstellung) {
        const Darstellung ohneOptionen(trenner, DarstellungsInformation(), jahr);
        befund = pruefeWert(arbeitswert, ohneOptionen, name_, NUMBER_NONE, defdaten, nullptr);
    } else {
        if (feldtyp_ == "Steuernummer") intern = format_->konvertiere(arbeitswert, gewuenscht, false, defdaten);
        befund = pruefeWert(arbeitswert, gewuenscht, name_, NUMBER_NONE, defdaten, nullptr);
    }
    if (!befund.empty()) {
        throw FormalUngueltigException("Der Wert '" + arbeitswert +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + befund);
    }
    if (!intern.empty()) return intern;
    return format_->konvertiere(arbeitswert, gewuenscht, zurDarstellung, defdaten);
}

const std::pair<std::string, std::string>& MetaFeld::sbKzEintrag(const Indices& indices,
                                                                 const std::string& wert) const {
    static const std::pair<std::string, std::string> keiner;
    if (indices.size() != maxIndices_.size()) return keiner;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 1 || indices[i] > maxIndices_[i]) return keiner;
    }
    const IMetaFeld* indexFeld = boost::any_cast<const IMetaFeld*>(indexFeldWert_);
    Indices schluessel = indices;
    if (indexFeld != nullptr) {
        if (wert.empty()) return keiner;
        const auto& werte = wertAls<std::vector<std::string>>(*indexFeld, KEY_EnumerationWerte);
        const auto position = std::find(werte.begin(), werte.end(), wert);
        if (position == werte.end()) return keiner;
        const std::string& indexPfad = wertAls<std::string>(*indexFeld, KEY_PfadName);
        const auto ebene = static_cast<std::ptrdiff_t>(std::count(indexPfad.begin(), indexPfad.end(), '/')) - 2;
        if (ebene >= 0 && ebene < static_cast<std::ptrdiff_t>(schluessel.size())) {
            schluessel[static_cast<std::size_t>(ebene)] = static_cast<std::int32_t>(position - werte.begin()) + 1;
        }
    } else if (!wert.empty()) {
        return keiner;
    }
    if (sbKzRepetition1_) {
        for (const std::int32_t ebene : *sbKzRepetition1_) {
            if (ebene >= 0 && static_cast<std::size_t>(ebene) < schluessel.size()) {
                schluessel[static_cast<std::size_t>(ebene)] = 1;
            }
        }
    }
    const auto it = sbKz_.find(schluessel);
    return it == sbKz_.end() ? keiner : it->second;
}

const std::string& MetaFeld::ermittleSbKz(const Indices& indices, const std::string& wert) const {
    return sbKzEintrag(indices, wert).first;
}

const std::string& MetaFeld::ermittleSbKzText(const Indices& indices, const std::string& wert) const {
    return sbKzEintrag(indices, wert).second;
}

}  // namespace vindelrules_39_0
