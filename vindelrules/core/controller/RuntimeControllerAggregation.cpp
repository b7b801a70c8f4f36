/*
 * Computes sums, extremes, counts, the highest index and sums of products for rule expressions.
 * Where templates are given, each one becomes an iteration variable whose instances a cursor or a
 * group scope delivers one by one, and any narrowing happens before that walk starts. Sum, minimum
 * and maximum share one loop and differ only in the combiner passed in, and the two counts that
 * compare values share another. Next to the number, the loops track whether something was missing,
 * cut off or filtered, and turn that into the two flags at the end. Field values and evaluability
 * come from the run context.
 */
#include <algorithm>
#include <vector>

#include "vindelrules/core/check/CheckContext.h"
#include "vindelrules/core/controller/RuntimeController.h"
#include "vindelrules/core/iteration/IterationScope.h"
#include "vindelrules/core/iteration/IterationVariable.h"
#include "vindelrules/model/IMetaDataValidierung.h"

// Sums, extremes and counts over the instances of fields. The flags of a result say what the instances without
// value could change; an instance that is not evaluable makes the result a number from an invalid input, which
// every comparison refuses.
namespace vindelrules_39_0 {

namespace {

// These values have to match what pruefeFeld() returns. The counting loops count the first, treat
// the second as an instance without value, and give up the whole result on the third.
constexpr std::int32_t kBelegt = 0;
constexpr std::int32_t kLeer = 1;
constexpr std::int32_t kNichtAuswertbar = 2;

// Replaces both direction flags but keeps the mark of an invalid input, so setting flags never
// turns a refused number into a usable one.
QORRationalNumber mitFlags(const QORRationalNumber& n, bool mayBeLarger, bool mayBeSmaller) {
    return QORRationalNumber(n.getRationalNumber(), n.isFromInvalid(), mayBeLarger, mayBeSmaller);
}

// A count built here is never marked as coming from an invalid input. Functions that cannot count
// return vonUngueltigerEingabe() before they get this far.
QORRationalNumber anzahlMit(std::int64_t n, bool mayBeLarger, bool mayBeSmaller) {
    return QORRationalNumber(RationalNumber(n), false, mayBeLarger, mayBeSmaller);
}

}  // namespace

QORRationalNumber RuntimeController::summe(const IterationState& zustand, const Templates& felder) const {
    return aggregiere(zustand, felder, BedingungsOperatorHelper::SummeCombiner());
}

QORRationalNumber RuntimeController::minWert(const IterationState& zustand, const Templates& felder) const {
    return aggregiere(zustand, felder, BedingungsOperatorHelper::MinWertCombiner());
}

QORRationalNumber RuntimeController::maxWert(const IterationState& zustand, const Templates& felder) const {
    return aggregiere(zustand, felder, BedingungsOperatorHelper::MaxWertCombiner());
}

// Folds the stored values of all instances into one number. erster tells the combiner that the
// running 0 is only a start value, which matters for an extreme: the minimum of 5 and 7 must not
// become 0. With no instance and nothing missing, the result is a plain 0 without flags.
QORRationalNumber RuntimeController::aggregiere(const IterationState& zustand, const Templates& felder,
                                                const BedingungsOperatorHelper::Combiner& combiner) const {
    QORRationalNumber ergebnis(0, false, false, false);
    bool erster = true;
    bool gefiltert = false;
    bool fehlt = false;
    bool verringert = false;
    for (const RtIdentifierTemplate& t : felder) {
        IterationVariable v(t, zustand);
        const IFormatDefinition* format = meta().getFormatDefinition(v.name());
        // Called for an empty instance as well as for instances cut off by narrowing. Whether a
        // missing value could lower the result depends on the field's format, so the answer is
        // collected per template and stays true once one field has said yes.
        const auto fehlend = [&] {
            fehlt = true;
            verringert = verringert || combiner.fehlenderWertKannVerringern(format);
        };
        if (v.narrowFirstLevel(*kontext_)) {
            // A partial validation sees only some numbers, unless the field was asked for all of them.
            if (istMaskeAktiv() && !kontext_->isAskedForAllNumbers(v.name())) {
                return QORRationalNumber::vonUngueltigerEingabe();
            }
            fehlend();
        }
        // Instances outside the index mask are not walked, so a narrowed variable counts as having
        // missing values.
        if (pruefeIndexpfad(v, true)) fehlend();
        if (t.getFilter() != nullptr) gefiltert = true;
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            if (!istAnwendbar(id, false)) return QORRationalNumber::vonUngueltigerEingabe();
            const std::string text = kontext_->getWert(id);
            if (text.empty()) {
                fehlend();
                continue;
            }
            ergebnis = combiner.kombiniere(ergebnis, QORRationalNumber(text), erster);
            erster = false;
        }
    }
    // A filter leaves both directions open. This is decided before fehlt is looked at, so the
    // combiner's view of missing values plays no part for filtered fields.
    if (gefiltert) return mitFlags(ergebnis, true, true);
    if (!fehlt) return ergebnis;
    // If every instance was empty, erster is still true and the number is just the start value 0,
    // so both flags are set. With the values 5, empty and 7, erster is false, and the combiner
    // alone decides which way the missing value could move the result.
    return QORRationalNumber(ergebnis.getRationalNumber(), false, erster || combiner.fehlenderWertKannErhoehen(),
                             verringert || erster);
}

