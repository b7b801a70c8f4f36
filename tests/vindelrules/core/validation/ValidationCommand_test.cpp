/*
 * Runs the validation command against a recording rule set, stored values and two logs, and checks
 * what each of them saw. A full run checks the stored values formally, passes a gate that may end
 * it, and then calls init and runRules. A partial run starts from a set of changed identifiers,
 * checks the fields they touch and hands checkFields a map with one merged identifier per field.
 * What a run noted about numbers, coverage and groups is read from its context. The command works
 * on pointers to objects of the fixture, which therefore have to outlive it.
 */
#include "vindelrules/core/validation/ValidationCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/vindelrules/support/Protokolle.h"
#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/controller/MainValidatorController.h"

namespace vindelrules_39_0::testing {
namespace {

/// A rule set that only records how the command drives it.
class RegelwerkProtokoll : public IValidatorIntern {
public:
    void init(MainValidatorController&) override { aufrufe.push_back("init"); }
    void runRules(MainValidatorController&, const ValidierungsModus&) override { aufrufe.push_back("runRules"); }
    void checkFields(MainValidatorController&, const ValidierungsModus&, const FeldMap& felder) override {
        aufrufe.push_back("checkFields");
        // Copied, because the tests compare the map after the run is over.
        feldMap = felder;
    }

    std::vector<std::string> aufrufe;
    FeldMap feldMap;
};

// Owns everything the command is given pointers to. Each run gets a new command, while values,
// results and logs stay until a test replaces them.
class ValidationCommandTest : public ::testing::Test {
protected:
    ValidationCommandTest() : meta_(baueTestDatenart()), sicht_(meta_->getValidierungsSicht()), log(false) {}

    // Replaces the previous command, so a reference from an earlier call, or one obtained through
    // kontext(), dangles afterwards.
    ValidationCommand& neu(std::int32_t pruefungsart = ValidierungsModus::gesamtPruefung) {
        ValidierungsModus modus;
        modus.setPruefungsart(pruefungsart);
        kommando = std::make_unique<ValidationCommand>(&regelwerk, modus, &sicht_, &log);
        return *kommando;
    }

    void checkAll(std::int32_t pruefungsart = ValidierungsModus::gesamtPruefung) {
        neu(pruefungsart).checkAll(&daten, {}, &ergebnis);
    }

    // The set holds the addresses of the elements in geaendert, so the loop has to bind by
    // reference; a copy per turn would leave dangling pointers. The caller's vector lives until
    // the check is done.
    void check(const std::vector<RtExternalIdentifier>& geaendert) {
        IdentifierSet felder;
        for (const RtExternalIdentifier& feld : geaendert) felder.insert(&feld);
        neu().check(&daten, felder, {}, &ergebnis);
    }

    // Belongs to the latest command and needs a run through check() or checkAll() first, as
    // kommando is empty before that.
    const CheckContext& kontext() const { return kommando->getKontext(); }

