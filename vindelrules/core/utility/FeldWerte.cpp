#include "vindelrules/core/utility/FeldWerte.h"

#include <algorithm>
#include <stdexcept>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/values/RationalNumber.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {

std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte) {
    const char trenner = wertAls<char>(feld, KEY_DezimalTrenner);
    const std::int32_t stellen = wertAls<std::int32_t>(feld, KEY_Nachkommastellen);
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (!isNullOrEmpty(wert)) summe += RationalNumber(replaceCharacters(wert, trenner, '.'));
    }
    const std::string text = trimTrailingZeros(summe.toString(4, Rundungsart::kKaufmaennisch), stellen);
    return replaceCharacters(text, ',', trenner);
}

std::string trimTrailingZeros(const std::string& text, std::int32_t mindestens) {
    std::size_t zeichen = text.find('.');
    if (zeichen == std::string::npos) zeichen = text.find(',');
    if (zeichen == std::string::npos) return text;
    const std::size_t behalten = zeichen + 1 + static_cast<std::size_t>(std::max(mindestens, 0));
    std::string ergebnis = text;
    while (ergebnis.size() > behalten && ergebnis.back() == '0') ergebnis.pop_back();
    if (ergebnis.back() == '.' || ergebnis.back() == ',') ergebnis.pop_back();
    return ergebnis;
}

void checkIndexCount(const RtInternalIdentifier& identifier, bool eindeutigeNamen) {
    const std::size_t erwartet = eindeutigeNamen ? 2 : countChar(identifier.getName(), '/');
    if (identifier.getIndices().size() != erwartet) {
        throw std::runtime_error("Anzahl der Indizes fuer Feld " + identifier.getName() + " muss " +
                                 std::to_string(erwartet) + " sein.");
    }
}

void checkFieldValue(const RtInternalIdentifier& identifier, const IMetaDatenartVZApp& meta, const std::string& wert) {
    const IMetaFeld* feld = metaFeld(meta, identifier.getName());
    if (feld == nullptr) throw std::runtime_error("Feld " + identifier.getName() + " unbekannt.");
    checkIndexCount(identifier, wertAls<bool>(meta, KEY_Feldnamen_Eindeutig));
    feld->getWertParams(KEY_Validierung, {boost::any(wert)});
}

void checkFieldValues(const InterneWerte& werte, const IMetaDatenartVZApp& meta) {
    for (const auto& [identifier, wert] : werte) {
        if (isBlank(wert)) {
            throw std::runtime_error("Fuer das Feld " + identifier.getName() +
                                     " wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur aus "
                                     "Leerzeichen bestehende Werte sind nicht erlaubt.");
        }
        checkFieldValue(identifier, meta, wert);
    }
}

}  // namespace vindelrules_39_0
