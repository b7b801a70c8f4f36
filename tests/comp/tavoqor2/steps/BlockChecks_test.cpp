/*
 * Checks the steps that judge a single payload block: an attribute against a list of accepted
 * values, the tax number against the recipient, and the fields against the Eingefuegt mark in the
 * meta model. Each step gets the transfer data, the block, the context and the result, answers 0
 * or an error code, and leaves its findings as log lines or result entries. The Eingefuegt fixture
 * holds a meta model and a block that know the same three fields, and tests set marks or add
 * fields before they run the step.
 */
#include "comp/tavoqor2/steps/BlockChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/support/FakeMeta.h"
#include "tests/comp/tavoqor2/PipelineFixture.h"

namespace tavo::qor2 {
namespace {

using testing::PipelineFixture;

constexpr char kVersionMeldung[] = "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy.";

QORIdentifier feld(const std::string& pfad) {
    return QORIdentifier(pfad, QORIdentifier::Indices{1, 1, 1, 1});
}

TEST(CheckContent, TheTrimmedValueMustBeOneOfTheAcceptedValues) {
    struct Case {
        const char* version;
        std::int32_t code;
    };
    // Blanks, tabs and line breaks around the value do not count, but the rest must match as a
    // whole: 202101 begins with 2021 and still fails. An empty value is no accepted value either.
    const Case kCases[] = {{"2021", 0}, {"2021 ", 0}, {"\t2020\r\n", 0}, {"202101", 610001002}, {"", 610001002}};
    for (const auto& [version, code] : kCases) {
        PipelineFixture f;
        QORDaten& block = f.block("T1");
        block.setNutzdatenVersion(version);
        // The accepted values come as one text separated by commas, and the log line names them as
        // "2021 oder 2020". With a message given, 170 becomes the number in the result entry and
        // the step answers the general code 610001002.
        CheckContent check("nutzdatenVersion", &QORDaten::getNutzdatenVersion, "2021,2020", 170, kVersionMeldung);
        EXPECT_EQ(check.process(f.vorgang.transferDaten, block, f.context, f.result), code) << version;
        if (code == 0) {
            EXPECT_EQ(f.result.getFehlerCount(), 0U);
            continue;
        }
        // ASSERT leaves the test when no entry exists, so index 0 is not read from an empty
        // result.
        ASSERT_EQ(f.result.getFehlerCount(), 1U);
        EXPECT_EQ(f.result.getFehlerEintrag(0), (ResultEntry{"T1", "", "", "", "", "", "", "170", kVersionMeldung}));
        EXPECT_EQ(f.host.logger.at(4), std::vector<std::string>{"\"nutzdatenVersion\" ist nicht 2021 oder 2020"});
    }
}

TEST(CheckContent, WithoutMessageAFailingValueAnswersItsCodeAndWritesNoEntry) {
    PipelineFixture f;
    QORDaten& block = f.block("T1", "9198", " F ");
    // Without a message the last argument is itself the code that process answers, unlike the 170
    // above, which goes into the entry.
    CheckContent check("EmpfaengerId", &QORDaten::getEmpfaengerId, "F", 610001869);
    EXPECT_EQ(check.process(f.vorgang.transferDaten, block, f.context, f.result), 0);
    block.setEmpfaengerId("L");
    EXPECT_EQ(check.process(f.vorgang.transferDaten, block, f.context, f.result), 610001869);
    EXPECT_EQ(f.result.getFehlerCount(), 0U);
}

TEST(CheckStNr, TheFirstFourDigitsMustBeTheTaxOfficeRecipient) {
    struct Case {
        const char* steuernummer;
        const char* empfaenger;
        const char* empfaengerId;
        std::int32_t code;
    };
    // The number 9198081508155 begins with 9198, so it fits the recipient 9198 and not 9201. The
    // comparison is made for type F alone: with X the same pair passes. An empty tax number also
    // passes, and blanks around any of the three values are ignored.
    const Case kCases[] = {
        {"9198081508155", "9198", "F", 0},       {"9198081508155", "9201", "F", 610001002},
        {"9198081508155", "9201", "X", 0},       {"", "9201", "F", 0},
        {" 9198081508155 ", " 9198 ", " F ", 0},
    };
    for (const auto& [steuernummer, empfaenger, empfaengerId, code] : kCases) {
        PipelineFixture f;
        const QORIdentifier stnr = feld("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Steuernummer");
        QORDaten& block = f.block("T1", empfaenger, empfaengerId);
        block.setWert(stnr, steuernummer);
        EXPECT_EQ(CheckStNr(stnr).process(f.vorgang.transferDaten, block, f.context, f.result), code) << empfaenger;
        // An accepted block has no entry to read, so the entry is looked at only in the failing
        // case.
        if (code != 0) {
            EXPECT_EQ(f.result.getFehlerEintrag(0),
                      (ResultEntry{"T1", "", "", "", "", "", "", "80",
                                   "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des "
                                   "ersten Steuerfalles."}));
        }
    }
}

struct Eingefuegt : ::testing::Test {
    PipelineFixture f;
    fakes::FakeMeta meta;
    QORDaten* block = nullptr;

