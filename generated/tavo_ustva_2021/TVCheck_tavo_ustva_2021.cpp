/*
 * Fetches the rules listed for one field number and passes them back to the rule set for timed
 * execution; the simple checkers differ only in the list they ask for, and the combined one owns
 * one of each and calls them in turn.
 */
#include "generated/tavo_ustva_2021/TVCheck_tavo_ustva_2021.h"

#include "generated/tavo_ustva_2021/R_tavo_ustva_2021.h"

namespace tavo_ustva_2021 {

using namespace vindelrules_39_0;

void TVCheckFehler_tavo_ustva_2021::check(MainValidatorController& controller, std::int32_t feldNummer,
                                          const Indices& indices) {
    regelsatz_.fuehreAus(controller, regelsatz_.regelwerk().fehlerregelnFuer(feldNummer), indices);
}

void TVCheckHinweis_tavo_ustva_2021::check(MainValidatorController& controller, std::int32_t feldNummer,
                                           const Indices& indices) {
    regelsatz_.fuehreAus(controller, regelsatz_.regelwerk().hinweisregelnFuer(feldNummer), indices);
}

void TVCheckAlle_tavo_ustva_2021::check(MainValidatorController& controller, std::int32_t feldNummer,
                                        const Indices& indices) {
    // An exception from an error rule leaves here, and the hint rules then do not run.
    fehler_.check(controller, feldNummer, indices);
    hinweise_.check(controller, feldNummer, indices);
}

}  // namespace tavo_ustva_2021
