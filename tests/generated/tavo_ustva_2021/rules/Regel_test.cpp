/*
 * Runs hand-made rules through ValidationCommand instead of the generated validator, so a test
 * decides what a condition returns and can count how often it is asked. The helper regel fixes
 * name, id, error field and message, while zaehlend and wirft supply conditions that count or
 * throw. The function laufe wraps the rules in a small rule set, checks one payload against the
 * real model and returns the recorded entries.
 */
#include "generated/tavo_ustva_2021/rules/Regel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "generated/tavo_ustva_2021/Meta_tavo_ustva_2021.h"
#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"
#include "vindelrules/core/IValidatorIntern.h"
#include "vindelrules/core/validation/ValidationCommand.h"

// One rule as the runtime runs it: announced, evaluated with short-circuit, reported at most once, and a
// runtime error turned into the rule's evaluation error.

using namespace tavo_ustva_2021;
using namespace tavo_ustva_2021::testing;
using namespace vindelrules_39_0;

namespace {

/// A rule set of the given rules alone.
class Einzelregeln : public IValidatorIntern {
public:
    // Takes pointers without owning them, so the rules must outlive the run. The tests keep them
    // as local variables.
    explicit Einzelregeln(std::vector<const Regel*> regeln) : regeln_(std::move(regeln)) {}
    void init(MainValidatorController&) override {}
    // Runs the rules in the order given and does not look at the mode.
    void runRules(MainValidatorController& controller, const ValidierungsModus&) override {
        for (const Regel* regel : regeln_) regel->pruefe(controller);
    }
    void checkFields(MainValidatorController&, const ValidierungsModus&, const FeldMap&) override {}

private:
    std::vector<const Regel*> regeln_;
};

// The command receives pointers to the rule set, the log and the results, so these locals are
// declared before it and live until it is done. Mode ALLE lets hint rules and error rules report
// alike.
std::vector<Eintrag> laufe(std::vector<const Regel*> regeln, const Werte& werte) {
    Einzelregeln regelsatz(std::move(regeln));
    const DatenImpl daten = nutzdaten(werte);
    Ergebnisse ergebnisse;
    const Protokoll protokoll;
    ValidationCommand kommando(&regelsatz, modus(ValidierungsModus::ALLE),
                               &Meta_tavo_ustva_2021::instance().getModel().getValidierungsSicht(), &protokoll);
    kommando.checkAll(&daten, {}, &ergebnisse);
    return ergebnisse.eintraege;
}

// The message holds a placeholder: the field name, then -2 and four indices. In the report it
// becomes the location, ending in Berater[1]/Name[1].
Regel regel(Regelart art, Bedingung bedingung) {
    return Regel("Test_Name", std::string(kBerater) + "/Test_Name", art, "4711", "Name_1", std::move(bedingung),
                 "Angaben zu '$Name_1@-2@1@1@1@1$'.");
}

/// Holds with that result and counts its evaluations.
Bedingung zaehlend(int& aufrufe, std::int32_t ergebnis = TriState::kWahr) {
    // Holds the counter by reference, so the counter must outlive the rule. The result is copied.
    return Bedingung([&aufrufe, ergebnis](const RuntimeController&, const IterationState&) {
        ++aufrufe;
        return ergebnis;
    });
}

Bedingung wirft(const char* text) {
    // The return type is spelled out because the body only throws, and the lambda would otherwise
    // return void. Only the pointer is kept, which suits the string literals passed here.
    return Bedingung(
        [text](const RuntimeController&, const IterationState&) -> std::int32_t { throw std::runtime_error(text); });
}

const std::string kBeraterName = "/Anmeldungssteuern/Steuerfall/Berater/Name(-2,1,1,1,1)";

}  // namespace

// The payload has no Berater group, yet the rule runs once at instance 1. The result kWahrUnsicher
// is enough for a report.
TEST(Regel, ReportsOncePerRunAtTheStateOfItsErrorField) {
    int aufrufe = 0;
    const Regel r = regel(Regelart::Fehler, zaehlend(aufrufe, TriState::kWahrUnsicher));
    EXPECT_EQ(laufe({&r}, voranmeldung()),
              (std::vector<Eintrag>{{true, "/Anmeldungssteuern/Steuerfall/Berater/Test_Name", "4711", kBeraterName,
                                     "Angaben zu '$/[]/Anmeldungssteuern[1]/Steuerfall[1]/Berater[1]/Name[1]$'."}}));
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(r.getBereich(), (Indices{NUMBER_NONE, 1, 1, 1, 1}));
}

