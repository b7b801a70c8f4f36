#include "vindelrules/xml/QXMLReaderMitParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vindelrules/xml/QXMLLesung.h"
#include "vindelrules/core/Exceptions.h"

using namespace vindelrules_39_0;
using ::testing::HasSubstr;
using vindelrules_39_0::test::Lesung;

namespace {

std::string wurzel(const std::string& inhalt) {
    return "<Nutzdaten><Anmeldungssteuern version=\"2021\">" + inhalt + "</Anmeldungssteuern></Nutzdaten>";
}

// One parser reads payload after payload: nothing of one read may reach the next, neither the values, nor
// the handler of a failed parse, nor an entity that an earlier payload declared.
TEST(QXMLReaderMitParser, EachPayloadReadsAsIfItWereTheFirst) {
    struct Fall {
        std::string text;
        std::vector<std::string> werte;
        std::string meldung;  // empty when the read succeeds
    };
    const Fall faelle[] = {
        {wurzel("<A>1</A>"), {"/Anmeldungssteuern/A[1,1]=1"}, ""},
        {"<Nutzdaten><Anmeldungssteuern version=\"2021\"><B>2</B>",
         {"/Anmeldungssteuern/B[1,1]=2"},
         "Fehler beim Parsen des qXMLs: "},
        {"<!DOCTYPE A [<!ENTITY x \"y\">]><A version=\"1\">&x;</A>",
         {},
         "Die Nutzdaten duerfen keine Entitaeten deklarieren."},
        {wurzel("<C>&x;</C>"), {}, "Fehler beim Parsen des qXMLs: "},
        {wurzel("<D>4</D><D>5</D>"), {"/Anmeldungssteuern/D[1,1]=4", "/Anmeldungssteuern/D[1,2]=5"}, ""},
    };
    const QXMLReaderMitParser reader{QXMLReader(true)};
    for (const Fall& fall : faelle) {
        Lesung lesung;
        std::string meldung;
        try {
            lesung.lies(fall.text, reader);
        } catch (const XMLException& e) {
            meldung = e.what();
        }
        EXPECT_EQ(lesung.werte(), fall.werte) << fall.text;
        if (fall.meldung.empty()) {
            EXPECT_EQ(meldung, "") << fall.text;
            EXPECT_EQ(lesung.steuerung.version, "2021");
        } else {
            EXPECT_THAT(meldung, HasSubstr(fall.meldung)) << fall.text;
        }
    }
}

}  // namespace
