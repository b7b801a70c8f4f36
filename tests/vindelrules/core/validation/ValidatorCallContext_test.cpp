/*
 * Pins the one-line debug record that ValidatorCallContext writes about a validator call. The
 * fixture owns the inputs of such a call, and a test fills them, then calls dump, which builds a
 * context over them, invokes it and hands back the logged line. Results have to go into the
 * wrapper before dump, because the record is built from what the wrapper has collected so far. The
 * last two tests need no fixture: they check the text form of identifiers and the wrapper's double
 * role of recording a result and passing it on.
 */
#include "vindelrules/core/validation/ValidatorCallContext.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <memory>
#include <stdexcept>

#include "tests/vindelrules/support/Protokolle.h"
#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/validation/ErgebnisWrapper.h"

namespace vindelrules_39_0::testing {
namespace {

// Contributes no text of its own to the record: the expected ApplBed element shows the key under
// which the condition is registered, not this class or its answer.
class NurName : public IApplikationsBed {
public:
    bool istErfuellt(const IDaten*, const IIdentifier&, const IdentifierSet&, const IdentifierSet&,
                     const ILogger*) const override {
        return true;
    }
};

/// A data set that cannot be walked.
class KaputteDaten : public TestDaten {
public:
    std::unique_ptr<IDatenIterator> iterator() const override { throw std::runtime_error("kaputt"); }
};

class ValidatorCallContextTest : public ::testing::Test {
protected:
    // The date is fixed so that the expected text does not depend on the day of the run. Of
    // 2021-03-05 14:30 the record shows just the day, as 05.03.2021.
    ValidatorCallContextTest() : meta_(baueTestDatenart()), wrapper(&ergebnis), log(true) {
        modus.setAktuellesDatumFuerTest(boost::posix_time::time_from_string("2021-03-05 14:30:00"));
    }

    // Returns the debug line if exactly one was logged, otherwise a marker with the count, so that
    // a test can also expect silence as "<0 Zeilen>".
    std::string dump(bool checkAll, const IDaten& werte) {
        // Without this, a second dump in the same test would count the lines of the first one too.
        log.eintraege.clear();
        ValidatorCallContext(&wrapper, &werte, geaendert, bedingungen, &modus, &log, &meta_->getValidierungsSicht(),
                             checkAll)
            .invoke();
        const auto zeilen = log.zeilen("debug");
        return zeilen.size() == 1 ? zeilen.front() : "<" + std::to_string(zeilen.size()) + " Zeilen>";
    }

