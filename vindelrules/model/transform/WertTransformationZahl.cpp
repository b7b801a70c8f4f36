/*
 * Converts numbers and money amounts between fields that may differ in decimal separator and
 * decimal places. The value is parsed into an exact RationalNumber for rounding and sign changes,
 * while a plain copy works on the text itself and so keeps its digits. Whatever the kind produced
 * then passes two common last steps: the replacement of negative results, if asked for, and the
 * change to the target's separator.
 */
#include <algorithm>
#include <stdexcept>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/core/utility/FeldWerte.h"
#include "vindelrules/core/values/RationalNumber.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transform/WertTransformation.h"

namespace vindelrules_39_0 {

namespace {

using A = Konvertierungsart;

bool istZahlentyp(const std::string& feldtyp) {
    return feldtyp == "Zahl" || feldtyp == "GeldBetragOhneCent" || feldtyp == "GeldBetragMitCent";
}

// A missing entry counts as 0 places.
std::int32_t stellen(const IMetaFeld& feld, const char* key) {
    return wertAlsOptional<std::int32_t>(feld, key).value_or(0);
}

/// The value with at least `stellen` decimal places, "0"s appended; without places it stays as it is.
std::string mitStellen(std::string wert, std::int32_t stellen, char trenner) {
    if (stellen <= 0) return wert;
    std::size_t zeichen = wert.find_first_of(".,");
    if (zeichen == std::string::npos) {
        zeichen = wert.size();
        // The added separator counts towards the size, so the places found below come out as 0:
        // "5" with two places and ',' becomes "5,00". Surplus places are not cut.
        wert += trenner;
    }
    const std::size_t vorhanden = wert.size() - zeichen - 1;
    if (vorhanden < static_cast<std::size_t>(stellen)) wert.append(static_cast<std::size_t>(stellen) - vorhanden, '0');
    return wert;
}

std::int32_t rundungsart(std::int32_t art) {
    switch (art) {
        case A::AUFRUNDEN:
        case A::AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
            return Rundungsart::kAufrunden;
        case A::ABRUNDEN:
        case A::ABRUNDEN_UND_VORZEICHEN_WECHSEL:
            return Rundungsart::kAbrunden;
        default:
            return Rundungsart::kKaufmaennisch;
    }
}

}  // namespace

std::string WertTransformationZahl::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const bool zahlZiel = istZahlentyp(wertAls<std::string>(ziel, KEY_Feldtyp));
    // l is the number of places the target asks for and h the most it allows; both are 0 when the
    // target is no number type.
    const std::int32_t l = zahlZiel ? stellen(ziel, KEY_Nachkommastellen) : 0;
    const std::int32_t h = zahlZiel ? stellen(ziel, KEY_MaxNachkommastellen) : 0;
    const char quellTrenner = wertAls<char>(quelle, KEY_DezimalTrenner);
    const char zielTrenner = wertAls<char>(ziel, KEY_DezimalTrenner);
    const RationalNumber x(replaceCharacters(wert, quellTrenner, '.'));

    std::string text;
    switch (info.art) {
        case A::RUNDEN:
        case A::AUFRUNDEN:
        case A::ABRUNDEN:
            // Rounding goes to a whole number first; the target's places are then only written
            // out.
            text = x.runde(0, rundungsart(info.art)).toString(l, rundungsart(info.art));
            break;
        case A::RUNDEN_UND_VORZEICHEN_WECHSEL:
        case A::AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
        case A::ABRUNDEN_UND_VORZEICHEN_WECHSEL:
            // The call binds tighter than the minus, so the source value is rounded first and its
            // sign turned afterwards.
            text = (-x.runde(0, rundungsart(info.art))).toString(l, rundungsart(info.art));
            break;
        case A::VORZEICHEN_WECHSEL: {
            std::int32_t g = l;
            const std::size_t zeichen = wert.find(quellTrenner);
            // A target with no fixed places keeps those of the value, up to its maximum: "12,345"
            // has 6 - 2 - 1 = 3 places, and with h = 2 the result is written with 2. A value
            // without a separator stays at 0.
            if (l == 0 && zeichen != std::string::npos) {
                g = std::min(static_cast<std::int32_t>(wert.size() - zeichen - 1), h);
            }
            // std::max keeps a negative limit from reaching toString as a negative number of
            // places.
            text = trimTrailingZeros((-x).toString(std::max(g, 0), Rundungsart::kKaufmaennisch), l);
            break;
        }
        case A::NONE:
            // Places are filled up before the separator is exchanged: "1234,5" with two places and
            // a '.' target becomes "1234,50" and then "1234.50".
            text = replaceCharacters(mitStellen(wert, l, zielTrenner), quellTrenner, zielTrenner);
            break;
        case A::KONSTANTE_ZUORDNUNG:
            text = info.konstante;
            break;
        default:
            throw std::runtime_error("Konvertierungsart '" + std::to_string(info.art) +
                                     "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    // The sign is looked for in the finished text, after rounding and turning. A negative result
    // becomes zero in the target's layout, such as "0,00" for two places and ','.
    if (info.keinNegativesErgebnis && text.find('-') != std::string::npos) {
        text = replaceCharacters(mitStellen("0", l, zielTrenner), '.', zielTrenner);
    }
    return replaceCharacters(text, ',', zielTrenner);
}

}  // namespace vindelrules_39_0
