/*
 * Compares the instances of repeated fields with one another: values that occur twice, rows that
 * are equal, numbering with gaps and date ranges that overlap. Each test walks its instances,
 * drops those that pruefeFeld does not report as filled or cannot evaluate, and keeps what it has
 * seen in a set or list to hold the next one against. Most results name the irregularity, so kWahr
 * or kWahrUnsicher means that one was found. Only zeilenDoppelt keeps its findings between calls,
 * in sets that the caller owns.
 */
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/dates/DatumBereich.h"
#include "vindelrules/core/iteration/IndexRange.h"
#include "vindelrules/core/iteration/IndexRangeIterator.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/core/log/ValidationLogger.h"
#include "vindelrules/core/templates/Instantiation.h"

// Tests across the instances of repeated lines: repeated values, equal lines, gaps, overlapping date ranges.
// The first index of an identifier is the form's running number, the last the line.
namespace vindelrules_39_0 {

namespace {

// These must keep the same values as the constants beside the definition of pruefeFeld, whose
// plain integer results are compared with them here.
constexpr std::int32_t kBelegt = 0;
constexpr std::int32_t kLeer = 1;
constexpr std::int32_t kNichtAuswertbar = 2;

/// One entry of a table row: absent, or present with its text or, for a number field, its number.
struct Eintrag {
    bool vorhanden = false;
    // Set only for a filled number field; text then stays empty.
    std::optional<QORRationalNumber> zahl;
    std::string text;

    // Numbers compare by value, texts character by character, and a number never equals a text.
    // Meaningful only for two present entries, which vergleicheZeilen makes sure of before it
    // calls.
    bool gleich(const Eintrag& other) const {
        if (zahl && other.zahl) return *zahl == *other.zahl;
        return !zahl && !other.zahl && text == other.text;
    }
};

// One line as read: the indices of its loop step and one entry per template, in template order, so
// that the same position in two rows means the same column.
struct Zeile {
    Indices indices;
    std::vector<Eintrag> eintraege;
};

/// kWahr: every entry equal; kWahrUnsicher: equal where both are present, with gaps in both; kFalsch otherwise.
std::int32_t vergleicheZeilen(const Zeile& a, const Zeile& b) {
    std::size_t luecken = 0;
    for (std::size_t i = 0; i < a.eintraege.size(); ++i) {
        const Eintrag& x = a.eintraege[i];
        // Indexing b by the size of a relies on rows of equal length; zeilenDoppelt keeps only
        // rows that were read to the last column.
        const Eintrag& y = b.eintraege[i];
        if (!x.vorhanden && !y.vorhanden) {
            ++luecken;
        } else if (x.vorhanden != y.vorhanden || !x.gleich(y)) {
            return TriState::kFalsch;
        }
    }
    // Rows that share nothing but gaps are not equal. (A, gap) against (A, gap) has 1 gap in 2
    // entries and gives kWahrUnsicher; (A, gap) against (A, B) has already left with kFalsch.
    if (luecken == a.eintraege.size()) return TriState::kFalsch;
    return luecken > 0 ? TriState::kWahrUnsicher : TriState::kWahr;
}

/// The largest element equals the number of elements: the set is exactly 1 to n.
bool istLueckenlos(const std::set<std::int32_t>& werte) {
    // Rests on the set being sorted, free of duplicates and made of numbers from 1 up: {1, 2, 3}
    // gives 3 == 3, {1, 3} gives 3 against 2. The set must not be empty, since rbegin() would then
    // have no element; the callers check that first.
    return *werte.rbegin() == static_cast<std::int32_t>(werte.size());
}

}  // namespace

// kWahr means that a value occurs more than once, not that the values are unique. All templates
// share one pool, so a value of one template also collides with that of another.
std::int32_t RuntimeController::pruefeEindeutig(const IterationState& zustand, const Templates& felder) const {
    const bool zahlenfeld = istZahlenliste(felder);
    ZahlenMenge zahlen;
    TextMenge texte;
    bool gefiltert = false;
    const auto wiederholt = [&](const RtInternalIdentifier& id) {
        // insert reports false in second when the value is already there, so testing and
        // remembering happen in one step.
        return zahlenfeld ? !zahlen.insert(getZahl(id)).second : !texte.insert(kontext_->getWert(id)).second;
    };
    for (const RtIdentifierTemplate& t : felder) {
        if (istEinzeln(t)) {
            const RtInternalIdentifier id = instantiate(t, zustand);
            if (pruefeFeld(id, false) == kBelegt && wiederholt(id)) {
                return gefiltert ? TriState::kWahrUnsicher : TriState::kWahr;
            }
            continue;
        }
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (pruefeFeld(id, false) != kBelegt) continue;
            // Stays set for the templates that follow, because a later repeat may be of a value
            // that entered through this filter.
            if (t.getFilter() != nullptr) gefiltert = true;
            if (wiederholt(id)) return gefiltert ? TriState::kWahrUnsicher : TriState::kWahr;
        }
    }
    return TriState::kFalsch;
}

