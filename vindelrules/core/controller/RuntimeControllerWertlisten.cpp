/*
 * Answers whether field values occur in a list, or pass a predefined type's check, as TriState
 * codes. For several fields the path is the same: the allowed values arrive as texts or are
 * collected from other fields, istZahlenliste chooses between number and text comparison,
 * werteListe builds the number set, and keinWertIn, einWertIn or einWertNichtIn walks the fields.
 * For collected values, hebeAn then carries the collection's uncertainty into the answer.
 * Questions that claim absence from a collected list use the strict sammleWerte, while
 * einWertInFeldern uses sammleWerteEinfach, which skips fields without a usable value.
 */
#include <optional>

#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/core/templates/Instantiation.h"
#include "vindelrules/model/formats/FormatDefinitionVordefiniert.h"

// Tests of field values against lists of allowed values, given literally or collected from other fields,
// and against the verifiers of predefined types.
namespace vindelrules_39_0 {

namespace {

// Results of pruefeFeld as the walks below use them: a kBelegt field supplies a value to compare,
// while the strict walks count kLeer as uncertainty and give up at kNichtAuswertbar.
constexpr std::int32_t kBelegt = 0;
constexpr std::int32_t kLeer = 1;
constexpr std::int32_t kNichtAuswertbar = 2;

bool hatKlareFlags(const QORRationalNumber& n) {
    return !n.isFromInvalid() && !n.mayBeLarger() && !n.mayBeSmaller();
}

// Uncertainty weakens kWahr to kWahrUnsicher but leaves kFalsch alone, so a doubtful list cannot
// make a condition hold that did not hold before.
std::int32_t hebeAn(std::int32_t antwort, bool unsicher) {
    return unsicher && antwort != TriState::kFalsch ? TriState::kWahrUnsicher : antwort;
}

}  // namespace

// The lookup goes by value through ZahlNachWert, and the flags tested afterwards belong to the
// list element, not to the field. A field holding 5 therefore gets kFalsch when the list's 5 is
// marked as possibly larger.
std::int32_t RuntimeController::istWertInZahlenliste(const RtInternalIdentifier& id, const ZahlenMenge& werte) const {
    const std::string text = getWert(id);
    if (text.empty()) return TriState::kFalsch;
    const auto gefunden = werte.find(QORRationalNumber(text));
    return gefunden != werte.end() && hatKlareFlags(*gefunden) ? TriState::kWahr : TriState::kFalsch;
}

std::int32_t RuntimeController::istWertInZahlenliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                     const ZahlenMenge& werte) const {
    return istWertInZahlenliste(instantiateTemplateFor(zustand, t), werte);
}

// Not the negation of istWertInZahlenliste: an empty field yields kFalsch from both. The list is
// walked instead of searched, because a single element from an invalid input refutes the claim
// wherever it stands.
std::int32_t RuntimeController::istWertNichtInZahlenliste(const RtInternalIdentifier& id,
                                                          const ZahlenMenge& werte) const {
    const std::string text = getWert(id);
    if (text.empty()) return TriState::kFalsch;
    const QORRationalNumber wert(text);
    bool unsicher = false;
    for (const QORRationalNumber& element : werte) {
        if (element.isFromInvalid()) return TriState::kFalsch;
        // An uncertain element is not compared, since its real value is open. For a field of 5 and
        // a list of 3 and an uncertain 5 the answer is kWahrUnsicher; a certain 5 would give
        // kFalsch.
        if (element.isUncertain()) {
            unsicher = true;
        } else if (element == wert) {
            return TriState::kFalsch;
        }
    }
    return unsicher ? TriState::kWahrUnsicher : TriState::kWahr;
}

std::int32_t RuntimeController::istWertNichtInZahlenliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                          const ZahlenMenge& werte) const {
    return istWertNichtInZahlenliste(instantiateTemplateFor(zustand, t), werte);
}

std::int32_t RuntimeController::istWertInTextliste(const RtInternalIdentifier& id, const QORStringMenge& werte) const {
    const QORString wert = getString(id);
    if (wert.isEmpty()) return TriState::kFalsch;
    return werte.contains(wert) ? TriState::kWahr : TriState::kFalsch;
}

std::int32_t RuntimeController::istWertInTextliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                   const QORStringMenge& werte) const {
    return istWertInTextliste(instantiateTemplateFor(zustand, t), werte);
}

