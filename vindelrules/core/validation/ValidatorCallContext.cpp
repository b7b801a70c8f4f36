/*
 * Writes a validator call as one debug line: a prefix naming the meta data, then an XML test case
 * with the input identifiers, the mode and the recorded results. invoke is the entry point; it
 * builds the text only when debug logging is on and lets no exception out. Since the results are
 * read from the wrapper when invoke runs, it belongs after the validation whose entries it should
 * show.
 */
#include "vindelrules/core/validation/ValidatorCallContext.h"

#include <algorithm>
#include <boost/algorithm/string/split.hpp>
#include <cstdio>
#include <vector>

#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/core/validation/ErgebnisWrapper.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/XmlEscape.h"

namespace vindelrules_39_0 {

namespace {

// Puts wert between the quotes unchanged; the error text therefore passes through xmlEscape before
// it gets here.
void attribut(std::string& xml, const std::string& name, const std::string& wert) {
    xml += ' ';
    xml += name;
    xml += "=\"";
    xml += wert;
    xml += '"';
}

// NUMBER_NONE becomes empty text, so an identifier without a number begins with "/[]".
std::string nummerText(std::int32_t number) {
    return number == NUMBER_NONE ? std::string() : std::to_string(number);
}

std::string datumText(const boost::posix_time::ptime& zeit) {
    // Special values such as not_a_date_time have no calendar day to format; they give an empty
    // attribute.
    if (zeit.is_special()) return {};
    const auto datum = zeit.date();
    char text[32];
    // Day and month are padded to two digits, so day 5 of month 3 starts with "05.03.". With a
    // four-digit year the text has ten characters, well within the buffer.
    if (std::snprintf(text, sizeof text, "%02d.%02d.%d", static_cast<int>(datum.day()), static_cast<int>(datum.month()),
                      static_cast<int>(datum.year())) < 0) {
        return {};
    }
    return text;
}

}  // namespace

ValidatorCallContext::ValidatorCallContext(const ErgebnisWrapper* ergebnis, const IDaten* daten,
                                           const IdentifierSet& geaenderteFelder,
                                           const ApplikationsBedingungen& applikationsbedingungen,
                                           const ValidierungsModus* modus, const ILogger* logger,
                                           const IMetaDataValidierung* meta, bool checkAll)
    : ergebnis_(ergebnis),
      daten_(daten),
      geaenderteFelder_(geaenderteFelder),
      applikationsbedingungen_(applikationsbedingungen),
      modus_(modus),
      logger_(logger),
      meta_(meta),
      checkAll_(checkAll) {}

// Renders the number first and then each path part with its index: /A/B with indices {1,2} and
// number 3 gives "/[3]/A[1]/B[2]". How indices are spread over the parts depends on how many there
// are of each.
std::string ValidatorCallContext::identifierText(const IIdentifier& feld) {
    std::vector<std::string> teile;
    if (!feld.getName().empty()) {
        boost::algorithm::split(teile, feld.getName(), [](char zeichen) { return zeichen == '/'; });
        // Splitting /A/B yields an empty first piece before the leading slash; left in, it would
        // shift every index by one part.
        if (feld.getName().starts_with('/')) teile.erase(teile.begin());
    }
    const Indices& indices = feld.getIndices();
    const std::size_t n = indices.size();

    std::string text = "/[" + nummerText(feld.getNumber()) + "]";
    const auto teil = [&](std::size_t i, const std::string& index) {
        text += '/';
        // Where indices outnumber the parts, the surplus ones appear without a name: A with {1,2}
        // gives "/A[1]/[2]".
        if (i < teile.size()) text += teile[i];
        text += '[';
        text += index;
        text += ']';
    };
    // The general case pairs parts and indices from the left and leaves missing ones empty, so
    // three parts with the single index 1 give "/A[1]/B[]/C[]". An entry reported without a field
    // has neither name nor indices and ends up as just "/[]".
    if (feld.getName().empty() || n < 2 || teile.size() < 2 || (n != teile.size() && n != 2)) {
        for (std::size_t i = 0; i < std::max(teile.size(), n); ++i) {
            teil(i, i < n ? std::to_string(indices[i]) : std::string());
        }
    } else if (n == teile.size()) {
        for (std::size_t i = 0; i < n; ++i) teil(i, std::to_string(indices[i]));
    } else {
        // Two indices on a longer path belong to its first and last part: /A/B/C with {1,4} gives
        // "/A[1]/B[]/C[4]" after the number.
        for (std::size_t i = 0; i < teile.size(); ++i) {
            const bool erster = i == 0;
            const bool letzter = i + 1 == teile.size();
            teil(i, erster ? std::to_string(indices[0]) : letzter ? std::to_string(indices[1]) : std::string());
        }
    }
    return text;
}

// The third component depends on the meta data: getVZ where istVZbasiert holds, otherwise the
// application version.
std::string ValidatorCallContext::zeilenAnfang() const {
    return "Validierungsergebnis (" + meta_->getAnwendung() + "_" + meta_->getDatenart() + "_" +
           (meta_->istVZbasiert() ? meta_->getVZ() : meta_->getAppVersion()) + " " + meta_->getVersion() + "): ";
}

// Assembles the record in a fixed order: changed fields, application conditions, display settings,
// mode, data, results. It needs mode, meta data and wrapper to be present, and it can log warnings
// while it builds the text.
std::string ValidatorCallContext::testfall() const {
    std::string xml = "<Testfall";
    attribut(xml, "aktiv", "ja");
    attribut(xml, "nr", "0");
    attribut(xml, "beschreibung", "");
    attribut(xml, "methodName", checkAll_ ? "checkAll" : "check");
    xml += '>';

    // A full run has no changed fields to list; methodName tells the two kinds of call apart.
    if (!checkAll_) {
        // In the order of the identifiers' values, so that the dump does not depend on addresses.
        std::vector<RtExternalIdentifier> felder;
        for (const IIdentifier* feld : geaenderteFelder_) {
            if (feld != nullptr) felder.emplace_back(*feld);
        }
        std::sort(felder.begin(), felder.end());
        for (const RtExternalIdentifier& feld : felder) {
            xml += "<Feld";
            attribut(xml, "name", identifierText(feld));
            xml += "/>";
        }
    }
    for (const auto& bedingung : applikationsbedingungen_) {
        xml += "<ApplBed";
        attribut(xml, "appl", bedingung.first);
        xml += "/>";
    }
    const auto& einstellungen = modus_->getDarstellungsInformation().getEintraege();
    if (!einstellungen.empty()) {
        xml += "<DarstellungsInfo";
        for (const auto& [schluessel, wert] : einstellungen) {
            const auto& [key, feldname] = schluessel;
            // A setting tied to one field only triggers a warning; it is still written, without
            // the field name.
            if (!feldname.empty()) {
                logger_->warn("Die DarstellungsInformation '" + key + "' wurde fuer das Feld '" + feldname +
                              "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur ein "
                              "Feld definiert ist.");
            }
            attribut(xml, key, wert);
        }
        xml += " />";
    }
    xml += "<Modus";
    attribut(xml, "pruefungsart", std::string(ValidierungsModus::pruefungsartName(modus_->getPruefungsart())));
    attribut(xml, "regelart", std::string(ValidierungsModus::regelartName(modus_->getRegelart())));
    attribut(xml, "aktuellesDatumFuerTest", datumText(modus_->getAktuellesDatumFuerTest()));
    xml += "/>";

    xml += "<Daten>";
    // A call without a data set is refused by the run; its record is still written, with no values.
    if (daten_ != nullptr) {
        // Only identifiers are written, not the values stored under them. The current one is read
        // before next moves the iterator on.
        for (auto werte = daten_->iterator(); werte->hasNext(); werte->next()) {
            xml += "<Feld";
            attribut(xml, "name", identifierText(werte->getIdentifier()));
            xml += "/>";
        }
    }
    xml += "</Daten><Ergebnis>";
    for (const ErgebnisWrapper::Eintrag& eintrag : ergebnis_->getEintraege()) {
        xml += "<Fehler";
        attribut(xml, "name", identifierText(eintrag.feld));
        attribut(xml, "meldungsart", eintrag.istFehler ? "Fehler" : "Hinweis");
        attribut(xml, "id", eintrag.id);
        attribut(xml, "regel", eintrag.regelName);
        // Every kind other than ART_WERTFEHLER is written as an omission, for hints as well as for
        // errors.
        attribut(xml, "kategory", eintrag.art == ART_WERTFEHLER ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER");
        attribut(xml, "fehlerText", xmlEscape(eintrag.text));
        xml += "/>";
    }
    xml += "</Ergebnis></Testfall>";
    return xml;
}

// Being noexcept, the method would end the program if an exception left it, hence the outer
// handler around everything, including the debug query.
void ValidatorCallContext::invoke() const noexcept {
    try {
        if (logger_ == nullptr || !logger_->isDebugEnabled()) return;
        // Declared outside the inner try so that the fallback line can still carry the prefix when
        // testfall throws; if zeilenAnfang itself throws, the prefix stays empty.
        std::string anfang;
        try {
            anfang = zeilenAnfang();
            logger_->debug(anfang + testfall());
        } catch (...) {
            logger_->debug(anfang + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
        }
    } catch (...) {
        // The dump is a diagnosis: a logger that fails must not end the validator call.
    }
}

}  // namespace vindelrules_39_0