// The first call compares all rows and fills both sets; later calls only look up the indices of
// their own state. The caller must therefore keep doppelt, unsicher and berechnet together for as
// long as the loop runs.
std::int32_t RuntimeController::zeilenDoppelt(const IterationState& zustand, const Templates& zeile,
                                              const Indices& ebenen, std::set<Indices>& doppelt,
                                              std::set<Indices>& unsicher, bool& berechnet, std::int32_t ebene) const {
    if (!berechnet && !zustand.indices().empty()) {
        Indices von = zustand.indices();
        Indices bis = zustand.indices();
        for (const std::int32_t stufe : ebenen) {
            if (stufe < 0 || static_cast<std::size_t>(stufe) >= von.size()) {
                throw std::runtime_error("zeilenDoppelt: der Schleifenzustand hat keine Ebene " +
                                         std::to_string(stufe));
            }
            // A named level is opened over its full range, the others stay at the current state.
            // State (2, 1, 5) with level 0 runs from (1, 1, 1) to (largest index of level 0, 1,
            // largest last index).
            von[stufe] = 1;
            bis[stufe] = kontext_->largestIndex(static_cast<std::size_t>(stufe));
        }
        // The last level, the line, is opened even if ebenen does not name it.
        von.back() = 1;
        bis.back() = kontext_->largestLastIndex();
        const IndexRange bereich(von, bis, &kontext_->prefixStore(), ebene);
        // Each entry is read as its own field wants, so that a number column compares by value wherever it
        // stands in the row and a text column is never read as a number.
        std::vector<bool> zahlenfelder;
        for (const RtIdentifierTemplate& t : zeile) zahlenfelder.push_back(istZahlenfeld(t.getName()));

        std::vector<Zeile> fruehere;
        for (IndexRangeIterator it(bereich); it.hasNext();) {
            const IterationState schritt = it.next();
            Zeile neu{schritt.indices(), {}};
            bool verworfen = false;
            bool etwasVorhanden = false;
            for (std::size_t spalte = 0; spalte < zeile.size(); ++spalte) {
                const RtInternalIdentifier id = IterationVariable(zeile[spalte], schritt).currentIdentifier();
                const std::int32_t r = pruefeFeld(id, false);
                // One column that is not evaluable discards the whole row, which also keeps
                // incomplete rows out of the comparison.
                if (r == kNichtAuswertbar) {
                    verworfen = true;
                    break;
                }
                Eintrag eintrag;
                if (r == kBelegt) {
                    eintrag.vorhanden = etwasVorhanden = true;
                    if (zahlenfelder[spalte]) {
                        eintrag.zahl = getZahl(id);
                    } else {
                        eintrag.text = kontext_->getWert(id);
                    }
                }
                // An absent entry is stored too; without it the later columns would shift to the
                // left.
                neu.eintraege.push_back(std::move(eintrag));
            }
            if (verworfen || !etwasVorhanden) continue;
            for (const Zeile& alt : fruehere) {
                const std::int32_t vergleich = vergleicheZeilen(neu, alt);
                if (vergleich == TriState::kFalsch) continue;
                std::set<Indices>& ziel = vergleich == TriState::kWahr ? doppelt : unsicher;
                // Both rows are marked, so each of them reports the match when the loop reaches
                // it.
                ziel.insert(neu.indices);
                ziel.insert(alt.indices);
            }
            fruehere.push_back(std::move(neu));
        }
    }
    berechnet = true;
    // A row may be in both sets when it matches one row fully and another with gaps; asking
    // doppelt first lets the certain answer win.
    if (doppelt.contains(zustand.indices())) return TriState::kWahr;
    return unsicher.contains(zustand.indices()) ? TriState::kWahrUnsicher : TriState::kFalsch;
}