std::int32_t RuntimeController::istWertNichtInTextliste(const RtInternalIdentifier& id,
                                                        const QORStringMenge& werte) const {
    const QORString wert = getString(id);
    if (wert.isEmpty() || werte.contains(wert)) return TriState::kFalsch;
    // The value is known not to be in the list here, so what remains is whether the list itself is
    // fully known: an invalid element refutes the claim, a null one leaves it uncertain.
    for (const QORString& element : werte) {
        if (element.isInvalid()) return TriState::kFalsch;
        if (element.isNull()) return TriState::kWahrUnsicher;
    }
    return TriState::kWahr;
}

std::int32_t RuntimeController::istWertNichtInTextliste(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                        const QORStringMenge& werte) const {
    return istWertNichtInTextliste(instantiateTemplateFor(zustand, t), werte);
}

// The first template speaks for the whole list. The emptiness test must come before front(), which
// is undefined on an empty vector; without fields the comparison is by text.
bool RuntimeController::istZahlenliste(const Templates& felder) const {
    return !felder.empty() && istZahlenfeld(felder.front().getName());
}

// For text fields the result stays empty, and istInListe then looks only at the texts. For number
// fields, texts of equal value fall together into one entry.
ZahlenMenge RuntimeController::werteListe(const TextMenge& texte, bool zahlenfeld) const {
    ZahlenMenge zahlen;
    if (!zahlenfeld) return zahlen;
    for (const std::string& text : texte) zahlen.insert(QORRationalNumber(text));
    return zahlen;
}

// zahlenfeld has to be the value with which werteListe built zahlen; true together with a set left
// empty for text fields would find nothing. Texts are compared byte by byte, so "7" and "07"
// differ there.
bool RuntimeController::istInListe(const RtInternalIdentifier& id, bool zahlenfeld, const ZahlenMenge& zahlen,
                                   const TextMenge& texte) const {
    return zahlenfeld ? zahlen.contains(getZahl(id)) : texte.contains(kontext_->getWert(id));
}

// Strict collection: false means that the list cannot be determined, and werte may then hold only
// part of it, so callers must not use it. unsicher is set but not cleared here; the caller starts
// it at false.
bool RuntimeController::sammleWerte(const IterationState& zustand, const Templates& felder, TextMenge& werte,
                                    bool& unsicher) const {
    for (const RtIdentifierTemplate& t : felder) {
        if (t.getFilter() != nullptr) unsicher = true;
        IterationVariable v(t, zustand);
        if (!istZugelassen(v)) return false;
        if (narrowMaskiert(v)) unsicher = true;
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            const std::int32_t r = pruefeFeld(id, false);
            if (r == kNichtAuswertbar) return false;
            // An empty field adds nothing to the list but leaves it incomplete, so it counts as
            // uncertainty instead of failure.
            if (r == kLeer) {
                unsicher = true;
            } else {
                werte.insert(kontext_->getWert(id));
            }
        }
    }
    return true;
}

// Lenient counterpart of sammleWerte: empty and unevaluable fields are skipped, because a missing
// entry can cost a hit but not create one. The result tells whether some template has a filter,
// not whether anything was collected.
bool RuntimeController::sammleWerteEinfach(const IterationState& zustand, const Templates& felder,
                                           TextMenge& werte) const {
    bool gefiltert = false;
    for (const RtIdentifierTemplate& t : felder) {
        if (t.getFilter() != nullptr) gefiltert = true;
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        v.attachExistenceChecker(*kontext_);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (pruefeFeld(id, false) == kBelegt) werte.insert(kontext_->getWert(id));
        }
    }
    return gefiltert;
}

// Proves absence, so a field that cannot be evaluated refutes the claim at once, while an empty
// one only makes it uncertain. A hit gives kFalsch even after uncertainty was noted. With no
// fields at all the answer is kWahr.
std::int32_t RuntimeController::keinWertIn(const IterationState& zustand, const Templates& felder,
                                           const ZahlenMenge& zahlen, const TextMenge& texte, bool zahlenfeld) const {
    bool unsicher = false;
    for (const RtIdentifierTemplate& t : felder) {
        IterationVariable v(t, zustand);
        if (!istZugelassen(v)) return TriState::kFalsch;
        // narrowMaskiert stands first so that it runs for filtered templates too; behind the
        // filter test, short-circuiting would skip it.
        if (narrowMaskiert(v) || t.getFilter() != nullptr) unsicher = true;
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            const std::int32_t r = pruefeFeld(id, false);
            if (r == kNichtAuswertbar) return TriState::kFalsch;
            if (r == kLeer) {
                unsicher = true;
            } else if (istInListe(id, zahlenfeld, zahlen, texte)) {
                return TriState::kFalsch;
            }
        }
    }
    return unsicher ? TriState::kWahrUnsicher : TriState::kWahr;
}