// Works on numbers that are already computed, so there are no missing instances to track and flags
// come only from the combiner. An empty list gives a plain 0.
QORRationalNumber RuntimeController::minWertListe(const ZahlenMenge& werte) {
    const BedingungsOperatorHelper::MinWertCombiner combiner;
    QORRationalNumber ergebnis(0, false, false, false);
    bool erster = true;
    for (const QORRationalNumber& wert : werte) {
        ergebnis = combiner.kombiniere(ergebnis, wert, erster);
        erster = false;
    }
    return ergebnis;
}

QORRationalNumber RuntimeController::maxWertListe(const ZahlenMenge& werte) {
    const BedingungsOperatorHelper::MaxWertCombiner combiner;
    QORRationalNumber ergebnis(0, false, false, false);
    bool erster = true;
    for (const QORRationalNumber& wert : werte) {
        ergebnis = combiner.kombiniere(ergebnis, wert, erster);
        erster = false;
    }
    return ergebnis;
}

QORRationalNumber RuntimeController::anzahl(const IterationState& zustand, const Templates& felder) const {
    return zaehleVorhandene(zustand, felder);
}

// Counts the instances that have a value and compares them with the number of possible
// combinations. Three filled instances out of five possible ones give 3 that may be larger, while
// five out of five give an exact 5.
QORRationalNumber RuntimeController::zaehleVorhandene(const IterationState& zustand, const Templates& felder) const {
    std::int64_t n = 0;
    std::int64_t moeglich = 0;
    bool gefiltert = false;
    for (const RtIdentifierTemplate& t : felder) {
        IterationVariable v(t, zustand);
        if (v.hasMoreNumbers() && kontext_->getUsbCoverageFlag()) return QORRationalNumber::vonUngueltigerEingabe();
        if (istMaskeAktiv() && v.isUndetermined(*kontext_, !meta().istFeldnamenEindeutig())) {
            return QORRationalNumber::vonUngueltigerEingabe();
        }
        // Taken before the index mask narrows the variable, so combinations the mask hides still
        // count as possible and keep the result open upwards.
        moeglich += v.combinationCount();
        pruefeIndexpfad(v, true);
        v.attachExistenceChecker(*kontext_);
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            std::int32_t r = pruefeFeld(id, false);
            // An instance that looks empty gets a second check with the other mode, and only the
            // outcome of that check decides whether it is counted or ends the count.
            if (r == kLeer) r = pruefeFeld(id, true);
            if (r == kNichtAuswertbar) return QORRationalNumber::vonUngueltigerEingabe();
            if (r == kBelegt) {
                ++n;
                // The filter matters only once one of its instances has been counted; a filtered
                // field without a hit leaves the result to the comparison with moeglich.
                gefiltert = gefiltert || t.getFilter() != nullptr;
            }
        }
    }
    if (gefiltert) return anzahlMit(n, true, true);
    return anzahlMit(n, moeglich > n, false);
}

// Counts instances equal to a given text or number; alsZahl selects which of the two arguments is
// read. An instance without value might still turn out to match, so it can only raise the count:
// looking for A in A, empty and B gives 1 that may be larger.
QORRationalNumber RuntimeController::zaehleMitWert(const IterationState& zustand, const Templates& felder,
                                                   const std::string& text, const QORRationalNumber& zahl,
                                                   bool alsZahl) const {
    std::int64_t n = 0;
    bool unsicher = false;
    bool gefiltert = false;
    for (const RtIdentifierTemplate& t : felder) {
        IterationVariable v(t, zustand);
        if (v.hasMoreNumbers() && kontext_->getUsbCoverageFlag()) return QORRationalNumber::vonUngueltigerEingabe();
        // The narrowing has to stay on the left of the ||, because it changes the variable. Behind
        // the filter test it would be skipped for filtered fields, and the cursor would walk
        // instances outside the mask.
        if (pruefeIndexpfad(v, true) || t.getFilter() != nullptr) unsicher = true;
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            const std::int32_t r = pruefeFeld(id, false);
            if (r == kNichtAuswertbar) return QORRationalNumber::vonUngueltigerEingabe();
            if (r == kLeer) {
                unsicher = true;
                continue;
            }
            // The text comparison is exact, so 01 and 1 are different values there.
            const bool gleich = alsZahl ? getZahl(id) == zahl : kontext_->getWert(id) == text;
            if (gleich) {
                ++n;
                gefiltert = gefiltert || t.getFilter() != nullptr;
            }
        }
    }
    if (gefiltert) return anzahlMit(n, true, true);
    return anzahlMit(n, unsicher, false);
}

QORRationalNumber RuntimeController::anzahlMitText(const IterationState& zustand, const Templates& felder,
                                                   const std::string& text) const {
    return zaehleMitWert(zustand, felder, text, QORRationalNumber(0, false, false, false), false);
}

