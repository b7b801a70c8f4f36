// The keyed functions that take values over: "EinfuelldatenAusVorjahr", "DatenuebernahmeInnerhalbVonVZ" and
// "ZuordnungBenoetigteZielFelder".
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/model/transfer/TestDefinition.h"
#include "tests/vindelrules/support/Protokolle.h"
#include "vindelrules/core/IDefdatenSteuernummer.h"
#include "vindelrules/core/utility/MetaZugriffe.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {
namespace {

using testing::TestDaten;

// Turns the exception into its text so that messages can be compared directly. Only
// std::runtime_error is caught; a failed any_cast that is not translated would escape and fail the
// test.
std::string meldung(const IMetaDatenartVZApp& meta, const char* key, const std::vector<boost::any>& parameter) {
    try {
        meta.getWertParams(key, parameter);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

// The takeover functions write the entries they refuse into a map owned by the caller, which is
// why the maps are members passed by address.
class UebernahmeTest : public ::testing::Test {
protected:
    testing::Uebernahme u_;
    TestDaten daten_;
    IdentifierWerte abgelehnt_;
    IdentifierWerte ungenutzt_;
    // A null pointer of the right type is accepted for this parameter, so the successful calls can
    // do without such data.
    IDefdatenSteuernummer* keineDefdaten_ = nullptr;
};

TEST_F(UebernahmeTest, TakeoverKeepsValidEntriesAsAssignmentsOfTheirOwn) {
    // Of the eight entries two are taken over: Name with "Muster" and Betrag with "12", whose
    // number 2 is still allowed. The other six break one rule each.
    daten_.mit("/Kopf/Name", {1, 1}, "Muster")
        .mit("/Kopf/Art", {1, 1}, "Z")
        .mit("/Anm/Betrag", {1, 1}, "12", 2)
        .mit("/Anm/Betrag", {2, 1}, "13")
        .mit("/Anm/Betrag", {3, 1}, "14", 1)
        .mit("/Anm/Pos/PosWert", {1, 6, 1}, "1")
        .mit("/Kopf/Unbekannt", {1, 1}, "x")
        .mit("/Kopf/Name", {1, 1}, "Kopf", 1);
    // Both functions must give the same answer for the same data; they differ only in their
    // parameters.
    for (const char* key : {KEY_EinfuelldatenAusVorjahr, KEY_DatenuebernahmeInnerhalbVonVZ}) {
        // Without this the second round would also see the refusals of the first.
        abgelehnt_.clear();
        // Only the function for the previous year takes the map of unused values, as its second
        // parameter. The data has to be cast, since boost::any would otherwise hold a TestDaten*.
        const std::vector<boost::any> parameter =
            std::string(key) == KEY_EinfuelldatenAusVorjahr
                ? std::vector<boost::any>{static_cast<IDaten*>(&daten_), &ungenutzt_, keineDefdaten_, &abgelehnt_}
                : std::vector<boost::any>{static_cast<IDaten*>(&daten_), keineDefdaten_, &abgelehnt_};
        const auto gruppen = boost::any_cast<ZuordnungsGruppen>(u_.quelle->getWertParams(key, parameter));

        // Each accepted entry forms a group with one assignment, so two entries give two groups.
        ASSERT_EQ(gruppen.size(), 2u) << key;
        // The first group is the Betrag entry, although Name was added before it.
        const IMetaZuordnung& name = *gruppen[0][0];
        EXPECT_EQ(RtExternalIdentifier(*getQuelleinheit(name).front()), RtExternalIdentifier("/Anm/Betrag", {1, 1}, 2));
        EXPECT_EQ(getZieleinheit(name).front().second, "12");
        // A takeover copies one value to one place, so there is nothing for the user to choose.
        EXPECT_FALSE(wertAls<bool>(name, KEY_BenutzerEntscheidet));
        EXPECT_EQ(wertAls<std::int32_t>(name, KEY_GruppenIDFuerNaechsteFreie), 1);
        EXPECT_EQ(getZieleinheit(*gruppen[1][0]).front().second, "Muster");

        // Refused: an unknown value, a number beyond the USB limit or missing, an index beyond its level, a
        // field the data type does not know, and a number where the root has no USB.
        std::vector<std::string> texte;
        for (const auto& [identifier, wert] : abgelehnt_) texte.push_back(testing::zeige(*identifier) + "=" + wert);
        // Sorting makes the comparison independent of the order in which the map yields its
        // pointer keys.
        std::sort(texte.begin(), texte.end());
        EXPECT_EQ(texte, (std::vector<std::string>{"/Anm/Betrag[-2](2,1)=13", "/Anm/Betrag[1](3,1)=14",
                                                   "/Anm/Pos/PosWert[-2](1,6,1)=1", "/Kopf/Art[-2](1,1)=Z",
                                                   "/Kopf/Name[1](1,1)=Kopf", "/Kopf/Unbekannt[-2](1,1)=x"}))
            << key;
    }
}

// Starts from a valid parameter list and spoils one place per call, first for the function with
// four parameters and then for the one with three.
TEST_F(UebernahmeTest, TakeoverParametersAreChecked) {
    // The pointers are declared with the interface type, because boost::any stores the type of the
    // variable and TestDaten* would not be recognised as IDaten*.
    IDaten* daten = &daten_;
    IDaten* keineDaten = nullptr;
    IdentifierWerte* keineKarte = nullptr;
    const char* vorjahr = KEY_EinfuelldatenAusVorjahr;
    EXPECT_EQ(meldung(*u_.quelle, vorjahr, {daten, &ungenutzt_, keineDefdaten_}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein");
    // An empty boost::any gets a general message, whereas a typed null pointer, as in the next
    // call, gets the one for its position.
    EXPECT_EQ(meldung(*u_.quelle, vorjahr, {daten, boost::any(), keineDefdaten_, &abgelehnt_}),
              "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.");
    EXPECT_EQ(meldung(*u_.quelle, vorjahr, {keineDaten, &ungenutzt_, keineDefdaten_, &abgelehnt_}),
              "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDaten* sein.");
    // Here the map is passed by value. The function must insist on a pointer to it.
    EXPECT_EQ(meldung(*u_.quelle, vorjahr, {daten, ungenutzt_, keineDefdaten_, &abgelehnt_}),
              "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ std::map<PIIdentifier, "
              "std::string>* sein.");
    EXPECT_EQ(meldung(*u_.quelle, vorjahr, {daten, &ungenutzt_, 3, &abgelehnt_}),
              "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDefdatenSteuernummer* sein.");
    EXPECT_EQ(meldung(*u_.quelle, vorjahr, {daten, &ungenutzt_, keineDefdaten_, keineKarte}),
              "Der vierte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ std::map<PIIdentifier, "
              "std::string>* sein.");

    const char* innerhalb = KEY_DatenuebernahmeInnerhalbVonVZ;
    EXPECT_EQ(meldung(*u_.quelle, innerhalb, {daten, keineDefdaten_}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    // An empty string is still a std::string, so it is the type that is refused here; the null
    // pointer of the right type passes in the next call.
    EXPECT_EQ(meldung(*u_.quelle, innerhalb, {daten, std::string(), &abgelehnt_}),
              "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDefdatenSteuernummer sein.");
    EXPECT_EQ(meldung(*u_.quelle, innerhalb, {daten, keineDefdaten_, keineKarte}),
              "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ std::map<PIIdentifier, "
              "std::string>* sein.");
}

// The answer has three forms: the target fields of the matching rules, an empty boost::any when no
// rule matches, and an empty set when the data has formal errors.
TEST_F(UebernahmeTest, NeededTargetFieldsComeFromTheRulesThatNameASourceField) {
    TransferRuleDaten daten = u_.regel(1);
    daten.quellTeile = {"PosWert[1,1,1]"};
    daten.wiederholungsarten = {Wiederholungsart::EINMAL};
    daten.gruppenPositionen = {1};
    // The rule names its targets in two lists, the second holding two fields separated by a
    // semicolon. All three must turn up in one set.
    daten.zielFelder1 = "UebGeld[1,1]";
    daten.zielFelder2 = "UebGanz[1,1];UebText[1,1]";
    u_.definition->regeln.emplace_back(std::move(daten));
    testing::ErgebnisProtokoll ergebnis;
    // Returns the bare boost::any, because the test has to tell an answer without content from an
    // empty set.
    const auto frage = [&](TestDaten& werte) {
        return u_.quelle->getWertParams(KEY_ZuordnungBenoetigteZielFelder,
                                        {static_cast<IDaten*>(&werte), static_cast<IErgebnis*>(&ergebnis)});
    };

    daten_.mit("/Anm/Pos/PosWert", {1, 1, 1}, "1");
    const auto felder = boost::any_cast<IdentifierSet>(frage(daten_));
    std::set<std::string> namen;
    // The set holds identifier pointers, so the names are gathered into a set of strings that can
    // be compared.
    for (const IIdentifier* feld : felder) namen.insert(feld->getName());
    EXPECT_EQ(namen, (std::set<std::string>{"UebGanz", "UebGeld", "UebText"}));

    TestDaten andere;
    andere.mit("/Kopf/Name", {1, 1}, "x");
    // This asks whether the boost::any itself is empty: the data has no field that the rule uses
    // as a source.
    EXPECT_TRUE(frage(andere).empty());

    // From now on the validator reports an error for the same data that gave three fields above,
    // so only the error can explain the empty set.
    u_.definition->validator.meldeFehler = true;
    EXPECT_TRUE(boost::any_cast<IdentifierSet>(frage(daten_)).empty());
    EXPECT_EQ(ergebnis.ids(), std::vector<std::string>{"feldLeer"});
    // The count includes the request in which no rule matched, so every request validates its
    // data.
    EXPECT_EQ(u_.definition->validator.laeufe, 3);

    // The remaining checks fail on their parameters; the logger is optional, but an int in its
    // place is refused.
    IErgebnis* keinErgebnis = nullptr;
    const char* key = KEY_ZuordnungBenoetigteZielFelder;
    EXPECT_EQ(meldung(*u_.quelle, key, {static_cast<IDaten*>(&daten_)}),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein.");
    EXPECT_EQ(meldung(*u_.quelle, key, {static_cast<IDaten*>(&daten_), keinErgebnis}),
              "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IErgebnis* sein.");
    EXPECT_EQ(meldung(*u_.quelle, key, {static_cast<IDaten*>(&daten_), static_cast<IErgebnis*>(&ergebnis), 1}),
              "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ const ILogger* sein.");
    // One parameter is too few, yet the message is about the data type: whether it is a source is
    // checked before the number of parameters.
    EXPECT_EQ(meldung(*u_.zielart, key, {static_cast<IDaten*>(&daten_)}),
              "Der Schluessel 'ZuordnungBenoetigteZielFelder' darf nur fuer Quelldatenarten und nur auf den "
              "Quelldatenartmetadaten aufgerufen werden.");
}

}  // namespace
}  // namespace vindelrules_39_0