// One hit is enough, so empty and unevaluable fields are passed over rather than ending the
// search. The first hit returns, and its own template decides whether the answer is certain.
std::int32_t RuntimeController::einWertIn(const IterationState& zustand, const Templates& felder,
                                          const ZahlenMenge& zahlen, const TextMenge& texte, bool zahlenfeld) const {
    // Tested on texte, because zahlen is also empty whenever text fields are compared.
    if (texte.empty()) return TriState::kFalsch;
    for (const RtIdentifierTemplate& t : felder) {
        // A template for a single field is instantiated directly, without an iteration; a miss
        // moves on to the next template.
        if (istEinzeln(t)) {
            const RtInternalIdentifier id = instantiate(t, zustand);
            if (pruefeFeld(id, false) == kBelegt && istInListe(id, zahlenfeld, zahlen, texte)) return TriState::kWahr;
            continue;
        }
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        v.attachExistenceChecker(*kontext_);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (pruefeFeld(id, false) == kBelegt && istInListe(id, zahlenfeld, zahlen, texte)) {
                return t.getFilter() != nullptr ? TriState::kWahrUnsicher : TriState::kWahr;
            }
        }
    }
    return TriState::kFalsch;
}

// Mirrors einWertIn with the membership test negated, but without a shortcut for an empty list:
// there a filled field lies outside by definition, so a field with 7 and no allowed values gives
// kWahr. An empty field does not count as a value outside the list.
std::int32_t RuntimeController::einWertNichtIn(const IterationState& zustand, const Templates& felder,
                                               const ZahlenMenge& zahlen, const TextMenge& texte,
                                               bool zahlenfeld) const {
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            const RtInternalIdentifier id = instantiate(t, zustand);
            if (pruefeFeld(id, false) == kBelegt && !istInListe(id, zahlenfeld, zahlen, texte)) return TriState::kWahr;
            continue;
        }
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (pruefeFeld(id, false) == kBelegt && !istInListe(id, zahlenfeld, zahlen, texte)) {
                return t.getFilter() != nullptr ? TriState::kWahrUnsicher : TriState::kWahr;
            }
        }
    }
    return TriState::kFalsch;
}

// The kind of comparison follows the checked fields, not the list: an allowed "5" is read as a
// number only when the first field is a number field.
std::int32_t RuntimeController::keinWertInListe(const IterationState& zustand, const Templates& felder,
                                                const TextMenge& werte) const {
    const bool zahlenfeld = istZahlenliste(felder);
    return keinWertIn(zustand, felder, werteListe(werte, zahlenfeld), werte, zahlenfeld);
}

std::int32_t RuntimeController::einWertInListe(const IterationState& zustand, const Templates& felder,
                                               const TextMenge& werte) const {
    const bool zahlenfeld = istZahlenliste(felder);
    return einWertIn(zustand, felder, werteListe(werte, zahlenfeld), werte, zahlenfeld);
}

std::int32_t RuntimeController::einWertNichtInListe(const IterationState& zustand, const Templates& felder,
                                                    const TextMenge& werte) const {
    const bool zahlenfeld = istZahlenliste(felder);
    return einWertNichtIn(zustand, felder, werteListe(werte, zahlenfeld), werte, zahlenfeld);
}

// Absence cannot be claimed against an unknown list, so a failed collection ends in kFalsch. If
// the checked field holds 7 and the others hold 3 and nothing, keinWertIn returns kWahr and hebeAn
// turns it into kWahrUnsicher.
std::int32_t RuntimeController::keinWertInFeldern(const IterationState& zustand, const Templates& felder,
                                                  const Templates& andere) const {
    TextMenge werte;
    bool unsicher = false;
    if (!sammleWerte(zustand, andere, werte, unsicher)) return TriState::kFalsch;
    const bool zahlenfeld = istZahlenliste(felder);
    return hebeAn(keinWertIn(zustand, felder, werteListe(werte, zahlenfeld), werte, zahlenfeld), unsicher);
}

