/*
 * Converts one value from a source field into the form of a target field. The untyped parameters
 * are first read into a struct of pointers, then the conversion runs, and its result is checked
 * against the target field. Each of the three stages reports its failure as std::runtime_error
 * with a text of its own.
 */
#include "vindelrules/model/transform/FeldTransformation.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transform/WertTransformation.h"

namespace vindelrules_39_0 {

namespace {

// The predefined types whose check needs the host's reference data; their results pass unchecked.
constexpr const char* kTypenMitDefdaten[] = {"Steuernummer", "Laenderkuerzel", "Bundesfinanzamtsnummer",
                                             "Bundessteuernummer"};

// Points into the caller's parameter vector, so it is valid only as long as that vector lives
// unchanged. A null member marks a missing or wrongly typed parameter.
struct Parameter {
    const std::string* wert = nullptr;
    const IMetaFeld* ziel = nullptr;
    const std::string* art = nullptr;
    const std::string* konstante = nullptr;
    const bool* keinNegatives = nullptr;
};

Parameter lies(const std::vector<boost::any>& parameter) {
    Parameter gelesen;
    if (parameter.size() == 5) {
        gelesen.wert = boost::any_cast<std::string>(&parameter[0]);
        // The cast yields a pointer to the stored pointer, hence the second step. The stored type
        // must be exactly const IMetaFeld*; an IMetaFeld* does not match.
        const IMetaFeld* const* ziel = boost::any_cast<const IMetaFeld*>(&parameter[1]);
        gelesen.ziel = ziel != nullptr ? *ziel : nullptr;
        gelesen.art = boost::any_cast<std::string>(&parameter[2]);
        gelesen.konstante = boost::any_cast<std::string>(&parameter[3]);
        gelesen.keinNegatives = boost::any_cast<bool>(&parameter[4]);
    }
    // With a count other than 5 all members are still null, so wrong count and wrong type end in
    // the same error.
    if (gelesen.wert == nullptr || gelesen.ziel == nullptr || gelesen.art == nullptr || gelesen.konstante == nullptr ||
        gelesen.keinNegatives == nullptr) {
        throw std::runtime_error(
            "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
            "KonvertierungsInformation] beinhalten.");
    }
    return gelesen;
}

bool gueltigFuer(const IMetaFeld& ziel, const std::string& wert) {
    try {
        ziel.getWertParams(KEY_Validierung, {boost::any(wert)});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

std::string transformiereFeldwert(const IMetaFeld& quelle, const std::vector<boost::any>& parameter) {
    const Parameter p = lies(parameter);
    const std::string& quellPfad = wertAls<std::string>(quelle, KEY_PfadName);
    const std::string& zielPfad = wertAls<std::string>(*p.ziel, KEY_PfadName);
    const std::string& feldtyp = wertAls<std::string>(quelle, KEY_Feldtyp);

    std::string ergebnis;
    try {
        // An unknown kind name throws inside this try as well, so its own message is replaced by
        // the one below.
        const KonvertierungsInformation info{parseKonvertierungsart(*p.art), *p.konstante, *p.keinNegatives};
        ergebnis = wandle(*p.wert, info, quelle, *p.ziel);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + *p.wert + "' kann nicht vom Quellfeld '" + quellPfad +
                                 "' ins Zielfeld '" + zielPfad + "' transformiert werden.");
    }
    // The type of the source field decides, not that of the target.
    const bool ungeprueft =
        std::find(std::begin(kTypenMitDefdaten), std::end(kTypenMitDefdaten), feldtyp) != std::end(kTypenMitDefdaten);
    // An empty result is refused even for the unchecked types, and the target's check is not
    // called for it.
    if (ergebnis.empty() || (!ungeprueft && !gueltigFuer(*p.ziel, ergebnis))) {
        throw std::runtime_error("Der Wert '" + ergebnis + "' ist fuer das Zielfeld '" + zielPfad + "' nicht gueltig.");
    }
    return ergebnis;
}

}  // namespace vindelrules_39_0
