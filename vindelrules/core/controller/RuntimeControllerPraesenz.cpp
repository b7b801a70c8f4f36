/*
 * Answers whether fields or groups are filled, empty or mixed, mostly as a TriState. pruefeFeld
 * sorts one identifier into filled, empty or not evaluable, and the list tests walk their
 * templates with it: a single one is instantiated directly, a repeatable one is stepped through
 * with a cursor. kWahrUnsicher marks an answer that rests on a filter or on something being
 * absent. The public built-ins mostly forward to these walks. The group tests by form name instead
 * look up the numbers that the context holds for the form.
 */
#include <optional>

#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/core/templates/Instantiation.h"

// The presence tests. Each stops at the first instance that decides its answer: rules name templates that span
// far more instances than a data set holds.
namespace vindelrules_39_0 {

namespace {

// Not evaluable is a state of its own, so "not kBelegt" and "kLeer" are different questions: the
// first also covers a field that may not be evaluated, the second does not.
constexpr std::int32_t kBelegt = 0;
constexpr std::int32_t kLeer = 1;
constexpr std::int32_t kNichtAuswertbar = 2;

}  // namespace

// Applicability decides first, so a value in the context does not make a field count as filled
// when istAnwendbar refuses it. In the list tests, questions about filled fields pass streng as
// false and questions about empty ones pass true.
std::int32_t RuntimeController::pruefeFeld(const RtInternalIdentifier& id, bool streng) const {
    if (!istAnwendbar(id, streng)) return kNichtAuswertbar;
    return kontext_->hasValue(id) ? kBelegt : kLeer;
}

// One instance that is not filled settles the answer as kFalsch. A repeatable template that yields
// no instance adds no objection, and an empty list gives kWahr.
std::int32_t RuntimeController::pruefeAlleVorhanden(const IterationState& zustand, const Templates& felder) const {
    bool unsicher = false;
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            if (pruefeFeld(TemplateInstance(t, zustand), false) != kBelegt) return TriState::kFalsch;
            continue;
        }
        // Set before the walk, so a filtered template makes the answer uncertain even if its
        // filter lets no instance through.
        if (t.getFilter() != nullptr) unsicher = true;
        const IterationVariable v(t, zustand);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            if (pruefeFeld(c.next(), false) != kBelegt) return TriState::kFalsch;
        }
    }
    return unsicher ? TriState::kWahrUnsicher : TriState::kWahr;
}

std::int32_t RuntimeController::pruefeAlleLeer(const IterationState& zustand, const Templates& felder) const {
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            // A field that is not evaluable under the strict test is not proven empty, so it ends
            // the test with kFalsch just as a filled one does.
            if (pruefeFeld(TemplateInstance(t, zustand), true) != kLeer) return TriState::kFalsch;
            continue;
        }
        IterationVariable v(t, zustand);
        // The flag agrees with the strictness that pruefeFeld gets in the loop below; change both
        // together.
        pruefeIndexpfad(v, true);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            if (pruefeFeld(c.next(), true) != kLeer) return TriState::kFalsch;
        }
    }
    // Empty fields never prove a truth: a value could be missing from the data by mistake.
    return TriState::kWahrUnsicher;
}

std::int32_t RuntimeController::pruefeEinesVorhanden(const IterationState& zustand, const Templates& felder) const {
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            if (pruefeFeld(TemplateInstance(t, zustand), false) == kBelegt) return TriState::kWahr;
            continue;
        }
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        v.attachExistenceChecker(*kontext_);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            if (pruefeFeld(c.next(), false) == kBelegt) {
                // The first filled instance also fixes the certainty: if it comes from a filtered
                // template the answer is kWahrUnsicher, even if a later template would have given
                // kWahr.
                return t.getFilter() != nullptr ? TriState::kWahrUnsicher : TriState::kWahr;
            }
        }
    }
    return TriState::kFalsch;
}

// A hit is never better than kWahrUnsicher, for single fields too, because it rests on a missing
// value. Fields that are not evaluable under the strict test are passed over.
std::int32_t RuntimeController::pruefeEinesLeer(const IterationState& zustand, const Templates& felder) const {
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            if (pruefeFeld(TemplateInstance(t, zustand), true) == kLeer) return TriState::kWahrUnsicher;
            continue;
        }
        const IterationVariable v(t, zustand);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            if (pruefeFeld(c.next(), true) == kLeer) return TriState::kWahrUnsicher;
        }
    }
    return TriState::kFalsch;
}

std::int32_t RuntimeController::pruefeUneinheitlicheBelegung(const IterationState& zustand,
                                                             const Templates& felder) const {
    // The state of the first field that counts; later ones are compared with it. Filled, not
    // evaluable, empty gives kBelegt here, skips the second field and reports a difference at the
    // third.
    std::optional<std::int32_t> erste;
    // Filled or empty; an empty field that is not evaluable under the strict test is left out.
    const auto abweichend = [&](const RtInternalIdentifier& id) {
        std::int32_t r = pruefeFeld(id, false);
        // Filled is judged by the lenient test, but empty has to hold under the strict one as
        // well, hence the second call.
        if (r == kLeer) r = pruefeFeld(id, true);
        if (r == kNichtAuswertbar) return false;
        if (!erste) erste = r;
        return r != *erste;
    };
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            if (abweichend(TemplateInstance(t, zustand))) return TriState::kWahrUnsicher;
            continue;
        }
        const IterationVariable v(t, zustand);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            if (abweichend(c.next())) return TriState::kWahrUnsicher;
        }
    }
    return TriState::kFalsch;
}

// The built-ins the rules call; the tests of fields and of groups share one implementation.