// The switch is tested before anything is read, so no field is evaluated when nichtAuswerten is
// set.
std::int32_t RuntimeController::keinWertInFeldern(const IterationState& zustand, const Templates& felder,
                                                  const Templates& andere, bool nichtAuswerten) const {
    if (nichtAuswerten) return TriState::kFalsch;
    return keinWertInFeldern(zustand, felder, andere);
}

// Lenient collection suffices because a hit needs just one matching value. A filter on any
// template in andere makes a hit uncertain, even if the matching value came from another template.
// If nothing was collected, einWertIn answers kFalsch.
std::int32_t RuntimeController::einWertInFeldern(const IterationState& zustand, const Templates& felder,
                                                 const Templates& andere) const {
    TextMenge werte;
    const bool gefiltert = sammleWerteEinfach(zustand, andere, werte);
    const bool zahlenfeld = istZahlenliste(felder);
    return hebeAn(einWertIn(zustand, felder, werteListe(werte, zahlenfeld), werte, zahlenfeld), gefiltert);
}

std::int32_t RuntimeController::einWertNichtInFeldern(const IterationState& zustand, const Templates& felder,
                                                      const Templates& andere) const {
    // When keinesVorhanden holds for the checked fields, the answer is settled without collecting
    // from andere.
    if (keinesVorhanden(zustand, felder)) return TriState::kFalsch;
    TextMenge werte;
    bool unsicher = false;
    // A value that could not be collected might be the very one being checked, so a list that
    // cannot be determined must not prove a value to be outside it.
    if (!sammleWerte(zustand, andere, werte, unsicher)) return TriState::kFalsch;
    const bool zahlenfeld = istZahlenliste(felder);
    return hebeAn(einWertNichtIn(zustand, felder, werteListe(werte, zahlenfeld), werte, zahlenfeld), unsicher);
}

std::int32_t RuntimeController::istGueltigerTyp(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                const std::string& typName) const {
    const std::optional<bool> gueltig = pruefeTyp(zustand, t, typName);
    return gueltig && *gueltig ? TriState::kWahr : TriState::kFalsch;
}

// Not the negation of istGueltigerTyp: a field without a usable value gives nullopt, and both then
// answer kFalsch. The optional has to be tested before it is dereferenced.
std::int32_t RuntimeController::istUngueltigerTyp(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                  const std::string& typName) const {
    const std::optional<bool> gueltig = pruefeTyp(zustand, t, typName);
    return gueltig && !*gueltig ? TriState::kWahr : TriState::kFalsch;
}

// nullopt keeps a field with nothing to check apart from one that was checked and failed. Any
// result other than PRUEFUNG_GUELTIG counts as invalid.
std::optional<bool> RuntimeController::pruefeTyp(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                 const std::string& typName) const {
    const RtInternalIdentifier id = instantiate(t, zustand);
    if (pruefeFeld(id, false) != kBelegt) return std::nullopt;
    const FormatDefinitionVordefiniert format(-1, -1, typName);
    return format.pruefeWert(kontext_->getWert(id), modus().getDefdatenSteuernummer()) ==
           IFormatDefinition::PRUEFUNG_GUELTIG;
}

// Takes only the first filled instance of each template, hence the break, and compares the leading
// four bytes of the first text with the whole second text. "2023-05" against "2023" gives kFalsch,
// against "2024" kWahr.
std::int32_t RuntimeController::ersteVierZeichenUngleich(const IterationState& zustand, const Templates& felder) const {
    std::vector<std::string> texte;
    for (const RtIdentifierTemplate& t : felder) {
        const IterationVariable v(t, zustand);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (pruefeFeld(id, false) == kBelegt) {
                texte.push_back(kontext_->getWert(id));
                break;
            }
        }
    }
    // Guards the access to texte[0] and texte[1], since a template without a filled instance adds
    // no text. substr takes a first text shorter than four bytes whole.
    if (texte.size() < 2) return TriState::kFalsch;
    return texte[1] == texte[0].substr(0, 4) ? TriState::kFalsch : TriState::kWahr;
}

}  // namespace vindelrules_39_0
