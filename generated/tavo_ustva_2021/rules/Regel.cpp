/*
 * Builds rules and runs them. A RegelGruppe turns each declaration into a Regel at the end of the
 * shared list, and Regel::pruefe later announces that rule to the controller, evaluates its
 * condition and hands over any error. A run keeps its loop state in local variables, so the rule
 * itself stays unchanged.
 */
#include "generated/tavo_ustva_2021/rules/Regel.h"

#include <stdexcept>

#include "vindelrules/core/controller/MainValidatorController.h"
#include "vindelrules/core/iteration/IndexRangeIterator.h"

namespace tavo_ustva_2021 {

using namespace vindelrules_39_0;

namespace {

/// The number of a reported field is that of the loop state.
constexpr std::int32_t kKennungAusZustand = 0;

}  // namespace

// The range is built from the member fehlerFeld_, because the parameter has already been moved
// from. Members are initialised in the order of their declaration, so bereich_ must stay declared
// after fehlerFeld_. Both ends are the same state, which gives a loop of one step.
Regel::Regel(std::string name, std::string pfad, Regelart art, std::string id, std::string fehlerFeld,
             Bedingung bedingung, std::string meldung)
    : name_(std::move(name)),
      pfad_(std::move(pfad)),
      art_(art),
      id_(std::move(id)),
      fehlerFeld_(std::move(fehlerFeld)),
      bedingung_(std::move(bedingung)),
      meldung_(std::move(meldung)),
      bereich_(einzigeInstanz(fehlerFeld_), einzigeInstanz(fehlerFeld_)) {}

void Regel::pruefe(MainValidatorController& controller) const {
    controller.beginneRegel(pfad_, static_cast<std::int32_t>(art_), kKennungAusZustand);
    IndexRangeIterator schritte(bereich_);
    // The try block encloses the whole loop, so a failure also skips any states that remain.
    // Exceptions such as std::logic_error or std::bad_alloc do not derive from std::runtime_error
    // and pass through to the caller.
    try {
        while (schritte.hasNext()) {
            const IterationState zustand = schritte.next();
            if (bedingung_.gilt(controller, zustand)) controller.fuegeFehlerEin(fehlerFeld_, zustand, id_, meldung_);
        }
    } catch (const std::runtime_error& fehler) {
        controller.meldeAuswertungsfehler(fehlerFeld_, bereich_.firstState(), id_, fehler);
    }
}

void RegelGruppe::fehler(Regelname name, std::string_view id, std::string_view fehlerFeld, Bedingung bedingung,
                         std::string_view meldung) {
    neu(name, Regelart::Fehler, id, fehlerFeld, std::move(bedingung), meldung);
}

void RegelGruppe::hinweis(Regelname name, std::string_view id, std::string_view fehlerFeld, Bedingung bedingung,
                          std::string_view meldung) {
    neu(name, Regelart::Hinweis, id, fehlerFeld, std::move(bedingung), meldung);
}

void RegelGruppe::neu(Regelname name, Regelart art, std::string_view id, std::string_view fehlerFeld,
                      Bedingung bedingung, std::string_view meldung) {
    // For the group path "/Anmeldungssteuern/Steuerfall/Berater" and the name "Berater_Name" the
    // path becomes "/Anmeldungssteuern/Steuerfall/Berater/Berater_Name". The texts are copied into
    // strings, so the rule does not depend on the views passed in. Appending may move the rules
    // already in the list, so pointers to them may be taken only once all are declared.
    regeln_.emplace_back(std::string(name.name), std::string(pfad_) + "/" + std::string(name.pfadTeil), art,
                         std::string(id), std::string(fehlerFeld), std::move(bedingung), std::string(meldung));
}

}  // namespace tavo_ustva_2021
