// The families of source field types, their kinds, and the entry that callers use.
#include <map>
#include <stdexcept>

#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transform/WertTransformation.h"

namespace vindelrules_39_0 {

namespace {
using A = Konvertierungsart;
}  // namespace

// wandle looks the requested kind up in this set before it calls transformiere. The set is a
// function-local static, built once on first use, so the returned reference stays valid between
// calls.
const std::set<std::int32_t>& WertTransformationString::getUnterstuetzteKonvertierungsarten() const {
    static const std::set<std::int32_t> kArten{A::NONE, A::KONSTANTE_ZUORDNUNG, A::TRUNCATE};
    return kArten;
}

// KONSTANTE_ZUORDNUNG is not listed, yet wandle still serves it for numbers, because it returns
// the constant before it asks for this set.
const std::set<std::int32_t>& WertTransformationZahl::getUnterstuetzteKonvertierungsarten() const {
    static const std::set<std::int32_t> kArten{A::NONE,
                                               A::RUNDEN,
                                               A::AUFRUNDEN,
                                               A::ABRUNDEN,
                                               A::VORZEICHEN_WECHSEL,
                                               A::AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
                                               A::ABRUNDEN_UND_VORZEICHEN_WECHSEL,
                                               A::RUNDEN_UND_VORZEICHEN_WECHSEL};
    return kArten;
}

// FOLGE_JAHR is offered by this family alone.
const std::set<std::int32_t>& WertTransformationDatum::getUnterstuetzteKonvertierungsarten() const {
    static const std::set<std::int32_t> kArten{A::NONE, A::FOLGE_JAHR, A::KONSTANTE_ZUORDNUNG};
    return kArten;
}

const std::set<std::int32_t>& WertTransformationEnumeration::getUnterstuetzteKonvertierungsarten() const {
    static const std::set<std::int32_t> kArten{A::NONE, A::KONSTANTE_ZUORDNUNG, A::WERTE_ZUORDNUNG};
    return kArten;
}

namespace {

// Shared by the families that know no conversion kind of their own: besides the constant, NONE is
// accepted, and their transformiere then applies the usual translation.
const std::set<std::int32_t>& nurKonstante() {
    static const std::set<std::int32_t> kArten{A::NONE, A::KONSTANTE_ZUORDNUNG};
    return kArten;
}

}  // namespace

// The override is needed because the class derives from WertTransformationDatum: without it,
// FOLGE_JAHR would be inherited and accepted, although the range conversion does not move years.
const std::set<std::int32_t>& WertTransformationDatumBereich::getUnterstuetzteKonvertierungsarten() const {
    return nurKonstante();
}
const std::set<std::int32_t>& WertTransformationJa::getUnterstuetzteKonvertierungsarten() const {
    return nurKonstante();
}
const std::set<std::int32_t>& WertTransformationJaNein::getUnterstuetzteKonvertierungsarten() const {
    return nurKonstante();
}
const std::set<std::int32_t>& WertTransformationVordefiniert::getUnterstuetzteKonvertierungsarten() const {
    return nurKonstante();
}

// Resolves the type by an exact, case-sensitive name. Several names share one instance, which
// works because the transformations hold no data.
const WertTransformation& wertTransformationFuerFeldtyp(const std::string& feldtyp) {
    static const WertTransformationString kString;
    static const WertTransformationZahl kZahl;
    static const WertTransformationDatum kDatum;
    static const WertTransformationDatumBereich kDatumBereich;
    static const WertTransformationJa kJa;
    static const WertTransformationJaNein kJaNein;
    static const WertTransformationEnumeration kEnumeration;
    static const WertTransformationVordefiniert kVordefiniert;
    // The map stores plain pointers to the statics above, so these must stay static and be defined
    // before it. EinheitswertAktenzeichen and the two FAMKASchluessel types of the verifier
    // registry have no entry here; a source of such a type can be converted only by a constant.
    static const std::map<std::string, const WertTransformation*> kNachTyp{
        {"String", &kString},
        {"NichtAbgeschlosseneEnumeration", &kString},
        {"Zahl", &kZahl},
        {"GeldBetragOhneCent", &kZahl},
        {"GeldBetragMitCent", &kZahl},
        {"Datum", &kDatum},
        {"DatumBereich", &kDatumBereich},
        {"Ja", &kJa},
        {"JaNein", &kJaNein},
        {"Enumeration", &kEnumeration},
        {"EMail", &kVordefiniert},
        {"BIC", &kVordefiniert},
        {"IBAN", &kVordefiniert},
        {"Bundesfinanzamtsnummer", &kVordefiniert},
        {"Laenderkuerzel", &kVordefiniert},
        {"Steuernummer", &kVordefiniert},
        {"UStIdNr", &kVordefiniert},
        {"DATUM_MMJJ", &kVordefiniert},
        {"DATUM_TTMMJJ", &kVordefiniert},
        {"Bundessteuernummer", &kVordefiniert},
        {"deutscheUStIdNr", &kVordefiniert},
        {"Verfahrenskennung", &kVordefiniert},
        {"Registrierungsnummer", &kVordefiniert},
        {"IDNr", &kVordefiniert},
    };
    const auto it = kNachTyp.find(feldtyp);
    // The end check must precede the dereference below.
    if (it == kNachTyp.end()) throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterstuetzt.");
    return *it->second;
}

std::string wandle(const std::string& wert, const KonvertierungsInformation& info, const IMetaFeld& quelle,
                   const IMetaFeld& ziel) {
    // The constant is answered before the source type is looked up, so it also works for source
    // types without a family, and the value is ignored.
    if (info.art == A::KONSTANTE_ZUORDNUNG) return info.konstante;
    const WertTransformation& transformation = wertTransformationFuerFeldtyp(wertAls<std::string>(quelle, KEY_Feldtyp));
    // This gate keeps kinds away from families that would silently ignore them: a text family
    // given RUNDEN, for instance, would return the value unrounded.
    if (transformation.getUnterstuetzteKonvertierungsarten().count(info.art) == 0) {
        throw std::runtime_error("Die Konvertierungsart '" + konvertierungsartText(info.art) +
                                 "' wird fuer das Feld '" + wertAls<std::string>(quelle, KEY_Name) +
                                 "' nicht unterstuetzt\n");
    }
    // Exceptions from the family, such as std::invalid_argument for a date that does not fit its
    // pattern, pass through to the caller.
    return transformation.transformiere(wert, info, quelle, ziel);
}

}  // namespace vindelrules_39_0