TEST(Regel, PartsRightOfTheDecidingOneAreNotEvaluated) {
    int rechts = 0;
    // The plain return has no Berater, so the left part fails and the counter stays 0. Once a Name
    // is added, the left part holds and the right part runs once.
    const Regel und = regel(Regelart::Fehler, existiert({kBerater}) && zaehlend(rechts));
    EXPECT_EQ(laufe({&und}, voranmeldung()), std::vector<Eintrag>{});
    EXPECT_EQ(rechts, 0);
    EXPECT_EQ(laufe({&und}, berater({{"Name", "Kanzlei"}})).size(), 1u);
    EXPECT_EQ(rechts, 1);

    int zweite = 0;
    int dritte = 0;
    // Erstellungsdatum is in every valid payload, so the first part already decides and neither
    // counter moves.
    const Regel oder = regel(Regelart::Hinweis, belegt({"Erstellungsdatum"}) || zaehlend(zweite) || zaehlend(dritte));
    EXPECT_EQ(laufe({&oder}, voranmeldung()).size(), 1u);
    EXPECT_EQ(zweite + dritte, 0);

    int erste = 0;
    int letzte = 0;
    const Regel eine =
        regel(Regelart::Hinweis,
              eineVon({zaehlend(erste, TriState::kFalsch), zaehlend(letzte), wirft("nicht mehr erreicht")}));
    EXPECT_FALSE(laufe({&eine}, voranmeldung())[0].fehler);
    // Must stand before the next run, which would count both parts again: 1 + 1 = 2 holds for a
    // single run only.
    EXPECT_EQ(erste + letzte, 2);
    EXPECT_EQ(laufe({&eine}, voranmeldung()).size(), 1u);
}

// The failure is reported in the rule's own kind, a hint for a hint rule and an error for an error
// rule, with a fixed lead-in before the exception text. A "$Kz35$" inside that text comes out
// unchanged and is not resolved like a placeholder.
TEST(Regel, ARuntimeErrorBecomesTheRulesEvaluationErrorAndTheRunGoesOn) {
    const Regel hinweis = regel(Regelart::Hinweis, wirft("kein Wert $Kz35$"));
    const Regel fehler = regel(Regelart::Fehler, wirft("kaputt"));
    // Has its own id so that its report can be told from the others. It holds because the plain
    // return contains no Kz35, which proves that the run went on after two failures.
    const Regel danach("Danach", std::string(kVoranmeldung) + "/Danach", Regelart::Fehler, "0815", "Kz35",
                       alleLeer({"Kz35"}), "fehlt");
    const auto eintraege = laufe({&hinweis, &fehler, &danach}, voranmeldung());
    ASSERT_EQ(eintraege.size(), 3u);
    EXPECT_EQ(eintraege[0], (Eintrag{false, "/Anmeldungssteuern/Steuerfall/Berater/Test_Name", "4711", kBeraterName,
                                     "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kein Wert $Kz35$"}));
    EXPECT_EQ(eintraege[1], (Eintrag{true, "/Anmeldungssteuern/Steuerfall/Berater/Test_Name", "4711", kBeraterName,
                                     "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt"}));
    EXPECT_EQ(eintraege[2].id, "0815");
}

// std::logic_error does not derive from std::runtime_error, so it is not turned into a report but
// passes through the whole run to the caller.
TEST(Regel, OtherExceptionsLeaveTheRule) {
    const Regel r =
        regel(Regelart::Fehler, Bedingung([](const RuntimeController&, const IterationState&) -> std::int32_t {
                  throw std::logic_error("Programmfehler");
              }));
    EXPECT_THROW(laufe({&r}, voranmeldung()), std::logic_error);
}

TEST(Regel, UnknownFieldsAreRefusedWhenTheRuleIsDeclared) {
    EXPECT_THROW(regel(Regelart::Fehler, belegt({"Kz99"})), std::logic_error);
    // The condition names no field here, so the refusal can only come from the unknown error
    // field. In the line above it is the condition that names Kz99. Neither rule is ever run.
    EXPECT_THROW(Regel("X", "/Anmeldungssteuern/X", Regelart::Fehler, "1", "Kz99", belegt({}), "x"), std::logic_error);
}
