#include "host/standin/TransferDaten.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/standin/StreamLogger.h"

namespace {

namespace iface = tavo::plugin2::iface;
using tavo::standin::isTestmerker;
using tavo::standin::readTransferHeader;

TEST(TransferDaten, CountsEveryTestmerkerButTheEmptyAndTheZerosAsATestCase) {
    const struct {
        const char* testmerker;
        bool testfall;
    } kCases[] = {{"700000004", true}, {"1", true},  {"00", true},        {" ", true},
                  {"", false},         {"0", false}, {"000000000", false}};
    for (const auto& [testmerker, testfall] : kCases) EXPECT_EQ(isTestmerker(testmerker), testfall) << testmerker;
}

TEST(TransferDaten, ReadsTheTransferHeader) {
    const std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<Vindel xmlns="http://tavo.example/vindelxml/schema/v11"><TransferHeader version="11">
<Verfahren>VindelAnmeldung</Verfahren><Datenart>UStVADueZWP</Datenart><Testmerker>700000004</Testmerker>
<HerstellerID>12345</HerstellerID></TransferHeader><DatenTeil/></Vindel>)";
    const auto header = readTransferHeader(xml);
    EXPECT_TRUE(header.gelesen);
    EXPECT_EQ(header.datenart, "UStVADueZWP");
    EXPECT_EQ(header.herstellerId, "12345");
    EXPECT_EQ(header.testmerker, "700000004");

    const tavo::standin::TransferDaten daten(header, {});
    EXPECT_TRUE(daten.isTestfall());
    EXPECT_TRUE(daten.isFehlerGewuenscht());
    EXPECT_TRUE(daten.isHinweisGewuenscht());
    EXPECT_FALSE(daten.isDruckGewuenscht());
}

TEST(TransferDaten, GivesAnUnreadHeaderForADocumentThatCannotBeRead) {
    for (const char* xml : {"", "<Vindel><TransferHeader>", "kein XML",
                            "<Vindel><TransferHeader><Datenart>&#;</Datenart></TransferHeader></Vindel>"}) {
        const auto header = readTransferHeader(xml);
        EXPECT_FALSE(header.gelesen) << xml;
        EXPECT_EQ(header.datenart, "") << xml;
        EXPECT_FALSE(tavo::standin::TransferDaten(header, {}).isTestfall()) << xml;
    }
}

TEST(TransferDaten, ReadsAMissingHeaderValueAsEmpty) {
    const auto header =
        readTransferHeader("<Vindel><TransferHeader><Datenart>UStVA</Datenart></TransferHeader></Vindel>");
    EXPECT_TRUE(header.gelesen);
    EXPECT_EQ(header.datenart, "UStVA");
    EXPECT_EQ(header.testmerker, "");
    EXPECT_FALSE(tavo::standin::TransferDaten(header, {}).isTestfall());
}

// A user sees in the host log what the plug-in handed over, blanks included.
TEST(TransferDaten, LogsTheControlValuesItReceivesAtTheDetailLevel) {
    tavo::standin::TransferDaten daten({}, {});
    std::ostringstream details;
    tavo::standin::StreamLogger sink(details, iface::LOG_DETAIL);
    {
        const tavo::standin::LoggerInstallation installation(sink);
        daten.setEmpfaengerId("L");
        daten.setEmpfaenger("BY");
    }
    EXPECT_EQ(details.str(),
              "[detail] host: control value EmpfaengerId \"L\"\n[detail] host: control value Empfaenger \"BY\"\n");
    EXPECT_EQ(daten.empfaengerId(), "L");
    EXPECT_EQ(daten.empfaenger(), "BY");
}

}  // namespace