QORRationalNumber RuntimeController::anzahlMitZahl(const IterationState& zustand, const Templates& felder,
                                                   const QORRationalNumber& zahl) const {
    return zaehleMitWert(zustand, felder, "", zahl, true);
}

// Counts groups in which at least one of the listed fields has a value.
QORRationalNumber RuntimeController::anzahlGruppenMitWert(const IterationState& zustand,
                                                          const GruppenFelder& gruppen) const {
    std::int64_t n = 0;
    std::int64_t moeglich = 0;
    for (const auto& [gruppe, felder] : gruppen) {
        IterationScope scope(gruppe, felder, zustand);
        if (istMaskeAktiv()) {
            for (const IterationVariable& v : scope.variables()) {
                if (v.isUndetermined(*kontext_, false)) return QORRationalNumber::vonUngueltigerEingabe();
            }
        }
        moeglich += scope.combinationCount();
        scope.applyIndexMask(*kontext_, indexMaske_);
        // The scope signals its end with an identifier whose name is empty.
        for (RtInternalIdentifier id = scope.next(); !id.getName().empty(); id = scope.next()) {
            const std::int32_t r = pruefeFeld(id, false);
            if (r == kNichtAuswertbar) return QORRationalNumber::vonUngueltigerEingabe();
            if (r == kBelegt) {
                ++n;
                // Leaves the group after its first hit; otherwise a group with two filled fields
                // would be counted twice.
                scope.skipToNextGroup();
            }
        }
    }
    return anzahlMit(n, n < moeglich, false);
}

// The count is always open upwards, and under an active mask no count is given at all.
QORRationalNumber RuntimeController::anzahlLaufendeNummern(const std::string& formular, std::int32_t nummer) const {
    if (istMaskeAktiv()) return QORRationalNumber::vonUngueltigerEingabe();
    return anzahlMit(kontext_->countForms(formular, nummer), true, false);
}

QORRationalNumber RuntimeController::anzahlUsb() const {
    if (istMaskeAktiv()) return QORRationalNumber::vonUngueltigerEingabe();
    return anzahlMit(kontext_->anzahlUsb(), true, false);
}

QORRationalNumber RuntimeController::hoechsterIndex(const IterationState& zustand, const Templates& felder) const {
    if (felder.empty()) return anzahlMit(0, false, false);
    std::int32_t belegt = 0;
    std::int32_t moeglich = 0;
    for (const RtIdentifierTemplate& t : felder) {
        const IterationVariable v(t, zustand);
        std::int32_t letzter = 0;
        for (IterationCursor c = v.cursor(); c.hasNext();) {
            const RtInternalIdentifier id = c.next();
            const std::int32_t r = pruefeFeld(id, false);
            if (r == kNichtAuswertbar) return QORRationalNumber::vonUngueltigerEingabe();
            // Set for empty instances too, since they show how far the walk reaches. An identifier
            // without indices counts as index 0.
            letzter = id.getIndices().empty() ? 0 : id.getIndices().back();
            if (r == kBelegt) belegt = std::max(belegt, letzter);
        }
        moeglich = std::max(moeglich, letzter);
    }
    return anzahlMit(belegt, belegt < moeglich, false);
}

// Walks the first and the last field in step and adds up the products of the pairs: 2 and 3
// against 4 and 5 give 2*4 + 3*5 = 23. A single field is paired with itself, and the walk ends
// with the shorter side.
QORRationalNumber RuntimeController::summeDerProdukte(const IterationState& zustand, const Templates& felder) const {
    QORRationalNumber summe(0, false, false, false);
    if (felder.empty()) return summe;
    bool unsicher = false;
    std::vector<IterationVariable> variablen;
    variablen.reserve(felder.size());
    for (const RtIdentifierTemplate& t : felder) {
        variablen.emplace_back(t, zustand);
        if (pruefeIndexpfad(variablen.back(), true) || t.getFilter() != nullptr) unsicher = true;
    }
    // An empty text reads as the missing number of its field's format.
    const auto gespeicherteZahl = [this](const RtInternalIdentifier& id) {
        std::string text = kontext_->getWert(id);
        // Has to be read before the move. Inside the constructor call, the order of the arguments
        // is not fixed, and the text could already have been emptied.
        const bool leer = text.empty();
        return QORRationalNumber(QORString(std::move(text), leer), meta().getFormatDefinition(id.getName()));
    };
    IterationCursor links = variablen.front().cursor();
    IterationCursor rechts = variablen.back().cursor();
    while (links.hasNext() && rechts.hasNext()) {
        const RtInternalIdentifier a = links.next();
        const RtInternalIdentifier b = rechts.next();
        if (!istAnwendbar(a, false) || !istAnwendbar(b, false)) return QORRationalNumber::vonUngueltigerEingabe();
        summe = summe + gespeicherteZahl(a) * gespeicherteZahl(b);
    }
    return unsicher ? mitFlags(summe, true, true) : summe;
}

// On false the message has already been reported, so the caller only has to stop.
bool RuntimeController::pruefeUsbIndexFelder() {
    if (!kontext_->numberAssignedWithoutIndexValue()) return true;
    meldeNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

}  // namespace vindelrules_39_0
