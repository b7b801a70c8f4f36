/*
 * Rewrites a date by position: the characters that stand under the letters T, M and J of the
 * source pattern replace the same letters in the target pattern. transformiere chooses the target
 * pattern and hands both patterns to wandleDatum, which also serves each half of a date range. Day
 * and month are copied as plain text; the year is turned into a number only when it has to move to
 * the following year.
 */
#include <boost/lexical_cast.hpp>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "vindelrules/core/text/Strings.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transform/WertTransformation.h"

namespace vindelrules_39_0 {

namespace {

/// The characters of the value where the source pattern has its first `buchstabe`.
std::string teil(const std::string& wert, const std::string& quellMuster, char buchstabe, std::size_t laenge) {
    const std::size_t position = quellMuster.find(buchstabe);
    if (position == std::string::npos) {
        throw std::invalid_argument("Das Datumsformat '" + quellMuster + "' enthaelt kein '" +
                                    std::string(1, buchstabe) + "'.");
    }
    // Rejects a value that ends before the wanted part. Without this, substr would quietly return
    // fewer characters and the result would hold half a date.
    if (position + laenge > wert.size()) {
        throw std::invalid_argument("Der Wert '" + wert + "' passt nicht zum Datumsformat '" + quellMuster + "'.");
    }
    return wert.substr(position, laenge);
}

bool istSchaltjahr(std::int32_t jahr) {
    return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}

std::string vierstellig(std::int32_t jahr) {
    std::ostringstream text;
    text << std::setw(4) << std::setfill('0') << jahr;
    return text.str();
}

/// The date pattern of a target that takes dates; empty for any other target.
std::string zielMuster(const IMetaFeld& ziel) {
    const std::string& feldtyp = wertAls<std::string>(ziel, KEY_Feldtyp);
    if (feldtyp == "Datum") return wertAls<std::string>(ziel, KEY_Format);
    if (feldtyp == "DATUM_MMJJ") return "MM.JJ";
    if (feldtyp == "DATUM_TTMMJJ") return "TT.MM.JJ";
    return {};
}

}  // namespace

std::string WertTransformationDatum::wandleDatum(const std::string& wert, const std::string& quellMuster,
                                                 const std::string& zielMuster, bool folgeJahr) {
    // The target pattern is the working copy: its letters are replaced step by step, and
    // separators stay where they are. A part that the target does not use is not read for the
    // output, so the source may lack it.
    std::string ergebnis = zielMuster;
    if (ergebnis.find('T') != std::string::npos) {
        ergebnis = replaceAllCopy(ergebnis, "TT", teil(wert, quellMuster, 'T', 2));
    }
    if (ergebnis.find('M') != std::string::npos) {
        ergebnis = replaceAllCopy(ergebnis, "MM", teil(wert, quellMuster, 'M', 2));
    }
    if (ergebnis.find('J') == std::string::npos) return ergebnis;

    // The year is read as four characters even when the target shows two, so the source pattern
    // needs room for four from its first J.
    std::string jahr = teil(wert, quellMuster, 'J', 4);
    // Year "0000" is left as it is and not counted up.
    if (folgeJahr && jahr != "0000") {
        const auto zahl = boost::lexical_cast<std::int32_t>(jahr);
        // A pattern without month, such as a year alone, has no 29 February to move.
        const bool hatMonat = quellMuster.find('M') != std::string::npos;
        // 29 February has no counterpart in the year after a leap year, so the day becomes 28.
        // This must happen before the year is filled in: "29.02.2028" gives "28.02.JJJJ" and then
        // "28.02.2029", whereas a later replacement would also turn 2029 into 2028.
        if (hatMonat && istSchaltjahr(zahl) && teil(wert, quellMuster, 'M', 2) == "02") {
            ergebnis = replaceAllCopy(ergebnis, "29", "28");
        }
        jahr = vierstellig(zahl + 1);
    }
    // A two-letter target year takes the last two digits, so 2025 becomes "25". JJJJ is looked for
    // first because replacing "JJ" in it would insert the short year twice.
    if (ergebnis.find("JJJJ") == std::string::npos) return replaceAllCopy(ergebnis, "JJ", jahr.substr(2));
    return replaceAllCopy(ergebnis, "JJJJ", jahr);
}

std::string WertTransformationDatum::transformiere(const std::string& wert, const KonvertierungsInformation& info,
                                                   const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string muster = zielMuster(ziel);
    if (muster.empty()) return wert;
    return wandleDatum(wert, wertAls<std::string>(quelle, KEY_Format), muster,
                       info.art == Konvertierungsart::FOLGE_JAHR);
}

std::string WertTransformationDatumBereich::transformiere(const std::string& wert, const KonvertierungsInformation&,
                                                          const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    if (wertAls<std::string>(ziel, KEY_Feldtyp) != "DatumBereich") return wert;
    const std::string& quellMuster = wertAls<std::string>(quelle, KEY_Format);
    const std::string& zielMuster = wertAls<std::string>(ziel, KEY_Format);
    if (wert.size() < quellMuster.size()) {
        throw std::invalid_argument("Der Wert '" + wert + "' passt nicht zum Datumsformat '" + quellMuster + "'.");
    }
    // A range pattern is a date pattern, an optional one-character separator and the date pattern again.
    const std::size_t n = quellMuster.size() / 2;
    // An odd length means that there is a separator, which the remainder of the division skips.
    // "MM.JJJJ-MM.JJJJ" has 15 characters, so n is 7 and the second date starts at 8; "JJJJJJJJ"
    // has 8, so n and the start are both 4.
    const std::size_t m = zielMuster.size() / 2;
    const std::size_t quellRest = n + quellMuster.size() % 2;
    const std::size_t zielRest = m + zielMuster.size() % 2;
    std::string ergebnis = wandleDatum(wert.substr(0, n), quellMuster.substr(0, n), zielMuster.substr(0, m), false);
    if (zielMuster.size() % 2 == 1) ergebnis += zielMuster[m];
    return ergebnis +
           wandleDatum(wert.substr(quellRest), quellMuster.substr(quellRest), zielMuster.substr(zielRest), false);
}

}  // namespace vindelrules_39_0
