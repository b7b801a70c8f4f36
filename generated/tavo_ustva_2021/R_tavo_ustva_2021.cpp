/*
 * Drives the rules for a full or a partial check. A full run walks the rule sequences of the
 * Regelwerk: the root rules first, then, unless the root group is reported missing, its hint and
 * error rules. A partial run picks a checker by rule kind; the checker looks up the rules of each
 * field and hands them back to fuehreAus, so both ways end in the same timed execution of a single
 * rule. Between calls the class holds nothing but its two references.
 */
#include "generated/tavo_ustva_2021/R_tavo_ustva_2021.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"
#include "generated/tavo_ustva_2021/TVCheck_tavo_ustva_2021.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/controller/MainValidatorController.h"
#include "vindelrules/core/identifiers/RtInternalIdentifier.h"

namespace tavo_ustva_2021 {

using namespace vindelrules_39_0;

namespace {

/// The group whose instances carry the rules below "Steuerfall"; it does not repeat.
constexpr char kWurzelgruppe[] = "Anmeldungssteuern";
constexpr std::int32_t kWurzelinstanzen = 1;

// Only builds the exception; the callers throw it, which lets them use it in a plain throw
// statement.
std::runtime_error nichtUnterstuetzt(std::int32_t regelart) {
    return std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

}  // namespace

R_tavo_ustva_2021::R_tavo_ustva_2021(const Meta_tavo_ustva_2021& meta)
    : meta_(meta), regelwerk_(Regelwerk::instanz()) {}

void R_tavo_ustva_2021::init(MainValidatorController&) {}

void R_tavo_ustva_2021::runRules(MainValidatorController& controller, const ValidierungsModus& modus) {
    const std::int32_t regelart = modus.getRegelart();
    if (regelart != ValidierungsModus::FEHLER && regelart != ValidierungsModus::HINWEIS &&
        regelart != ValidierungsModus::ALLE) {
        throw nichtUnterstuetzt(regelart);
    }
    // Root rules count as error rules, so a run for hints alone leaves them out. They come before
    // the group check below and therefore run even when the root group is missing; {0} puts 0 into
    // their timing entries.
    if (regelart != ValidierungsModus::HINWEIS) fuehreAus(controller, regelwerk_.wurzelregeln(), {0});

    // Only a definite kFalsch ends the run here; with any other answer the instances are still
    // tried.
    if (controller.existiertGruppe(kWurzelgruppe, 0, 0) == TriState::kFalsch) return;
    for (std::int32_t instanz = 1; instanz <= kWurzelinstanzen; ++instanz) {
        if (controller.existiertGruppe(kWurzelgruppe, instanz, 0) == TriState::kFalsch) continue;
        // With ALLE the hint rules of an instance run before its error rules, while the partial
        // check runs a field's error rules first.
        if (regelart != ValidierungsModus::FEHLER) fuehreAus(controller, regelwerk_.hinweisregeln(), {instanz});
        if (regelart != ValidierungsModus::HINWEIS) fuehreAus(controller, regelwerk_.fehlerregeln(), {instanz});
    }
}

void R_tavo_ustva_2021::checkFields(MainValidatorController& controller, const ValidierungsModus& modus,
                                    const FeldMap& felder) {
    std::unique_ptr<ITeilValidierungChecker> checker;
    switch (modus.getRegelart()) {
        case ValidierungsModus::FEHLER:
            checker = std::make_unique<TVCheckFehler_tavo_ustva_2021>(*this);
            break;
        case ValidierungsModus::HINWEIS:
            checker = std::make_unique<TVCheckHinweis_tavo_ustva_2021>(*this);
            break;
        case ValidierungsModus::ALLE:
            checker = std::make_unique<TVCheckAlle_tavo_ustva_2021>(*this);
            break;
        default:
            throw nichtUnterstuetzt(modus.getRegelart());
    }

    // In the order of the identifiers' values, never of the map's keys alone.
    std::vector<RtInternalIdentifier> identifiers;
    // The names serve only as map keys and are dropped; the sort below relies on the ordering that
    // RtInternalIdentifier defines.
    for (const auto& [name, identifier] : felder) identifiers.push_back(identifier);
    std::sort(identifiers.begin(), identifiers.end());

    // Every field is looked up before any rule runs, so that an unknown one ends the check before it has
    // reported anything.
    const IMetaDataValidierung& sicht = meta_.getModel().getValidierungsSicht();
    // The check of this object has an empty body. What counts is the lookup in its argument, so
    // the loop must not be removed as idle.
    TVCheckPreliminary_tavo_ustva_2021 vorlauf(*this);
    for (const RtInternalIdentifier& identifier : identifiers) {
        vorlauf.check(controller, sicht.getValidierung(identifier.getName()), identifier.getIndices());
    }
    for (const RtInternalIdentifier& identifier : identifiers) {
        checker->check(controller, sicht.getValidierung(identifier.getName()), identifier.getIndices());
    }
}

void R_tavo_ustva_2021::fuehreAus(MainValidatorController& controller, const Regel& regel,
                                  const Indices& indices) const {
    const auto start = controller.logZeit();
    regel.pruefe(controller);
    // Reached only when the rule returns; a rule that throws leaves no timing entry. Indices {1,
    // 5} log 1, an empty list logs 0.
    controller.logDauer(regel.getName(), indices.empty() ? 0 : indices.front(), start);
}

void R_tavo_ustva_2021::fuehreAus(MainValidatorController& controller, const Regelwerk::Folge& regeln,
                                  const Indices& indices) const {
    // The pointers are followed without a test, so a sequence must not hold a null one.
    for (const Regel* regel : regeln) fuehreAus(controller, *regel, indices);
}

}  // namespace tavo_ustva_2021