    std::unique_ptr<MetaDatenartVZApp> meta_;
    // Has to stay above wrapper: members are initialised in declaration order, and wrapper
    // receives the address of this one.
    ErgebnisProtokoll ergebnis;
    ErgebnisWrapper wrapper;
    LogProtokoll log;
    ValidierungsModus modus;
    // Holds pointers to identifiers that are locals of the test body, as bedingungen does for
    // conditions, so those locals must still be alive when dump runs.
    IdentifierSet geaendert;
    ApplikationsBedingungen bedingungen;
    TestDaten daten;
};

// Shared by the full record and the short failure line.
constexpr char kAnfang[] = "Validierungsergebnis (Testanwendung_TestArt_2021 7): ";

TEST_F(ValidatorCallContextTest, TheTestCaseListsCallModeDataAndResultsInOneLine) {
    const NurName bedingung;
    bedingungen["nurName"] = &bedingung;
    const RtExternalIdentifier name("/Kopf/Name", {1, 1}, NUMBER_NONE);
    const RtExternalIdentifier betrag("/Anm/Betrag", {1, 1}, 2);
    // The set names Kopf first, yet the record lists Anm first, and the same happens with the data
    // below. The order of insertion is therefore not the order of output.
    geaendert = {&name, &betrag};
    // The last argument lands in the leading bracket and the indices follow the names: {1, 2, 1}
    // with 3 becomes /[3]/Anm[1]/Pos[2]/PosWert[1]. The value "geheim" must not show up, since the
    // record names data fields without their contents.
    daten.mit("/Kopf/Name", {1, 1}, "geheim").mit("/Anm/Pos/PosWert", {1, 2, 1}, "1", 3);
    // The message text carries <, & and quotes to show that fehlerText is escaped.
    wrapper.fehler("formalePruefung", "feldLeer", &name, "Wert < 5 & \"x\"", ART_WERTFEHLER, {}, {}, {});
    wrapper.hinweis("/Anm/Regel<1>", "id&1", &betrag, "Hinweis", ART_AUSLASSUNGSFEHLER, {}, {}, {});

    EXPECT_EQ(
        dump(false, daten),
        std::string(kAnfang) +
            "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"\" methodName=\"check\">"
            "<Feld name=\"/[2]/Anm[1]/Betrag[1]\"/><Feld name=\"/[]/Kopf[1]/Name[1]\"/>"
            "<ApplBed appl=\"nurName\"/>"
            "<Modus pruefungsart=\"gesamtPruefung\" regelart=\"ALLE\" aktuellesDatumFuerTest=\"05.03.2021\"/>"
            "<Daten><Feld name=\"/[3]/Anm[1]/Pos[2]/PosWert[1]\"/><Feld name=\"/[]/Kopf[1]/Name[1]\"/></Daten>"
            "<Ergebnis>"
            "<Fehler name=\"/[]/Kopf[1]/Name[1]\" meldungsart=\"Fehler\" id=\"feldLeer\" regel=\"formalePruefung\" "
            "kategory=\"WERT_FEHLER\" fehlerText=\"Wert &lt; 5 &amp; &quot;x&quot;\"/>"
            "<Fehler name=\"/[2]/Anm[1]/Betrag[1]\" meldungsart=\"Hinweis\" id=\"id&1\" regel=\"/Anm/Regel<1>\" "
            "kategory=\"AUSLASSUNGS_FEHLER\" fehlerText=\"Hinweis\"/>"
            "</Ergebnis></Testfall>");
    EXPECT_EQ(ergebnis.ids(), (std::vector<std::string>{"feldLeer", "id&1"}));
}

// The changed field is set on purpose: with checkAll the record must leave it out. Empty data and
// results still produce their opening and closing tags.
TEST_F(ValidatorCallContextTest, ACheckAllNeverListsChangedFieldsAndDisplaySettingsAreWritten) {
    const RtExternalIdentifier name("/Kopf/Name", {1, 1}, NUMBER_NONE);
    geaendert = {&name};
    DarstellungsInformation darstellung;
    darstellung.set("Dezimaltrenner", ".");
    // Tied to the field Betrag, but the record writes the setting without the field. The warning
    // checked below is where the field name surfaces.
    darstellung.set("Datumsformat", "Betrag", "dd.MM.yyyy");
    modus.setDarstellungsInformation(darstellung);
    modus.setPruefungsart(ValidierungsModus::nurFormalOhnePflichtFeldPruefung);
    modus.setRegelart(ValidierungsModus::HINWEIS);
    EXPECT_EQ(dump(true, daten),
              std::string(kAnfang) +
                  "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"\" methodName=\"checkAll\">"
                  "<DarstellungsInfo Datumsformat=\"dd.MM.yyyy\" Dezimaltrenner=\".\" />"
                  "<Modus pruefungsart=\"nurFormalOhnePflichtFeldPruefung\" regelart=\"HINWEIS\" "
                  "aktuellesDatumFuerTest=\"05.03.2021\"/><Daten></Daten><Ergebnis></Ergebnis></Testfall>");
    // Still readable here because dump clears the log before the call, not after it.
    EXPECT_EQ(log.zeilen("warn"),
              std::vector<std::string>{"Die DarstellungsInformation 'Datumsformat' wurde fuer das Feld 'Betrag' "
                                       "definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur "
                                       "ein Feld definiert ist."});
}

// The exception thrown while walking the data must stay inside invoke. The line then keeps its
// usual beginning but contains no half-built Testfall, and the exception's own text "kaputt" is
// not part of it.
TEST_F(ValidatorCallContextTest, NothingIsWrittenWithoutDebugAndAFailureGivesTheShortLine) {
    log.debugAn = false;
    EXPECT_EQ(dump(true, daten), "<0 Zeilen>");
    log.debugAn = true;
    EXPECT_EQ(dump(true, KaputteDaten()),
              std::string(kAnfang) + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
}

// The leading bracket takes the last constructor argument, empty for NUMBER_NONE but written for
// 0. With one index too few, {1, 3} on A/B/C leaves the middle name empty, whereas {1, 2, 3} on
// A/B/C/D leaves the last one empty. A surplus index gets a bracket without a name, as in
// /[1]/A[1]/B[2]/[3].
TEST(ValidatorCallContextIdentifier, PartsAndIndicesPairUpOrFallBackToTheGeneralForm) {
    const struct {
        RtExternalIdentifier feld;
        const char* text;
    } faelle[] = {
        {{"/A/B/C", {1, 2, 3}, NUMBER_NONE}, "/[]/A[1]/B[2]/C[3]"},
        {{"/A/B/C", {1, 3}, 4}, "/[4]/A[1]/B[]/C[3]"},
        {{"/A/B", {1, 2, 3}, 1}, "/[1]/A[1]/B[2]/[3]"},
        {{"/A/B/C/D", {1, 2, 3}, 1}, "/[1]/A[1]/B[2]/C[3]/D[]"},
        {{"/A", {5}, NUMBER_NONE}, "/[]/A[5]"},
        {{"Kz09", {1, 1}, 0}, "/[0]/Kz09[1]/[1]"},
        {{"", {}, NUMBER_NONE}, "/[]"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(ValidatorCallContext::identifierText(fall.feld), fall.text) << fall.text;
}

TEST(ErgebnisWrapper, RecordsInOrderAndForwardsUnchanged) {
    ErgebnisProtokoll ziel;
    ErgebnisWrapper wrapper(&ziel);
    const RtExternalIdentifier feld("/Kopf/Name", {1, 1}, NUMBER_NONE);
    wrapper.hinweis("R1", "h1", &feld, "Text 1", ART_AUSLASSUNGSFEHLER, {&feld}, {}, {});
    wrapper.fehler("R2", "f1", &feld, "Text 2", ART_WERTFEHLER, {}, {}, {});
    // Has to be an ASSERT: the lines below index both entries and must not run on a shorter list.
    ASSERT_EQ(wrapper.getEintraege().size(), 2u);
    EXPECT_FALSE(wrapper.getEintraege()[0].istFehler);
    EXPECT_EQ(wrapper.getEintraege()[0].feld, feld);
    EXPECT_EQ(wrapper.getEintraege()[1].text, "Text 2");
    EXPECT_EQ(ziel.ids(), (std::vector<std::string>{"h1", "f1"}));
    EXPECT_EQ(ziel.berichte[0].felder1, std::vector<RtExternalIdentifier>{feld});
    // Counts by kind: the hint was reported as ART_AUSLASSUNGSFEHLER, so one entry remains.
    EXPECT_EQ(wrapper.anzahl(ART_WERTFEHLER), 1);
}

}  // namespace
}  // namespace vindelrules_39_0::testing
