// The print operation of the data-processing service: stored template, the plug-in's print classes, print run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/print/PrintUtils.h"
#include "comp/ustva/Druckvorlage.h"
#include "comp/ustva/UStVADataProcessingService.h"
#include "comp/ustva/UStVAValidator.h"
#include "host/api/IPrintDaten.h"
#include "host/api/IPrintEngine.h"
#include "host/api/PrintObjects.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakeRequest.h"

namespace tavo::ustva {
namespace {

namespace iface = plugin2::iface;

/// Keeps what one print hands to it and answers 0.
class RecordingEngine : public iface::IPrintEngine {
public:
    std::int32_t createPdf(iface::IVorgang&, iface::IPrintDaten& daten, const print2::ObjectFactory& factory,
                           const std::string& pageDescription, bool, std::int32_t, std::int32_t) override {
        descriptions.push_back(pageDescription);
        names.push_back(daten.getPdfDateiname());
        classNames = factory.classNames();
        for (const std::string& name : classNames) creatable.push_back(factory.create(name) != nullptr);
        return 0;
    }

    std::vector<std::string> descriptions, names, classNames;
    std::vector<bool> creatable;
};

struct Print : ::testing::Test {
    fakes::FakeHost host;
    fakes::FakeHostDefinitionen definitionen;
    fakes::FakeVorgang vorgang;
    RecordingEngine engine;

    void SetUp() override {
        host.settings.texts["druck.vorlage"] = "";
        vorgang.transferDaten.pdfDateiname = "out/u.pdf";
        auto liste = qor2::QORNutzdatenListe::create();
        liste->add(std::make_unique<qor2::QORDaten>());
        vorgang.setNutzdaten(std::move(liste));
    }
};

TEST_F(Print, TheStoredTemplateIsPrintedWithThePluginsClasses) {
    UStVADataProcessingService service(getValidator(), gespeicherteDruckvorlage(), nullptr);
    EXPECT_EQ(service.print(vorgang, definitionen, engine), 0);

    const GespeicherteDruckvorlage& stored = gespeicherteDruckvorlage();
    std::string inflated;
    ASSERT_TRUE(qor2::PrintUtils::getPageDescription(nullptr, stored.stream, stored.komprimierteGroesse, *stored.info,
                                                     inflated));
    EXPECT_EQ(engine.descriptions, std::vector<std::string>{inflated});
    EXPECT_EQ(engine.names, std::vector<std::string>{"out\\u.pdf"});
    EXPECT_EQ(engine.classNames,
              (std::vector<std::string>{"UStVAVorbereitung", "BasicIteratorAttendant", "PropertyPublisherAttendant",
                                        "Bedingung_nichtFuerFABestimmt"}));
    EXPECT_EQ(engine.creatable, std::vector<bool>(4, true));
}

// The engine must never get the zero bytes of a template that did not inflate.
TEST_F(Print, AStoredTemplateThatDoesNotInflateIsNotPrintedFrom) {
    const unsigned char kNoStream[] = {0x78, 0x9c, 1, 2, 3};
    const GespeicherteDruckvorlage broken{kNoStream, sizeof kNoStream, &druckvorlageInfo()};
    UStVADataProcessingService service(getValidator(), broken, nullptr);
    EXPECT_EQ(service.print(vorgang, definitionen, engine), 610001001);
    EXPECT_TRUE(engine.descriptions.empty());
    EXPECT_FALSE(host.logger.at(iface::LOG_ERROR).empty());
}

}  // namespace
}  // namespace tavo::ustva