std::int32_t RuntimeController::sindBelegt(const IterationState& zustand, const Templates& felder) const {
    return pruefeAlleVorhanden(zustand, felder);
}

std::int32_t RuntimeController::existiert(const IterationState& zustand, const Templates& gruppen) const {
    return pruefeAlleVorhanden(zustand, gruppen);
}

std::int32_t RuntimeController::sindAlleLeer(const IterationState& zustand, const Templates& felder) const {
    return pruefeAlleLeer(zustand, felder);
}

std::int32_t RuntimeController::istEinesBelegt(const IterationState& zustand, const Templates& felder) const {
    return pruefeEinesVorhanden(zustand, felder);
}

std::int32_t RuntimeController::existiertEines(const IterationState& zustand, const Templates& gruppen) const {
    return pruefeEinesVorhanden(zustand, gruppen);
}

std::int32_t RuntimeController::istEinesLeer(const IterationState& zustand, const Templates& felder) const {
    return pruefeEinesLeer(zustand, felder);
}

std::int32_t RuntimeController::istUneinheitlichBelegt(const IterationState& zustand, const Templates& felder) const {
    return pruefeUneinheitlicheBelegung(zustand, felder);
}

std::int32_t RuntimeController::mehrAlsEinesBelegt(const IterationState& zustand, const Templates& felder) const {
    // Counts across the whole list, so the two filled fields may come from different templates.
    std::int32_t anzahl = 0;
    bool gefiltert = false;
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            // The counter moves only for a filled field, because && skips the increment otherwise.
            if (pruefeFeld(TemplateInstance(t, zustand), false) == kBelegt && ++anzahl > 1) {
                return gefiltert ? TriState::kWahrUnsicher : TriState::kWahr;
            }
            continue;
        }
        const bool filter = t.getFilter() != nullptr;
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            if (pruefeFeld(c.next(), false) != kBelegt) continue;
            // Either of the two hits may carry the doubt: filter stands for the current one,
            // gefiltert for the one counted before it. A filtered hit followed by an unfiltered
            // one therefore still gives kWahrUnsicher.
            if (++anzahl > 1) return filter || gefiltert ? TriState::kWahrUnsicher : TriState::kWahr;
            gefiltert = gefiltert || filter;
        }
    }
    return TriState::kFalsch;
}

// "Not exactly one" splits into none and several. With no field filled the first test answers
// kWahrUnsicher; with one filled it fails and the count gives kFalsch; with two the count gives
// kWahr or kWahrUnsicher.
std::int32_t RuntimeController::nichtGenauEinesBelegt(const IterationState& zustand, const Templates& felder) const {
    if (sindAlleLeer(zustand, felder) == TriState::kFalsch) return mehrAlsEinesBelegt(zustand, felder);
    return TriState::kWahrUnsicher;
}

// Not the same as sindAlleLeer: a field that is not evaluable does not count as present here and
// leaves the result true, whereas there it makes the answer kFalsch. An empty list gives true.
bool RuntimeController::keinesVorhanden(const IterationState& zustand, const Templates& felder) const {
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            if (pruefeFeld(TemplateInstance(t, zustand), false) == kBelegt) return false;
            continue;
        }
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            if (pruefeFeld(c.next(), false) == kBelegt) return false;
        }
    }
    return true;
}

std::int32_t RuntimeController::existiertGruppe(const std::string& formular, std::int32_t lfdNr,
                                                std::int32_t nummer) const {
    return existiertGruppe(IterationState(), formular, lfdNr, nummer);
}

// The context maps each nummer to the set of its running numbers, and 0 in either argument means
// "whichever". With 1 holding {1, 2} and 2 holding {1}, lfdNr 2 with nummer 0 is found under 1,
// while lfdNr 2 with nummer 2 is not found.
std::int32_t RuntimeController::existiertGruppe(const IterationState& zustand, const std::string& formular,
                                                std::int32_t lfdNr, std::int32_t nummer) const {
    const CheckContext::FormNumbers* nummern = kontext_->formNumbers(formular);
    if (nummern == nullptr || nummern->empty()) return TriState::kFalsch;
    if (lfdNr == 0 && nummer == 0) return TriState::kWahr;
    if (lfdNr == 0) return nummern->contains(nummer) ? TriState::kWahr : TriState::kFalsch;
    if (nummer == 0) {
        for (const auto& [n, laufendeNummern] : *nummern) {
            if (laufendeNummern.contains(lfdNr)) return TriState::kWahr;
        }
        return TriState::kFalsch;
    }
    const auto eintrag = nummern->find(nummer);
    if (eintrag == nummern->end()) return TriState::kFalsch;
    std::int32_t instanz = lfdNr;
    // A semantic level is no running number yet. The text of the loop state selects the instance
    // of the form; without a text the index stays unresolved.
    if (lfdNr == INDEX_SEMANTIC_LEVEL) {
        instanz = zustand.text().empty() ? INDEX_UNRESOLVED : kontext_->instanceOf(formular, zustand.text());
    } else if (lfdNr == INDEX_SEMANTIC) {
        // Without a template there is no semantic index to resolve.
        instanz = INDEX_UNRESOLVED;
    }
    return eintrag->second.contains(instanz) ? TriState::kWahr : TriState::kFalsch;
}

std::int32_t RuntimeController::fehltGruppe(const std::string& formular, std::int32_t lfdNr,
                                            std::int32_t nummer) const {
    // While istMaskeAktiv holds, no group is reported as missing. Otherwise absence yields
    // kWahrUnsicher at best, as with empty fields.
    if (istMaskeAktiv() || existiertGruppe(formular, lfdNr, nummer) != TriState::kFalsch) return TriState::kFalsch;
    return TriState::kWahrUnsicher;
}

}  // namespace vindelrules_39_0