    void SetUp() override {
        block = &f.block("T1");
        for (const char* pfad : {"/A/Kz10", "/A/Kz11", "/A/Kz12"}) {
            // Calling feld makes the path known to the fake model; a path without this call counts
            // as unknown and would give a warning in place of a judgement.
            meta.feld(pfad);
            block->setWert(QORIdentifier(pfad, QORIdentifier::Indices{1, 1}), "1");
        }
    }
    // Builds a new step for each call, so nothing can carry over from one run to the next.
    std::int32_t run() {
        return CheckEingefuegtKennzeichen(meta).process(f.vorgang.transferDaten, *block, f.context, f.result);
    }
};

TEST_F(Eingefuegt, EveryMarkedFieldIsLoggedBeforeThePayloadIsRefused) {
    // J and P are refused, N is not. The step goes on after Kz10 and also logs Kz12, so the whole
    // list of marked fields is in the log when the code comes back.
    meta.feld("/A/Kz10").werte.werte[vindelrules_39_0::KEY_EingefuegtKennzeichen] = std::string("J");
    meta.feld("/A/Kz11").werte.werte[vindelrules_39_0::KEY_EingefuegtKennzeichen] = std::string("N");
    meta.feld("/A/Kz12").werte.werte[vindelrules_39_0::KEY_EingefuegtKennzeichen] = std::string("P");
    EXPECT_EQ(run(), 610301106);
    EXPECT_EQ(f.host.logger.at(4),
              (std::vector<std::string>{
                  "Nutzdaten enthalten das Feld \"/A/Kz10\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"",
                  "Nutzdaten enthalten das Feld \"/A/Kz12\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""}));
}

TEST_F(Eingefuegt, AnUnknownFieldIsOnlyWarnedAbout) {
    block->setWert(QORIdentifier("/A/Unbekannt", QORIdentifier::Indices{1, 1}), "1");
    // The three known fields carry no mark, so the answer 0 shows that the unknown field alone
    // does not refuse the block.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(f.host.logger.at(3),
              std::vector<std::string>{"Unbekanntes Feld \"/A/Unbekannt\" - Meta-Informationen nicht gefunden, evtl. "
                                       "ist der XML-Datensatz nicht korrekt aufgebaut."});
}

// One step judges every block of a run: a field met again gets the same answer, and its log line again.
TEST_F(Eingefuegt, EveryBlockOfARunIsJudgedOnItsOwn) {
    meta.feld("/A/Kz10").werte.werte[vindelrules_39_0::KEY_EingefuegtKennzeichen] = std::string("J");
    QORDaten& second = f.block("T2");
    second.setWert(QORIdentifier("/A/Kz10", QORIdentifier::Indices{1, 1}), "1");
    second.setWert(QORIdentifier("/A/Unbekannt", QORIdentifier::Indices{1, 1}), "1");
    // The same step object judges both blocks, so what it may remember of the first must not
    // change the answer for the second.
    CheckEingefuegtKennzeichen step(meta);
    EXPECT_EQ(step.process(f.vorgang.transferDaten, *block, f.context, f.result), 610301106);
    EXPECT_EQ(step.process(f.vorgang.transferDaten, second, f.context, f.result), 610301106);
    const std::string marked =
        "Nutzdaten enthalten das Feld \"/A/Kz10\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"";
    // Kz10 is marked in the model, not in a block, so the line appears once for each block that
    // holds the field.
    EXPECT_EQ(f.host.logger.at(4), (std::vector<std::string>{marked, marked}));
    // The unknown field is in the second block only, which gives one warning.
    EXPECT_EQ(f.host.logger.at(3).size(), 1U);
}

TEST_F(Eingefuegt, AFailingMetaModelIsAnInternalError) {
    // Lets the fake fail with the text "kaputt" when this path is looked up. The step turns that
    // into a code and a log line that names the field, and no exception reaches the caller.
    meta.fehlerhaft.insert("/A/Kz11");
    EXPECT_EQ(run(), 610001032);
    EXPECT_EQ(f.host.logger.at(4),
              std::vector<std::string>{
                  "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/Kz11\" : kaputt"});
}

}  // namespace
}  // namespace tavo::qor2
