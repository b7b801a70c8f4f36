/*
 * Renders the identifiers of a data set as one test-case text for reading in a log.
 * testfallAusgabe walks the entries and takes each name from testfallFeldName, which splits the
 * path and pairs its parts with the indices. The helpers teil and attribut append to the caller's
 * string, and nothing is kept between calls.
 */
#include "vindelrules/xml/QXMLTestfallAusgabe.h"

#include <algorithm>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/model/IDaten.h"

namespace vindelrules_39_0 {

namespace {

// Skips one leading slash, so "/A/B" gives "A" and "B". The result has at least one part: an empty
// path gives a single empty one.
std::vector<std::string> pfadTeile(const std::string& pfad) {
    std::vector<std::string> teile;
    std::size_t anfang = pfad.starts_with('/') ? 1 : 0;
    while (true) {
        const std::size_t ende = pfad.find('/', anfang);
        teile.push_back(pfad.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos) return teile;
        anfang = ende + 1;
    }
}

void teil(std::string& text, const std::string& name, const std::string& index) {
    text += '/';
    text += name;
    text += '[';
    text += index;
    text += ']';
}

void attribut(std::string& text, const char* name, const std::string& wert) {
    text += ' ';
    text += name;
    text += "=\"";
    text += wert;
    text += '"';
}

}  // namespace

std::string testfallFeldName(const IIdentifier& feld) {
    const std::vector<std::string> teile = pfadTeile(feld.getName());
    const Indices& indices = feld.getIndices();
    std::string text = "/[";
    if (feld.getNumber() != NUMBER_NONE) text += std::to_string(feld.getNumber());
    text += ']';
    if (teile.size() == indices.size()) {
        for (std::size_t i = 0; i < teile.size(); ++i) teil(text, teile[i], std::to_string(indices[i]));
    } else if (teile.size() >= 2 && indices.size() == 2) {
        // "/A/B/C" with the indices 1 and 2 becomes "/A[1]/B[]/C[2]" behind the number.
        teil(text, teile.front(), std::to_string(indices.front()));
        for (std::size_t i = 1; i + 1 < teile.size(); ++i) teil(text, teile[i], "");
        teil(text, teile.back(), std::to_string(indices.back()));
    } else {
        // "/A/B/C" with the single index 4 becomes "/A[4]/B[]/C[]"; surplus indices get an empty
        // part name.
        const std::size_t anzahl = std::max(teile.size(), indices.size());
        for (std::size_t i = 0; i < anzahl; ++i) {
            teil(text, i < teile.size() ? teile[i] : "", i < indices.size() ? std::to_string(indices[i]) : "");
        }
    }
    return text;
}

std::string testfallAusgabe(const IDaten& daten, const std::string& art, const std::string& version) {
    std::string text = "<Testfall";
    attribut(text, "aktiv", "ja");
    attribut(text, "nr", "0");
    attribut(text, "beschreibung", "Datenartversion laut qXML-Reader: " + art + "-" + version);
    attribut(text, "methodName", "checkAll");
    text += "><Daten>";
    for (auto eintrag = daten.iterator(); eintrag->hasNext(); eintrag->next()) {
        text += "<Feld";
        // Only the identifier is written, so the log text shows which fields are set but not their
        // values.
        attribut(text, "name", testfallFeldName(eintrag->getIdentifier()));
        text += "/>";
    }
    text += "</Daten><Ergebnis></Ergebnis></Testfall>";
    return text;
}

}  // namespace vindelrules_39_0
