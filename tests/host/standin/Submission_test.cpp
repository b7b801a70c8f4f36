#include "host/standin/Submission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/IHostDefinitionen.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"
#include "host/standin/HostError.h"

namespace {

namespace iface = tavo::plugin2::iface;
using tavo::standin::Auftrag;
using tavo::standin::CheckResult;

constexpr char kDocument[] = R"(<Vindel><TransferHeader><Datenart>UStVA</Datenart>
<Testmerker>700000004</Testmerker><HerstellerID>12345</HerstellerID></TransferHeader><DatenTeil/></Vindel>)";

// A data-processing service that records what the host hands it and answers as told.
class RecordingService : public iface::IVindelDataProcessingService {
public:
    std::int32_t readCode = 0;
    std::int32_t processCode = 0;
    std::int32_t printCode = 0;
    bool processThrows = false;
    std::vector<std::string> calls;
    std::string datenart;
    bool testfall = false;
    bool hinweisGewuenscht = false;
    bool druckGewuenscht = false;
    std::string pdfDateiname;
    bool vorschau = false;

    std::int32_t read(iface::IVorgang& vorgang, std::int32_t) override {
        calls.push_back("read");
        datenart = vorgang.getTransferDaten().getDatenart();
        testfall = vorgang.getTransferDaten().isTestfall();
        return readCode;
    }
    std::int32_t transform(iface::IVorgang&, std::int32_t) override { return 610001018; }
    std::int32_t transformXml(iface::IVorgang&, const std::string&, std::string&) override { return 610001018; }
    std::int32_t process(iface::IVorgang& vorgang, iface::IHostDefinitionen& definitionen, iface::IMeldungstexte&,
                         std::string& ergebnisXml, std::string&) override {
        calls.push_back("process");
        if (processThrows) throw std::runtime_error("Fehler beim Einlesen des XML-Dokuments");
        hinweisGewuenscht = vorgang.getTransferDaten().isHinweisGewuenscht();
        druckGewuenscht = vorgang.getTransferDaten().isDruckGewuenscht();
        ergebnisXml = "<TavoBearbeiteVorgang land=\"" + definitionen.getLandText(91) + "\"/>";
        return processCode;
    }
    std::int32_t print(iface::IVorgang& vorgang, iface::IHostDefinitionen&, iface::IPrintEngine&) override {
        calls.push_back("print");
        const iface::ITransferDaten& daten = vorgang.getTransferDaten();
        pdfDateiname = daten.getPdfDateiname();
        vorschau = daten.isVorschau();
        return printCode;
    }
    iface::IHostContext* getHostContext() const override { return nullptr; }
    iface::IHostContext* getServiceContext() const override { return nullptr; }
};

TEST(Submission, ReadsThenProcessesWithTheHeaderAndTheWishesOfTheCaller) {
    RecordingService service;
    service.processCode = 610001003;
    Auftrag auftrag;
    auftrag.hinweisGewuenscht = false;
    const CheckResult result = tavo::standin::check(service, kDocument, auftrag);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"read", "process"}));
    EXPECT_EQ(service.datenart, "UStVA");
    EXPECT_TRUE(service.testfall);
    EXPECT_FALSE(service.hinweisGewuenscht);
    EXPECT_EQ(result.code, 610001003);
    EXPECT_EQ(result.ergebnisXml, "<TavoBearbeiteVorgang land=\"BY\"/>");
}

TEST(Submission, HandsADocumentWithAnUnreadableHeaderToThePlugIn) {
    RecordingService service;
    service.readCode = 610301006;
    const CheckResult result = tavo::standin::check(service, "<Vindel><TransferHeader>", {});
    EXPECT_EQ(service.calls, std::vector<std::string>{"read"});
    EXPECT_EQ(service.datenart, "");
    EXPECT_FALSE(service.testfall);
    EXPECT_EQ(result.code, 610301006);
    EXPECT_EQ(result.ergebnisXml, "");
}

TEST(Submission, KeepsNoResultXmlOfAFailureCode) {
    RecordingService service;
    service.processCode = 610001865;
    EXPECT_EQ(tavo::standin::check(service, kDocument, {}).ergebnisXml, "");
    service.processCode = 610001002;
    EXPECT_NE(tavo::standin::check(service, kDocument, {}).ergebnisXml, "");
}

TEST(Submission, PrintsOnlyWhenProcessingFoundNoErrorsAndGivesTheCodeOfAFailedPrint) {
    struct Case {
        std::int32_t processCode;
        std::int32_t printCode;
        bool printed;
        std::int32_t code;
        bool ergebnisXml;
    };
    const Case kCases[] = {
        {0, 0, true, 0, true},
        {610001003, 0, true, 610001003, true},
        {610001002, 0, false, 610001002, true},
        {610001865, 0, false, 610001865, false},
        {0, 620001007, true, 620001007, false},
        {610001003, 610001032, true, 610001032, false},
    };
    for (const Case& c : kCases) {
        RecordingService service;
        service.processCode = c.processCode;
        service.printCode = c.printCode;
        const CheckResult result = tavo::standin::checkAndPrint(service, kDocument, {});
        const std::vector<std::string> printed{"read", "process", "print"};
        const std::vector<std::string> unprinted{"read", "process"};
        EXPECT_EQ(service.calls, c.printed ? printed : unprinted) << c.processCode << " " << c.printCode;
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(!result.ergebnisXml.empty(), c.ergebnisXml) << c.processCode << " " << c.printCode;
    }
}

TEST(Submission, AsksThePlugInForAPrintWithTheFileNameAndModeOfTheCaller) {
    RecordingService service;
    Auftrag auftrag;
    auftrag.pdfDateiname = "out/ustva_%t.pdf";
    auftrag.vorschau = true;
    tavo::standin::checkAndPrint(service, kDocument, auftrag);
    EXPECT_TRUE(service.druckGewuenscht);
    EXPECT_EQ(service.pdfDateiname, "out/ustva_%t.pdf");
    EXPECT_TRUE(service.vorschau);

    auftrag.vorschau = false;
    tavo::standin::checkAndPrint(service, kDocument, auftrag);
    EXPECT_FALSE(service.vorschau);
    tavo::standin::check(service, kDocument, {});
    EXPECT_FALSE(service.druckGewuenscht);
    EXPECT_EQ(service.calls.back(), "process");
}

TEST(Submission, TurnsAnExceptionOfTheServiceIntoAHostError) {
    RecordingService service;
    service.processThrows = true;
    EXPECT_THROW(tavo::standin::check(service, kDocument, {}), tavo::standin::HostError);
}

}  // namespace
