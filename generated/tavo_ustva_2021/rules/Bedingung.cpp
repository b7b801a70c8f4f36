/*
 * Builds the condition and value objects that rules are written with. Each function here returns a
 * closure and reads nothing from a return itself: names become templates and constants become
 * numbers while the rule is being built, and the controller is asked only when the finished
 * condition is called with a loop state. Value builders such as zahl and datum feed the
 * comparisons, which all end in one of the vergleiche overloads. The comparisons and presence
 * tests are then joined by &&, || and eineVon. The closures own what they capture, so a condition
 * can outlive the expression that built it.
 */
#include "generated/tavo_ustva_2021/rules/Bedingung.h"

#include <string>

namespace tavo_ustva_2021 {

using namespace vindelrules_39_0;

namespace {

/// A presence built-in of the controller over the templates of the names.
using Praesenztest = std::int32_t (RuntimeController::*)(const IterationState&, const Templates&) const;

// Shared by the presence conditions below, which differ only in the controller method they pass.
// The templates are made once and kept in the closure, so evaluating the rule for many loop states
// does not repeat that work.
Bedingung praesenz(Praesenztest test, Namen namen) {
    return Bedingung([test, liste = vorlagen(namen)](const RuntimeController& c, const IterationState& z) {
        return (c.*test)(z, liste);
    });
}

// Parses the decimal text while the rule is built; each evaluation then only copies the finished
// number.
Zahl konstante(const char* text) {
    return Zahl([wert = QORRationalNumber(std::string(text))](const RuntimeController&, const IterationState&) {
        return wert;
    });
}

Bedingung vergleiche(std::int32_t operatorCode, Zahl links, Zahl rechts) {
    return Bedingung([op = Vergleichsoperator(operatorCode), links = std::move(links), rechts = std::move(rechts)](
                         const RuntimeController& c, const IterationState& z) {
        // Both sides are computed on each call, with no short cut. A read that needs a presence
        // test must have that test to the left of the whole comparison.
        return RuntimeController::vergleicheZahlen(op, links(c, z), rechts(c, z));
    });
}

Bedingung vergleiche(std::int32_t operatorCode, Datum links, Datum rechts) {
    return Bedingung([op = Vergleichsoperator(operatorCode), links = std::move(links), rechts = std::move(rechts)](
                         const RuntimeController& c, const IterationState& z) {
        return RuntimeController::vergleicheDaten(op, links(c, z), rechts(c, z));
    });
}

Bedingung vergleiche(std::int32_t operatorCode, Text links, const char* literal) {
    // The literal is copied into a string, so the closure does not depend on the caller's pointer.
    return Bedingung([op = Vergleichsoperator(operatorCode), links = std::move(links), rechts = std::string(literal)](
                         const RuntimeController& c, const IterationState& z) {
        return RuntimeController::vergleicheString(op, links(c, z), rechts);
    });
}

/// A date part of the controller.
using Datumsteil = QORRationalNumber (*)(const QORDate&);

Zahl teil(Datumsteil teilVon, Datum datum) {
    return Zahl([teilVon, datum = std::move(datum)](const RuntimeController& c, const IterationState& z) {
        return teilVon(datum(c, z));
    });
}

}  // namespace

// Being overloaded, this builds both operands in any case; only the evaluation stops early. An
// uncertain left part still counts as holding, and its uncertainty is dropped: uncertain && true
// gives true, while true && uncertain gives uncertain. Swapping the parts can therefore change the
// result.
Bedingung operator&&(Bedingung links, Bedingung rechts) {
    return Bedingung(
        [links = std::move(links), rechts = std::move(rechts)](const RuntimeController& c, const IterationState& z) {
            return links.gilt(c, z) ? rechts(c, z) : TriState::kFalsch;
        });
}

Bedingung operator||(Bedingung links, Bedingung rechts) {
    return Bedingung(
        [links = std::move(links), rechts = std::move(rechts)](const RuntimeController& c, const IterationState& z) {
            // The left result is kept so that it is computed once. An uncertain left side wins
            // over a right side that would hold for certain.
            const std::int32_t ergebnis = links(c, z);
            return ergebnis != TriState::kFalsch ? ergebnis : rechts(c, z);
        });
}

Bedingung eineVon(std::vector<Bedingung> alternativen) {
    return Bedingung([alternativen = std::move(alternativen)](const RuntimeController& c, const IterationState& z) {
        for (const Bedingung& alternative : alternativen) {
            const std::int32_t ergebnis = alternative(c, z);
            if (ergebnis != TriState::kFalsch) return ergebnis;
        }
        // Also reached at once when the list is empty.
        return TriState::kFalsch;
    });
}

Bedingung existiert(Namen gruppen) {
    return praesenz(&RuntimeController::existiert, gruppen);
}
Bedingung existiertEines(Namen gruppen) {
    return praesenz(&RuntimeController::existiertEines, gruppen);
}
Bedingung belegt(Namen felder) {
    return praesenz(&RuntimeController::sindBelegt, felder);
}
Bedingung alleLeer(Namen felder) {
    return praesenz(&RuntimeController::sindAlleLeer, felder);
}
Bedingung einesBelegt(Namen felder) {
    return praesenz(&RuntimeController::istEinesBelegt, felder);
}
Bedingung einesLeer(Namen felder) {
    return praesenz(&RuntimeController::istEinesLeer, felder);
}
Bedingung uneinheitlich(Namen felder) {
    return praesenz(&RuntimeController::istUneinheitlichBelegt, felder);
}

Zahl zahl(std::string_view feld) {
    return Zahl([t = vorlage(feld)](const RuntimeController& c, const IterationState& z) { return c.getZahl(z, t); });
}
Zahl laenge(std::string_view feld) {
    return Zahl([t = vorlage(feld)](const RuntimeController& c, const IterationState& z) { return c.getLaenge(z, t); });
}
Zahl anzahl(Namen gruppen) {
    return Zahl([liste = vorlagen(gruppen)](const RuntimeController& c, const IterationState& z) {
        return c.anzahl(z, liste);
    });
}
Zahl jahr(Datum datum) {
    return teil(&RuntimeController::jahr, std::move(datum));
}
Zahl monat(Datum datum) {
    return teil(&RuntimeController::monat, std::move(datum));
}
Zahl quartal(Datum datum) {
    return teil(&RuntimeController::quartal, std::move(datum));
}

Datum datum(std::string_view feld) {
    return Datum([t = vorlage(feld)](const RuntimeController& c, const IterationState& z) { return c.getDatum(z, t); });
}
// The date is fetched from the controller at each evaluation, so a rule built earlier carries no
// stale day.
Datum heute() {
    return Datum([](const RuntimeController& c, const IterationState&) { return c.heute(); });
}
Datum veranlagungszeitraum() {
    return Datum([](const RuntimeController& c, const IterationState&) { return c.datumAusMetadaten(); });
}
Text text(std::string_view feld) {
    return Text([t = vorlage(feld)](const RuntimeController& c, const IterationState& z) { return c.getString(z, t); });
}

Bedingung operator==(const Zahl& links, const Zahl& rechts) {
    return vergleiche(Vergleichsoperator::kGleich, links, rechts);
}
Bedingung operator!=(const Zahl& links, const Zahl& rechts) {
    return vergleiche(Vergleichsoperator::kUngleich, links, rechts);
}
Bedingung operator<(const Zahl& links, const Zahl& rechts) {
    return vergleiche(Vergleichsoperator::kKleiner, links, rechts);
}
Bedingung operator>(const Zahl& links, const Zahl& rechts) {
    return vergleiche(Vergleichsoperator::kGroesser, links, rechts);
}
Bedingung operator==(const Zahl& links, const char* k) {
    // The constant is now a Zahl, so this selects the overload for two numbers and does not call
    // itself.
    return links == konstante(k);
}
Bedingung operator!=(const Zahl& links, const char* k) {
    return links != konstante(k);
}
Bedingung operator<(const Zahl& links, const char* k) {
    return links < konstante(k);
}
Bedingung operator>(const Zahl& links, const char* k) {
    return links > konstante(k);
}
Bedingung operator==(const Datum& links, const Datum& rechts) {
    return vergleiche(Vergleichsoperator::kGleich, links, rechts);
}
Bedingung operator!=(const Datum& links, const Datum& rechts) {
    return vergleiche(Vergleichsoperator::kUngleich, links, rechts);
}
Bedingung operator==(const Text& links, const char* literal) {
    return vergleiche(Vergleichsoperator::kGleich, links, literal);
}
Bedingung operator!=(const Text& links, const char* literal) {
    return vergleiche(Vergleichsoperator::kUngleich, links, literal);
}

}  // namespace tavo_ustva_2021
