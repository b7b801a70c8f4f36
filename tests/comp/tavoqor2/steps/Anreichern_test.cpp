/*
 * Checks the steps that complete a request before it is judged: Kennzahl 09 is split at the stars
 * to fill adviser and client fields and to compare the manufacturer id, and the recipient is
 * turned from a tax office number into the text of its state. The Kennzahl09 fixture keeps one
 * block and one result over a whole test, so entries and log lines add up over repeated runs. The
 * recipient tests work on the transfer data of a PipelineFixture and read back what the step has
 * passed to it.
 */
#include "comp/tavoqor2/steps/Anreichern.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/api/ITransferDaten.h"
#include "tests/comp/tavoqor2/PipelineFixture.h"

namespace tavo::qor2 {
namespace {

using testing::PipelineFixture;

constexpr char kKz09[] = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09";
constexpr char kBeraterName[] = "/Anmeldungssteuern/Steuerfall/Berater/Name";
constexpr char kBezeichnung[] = "/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung";
constexpr char kTelefon[] = "/Anmeldungssteuern/Steuerfall/Berater/Telefon";
constexpr char kMandant[] = "/Anmeldungssteuern/Steuerfall/Mandant/Name";
constexpr char kFehler89[] =
    "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) unterscheiden sich.";

// One index for each of the four path parts, all pointing at the first occurrence. Writing and
// reading have to use the same indices, as they belong to the identifier.
QORIdentifier feld(const std::string& pfad) {
    return QORIdentifier(pfad, QORIdentifier::Indices{1, 1, 1, 1});
}

struct Kennzahl09 : ::testing::Test {
    PipelineFixture f;
    QORDaten* block = nullptr;

