/*
 * Checks how a validation run turns rule findings into reports: the message text once its
 * placeholders between dollars are replaced, and the rule path, id, field and kind filed with it.
 * A test enters values with daten.mit, then lauf() runs the check over them and returns the
 * controller, so the values must be there first. After that beginneRegel sets the path and kind
 * for the reports that follow, and fuegeFehlerEin or meldeAuswertungsfehler appends them to
 * ergebnis.berichte, where the expectations look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "tests/vindelrules/core/controller/ControllerFixture.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/IApplikationsBed.h"

namespace vindelrules_39_0::testing {
namespace {

// The values entered here are formally valid, so unless a test adds an invalid one the reports
// start at index 0 with the first rule's.
class MeldungenTest : public ControllerTest {
protected:
    MeldungenTest() {
        daten.mit("/Kopf/Name", {1, 1}, "Muster").mit("/Anm/Betrag", {1, 1}, "5", 1);
        daten.mit("/Anm/Pos/PosWert", {1, 4, 2}, "3", 1);
    }

    /// The placeholders of one message for the loop state.
    std::string aufgeloest(const std::string& meldung, const IterationState& z) {
        return controller_->ersetzePlatzhalter(z, meldung);
    }
};

TEST_F(MeldungenTest, AFieldReferenceBecomesTheFieldsTextAsTheDataSetWritesItBetweenDollars) {
    lauf();
    // After the name come the number and then one index per level: -2 stands for no number and
    // prints as the empty brackets at the root, 1 and 1 are the indices of Kopf and Name.
    EXPECT_EQ(aufgeloest("Bitte machen Sie Angaben im Feld '$Name@-2@1@1$'.", kopf),
              "Bitte machen Sie Angaben im Feld '$/[]/Kopf[1]/Name[1]$'.");
    // INDEX_CURRENT takes the loop state's values, and the number is the run's.
    EXPECT_EQ(aufgeloest("$ Betrag@e@e@1 $", zustand), "$/[1]/Anm[1]/Betrag[1]$");
    EXPECT_EQ(aufgeloest("$Betrag@1@1@1.Wert$", zustand), "5");
    // Without a raw value the format's example stands in.
    EXPECT_EQ(aufgeloest("$Betrag@2@1@1.Wert$", zustand), "0");
}

TEST_F(MeldungenTest, DollarsAndLoopNumbers) {
    lauf();
    // Number 1, running number 2, position 4, instance 1. $#-1$ reads the first of these, $#0$ the
    // second and $#1$ the third, so levels count from the form, not from the root.
    const IterationState zeile{{1, 2, 4, 1}, ""};
    struct Fall {
        const char* meldung;
        const char* erwartet;
    };
    // A doubled dollar yields one literal dollar, so four become two. Spaces just inside the
    // dollars do not matter, and neither does a plus before the level. The label from AnlageNBez
    // follows the running number, here 2.
    const Fall faelle[] = {
        {"ohne Platzhalter", "ohne Platzhalter"},
        {"a$$b", "a$b"},
        {"100$$$$", "100$$"},
        {"Zeile $#3+2$", "Zeile 3"},
        {"Zeile $#3-2$", "Zeile 0"},
        {"Position $#1$ von $ #0 $", "Position 4 von 2"},
        {"Nummer $#-1$, Position $#+1$", "Nummer 1, Position 4"},
        {"USB $#Usb$", "USB 1"},
        {"$#LfdNr.AnlageNBez$", "Ehefrau/Person B"},
        {"Zeile $#PosWert@1@e@e@2$", "Zeile 2"},
    };
    for (const auto& [meldung, erwartet] : faelle) EXPECT_EQ(aufgeloest(meldung, zeile), erwartet) << meldung;
    EXPECT_EQ(aufgeloest("$#Usb$", kopf), "0");
    EXPECT_EQ(aufgeloest("$#LfdNr.AnlageNBez$", zustand), "steuerpflichtige Person/Ehemann/Person A");
}

// With an index field for the USB, the number a root instance has in the run can differ from the
// number entered with the data.
class MeldungenUsbIndexTest : public ControllerTest {
protected:
    MeldungenUsbIndexTest() : ControllerTest(TestDatenartOptionen{.mitUsbIndexFeld = true}) {}
};

TEST_F(MeldungenUsbIndexTest, TheUsbIsThatOfTheRootInstancesOwnForm) {
    // Form 1 holds USBs 1 and 2 with the index values 7 and 9, form 2 its USB 1 with the index value 9.
    daten.mit("/Anm/UsbNr", {1, 1}, "7", 1).mit("/Anm/UsbNr", {1, 1}, "9", 2).mit("/Anm/UsbNr", {2, 1}, "9", 1);
    MainValidatorController& ctl = lauf();
    // The run numbers its root instances by the distinct index values: 7 becomes 1 and 9 becomes
    // 2. Form 2 has its value 9 under number 1, so in the run it is found under 2 and must convert
    // back to 1.
    EXPECT_EQ(kontext().toExternal(id("UsbNr", {2, 1}, 2)), RtExternalIdentifier("/Anm/UsbNr", {2, 1}, 1));
    ctl.beginneRegel("/Anm/UsbNr_Regel", MainValidatorController::kRegelartFehler, 0);
    // A state begins with the root instance and then the form: {2, 2, 1} is the value 9 in form 2,
    // {2, 1, 1} the same value in form 1, where it is USB 2.
    for (const IterationState& schritt :
         {IterationState({2, 2, 1}, ""), IterationState({2, 1, 1}, ""), IterationState({1, 1, 1}, "")}) {
        ctl.fuegeFehlerEin("UsbNr", schritt, "1", "USB $#Usb$");
    }
    // The run's own formal errors are filed first, so their count is the index of the first report
    // added here.
    ASSERT_EQ(ergebnis.berichte.size(), formaleFehler + 3);
    EXPECT_EQ(ergebnis.berichte[formaleFehler].text, "USB 1");  // number 9 in form 2
    EXPECT_EQ(ergebnis.berichte[formaleFehler + 1].text, "USB 2");
    EXPECT_EQ(ergebnis.berichte[formaleFehler + 2].text, "USB 1");
}

class MeldungenZweiUsbFormulareTest : public ControllerTest {
protected:
    MeldungenZweiUsbFormulareTest()
        : ControllerTest(TestDatenartOptionen{.mitUsbIndexFeld = true, .mitZweitemUsbFormular = true}) {}
};

TEST_F(MeldungenZweiUsbFormulareTest, TheUsbIsThatOfTheReportedFieldsOwnForm) {
    // Both forms give their first instance the index value 9: as USB 1 in /Anm, as USB 2 in /Abg.
    daten.mit("/Anm/UsbNr", {1, 1}, "9", 1).mit("/Abg/UsbNr", {1, 1}, "9", 2);
    MainValidatorController& ctl = lauf();
    // Both forms share the value 9 and so one root instance, and this state fits both reports. The
    // number in the text can then come only from the reported field's form.
    const IterationState ersteInstanz{{1, 1, 1}, ""};
    ctl.beginneRegel("/Anm/UsbNr_Regel", MainValidatorController::kRegelartFehler, 0);
    ctl.fuegeFehlerEin("UsbNr", ersteInstanz, "1", "USB $#Usb$");
    ctl.beginneRegel("/Abg/AbgNr_Regel", MainValidatorController::kRegelartFehler, 0);
    ctl.fuegeFehlerEin("AbgNr", ersteInstanz, "2", "USB $#Usb$");
    ASSERT_EQ(ergebnis.berichte.size(), formaleFehler + 2);
    EXPECT_EQ(ergebnis.berichte[formaleFehler].text, "USB 1");
    EXPECT_EQ(ergebnis.berichte[formaleFehler + 1].text, "USB 2");
}

TEST_F(MeldungenTest, SemanticIndicesNameTheGroupInstanceByTheValueOfItsIndexField) {
    daten.mit("/Anm/Land/LandKz", {1, 2, 1}, "AT", 1).mit("/Anm/Land/LandBetrag", {1, 2, 1}, "9", 1);
    lauf();
    // The quoted value is looked up in the index field of the Land instances: AT stands in LandKz
    // of instance 2. A value that no instance holds gives a question mark, not an exception.
    EXPECT_EQ(aufgeloest("Land $#/Anm/Land@1@e@-4#\"AT\"$", zustand), "Land 2");
    EXPECT_EQ(aufgeloest("Land $#/Anm/Land@1@e@-4#\"CH\"$", zustand), "Land ?");
    // The second part of the state is the loop's semantic index value, which index(...) prints; an
    // empty one leaves nothing between the brackets.
    EXPECT_EQ(aufgeloest("$index(LandKz).Wert$", IterationState({1, 1, 2, 1}, "AT")), "AT");
    EXPECT_EQ(aufgeloest("[$index(LandKz)$]", IterationState({1, 1, 2, 1}, "")), "[]");
}

TEST_F(MeldungenTest, APlaceholderNamingWhatDoesNotExistIsAFaultOfTheRule) {
    lauf();
    const char* faelle[] = {
        "a$b",      "$#7$",          "$#-2$", "$#LfdNr.AnlageNBez$ ", "$#99999999999$", "$index(Betrag$",
        "$#Kein@$", "$Betrag@e@e@e$"};
    // Holds just number 1 and running number 3: level 7 lies beyond it, the third e of Betrag
    // finds no value, and AnlageNBez has no label for 3.
    const IterationState kurz{{1, 3}, ""};
    for (const char* meldung : faelle) EXPECT_THROW(aufgeloest(meldung, kurz), std::runtime_error) << meldung;
    EXPECT_THROW(aufgeloest("$#3+1$", IterationState()), std::runtime_error);
}

TEST_F(MeldungenTest, ARuleReportsErrorsAndHintsUnderItsFullPath) {
    log.debugAn = log.traceAn = log.infoAn = true;
    MainValidatorController& ctl = lauf();
    // Drops what the run itself logged, so that the lists compared at the end hold the lines of
    // the two rules alone.
    log.eintraege.clear();
    ctl.beginneRegel("/Anm/Betrag_Pflicht", MainValidatorController::kRegelartFehler, 0);
    ctl.fuegeFehlerEin("Betrag", zustand, "4711", "Feld $Betrag@e@e@1$ fehlt.");
    ctl.beginneRegel("/Anm/Betrag_Hinweis", MainValidatorController::kRegelartHinweis, 0);
    ctl.fuegeFehlerEin("Betrag", IterationState({2, 1, 1}, ""), "4712", "Hinweis");

    ASSERT_EQ(ergebnis.berichte.size(), 2u);
    const Bericht& fehler = ergebnis.berichte[0];
    EXPECT_TRUE(fehler.fehler);
    EXPECT_EQ(fehler.regel, "/Anm/Betrag_Pflicht");
    EXPECT_EQ(fehler.id, "4711");
    EXPECT_EQ(fehler.feld, RtExternalIdentifier("/Anm/Betrag", {1, 1}, 1));
    EXPECT_EQ(fehler.text, "Feld $/[1]/Anm[1]/Betrag[1]$ fehlt.");
    EXPECT_EQ(fehler.art, ART_WERTFEHLER);
    const Bericht& hinweis = ergebnis.berichte[1];
    EXPECT_FALSE(hinweis.fehler);
    EXPECT_EQ(hinweis.regel, "/Anm/Betrag_Hinweis");
    // The number of the reported field is the loop's root instance.
    EXPECT_EQ(hinweis.feld.getNumber(), 2);

    EXPECT_EQ(log.zeilen("debug"), (std::vector<std::string>{"Fuege Fehler ein", "Fuege Hinweis ein"}));
    EXPECT_EQ(log.zeilen("info").at(0), "Regel '/Anm/Betrag_Pflicht' feuert fuer '/[1]/Anm[1]/Betrag[1]'");
}

TEST_F(MeldungenTest, AnEvaluationErrorCarriesTheExceptionTextAsItStands) {
    MainValidatorController& ctl = lauf();
    ctl.beginneRegel("/Anm/Regel", MainValidatorController::kRegelartHinweis, 0);
    // If this text went through the placeholder replacement, $kaputt$ would be an unknown field
    // and the last dollar an unpaired one, and reporting one error would raise another.
    ctl.meldeAuswertungsfehler("Betrag", zustand, "4711", std::runtime_error("Wert $kaputt$ und $"));
    ASSERT_EQ(ergebnis.berichte.size(), 1u);
    EXPECT_EQ(ergebnis.berichte[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Wert $kaputt$ und $");
    EXPECT_EQ(ergebnis.berichte[0].id, "4711");
    EXPECT_FALSE(ergebnis.berichte[0].fehler);
}

TEST_F(MeldungenTest, FaultsOfARuleBodyAreItsEvaluationErrorsAndTheNextRuleRuns) {
    MainValidatorController& ctl = lauf();
    // As the generated rule bodies do: runtime errors of the loop become the rule's evaluation error.
    const auto regel = [&ctl, this](const char* name, const std::function<void()>& rumpf) {
        ctl.beginneRegel(name, MainValidatorController::kRegelartFehler, 0);
        try {
            rumpf();
        } catch (const std::runtime_error& e) {
            ctl.meldeAuswertungsfehler("Betrag", zustand, "4711", e);
        }
    };
    const RtIdentifierTemplate allePos = vorlage("PosWert", {{1, 1}, {1, 5}, {1, 1}}, {1, 1});
    regel("/Anm/Wiederholt", [&] { ctl.getZahl(zustand, allePos); });
    // The placeholder is resolved before anything is filed, so no report 4712 appears, just the
    // evaluation error.
    regel("/Anm/Unbekannt", [&] { ctl.fuegeFehlerEin("Betrag", zustand, "4712", "Feld $Unbekannt@-2@1@1$"); });
    regel("/Anm/Danach", [&] { ctl.fuegeFehlerEin("Betrag", zustand, "4713", "Danach"); });

    ASSERT_EQ(ergebnis.berichte.size(), 3u);
    EXPECT_EQ(ergebnis.berichte[0].regel, "/Anm/Wiederholt");
    EXPECT_EQ(ergebnis.berichte[0].text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Internal error: the method must not be called "
              "for repeatable templates!");
    EXPECT_EQ(ergebnis.berichte[1].regel, "/Anm/Unbekannt");
    EXPECT_EQ(ergebnis.berichte[1].text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Platzhalter 'Unbekannt@-2@1@1' ist nicht "
              "aufloesbar: Container <Unbekannt> in Regelmenge nicht definiert");
    EXPECT_EQ(ergebnis.berichte[2].text, "Danach");
}

// Answers through a function, so that a test can make it agree, refuse or throw. What it was asked
// is kept in mutable members, because istErfuellt is const.
class Bedingung : public IApplikationsBed {
public:
    explicit Bedingung(std::function<bool()> antwort) : antwort_(std::move(antwort)) {}
    bool istErfuellt(const IDaten*, const IIdentifier& feld, const IdentifierSet&, const IdentifierSet& ungueltig,
                     const ILogger*) const override {
        gefragt = RtExternalIdentifier(feld);
        ungueltige = ungueltig.size();
        return antwort_();
    }
    mutable RtExternalIdentifier gefragt{"", {}, NUMBER_NONE};
    mutable std::size_t ungueltige = 0;

private:
    std::function<bool()> antwort_;
};

TEST_F(MeldungenTest, ApplicationConditionsAnswerForTheFieldOrFailAsValidatorException) {
    // Formally invalid, and so the one entry in the set of invalid fields handed to the condition.
    daten.mit("/Kopf/Datum", {1, 1}, "kein Datum");
    MainValidatorController& ctl = lauf();
    const Bedingung ja([] { return true; });
    const Bedingung nein([] { return false; });
    const Bedingung kaputt([]() -> bool { throw std::logic_error("kaputt"); });
    // Only addresses are passed, so the conditions must outlive the calls below.
    kontext().setApplikationsBedingungen({{"Ja", &ja}, {"Nein", &nein}, {"Kaputt", &kaputt}});
    ctl.beginneRegel("/Anm/Regel", 0, 0);

    EXPECT_EQ(ctl.pruefeApplikationsbedingung("Ja", id("Betrag", {1, 1}, 1)), TriState::kWahr);
    EXPECT_EQ(ja.gefragt, RtExternalIdentifier("/Anm/Betrag", {1, 1}, 1));
    EXPECT_EQ(ja.ungueltige, 1u);
    EXPECT_EQ(ctl.pruefeApplikationsbedingung("Nein", id("Betrag", {1, 1}, 1)), TriState::kFalsch);
    try {
        ctl.pruefeApplikationsbedingung("Fehlt", id("Betrag", {1, 1}, 1));
        ADD_FAILURE() << "no exception";
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Applikationsbedingung 'Fehlt' für Regel '/Anm/Regel' fehlt");
    }
    // The application's logic_error does not come through as it is: a ValidatorException carries
    // its text, and the same sentence goes to the error log.
    try {
        ctl.pruefeApplikationsbedingung("Kaputt", id("Betrag", {1, 1}, 1));
        ADD_FAILURE() << "no exception";
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Applikationsbedingung 'Kaputt' in Regel '/Anm/Regel' wirft Exception: 'kaputt'.");
    }
    EXPECT_EQ(log.zeilen("error").back(),
              "Applikationsbedingung 'Kaputt' in Regel '/Anm/Regel' wirft Exception: 'kaputt'.");
}

TEST_F(MeldungenTest, AFormalErrorRaisedByARuleMakesTheFieldUnevaluable) {
    MainValidatorController& ctl = lauf();
    // The result 0 means filled and valid. It turns to 2 below with the same data, because a
    // formal error reported after the run counts as well.
    ASSERT_EQ(ctl.pruefeFeld(id("Betrag", {1, 1}, 1), false), 0);
    ctl.meldeFormalenFehler("Betrag", zustand, "zahlOhneDezimalTrenner", 66, ART_WERTFEHLER);
    ASSERT_EQ(ergebnis.berichte.size(), 1u);
    // No rule has been begun here; the report bears the name of the formal check instead.
    EXPECT_EQ(ergebnis.berichte[0].regel, "formalePruefung");
    EXPECT_EQ(ergebnis.berichte[0].id, "zahlOhneDezimalTrenner");
    EXPECT_EQ(ergebnis.berichte[0].feld, RtExternalIdentifier("/Anm/Betrag", {1, 1}, 1));
    EXPECT_EQ(ctl.pruefeFeld(id("Betrag", {1, 1}, 1), false), 2);
}

TEST_F(MeldungenTest, WithoutTraceNoClockIsRead) {
    EXPECT_TRUE(lauf().logZeit().is_not_a_date_time());
}

}  // namespace
}  // namespace vindelrules_39_0::testing
