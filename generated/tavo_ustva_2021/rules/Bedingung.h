#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "generated/tavo_ustva_2021/rules/Vorlagen.h"
#include "vindelrules/core/controller/RuntimeController.h"

// The language in which the rules of the rule set state their conditions. A condition is built once, from
// the names of the fields and groups it reads, and is then evaluated for a loop state of a run through the
// built-ins of the run's controller:
//
//   existiert({kBerater}) && alleLeer({"Bezeichnung_0", "Name_1"})
//   laenge("Kz09_0") != "5"
//   jahr(datum("Jahr_2")) > jahr(heute()) || (text("Zeitraum") == "42" && quartal(heute()) < "2")
//
// A field is named by its unique name, a group by its absolute path. A decimal text on the right of a
// number comparison is a constant; a text on the right of a text comparison is the literal compared with.
namespace tavo_ustva_2021 {

/// A value that a rule reads or computes for one loop state: a number, a date or a text. Reading never
/// fails for a missing or invalid field: the value then carries the flags that make comparisons answer
/// "not evaluable" or "uncertain".
template <class Wert>
class Ausdruck {
public:
    using Berechnung =
        std::function<Wert(const vindelrules_39_0::RuntimeController&, const vindelrules_39_0::IterationState&)>;

    explicit Ausdruck(Berechnung berechnung) : berechnung_(std::move(berechnung)) {}

    Wert operator()(const vindelrules_39_0::RuntimeController& controller,
                    const vindelrules_39_0::IterationState& zustand) const {
        return berechnung_(controller, zustand);
    }

private:
    Berechnung berechnung_;
};

using Zahl = Ausdruck<vindelrules_39_0::QORRationalNumber>;
using Datum = Ausdruck<vindelrules_39_0::QORDate>;
using Text = Ausdruck<vindelrules_39_0::QORString>;

/// A condition: its three-valued result (TriState) for one loop state. It holds unless the result is
/// kFalsch. Parts joined by && are evaluated from left to right, and the first part that does not hold
/// ends the evaluation; alternatives joined by || are tried in their order up to the first that holds.
/// Nothing to the right of the deciding part is evaluated, so a read on the right of presence tests runs
/// only when they hold.
class Bedingung {
public:
    using Pruefung = std::function<std::int32_t(const vindelrules_39_0::RuntimeController&,
                                                const vindelrules_39_0::IterationState&)>;

    explicit Bedingung(Pruefung pruefung) : pruefung_(std::move(pruefung)) {}

    std::int32_t operator()(const vindelrules_39_0::RuntimeController& controller,
                            const vindelrules_39_0::IterationState& zustand) const {
        return pruefung_(controller, zustand);
    }

    bool gilt(const vindelrules_39_0::RuntimeController& controller,
              const vindelrules_39_0::IterationState& zustand) const {
        return (*this)(controller, zustand) != vindelrules_39_0::TriState::kFalsch;
    }

private:
    Pruefung pruefung_;
};

/// Holds when both hold; the result is the right part's. The right part is evaluated only when the left holds.
Bedingung operator&&(Bedingung links, Bedingung rechts);
/// Holds when one holds; the result is that of the first that holds.
Bedingung operator||(Bedingung links, Bedingung rechts);
/// Holds when one of the alternatives holds, tried in their order; no alternative never holds.
Bedingung eineVon(std::vector<Bedingung> alternativen);

// Presence at the loop state.
/// Every group (or field) is present.
Bedingung existiert(Namen gruppen);
/// At least one group (or field) is present.
Bedingung existiertEines(Namen gruppen);
/// Every field has a value.
Bedingung belegt(Namen felder);
/// No field has a value; never certain, since a value may be missing by mistake.
Bedingung alleLeer(Namen felder);
/// At least one field has a value.
Bedingung einesBelegt(Namen felder);
/// At least one field has no value.
Bedingung einesLeer(Namen felder);
/// Some fields have a value and some have none.
Bedingung uneinheitlich(Namen felder);

// Values.
/// The field's amount; a missing one is 0 that may be larger.
Zahl zahl(std::string_view feld);
/// The number of characters of the field's text; a missing one has 0 that may be larger.
Zahl laenge(std::string_view feld);
/// How many of the groups (or fields) are present; may be larger when not all are.
Zahl anzahl(Namen gruppen);
Zahl jahr(Datum datum);
Zahl monat(Datum datum);
/// 1 to 4.
Zahl quartal(Datum datum);
/// The field read with its date pattern.
Datum datum(std::string_view feld);
/// The date of the run's mode, at midnight.
Datum heute();
/// 1 January of the assessment year, at midnight.
Datum veranlagungszeitraum();
Text text(std::string_view feld);

// Comparisons. A number compares with a number or with a decimal constant ("0.00"), a date with a date, a
// text with a literal; numbers may answer "uncertain" where a missing amount could close the gap.
Bedingung operator==(const Zahl& links, const Zahl& rechts);
Bedingung operator!=(const Zahl& links, const Zahl& rechts);
Bedingung operator<(const Zahl& links, const Zahl& rechts);
Bedingung operator>(const Zahl& links, const Zahl& rechts);
Bedingung operator==(const Zahl& links, const char* konstante);
Bedingung operator!=(const Zahl& links, const char* konstante);
Bedingung operator<(const Zahl& links, const char* konstante);
Bedingung operator>(const Zahl& links, const char* konstante);
Bedingung operator==(const Datum& links, const Datum& rechts);
Bedingung operator!=(const Datum& links, const Datum& rechts);
Bedingung operator==(const Text& links, const char* literal);
Bedingung operator!=(const Text& links, const char* literal);

}  // namespace tavo_ustva_2021