    void SetUp() override {
        f.vorgang.transferDaten.herstellerId = "74931";
        block = &f.block("T1");
    }
    // Each call overwrites the Kz09 value of the one before, but adviser and client fields filled
    // earlier stay in the block.
    std::int32_t run(const std::string& kz09) {
        block->setWert(feld(kKz09), kz09);
        return AnreichernKennzahl09(feld(kKz09)).process(f.vorgang.transferDaten, *block, f.context, f.result);
    }
    // Gives the fields of the block without Kz09 itself, so a test sees just what the step has
    // added or left. The indices are dropped, which loses nothing as long as each field occurs
    // once.
    std::map<std::string, std::string> werte() const {
        std::map<std::string, std::string> werte;
        for (const auto& [id, wert] : block->getWerte())
            if (id.getName() != kKz09) werte[id.getName()] = wert;
        return werte;
    }
};

TEST_F(Kennzahl09, AFieldThatIsAbsentIsLeftToTheRules) {
    // Calls the step directly, since run would set the field first.
    EXPECT_EQ(AnreichernKennzahl09(feld(kKz09)).process(f.vorgang.transferDaten, *block, f.context, f.result), 0);
    EXPECT_EQ(f.host.logger.at(1).size(), 1U);
}

TEST_F(Kennzahl09, FiveBytesAreTheManufacturerIdAlone) {
    EXPECT_EQ(run("74931"), 0);
    EXPECT_TRUE(werte().empty());
    // 12345 differs from the manufacturer id 74931 of SetUp, which gives the code and an entry
    // with the number 89. The first run has left no entry, so this one stands at index 0.
    EXPECT_EQ(run("12345"), 610001002);
    EXPECT_EQ(f.result.getFehlerEintrag(0), (ResultEntry{"T1", "", "", "", "", "", "", "89", kFehler89}));
}

TEST_F(Kennzahl09, SixPartsFillTheAbsentAdviserAndClientFields) {
    // The parts are manufacturer id, adviser name, Bezeichnung, two telephone parts and client
    // name; T1 and T2 are joined to T1T2 without a separator.
    EXPECT_EQ(run("74931*N1*B1*T1*T2*M1"), 0);
    EXPECT_EQ(werte(), (std::map<std::string, std::string>{
                           {kBeraterName, "N1"}, {kBezeichnung, "B1"}, {kTelefon, "T1T2"}, {kMandant, "M1"}}));
}

TEST_F(Kennzahl09, PresentFieldsStayAndAnEmptyClientNameIsReplaced) {
    block->setWert(feld(kBeraterName), "Alt");
    block->setWert(feld(kTelefon), "");
    block->setWert(feld(kMandant), "");
    // Splits into 74931, N1, an empty part, T1, an empty part and M1, so empty parts count towards
    // the six. Alt stays, the telephone stays empty because the field is present, and the client
    // name is replaced although it is present too. The Bezeichnung is absent and its part is
    // empty, so the field is not created.
    EXPECT_EQ(run("74931*N1**T1**M1"), 0);
    EXPECT_EQ(werte(), (std::map<std::string, std::string>{{kBeraterName, "Alt"}, {kTelefon, ""}, {kMandant, "M1"}}));
}

TEST_F(Kennzahl09, FewerThanSixPartsAreLoggedAndNotCompared) {
    // Five parts: the id 99999 is foreign, yet the step answers 0 and writes no entry, as the
    // comparison is left out together with the enrichment.
    EXPECT_EQ(run("99999*N1*B1*T1*M1"), 0);
    EXPECT_EQ(f.host.logger.at(4), std::vector<std::string>{"Feld fuer Kennzahl 09 ist nicht korrekt formatiert"});
    EXPECT_EQ(f.result.getFehlerCount(), 0U);
}

// Surplus parts must not let a foreign manufacturer id pass unseen.
TEST_F(Kennzahl09, MoreThanSixPartsEnrichNothingButTheManufacturerIdIsStillCompared) {
    EXPECT_EQ(run("99999*N1*B1*T1*T2*M1*X"), 610001002);
    EXPECT_EQ(f.host.logger.at(4), std::vector<std::string>{"Feld fuer Kennzahl 09 ist nicht korrekt formatiert"});
    EXPECT_EQ(f.result.getFehlerEintrag(0).fachlicheId, "89");
    EXPECT_TRUE(werte().empty());

    EXPECT_EQ(run("74931*N1*B1*T1*T2*M1*X"), 0);
    // Still the entry of the first run: the matching id 74931 adds none, though seven parts are
    // again too many.
    EXPECT_EQ(f.result.getFehlerCount(), 1U);
}

// The recipient and its type count without the blanks and line breaks of a pretty-printed header.
TEST(AnreichernEmpfaenger, ATaxOfficePassesTheTextOfItsStateOthersTheirText) {
    struct Case {
        const char* empfaenger;
        const char* empfaengerId;
        const char* passed;
    };
    // With type F the first two digits select the state, so 9198 looks up 91 and gives Bayern. Any
    // other type, here X, passes the trimmed number itself.
    const Case kCases[] = {{"9198", "F", "Bayern"},
                           {"9198", "X", "9198"},
                           {"\n    9198\n  ", "F", "Bayern"},
                           {"9198", " F ", "Bayern"},
                           {"\t9198\r\n", "X", "9198"}};
    for (const auto& [empfaenger, empfaengerId, passed] : kCases) {
        PipelineFixture f;
        f.definitionen.landTexte[91] = "Bayern";
        f.block("T1", empfaenger, empfaengerId);
        // The second block names a tax office of state 92, for which no text is set; that the step
        // still answers 0 with the text for the first block shows which block decides.
        f.block("T2", "9201", empfaengerId);
        EXPECT_EQ(AnreichernEmpfaenger().process(f.vorgang, f.context, f.result), 0);
        EXPECT_EQ(f.vorgang.transferDaten.empfaenger, passed) << empfaenger << "/" << empfaengerId;
        // The type becomes L in both cases, whether a state text or the plain recipient was
        // passed.
        EXPECT_EQ(f.vorgang.transferDaten.empfaengerId, "L");
    }
}

TEST(AnreichernEmpfaenger, NoBlocksAreLoggedAndRefused) {
    PipelineFixture f;
    f.liste();
    EXPECT_EQ(AnreichernEmpfaenger().process(f.vorgang, f.context, f.result), 610001017);
    EXPECT_EQ(f.host.logger.at(4), std::vector<std::string>{"Es liegen keine Nutzdaten vor"});
    // The refusal comes before anything is written to the transfer data.
    EXPECT_EQ(f.vorgang.transferDaten.empfaengerId, "");
}

TEST(AnreichernControlData, PassesItsValueThroughItsSetter) {
    PipelineFixture f;
    // The step is given the setter as a member pointer, so one class can serve several control
    // values; the text OP is passed on as it is.
    EXPECT_EQ(AnreichernControlData(&plugin2::iface::ITransferDaten::setEmpfaenger, "OP")
                  .process(f.vorgang, f.context, f.result),
              0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "OP");
}

TEST(FormatEmpfaenger, AStateWithoutTextPassesNothing) {
    PipelineFixture f;
    f.definitionen.landTexte[91] = "Bayern";
    // 9201 asks for state 92, and only 91 has a text. This call comes first so that the empty
    // recipient below proves that nothing was written.
    EXPECT_EQ(formatEmpfaenger(f.vorgang, "9201", "F", f.definitionen), 610001038);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "");
    EXPECT_EQ(formatEmpfaenger(f.vorgang, "9198", "F", f.definitionen), 0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "Bayern");
    EXPECT_EQ(formatEmpfaenger(f.vorgang, "OP", "X", f.definitionen), 0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "OP");
    EXPECT_EQ(f.vorgang.transferDaten.empfaengerId, "L");
}

TEST(FormatEmpfaenger, TheRecipientAndItsTypeCountWithoutBlanks) {
    PipelineFixture f;
    f.definitionen.landTexte[91] = "Bayern";
    EXPECT_EQ(formatEmpfaenger(f.vorgang, "\n    9198\n  ", " F ", f.definitionen), 0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "Bayern");
    EXPECT_EQ(formatEmpfaenger(f.vorgang, " OP\n", "X", f.definitionen), 0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "OP");
}

}  // namespace
}  // namespace tavo::qor2
