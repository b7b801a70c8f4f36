/*
 * Runs the checks on a request's payload list and compares return codes, log lines and file
 * operations with fixed expectations. Each test builds a PipelineFixture, adds blocks through it
 * and calls process with the fixture's request, context and result. The first groups cover
 * tickets, list size and the comparison of several blocks; the PrintAccess group covers whether
 * the PDF of each block can be written. A return of 0 means that the check passed.
 */
#include "comp/tavoqor2/checks/ListChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comp/tavoqor2/checks/Sammeldaten.h"
#include "tests/comp/tavoqor2/PipelineFixture.h"
#include "util/Path.h"

namespace tavo::qor2 {
namespace {

using testing::PipelineFixture;

// T2 is repeated as well, but the check stops at the third block. The exact comparison of the log
// at level 4 proves that only T1 is reported.
TEST(CheckNutzdatenTickets, ARepeatedTicketEndsTheCheck) {
    PipelineFixture f;
    for (const char* ticket : {"T1", "T2", "T1", "T2"}) f.block(ticket);
    EXPECT_EQ(CheckNutzdatenTickets().process(f.vorgang, f.context, f.result), 610001865);
    EXPECT_EQ(f.host.logger.at(4), std::vector<std::string>{"Nutzdatenticket T1 kommt mehrfach vor"});
    EXPECT_EQ(f.host.logger.at(1), std::vector<std::string>{"NutzdatenTickets-Checks"});
}

// Two empty tickets are equal to each other and give the same code as any other repeat, not one of
// their own.
TEST(CheckNutzdatenTickets, EmptyTicketsCountAsARepeatAndUniqueOnesPass) {
    struct Case {
        const char* first;
        const char* second;
        std::int32_t code;
    };
    for (const auto& [first, second, code] : {Case{"", "", 610001865}, Case{"T1", "T2", 0}}) {
        PipelineFixture f;
        f.block(first);
        f.block(second);
        EXPECT_EQ(CheckNutzdatenTickets().process(f.vorgang, f.context, f.result), code) << first << second;
    }
}

// A missing list and an empty one have different codes. The order matters: liste() creates the
// list, after which the missing case can no longer be reached with this fixture.
TEST(ListChecks, AnEmptyOrMissingListIsRefused) {
    PipelineFixture f;
    EXPECT_EQ(CheckNutzdatenTickets().process(f.vorgang, f.context, f.result), 610001017);
    EXPECT_EQ(NoSammeldatenAllowed().process(f.vorgang, f.context, f.result), 610001017);
    f.liste();
    EXPECT_EQ(CheckNutzdatenTickets().process(f.vorgang, f.context, f.result), 610001032);
    EXPECT_EQ(NoSammeldatenAllowed().process(f.vorgang, f.context, f.result), 610001032);
    // No comparison is added, so the code can only come from the empty list itself.
    CheckSammeldaten sammeldaten(std::make_unique<NutzdatenComparisons>("Vergleich"));
    EXPECT_EQ(sammeldaten.process(f.vorgang, f.context, f.result), 610001032);
}

TEST(NoSammeldatenAllowed, OneBlockPassesTwoAreRefused) {
    PipelineFixture f;
    f.block("T1");
    EXPECT_EQ(NoSammeldatenAllowed().process(f.vorgang, f.context, f.result), 0);
    f.block("T2");
    EXPECT_EQ(NoSammeldatenAllowed().process(f.vorgang, f.context, f.result), 610301110);
}

// Builds the check as the tests below share it: recipients are compared first, then header
// versions, and each comparison is given the code it returns on a mismatch. The name passed to
// NutzdatenComparisons turns up in its log lines.
std::unique_ptr<CheckSammeldaten> sammeldatenCheck() {
    auto comparisons = std::make_unique<NutzdatenComparisons>("UStVA-Sammeldaten-Vergleich");
    comparisons->add(std::make_unique<CompareBundesland>(610001867));
    comparisons->add(std::make_unique<CompareContent>("NutzdatenHeader/@version", &QORDaten::getVersion, 610001866));
    return std::make_unique<CheckSammeldaten>(std::move(comparisons));
}

// The exact match at level 1 shows that nothing is logged between start and end, so the
// comparisons were not entered.
TEST(CheckSammeldaten, ASingleBlockRunsNoComparison) {
    PipelineFixture f;
    f.block("T1");
    EXPECT_EQ(sammeldatenCheck()->process(f.vorgang, f.context, f.result), 0);
    EXPECT_EQ(f.host.logger.at(1),
              (std::vector<std::string>{"Beginne Sammeldaten-Checks", "Beende Sammeldaten-Checks, Rueckgabe: 0"}));
}

// The recipients 9198 and 9201 belong to the entries 91 and 92. Different numbers with the same
// text pass, while "Bayern" against "Bayern-Nord" fails, so the whole text has to match and not
// just its beginning.
TEST(CheckSammeldaten, RecipientsCompareByTheHostsTextOfTheirState) {
    struct Case {
        const char* text91;
        const char* text92;
        std::int32_t code;
    };
    const Case kCases[] = {{"Bayern", "Bayern", 0}, {"Bayern", "Bayern-Nord", 610001867}};
    for (const auto& [text91, text92, code] : kCases) {
        PipelineFixture f;
        f.definitionen.landTexte = {{91, text91}, {92, text92}};
        f.block("T1", "9198");
        f.block("T2", "9201");
        EXPECT_EQ(sammeldatenCheck()->process(f.vorgang, f.context, f.result), code) << text92;
    }
}

// The type "X" replaces the fixture's default "F". No state texts are set up; the differing values
// "A" and "B" fail with the code of the recipient comparison.
TEST(CheckSammeldaten, DifferentRecipientsOfAnotherTypeAreRefused) {
    PipelineFixture f;
    f.block("T1", "A", "X");
    f.block("T2", "B", "X");
    EXPECT_EQ(sammeldatenCheck()->process(f.vorgang, f.context, f.result), 610001867);
    EXPECT_EQ(f.host.logger.at(4), std::vector<std::string>{"Die angegebenen Werte \"A\" und: \"B\" im Empfaenger "
                                                            "gehoeren nicht zum selben Bundesland"});
}

// Both recipients are equal, so the first comparison passes and the version comparison is reached.
// The closing log line carries the failure code too.
TEST(CheckSammeldaten, DifferentHeaderVersionsAreRefused) {
    PipelineFixture versions;
    versions.block("T1", "A", "X").setVersion("11");
    versions.block("T2", "A", "X").setVersion("10");
    EXPECT_EQ(sammeldatenCheck()->process(versions.vorgang, versions.context, versions.result), 610001866);
    EXPECT_EQ(versions.host.logger.at(4), std::vector<std::string>{"Die angegebenen Werte \"11\" und: \"10\" in "
                                                                   "NutzdatenHeader/@version sind nicht einheitlich"});
    EXPECT_TRUE(versions.host.logger.has({1, "Beende UStVA-Sammeldaten-Vergleich, Ergebnis: 610001866"}));
}

// The return is 0 although a message is logged at level 4, so a caller cannot see this case from
// the code alone.
TEST(CheckSammeldaten, ATaxOfficeRecipientThatIsNoNumberIsLoggedAndPasses) {
    PipelineFixture f;
    f.block("T1", "AB12");
    f.block("T2", "9201");
    EXPECT_EQ(sammeldatenCheck()->process(f.vorgang, f.context, f.result), 0);
    EXPECT_EQ(f.host.logger.at(4),
              std::vector<std::string>{"Ein angegebender Empfaenger ist nicht numerisch (AB12\" oder: \"9201)"});
}

// The comparisons are counted through their container, but the container itself is not: asking for
// NutzdatenComparisons gives 0.
TEST(CheckSammeldaten, IsACountsItselfAndItsComparisons) {
    const auto check = sammeldatenCheck();
    EXPECT_EQ(check->isA(typeid(CompareBundesland).name()), 1);
    EXPECT_EQ(check->isA(typeid(CheckSammeldaten).name()), 1);
    EXPECT_EQ(check->isA(typeid(NutzdatenComparisons).name()), 0);
}

// GoogleTest builds a new fixture for each test, so a test may change what SetUp prepared without
// affecting the others. SetUp turns printing on and lets the host offer a file system, which the
// default request does not ask for.
struct PrintAccess : ::testing::Test {
    PipelineFixture f;
    void SetUp() override {
        f.host.offersFileSystem = true;
        f.vorgang.transferDaten.druckGewuenscht = true;
        f.vorgang.transferDaten.pdfDateiname = "out/ustva.pdf";
    }
    std::int32_t run() { return CheckPrintWriteAccess().process(f.vorgang, f.context, f.result); }
};

TEST_F(PrintAccess, WithoutPrintingNothingIsLookedAt) {
    f.vorgang.transferDaten.druckGewuenscht = false;
    EXPECT_EQ(run(), 0);
    // The next test finds the host context here once the file system object has been fetched; null
    // shows that the host was not asked.
    EXPECT_EQ(f.host.lastContext, nullptr);
}

// Unlike the list checks above, an empty list passes here. The object is still fetched, and the
// count of 0 shows that it was given back.
TEST_F(PrintAccess, AnEmptyListFetchesAndDeletesTheFileSystemObject) {
    f.liste();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(f.host.lastContext, &f.hostContext);
    EXPECT_EQ(f.host.files.objectsAlive, 0);
}

TEST_F(PrintAccess, EveryBlocksFileIsCreatedAndReleasedUnderItsTicketsName) {
    for (const char* ticket : {"T1", "T2", "T3"}) f.block(ticket);
    EXPECT_EQ(run(), 0);
    const std::vector<std::string> names{"out\\ustva_T1.pdf", "out\\ustva_T2.pdf", "out\\ustva_T3.pdf"};
    EXPECT_EQ(f.host.files.created, names);
    EXPECT_EQ(f.host.files.released, names);
    EXPECT_EQ(f.host.files.objectsAlive, 0);
}

// A single block keeps the plain file name, without a ticket.
TEST_F(PrintAccess, AFileThatCannotBeCreatedOrWrittenIsRefused) {
    f.block("T1");
    f.host.files.createSucceeds = false;
    EXPECT_EQ(run(), 610501004);
    EXPECT_EQ(f.host.logger.at(4).back(), "PDF-Datei fuer Ausdruck kann nicht angelegt werden: out\\ustva.pdf");

    // createSucceeds is still false, yet the message changes: for an existing file the check looks
    // at write access and does not try to create it. The log keeps growing over both runs, hence
    // back().
    f.host.files.existing.insert("out\\ustva.pdf");
    f.host.files.readOnly.insert("out\\ustva.pdf");
    EXPECT_EQ(run(), 610501004);
    EXPECT_EQ(f.host.logger.at(4).back(), "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: out\\ustva.pdf");
    EXPECT_EQ(f.host.files.objectsAlive, 0);
}

TEST_F(PrintAccess, AnExistingWritableFileMustAlsoOpenAndIsLeftAsItIs) {
    // A real file is needed because the check opens an existing one through the system, not just
    // through the fake host.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tavo_print_access_test.pdf";
    // The temporary stream is destroyed at the end of the statement, so the text is written and
    // the file closed before the check opens it.
    std::ofstream(file) << "alt";
    f.vorgang.transferDaten.pdfDateiname = file.string();
    f.block("T1");
    // The fake host knows files by their text, so the name is entered in the form that util::Path
    // gives it.
    f.host.files.existing.insert(util::Path(file.string()).str());
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(f.host.files.created.empty());
    std::string content;
    std::ifstream(file) >> content;
    // The unchanged text proves that opening the file for the check did not truncate it.
    EXPECT_EQ(content, "alt");

    std::filesystem::remove(file);
    EXPECT_EQ(run(), 610501004) << "the host says it exists, the system cannot open it";
}

// Tickets come from the document: with several blocks none may steer the file into another directory.
TEST_F(PrintAccess, ATicketThatWouldLeaveTheDirectoryIsAnInternalError) {
    f.block("T1");
    f.block("../../etc/x");
    EXPECT_EQ(run(), 610001032);
    EXPECT_EQ(f.host.logger.at(4).back(), "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
    // Names are built block by block: the file of the first block was already created when the
    // second ticket was refused.
    EXPECT_EQ(f.host.files.created, std::vector<std::string>{"out\\ustva_T1.pdf"});
}

TEST_F(PrintAccess, WithoutFileSystemObjectItIsAnInternalError) {
    f.block("T1");
    // The host still offers the file system, as SetUp arranged, but hands out no object.
    f.host.fileSystemYieldsObject = false;
    EXPECT_EQ(run(), 610001032);
    EXPECT_EQ(f.host.logger.at(4).back(), "Dateisystemobjekt kann nicht instanziiert werden");
}

}  // namespace
}  // namespace tavo::qor2