std::int32_t RuntimeController::zeilenNichtAufsteigend(const IterationState& zustand, const Templates& felder) const {
    if (logger_->isDebugEnabled()) logger_->debug("zeilenNichtAufsteigend");
    // A state without a line level has no line before it.
    if (zustand.indices().size() < 3) return TriState::kFalsch;
    const std::int32_t zeile = zustand.index(2);
    if (zeile <= 1 || istEinesBelegt(zustand, felder) == TriState::kFalsch) return TriState::kFalsch;
    const IterationState vorher({zustand.index(0), zustand.index(1), zeile - 1}, "");
    for (const RtIdentifierTemplate& t : felder) {
        if (pruefeFeld(IterationVariable(t, vorher).currentIdentifier(), true) != kLeer) return TriState::kFalsch;
    }
    return TriState::kWahrUnsicher;
}

// Here the hit is the gapless case, the reverse of the two hatLuecken tests below. A single field
// that is not evaluable ends the test with kFalsch.
std::int32_t RuntimeController::sindIndizesLueckenlos(const IterationState& zustand, const Templates& felder) const {
    std::set<std::int32_t> zeilen;
    for (const RtIdentifierTemplate& t : felder) {
        const IterationVariable v(t, zustand);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            const std::int32_t r = pruefeFeld(id, false);
            if (r == kNichtAuswertbar) return TriState::kFalsch;
            // The second index is collected, and only from identifiers that have one. The set
            // merges equal numbers from different forms or columns.
            if (r == kBelegt && id.getIndices().size() > 1) zeilen.insert(id.getIndices()[1]);
        }
    }
    return !zeilen.empty() && istLueckenlos(zeilen) ? TriState::kWahrUnsicher : TriState::kFalsch;
}

std::int32_t RuntimeController::hatLueckenLaufendeNummern(const std::string& formular, std::int32_t nummer) const {
    const CheckContext::FormNumbers* nummern = kontext_->formNumbers(formular);
    if (nummern == nullptr || nummern->empty() || istMaskeAktiv()) return TriState::kFalsch;
    const auto eintrag = nummern->find(nummer);
    if (eintrag == nummern->end() || eintrag->second.empty()) return TriState::kFalsch;
    // A numbering that does not start at 1 also counts as having a gap: {2, 3} has largest 3 but
    // only 2 members.
    return istLueckenlos(eintrag->second) ? TriState::kFalsch : TriState::kWahrUnsicher;
}

// Looks at the numbers of the form itself, where hatLueckenLaufendeNummern looks at the running
// numbers below one of them.
std::int32_t RuntimeController::hatLueckenUsb(const std::string& formular) const {
    if (!kontext_->hasNumbers(formular) || istMaskeAktiv()) return TriState::kFalsch;
    const std::set<std::int32_t> nummern = kontext_->givenNumbersOfForm(formular);
    if (nummern.empty()) return TriState::kFalsch;
    return istLueckenlos(nummern) ? TriState::kFalsch : TriState::kWahrUnsicher;
}

DatumBereich RuntimeController::bereichVon(const RtInternalIdentifier& id) const {
    return DatumBereich(vonDatum(id).value(), bisDatum(id).value(), logger_);
}

std::int32_t RuntimeController::ueberschneidenSichBereiche(const IterationState& zustand,
                                                           const Templates& felder) const {
    std::vector<DatumBereich> fruehere;
    for (const RtIdentifierTemplate& t : felder) {
        IterationVariable v(t, zustand);
        pruefeIndexpfad(v, false);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (pruefeFeld(id, false) != kBelegt) continue;
            const DatumBereich bereich = bereichVon(id);
            // Compared before it is stored, so a range is never held against itself and each pair
            // is looked at once.
            if (bereich.ueberschneidetEines(fruehere)) {
                return t.getFilter() != nullptr ? TriState::kWahrUnsicher : TriState::kWahr;
            }
            fruehere.push_back(bereich);
        }
    }
    return TriState::kFalsch;
}

std::int32_t RuntimeController::ueberschneidetBereich(const IterationState& zustand, const RtIdentifierTemplate& t,
                                                      const Templates& felder) const {
    const RtInternalIdentifier eigenes = IterationVariable(t, zustand).currentIdentifier();
    // Without a filled field of its own there is no range to compare, so nothing is parsed.
    if (pruefeFeld(eigenes, false) != kBelegt) return TriState::kFalsch;
    const DatumBereich bereich = bereichVon(eigenes);
    for (const RtIdentifierTemplate& anderes : felder) {
        IterationVariable v(anderes, zustand);
        pruefeIndexpfad(v, false);
        v.attachExistenceChecker(*kontext_);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (pruefeFeld(id, false) == kBelegt && bereichVon(id).ueberschneidet(bereich)) {
                return anderes.getFilter() != nullptr ? TriState::kWahrUnsicher : TriState::kWahr;
            }
        }
    }
    return TriState::kFalsch;
}

}  // namespace vindelrules_39_0
