#include "comp/ustva/UStVAProcessingSteps.h"

#include <gtest/gtest.h>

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

struct Assembly : ::testing::Test {
    fakes::FakeValidator validator;
    void SetUp() override {
        validator.meta.werte.werte[vr::KEY_VZ] = std::string("2021");
        validator.meta.werte.werte[vr::KEY_Datenart] = std::string("UStVA");
    }
};

TEST_F(Assembly, TheStepsDependOnTheDataType) {
    struct Case {
        const char* datenart;
        std::int32_t sammeldaten, keineSammeldaten, empfaenger, controlData;
    };
    for (const auto& [datenart, sammeldaten, keineSammeldaten, empfaenger, controlData] :
         {Case{"UStVA", 1, 0, 1, 0}, Case{"UStVADueZWP", 0, 1, 0, 2}}) {
        const UStVAProcessingSteps steps(validator, datenart);
        EXPECT_EQ(steps.getSteps().getName(), std::string(datenart) + "-Verarbeitung");
        EXPECT_EQ(count<qor2::CheckNutzdatenTickets>(steps), 1);
        EXPECT_EQ(count<qor2::CheckPrintWriteAccess>(steps), 1);
        EXPECT_EQ(count<qor2::CheckSammeldaten>(steps), sammeldaten) << datenart;
        EXPECT_EQ(count<qor2::CompareBundesland>(steps), sammeldaten) << datenart;
        EXPECT_EQ(count<qor2::NoSammeldatenAllowed>(steps), keineSammeldaten) << datenart;
        EXPECT_EQ(count<qor2::LoopNutzdaten>(steps), 1);
        EXPECT_EQ(count<qor2::CheckContent>(steps), 2);
        EXPECT_EQ(count<qor2::CheckStNr>(steps), 3);
        EXPECT_EQ(count<qor2::CheckEingefuegtKennzeichen>(steps), 1);
        EXPECT_EQ(count<qor2::QorValidator>(steps), 1);
        EXPECT_EQ(count<qor2::AnreichernKennzahl09>(steps), 3);
        EXPECT_EQ(count<qor2::AnreichernEmpfaenger>(steps), empfaenger) << datenart;
        EXPECT_EQ(count<qor2::AnreichernControlData>(steps), controlData) << datenart;
        EXPECT_EQ(steps.isA(typeid(qor2::CheckStNr).name()), 0) << "looks only at itself";
        EXPECT_EQ(steps.isA(typeid(UStVAProcessingSteps).name()), 1);
    }
}

// Runs the pipeline over one block of the given payload version and kind; gives the code.
std::int32_t runOneBlock(const vr::IVRValidator& validator, qor2::testing::PipelineFixture& f, const char* version,
                         const char* art) {
    qor2::QORDaten& block = f.block("T1", "9198", "F");
    block.setNutzdatenVersion(version);
    block.setNutzdatenArt(art);
    f.definitionen.landTexte[91] = "Bayern";
    return UStVAProcessingSteps(validator, "UStVA").process(f.vorgang, f.context, f.result);
}

TEST_F(Assembly, From2021ThePayloadVersionIsTheBareYear) {
    qor2::testing::PipelineFixture f;
    EXPECT_EQ(runOneBlock(validator, f, "2021", "X"), 0);
    EXPECT_EQ(f.vorgang.transferDaten.empfaenger, "Bayern");
    EXPECT_EQ(f.vorgang.transferDaten.empfaengerId, "L");
    EXPECT_EQ(f.host.logger.at(1).front(), "Beginne Verarbeitung von UStVA-Verarbeitung");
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

}  // namespace
}  // namespace tavo::ustva