    std::unique_ptr<MetaDatenartVZApp> meta_;

private:
    // Refers to the view that meta_ provides and has to stay declared after it: members are
    // initialised in the order of their declaration, whatever the constructor's list says.
    const IMetaDataValidierung& sicht_;

protected:
    TestDaten daten;
    ErgebnisProtokoll ergebnis;
    LogProtokoll log;
    RegelwerkProtokoll regelwerk;
    std::unique_ptr<ValidationCommand> kommando;
};

TEST_F(ValidationCommandTest, TheGateDecidesByCheckKindAndTheErrorsThatAreNotTestNumbers) {
    // The table below refers to these two lists instead of copying them, so they have to live as
    // long as it does.
    const std::vector<std::string> regeln{"init", "runRules"};
    const std::vector<std::string> keine;
    // With the kind that aborts on formal errors, the empty name ends the run, while a test number
    // on its own lets it go on to the rules. The full check goes on with both errors present. A
    // null infoZeile marks the rows that reach the rules; the other rows expect neither init nor
    // runRules.
    const struct {
        std::int32_t pruefungsart;
        const char* leererName;  ///< a value for /Kopf/Name: "" is a formal error
        const char* idNr;        ///< a value for /Kopf/IdNr: 01234567888 is a test number
        const std::vector<std::string>& erwartet;
        const char* infoZeile;
    } faelle[] = {
        {ValidierungsModus::nurFormalOhnePflichtFeldPruefung, "Max", "86095742719", keine,
         "Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {ValidierungsModus::gesamtPruefungMitAbbruchBeiFormalenFehlern, "", "01234567888", keine,
         "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"},
        {ValidierungsModus::gesamtPruefungMitAbbruchBeiFormalenFehlern, "Max", "01234567888", regeln, nullptr},
        {ValidierungsModus::gesamtPruefungMitAbbruchBeiFormalenFehlern, "Max", "86095742719", regeln, nullptr},
        {ValidierungsModus::gesamtPruefung, "", "01234567888", regeln, nullptr},
        // A check kind without a name stops nowhere, as the full check does.
        {3, "", "01234567888", regeln, nullptr},
        {-1, "", "86095742719", regeln, nullptr},
    };
    for (const auto& fall : faelle) {
        // All rows share one fixture object, so whatever an earlier row recorded is replaced by
        // hand.
        regelwerk.aufrufe.clear();
        ergebnis = ErgebnisProtokoll();
        log = LogProtokoll();
        // Has to follow the assignment, which would otherwise overwrite the switch.
        log.infoAn = true;
        daten = TestDaten();
        daten.mit("/Kopf/Name", {1, 1}, fall.leererName).mit("/Kopf/IdNr", {1, 1}, fall.idNr);
        checkAll(fall.pruefungsart);
        EXPECT_EQ(regelwerk.aufrufe, fall.erwartet) << fall.pruefungsart << " " << fall.leererName << fall.idNr;
        const std::vector<std::string> info = log.zeilen("info");
        // A run counts as stopped when the line announcing the rules is missing. This must agree
        // with the row naming an end line, which then has to appear exactly once.
        const bool gestoppt = std::find(info.begin(), info.end(), "Starte alleRegeln") == info.end();
        EXPECT_EQ(gestoppt, fall.infoZeile != nullptr);
        if (fall.infoZeile != nullptr) {
            EXPECT_EQ(std::count(info.begin(), info.end(), fall.infoZeile), 1);
        }
    }
}

/// A rule set that asks the presence of three fields of /Kopf.
class PraesenzRegelwerk : public RegelwerkProtokoll {
public:
    // Asks during the run, when the formal check is done, and keeps the answers in the order of
    // the names. The call itself is not recorded in aufrufe.
    void runRules(MainValidatorController& controller, const ValidierungsModus&) override {
        for (const char* name : {"Name", "Art", "Datum"}) {
            antworten.push_back(controller.pruefeFeld(RtInternalIdentifier(name, {1, 1}, NUMBER_NONE), false));
        }
    }
    std::vector<std::int32_t> antworten;
};

TEST_F(ValidationCommandTest, RulesRunAfterFormalErrorsAndSeeAnInvalidFieldAsNeitherFilledNorEmpty) {
    // Name has a value that fails the formal check, Art has a valid one and Datum none at all, so
    // the three questions meet three different states.
    daten.mit("/Kopf/Name", {1, 1}, "").mit("/Kopf/Art", {1, 1}, "A");
    PraesenzRegelwerk praesenz;
    // Built directly, as neu() would pass the recording rule set of the fixture. kommando stays
    // empty, so kontext() cannot be used in this test.
    ValidationCommand(&praesenz, ValidierungsModus(), &meta_->getValidierungsSicht(), &log)
        .checkAll(&daten, {}, &ergebnis);
    EXPECT_EQ(ergebnis.ids(), std::vector<std::string>{"feldLeer"});
    // In the order Name, Art, Datum: the invalid Name gets kFalsch and is thus kept apart from the
    // missing Datum, which gets kWahrUnsicher.
    EXPECT_EQ(praesenz.antworten,
              (std::vector<std::int32_t>{TriState::kFalsch, TriState::kWahr, TriState::kWahrUnsicher}));
}

TEST_F(ValidationCommandTest, AChangedGroupChecksEveryFieldOfItsInstanceAndOnlyThose) {
    // Only the "x" lies in the changed instance {1, 2} and is faulty. The empty PosText belongs to
    // instance {1, 3} and the empty Name to another group, so neither error may be reported.
    daten.mit("/Anm/Pos/PosWert", {1, 2, 1}, "x", 1)
        .mit("/Anm/Pos/PosWert", {1, 2, 2}, "2", 1)
        .mit("/Anm/Pos/PosText", {1, 3, 1}, "", 1)
        .mit("/Kopf/Name", {1, 1}, "");
    check({RtExternalIdentifier("/Anm/Pos", {1, 2}, 1)});
    EXPECT_EQ(ergebnis.ids(), std::vector<std::string>{"zahlHatUngueltigeZeichen"});
    EXPECT_EQ(regelwerk.aufrufe, std::vector<std::string>{"checkFields"});
    // Every field of the group is listed under its bare name, even PosText, which has no value in
    // this instance. The change names two levels, so the third is left open as 0.
    EXPECT_EQ(regelwerk.feldMap, (FeldMap{{"PosText", RtInternalIdentifier("PosText", {1, 2, 0}, 1)},
                                          {"PosWert", RtInternalIdentifier("PosWert", {1, 2, 0}, 1)}}));
    EXPECT_TRUE(kontext().isPartial());
}

TEST_F(ValidationCommandTest, InstancesOfOneFieldMergeIntoOneEntryWithWildcardsWhereTheyDiffer) {
    // The two instances differ in the second index and in the number. Both become 0 in the merged
    // entry, while the equal outer indices stay: {1, 2, 1} and {1, 4, 1} give {1, 0, 1}.
    daten.mit("/Anm/Pos/PosWert", {1, 2, 1}, "1", 1).mit("/Anm/Pos/PosWert", {1, 4, 1}, "2", 2);
    check({RtExternalIdentifier("/Anm/Pos/PosWert", {1, 2, 1}, 1),
           RtExternalIdentifier("/Anm/Pos/PosWert", {1, 4, 1}, 2),
           RtExternalIdentifier("/Kopf/Alt", {1, 1}, NUMBER_NONE)});
    // /Kopf/Alt is reported as unknown and left out of the map, but it does not keep the rules
    // from running for the other field.
    EXPECT_EQ(ergebnis.ids(), std::vector<std::string>{"feldUnbekannt"});
    EXPECT_EQ(regelwerk.feldMap, (FeldMap{{"PosWert", RtInternalIdentifier("PosWert", {1, 0, 1}, 0)}}));
}

TEST_F(ValidationCommandTest, AChangedIdentifierWithMoreIndicesThanItsPathHasPartsIsRefused) {
    // Both values are faulty on purpose: as long as no result is reported, the refusal came before
    // any formal check.
    daten.mit("/Anm/Pos/PosWert", {1, 2, 1}, "x", 1).mit("/Kopf/Name", {1, 1}, "");
    const struct {
        RtExternalIdentifier feld;
        const char* text;
    } faelle[] = {
        {RtExternalIdentifier("/Kopf/Name", {1, 1, 1}, NUMBER_NONE),
         "Anzahl der Indizes fuer das geaenderte Feld /Kopf/Name ist 3, sein Pfad hat nur 2 Teile."},
        {RtExternalIdentifier("/Anm/Pos", {1, 2, 1}, 1),
         "Anzahl der Indizes fuer das geaenderte Feld /Anm/Pos ist 3, sein Pfad hat nur 2 Teile."},
        {RtExternalIdentifier("/Anm", {1, 1}, 1),
         "Anzahl der Indizes fuer das geaenderte Feld /Anm ist 2, sein Pfad hat nur 1 Teil."},
    };
    for (const auto& fall : faelle) {
        regelwerk.aufrufe.clear();
        ergebnis = ErgebnisProtokoll();
        try {
            // The second identifier is unknown and would be reported as such. No result at all
            // shows that the index counts are settled before any change is processed.
            check({fall.feld, RtExternalIdentifier("/Kopf/Alt", {1, 1}, NUMBER_NONE)});
            // Reached only if nothing was thrown. Unlike FAIL(), it lets the remaining rows run.
            ADD_FAILURE() << fall.text;
        } catch (const VindelRulesException& e) {
            EXPECT_STREQ(e.what(), fall.text);
            EXPECT_EQ(e.datenart(), "TestArt");
        }
        EXPECT_TRUE(ergebnis.ids().empty()) << fall.text;
        EXPECT_TRUE(regelwerk.aufrufe.empty()) << fall.text;
    }

    // As many indices as parts: the field is checked.
    check({RtExternalIdentifier("/Anm/Pos/PosWert", {1, 2, 1}, 1)});
    EXPECT_EQ(ergebnis.ids(), std::vector<std::string>{"zahlHatUngueltigeZeichen"});
}

TEST_F(ValidationCommandTest, AChangeForAllNumbersIsNotedOnItsFields) {
    daten.mit("/Anm/Betrag", {1, 1}, "1", 1);
    // Number 0 stands for all numbers. The context notes this under the bare field name and only
    // for the field that changed.
    check({RtExternalIdentifier("/Anm/Betrag", {1, 1}, 0)});
    EXPECT_TRUE(kontext().isAskedForAllNumbers("Betrag"));
    EXPECT_FALSE(kontext().isAskedForAllNumbers("PosWert"));
}

TEST_F(ValidationCommandTest, TheUsbCoverageFlagIsSetWhenTheChangesNameFewerNumbersThanTheLimit) {
    // The field has values under the numbers 1 and 2. A change naming only number 1 sets the flag,
    // one with 0 covers all numbers and does not. The second check gets a fresh command, so its
    // result is not left over from the first.
    daten.mit("/Anm/Betrag", {1, 1}, "1", 1).mit("/Anm/Betrag", {1, 1}, "2", 2);
    check({RtExternalIdentifier("/Anm/Betrag", {1, 1}, 1)});
    EXPECT_TRUE(kontext().getUsbCoverageFlag());
    check({RtExternalIdentifier("/Anm/Betrag", {1, 1}, 0)});
    EXPECT_FALSE(kontext().getUsbCoverageFlag());
}

TEST_F(ValidationCommandTest, AGroupInstanceIsAffectedWhenEveryMemberChangedAndAFullLevelCollapses) {
    // No values are stored, so the groups follow from the changes alone. Instance {1, 2} has both
    // PosText and PosWert and counts as affected; {1, 3} lacks PosWert. The group identifier drops
    // the last level, {1, 2, 1} becoming {1, 2}.
    check({RtExternalIdentifier("/Anm/Pos/PosText", {1, 2, 1}, 1),
           RtExternalIdentifier("/Anm/Pos/PosWert", {1, 2, 1}, 1),
           RtExternalIdentifier("/Anm/Pos/PosText", {1, 3, 1}, 1)});
    EXPECT_EQ(kontext().getAffectedGroups(),
              (CheckContext::AffectedGroups{{"/Anm/Pos", {RtInternalIdentifier("/Anm/Pos", {1, 2}, 1)}}}));

    std::vector<RtExternalIdentifier> alle;
    // Changes both members at all positions 1 to 5, which fills the level. In place of five
    // entries from {1, 1} to {1, 5}, a single {1, 0} remains, and its number becomes NUMBER_NONE.
    for (std::int32_t pos = 1; pos <= 5; ++pos) {
        alle.emplace_back("/Anm/Pos/PosText", Indices{1, pos, 1}, 1);
        alle.emplace_back("/Anm/Pos/PosWert", Indices{1, pos, 1}, 1);
    }
    check(alle);
    const auto& betroffen = kontext().getAffectedGroups();
    ASSERT_TRUE(betroffen.contains("/Anm/Pos"));
    EXPECT_EQ(betroffen.at("/Anm/Pos"),
              std::set<RtInternalIdentifier>{RtInternalIdentifier("/Anm/Pos", {1, 0}, NUMBER_NONE)});
}

/// The lines of a run with every level on, without the value iterator's lines (they hold addresses) and
/// with each duration written as "N".
std::vector<std::string> ablauf(const LogProtokoll& log) {
    std::vector<std::string> zeilen;
    for (const auto& [level, text] : log.eintraege) {
        if (text.find('@') != std::string::npos) continue;
        std::string zeile = level + " " + text;
        // Searching from the end finds the separator in front of the duration even if the message
        // holds another one. Lines that do not end in " microsec" stay unchanged.
        const std::size_t dauer = zeile.rfind(": ");
        if (zeile.ends_with(" microsec") && dauer != std::string::npos)
            zeile.replace(dauer + 2, std::string::npos, "N");
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

TEST_F(ValidationCommandTest, ARunLogsItsStepsInOrder) {
    // The message is logged with its placeholder $<fieldName>$ not filled in.
    const std::string leer =
        "info Feld </[]/Kopf[1]/Name[1]> hat formalen Fehler feldLeer: Der Wert des Feldes '$<fieldName>$' darf "
        "kein Leerstring sein.";
    // Name is stored first, yet the expected lines list Art first: the visiting order does not
    // follow the order of storing.
    daten.mit("/Kopf/Name", {1, 1}, "").mit("/Kopf/Art", {1, 1}, "A");

    log = LogProtokoll(true);
    checkAll();
    EXPECT_EQ(ablauf(log), (std::vector<std::string>{
                               "debug Starte die formale Pruefung",
                               "trace Field == /[]/Kopf[1]/Art[1]",
                               "trace Field == /[]/Kopf[1]/Name[1]",
                               leer,
                               "trace Die formale Pruefung benoetigt : N",
                               "info Starte alleRegeln",
                               "trace Die Validierung der neuen Schnittstelle benoetigt : N",
                           }));

    log = LogProtokoll(true);
    // Only Name is named as changed, but the formal check visits Art of the same group too. The
    // run closes with a count of errors in place of the line that starts all rules.
    check({RtExternalIdentifier("/Kopf/Name", {1, 1}, NUMBER_NONE)});
    EXPECT_EQ(ablauf(log), (std::vector<std::string>{
                               "debug Starte die formale Pruefung",
                               "trace Field == /[]/Kopf[1]/Art[1]",
                               "trace Field == /[]/Kopf[1]/Name[1]",
                               leer,
                               "trace Die formale Pruefung benoetigt : N",
                               "info Ende der formalen Ueberpruefung fuer relevante Felder - 1 Fehler gefunden.",
                               "trace Die Teilvalidierung der neuen Schnittstelle benoetigt : N",
                           }));

    // Without trace and debug no timing is taken and only the unconditional line is written.
    log = LogProtokoll(false);
    // Even the info line about the empty Name is gone now, although the value is still stored.
    checkAll();
    EXPECT_EQ(ablauf(log), std::vector<std::string>{"info Starte alleRegeln"});
}

}  // namespace
}  // namespace vindelrules_39_0::testing
