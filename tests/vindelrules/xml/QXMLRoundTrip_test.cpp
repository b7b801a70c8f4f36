/*
 * Checks that values come out of writing and reading unchanged. Both tests build the same meta
 * data, let QXMLWriter turn the values into XML text and hand that text to a new Lesung, whose
 * collected values are compared with the starting ones. The first test takes its values from a
 * payload file and so reads twice, the second sets a single value by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/SourceFile.h"
#include "tests/vindelrules/xml/QXMLLesung.h"
#include "tests/vindelrules/xml/QXMLTestDatenart.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/xml/QXMLIdentifierImpl.h"
#include "vindelrules/xml/QXMLReader.h"
#include "vindelrules/xml/QXMLWriter.h"

using namespace vindelrules_39_0;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using vindelrules_39_0::test::Lesung;

namespace {

std::string ladeNutzdaten(const std::string& name) {
    return tavo::test::readSourceFile(std::filesystem::path("tests/vindelrules/xml/data") / name);
}

// The groups and fields of an advance return, in the order of the form.
std::unique_ptr<MetaDatenartVZApp> voranmeldung() {
    DatenartVZAppDaten daten = test::qxmlDaten("Anmeldungssteuern");
    // Replaces the namespace that qxmlDaten sets; the start tag expected in the first test repeats
    // this one.
    daten.dvlNamespace = "http://tavo.example/vindel/vindelanmeldung/ustva/v2021";
    const std::string a = "/Anmeldungssteuern";
    const std::string u = a + "/Steuerfall/Unternehmer";
    const std::string v = a + "/Steuerfall/Umsatzsteuervoranmeldung";
    return test::baueDatenart(daten, {a, a + "/DatenLieferant", a + "/Steuerfall", u, v},
                              {a + "/Erstellungsdatum", a + "/DatenLieferant/Name", a + "/DatenLieferant/Strasse",
                               a + "/DatenLieferant/PLZ", a + "/DatenLieferant/Ort", u + "/Bezeichnung", u + "/Str",
                               u + "/Hausnummer", u + "/Ort", u + "/PLZ", v + "/Jahr", v + "/Zeitraum",
                               v + "/Steuernummer", v + "/Kz09", v + "/Kz66", v + "/Kz81", v + "/Kz83", v + "/Kz86"});
}

TEST(QXMLRoundTrip, AdvanceReturnSurvivesReadingWritingAndReadingAgain) {
    Lesung erste;
    erste.lies(ladeNutzdaten("nutzdaten_voranmeldung.xml"));
    EXPECT_THAT(erste.fehler, IsEmpty());
    EXPECT_EQ(erste.steuerung.version, "2021");
    EXPECT_EQ(erste.steuerung.art, "Anmeldungssteuern");
    // 18 is the number of fields that voranmeldung() lists, so the payload fills each of them
    // once. The assertion ends the test here, before the writer is tried on incomplete values.
    ASSERT_EQ(erste.werte().size(), 18u);
    EXPECT_THAT(erste.werte(), Contains("/Anmeldungssteuern/DatenLieferant/Ort[1,1,1]=München"));
    EXPECT_THAT(erste.werte(),
                Contains("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz83[1,1,1,1]=4119.60"));

    const auto meta = voranmeldung();
    std::string geschrieben;
    // The writer refuses additional data that is not empty, so this call also depends on the first
    // reading having left none.
    QXMLWriter(*meta).write(geschrieben, &erste.daten, &erste.zusatzdaten, {}, 0);
    EXPECT_THAT(geschrieben,
                StartsWith("<Anmeldungssteuern xmlns=\"http://tavo.example/vindel/vindelanmeldung/ustva/v2021\" "
                           "version=\"2021\"><Erstellungsdatum>20210408</Erstellungsdatum><DatenLieferant><Name>"
                           "Musterbäckerei GmbH</Name>"));

    Lesung zweite;
    zweite.lies(geschrieben);
    EXPECT_THAT(zweite.fehler, IsEmpty());
    EXPECT_EQ(zweite.steuerung.version, erste.steuerung.version);
    EXPECT_EQ(zweite.steuerung.art, erste.steuerung.art);
    // The lists are compared whole, so the order of the values counts as well as their paths,
    // indices and text.
    EXPECT_EQ(zweite.werte(), erste.werte());
}

TEST(QXMLRoundTrip, LineEndsOfAValueSurviveWritingAndReading) {
    const auto meta = voranmeldung();
    DatenImpl daten;
    // Holds the three line ends CR LF, CR and LF. An XML parser turns a literal CR LF or CR into
    // LF, so the value comes back unchanged only if the writer puts each CR down as a character
    // reference.
    const std::string wert = "Zeile 1\r\nZeile 2\rZeile 3\n";
    daten.setWert(QXMLIdentifierImpl("/Anmeldungssteuern/DatenLieferant/Name", {1, 1, 1}), wert);
    std::string geschrieben;
    QXMLWriter(*meta).write(geschrieben, &daten, nullptr, {}, 0);

    Lesung lesung;
    lesung.lies(geschrieben);
    EXPECT_THAT(lesung.fehler, IsEmpty());
    EXPECT_EQ(lesung.werte(), std::vector<std::string>{"/Anmeldungssteuern/DatenLieferant/Name[1,1,1]=" + wert});
}

}  // namespace
