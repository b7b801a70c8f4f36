#include "comp/ustva/UStVAProcessingSteps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "comp/tavoqor2/checks/ListChecks.h"
#include "comp/tavoqor2/checks/Sammeldaten.h"
#include "comp/tavoqor2/pipeline/LoopNutzdaten.h"
#include "comp/tavoqor2/steps/Anreichern.h"
#include "comp/tavoqor2/steps/BlockChecks.h"
#include "comp/tavoqor2/validation/QorValidator.h"
#include "tests/comp/support/FakeValidator.h"
#include "tests/comp/tavoqor2/PipelineFixture.h"

namespace tavo::ustva {
namespace {

namespace vr = vindelrules_39_0;

template <class Step>
std::int32_t count(const UStVAProcessingSteps& steps) {
    return steps.getSteps().isA(typeid(Step).name());
}

// One line per step in the order in which the steps run: the type name of the step, indented by two
// blanks for every composite that holds it.
std::string indented(std::size_t tiefe, const char* typeName) {
    return std::string(2 * tiefe, ' ') + typeName;
}

template <class Step>
std::string line(std::size_t tiefe = 0) {
    return indented(tiefe, typeid(Step).name());
}

template <class Step>
void describe(const Step& step, std::size_t tiefe, std::vector<std::string>& lines) {
    lines.push_back(indented(tiefe, typeid(step).name()));
    if (const auto* loop = dynamic_cast<const qor2::LoopNutzdaten*>(&step))
        for (const auto& child : loop->getSteps().children()) describe(*child, tiefe + 1, lines);
    if (const auto* sammeldaten = dynamic_cast<const qor2::CheckSammeldaten*>(&step))
        for (const auto& child : sammeldaten->getComparisons().children()) describe(*child, tiefe + 1, lines);
}

std::vector<std::string> describe(const UStVAProcessingSteps& steps) {
    std::vector<std::string> lines;
    for (const auto& child : steps.getSteps().children()) describe(*child, 0, lines);
    return lines;
}

struct Assembly : ::testing::Test {
    fakes::FakeValidator validator;
    void SetUp() override {
        validator.meta.werte.werte[vr::KEY_VZ] = std::string("2021");
        validator.meta.werte.werte[vr::KEY_Datenart] = std::string("UStVA");
    }
};

// The per-block steps, the same for every data type.
std::vector<std::string> blockSteps() {
    using namespace qor2;
    return {line<CheckContent>(1),
            line<CheckContent>(1),
            line<CheckStNr>(1),
            line<CheckStNr>(1),
            line<CheckStNr>(1),
            line<CheckEingefuegtKennzeichen>(1),
            line<QorValidator>(1),
            line<AnreichernKennzahl09>(1),
            line<AnreichernKennzahl09>(1),
            line<AnreichernKennzahl09>(1)};
}

TEST_F(Assembly, TheStepsAndTheirOrderDependOnTheDataType) {
    using namespace qor2;
    std::vector<std::string> ustva = {line<CheckNutzdatenTickets>(), line<CheckPrintWriteAccess>(),
                                      line<CheckSammeldaten>(),      line<CompareBundesland>(1),
                                      line<CompareContent>(1),       line<LoopNutzdaten>()};
    const std::vector<std::string> perBlock = blockSteps();
    ustva.insert(ustva.end(), perBlock.begin(), perBlock.end());
    ustva.push_back(line<AnreichernEmpfaenger>());

    std::vector<std::string> dueZwp = {line<CheckNutzdatenTickets>(), line<CheckPrintWriteAccess>(),
                                       line<NoSammeldatenAllowed>(), line<LoopNutzdaten>()};
    dueZwp.insert(dueZwp.end(), perBlock.begin(), perBlock.end());
    dueZwp.push_back(line<AnreichernControlData>());
    dueZwp.push_back(line<AnreichernControlData>());

    struct Case {
        const char* datenart;
        std::vector<std::string> steps;
    };
    for (const auto& [datenart, expected] : {Case{"UStVA", ustva}, Case{"UStVADueZWP", dueZwp}}) {
        const UStVAProcessingSteps steps(validator, datenart);
        EXPECT_EQ(steps.getSteps().getName(), std::string(datenart) + "-Verarbeitung");
        EXPECT_EQ(describe(steps), expected) << datenart;
        EXPECT_EQ(count<qor2::CheckStNr>(steps), 3);
        EXPECT_EQ(steps.isA(typeid(qor2::CheckStNr).name()), 0) << "looks only at itself";
        EXPECT_EQ(steps.isA(typeid(UStVAProcessingSteps).name()), 1);
    }
}

// Runs the pipeline of the data type over one block of the given payload version and kind; gives the code.
std::int32_t runOneBlock(const vr::IVRValidator& validator, qor2::testing::PipelineFixture& f, const char* version,
                         const char* art, const char* datenart = "UStVA") {
    qor2::QORDaten& block = f.block("T1", "9198", "F");
    block.setNutzdatenVersion(version);
    block.setNutzdatenArt(art);
    f.definitionen.landTexte[91] = "Bayern";
    return UStVAProcessingSteps(validator, datenart).process(f.vorgang, f.context, f.result);
}

TEST_F(Assembly, From2021ThePayloadVersionIsTheBareYear) {
    qor2::testing::PipelineFixture f;
    EXPECT_EQ(runOneBlock(validator, f, "2021", "X"), 0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "Bayern");
    EXPECT_EQ(f.vorgang.transferDaten.empfaengerId, "L");
    EXPECT_EQ(f.host.logger.at(1).front(), "Beginne Verarbeitung von UStVA-Verarbeitung");
}

// The two control-data steps are of one type: their values tell them apart.
TEST_F(Assembly, TheDueZwpKindPassesItsFixedControlValues) {
    qor2::testing::PipelineFixture f;
    EXPECT_EQ(runOneBlock(validator, f, "2021", "X", "UStVADueZWP"), 0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaengerId, "L");
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "OP");
}

TEST_F(Assembly, BeforeThatItCarriesTheMonthAndTheKindIsChecked) {
    validator.meta.werte.werte[vr::KEY_VZ] = std::string("VZ 2020");
    const UStVAProcessingSteps steps(validator, "UStVA");
    EXPECT_EQ(count<qor2::CheckContent>(steps), 3);

    qor2::testing::PipelineFixture f;
    EXPECT_EQ(runOneBlock(validator, f, "202001", "Falsch"), 610001002);
    ASSERT_EQ(f.result.getFehlerCount(), 1U);
    EXPECT_EQ(f.result.getFehlerEintrag(0).fachlicheId, "150");
}

TEST_F(Assembly, AYearThatIsNoTextOrHasNoDigitsStopsTheBuild) {
    validator.meta.werte.werte[vr::KEY_VZ] = 2021;
    EXPECT_THROW(UStVAProcessingSteps(validator, "UStVA"), boost::bad_any_cast);
    validator.meta.werte.werte[vr::KEY_VZ] = std::string("VZ");
    EXPECT_THROW(UStVAProcessingSteps(validator, "UStVA"), std::invalid_argument);
}

TEST_F(Assembly, ABlockWhoseRecipientIsNoTaxOfficeEndsProcessing) {
    qor2::testing::PipelineFixture f;
    qor2::QORDaten& block = f.block("T1", "9198", "X");
    block.setNutzdatenVersion("2021");
    EXPECT_EQ(UStVAProcessingSteps(validator, "UStVA").process(f.vorgang, f.context, f.result), 610001869);
    EXPECT_EQ(f.vorgang.transferDaten.empfaengerId, "") << "the enrichment after the loop did not run";
}

// The two content checks have one type; their order shows in what a block with both faults gets.
TEST_F(Assembly, ThePayloadVersionIsCheckedBeforeTheRecipientType) {
    qor2::testing::PipelineFixture f;
    f.block("T1", "9198", "X").setNutzdatenVersion("202101");
    EXPECT_EQ(UStVAProcessingSteps(validator, "UStVA").process(f.vorgang, f.context, f.result), 610001869);
    ASSERT_EQ(f.result.getFehlerCount(), 1U);
    EXPECT_EQ(f.result.getFehlerEintrag(0).fachlicheId, "170");
}

}  // namespace
}  // namespace tavo::ustva
