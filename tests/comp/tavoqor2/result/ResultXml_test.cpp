/*
 * Checks the result XML in both directions: writeBearbeiteVorgang turns a ProcessingResult into
 * text, and the ProcessingResult constructor reads such text back. The fixture shares one result,
 * one set of transfer data and one FakeHost, whose settings supply the output limits and whose
 * logger collects failures. Tests add entries, call write, and then compare the text, count tags
 * in it or read it back. write can be called repeatedly, so a test may change a setting or add
 * data between two calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "comp/tavoqor2/result/BearbeiteVorgangWriter.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/result/ProcessingResult.h"
#include "comp/tavoqor2/result/XmlError.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakeRequest.h"
#include "tests/comp/tavoqor2/PipelineFixture.h"

namespace tavo::qor2 {
namespace {

// Counts plain substrings, so a name without brackets matches opening, closing and empty tags
// alike. Searching for Erfolg with an expected count of 0 thus rules out each of these forms.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Leaves some members empty and puts angle brackets in the text, so that the omission of empty
// elements and the escaping are exercised too.
ResultEntry fehler(const std::string& ticket, const std::string& id) {
    return ResultEntry{ticket, "/Anmeldungssteuern[1]/Kz81[1]", "", "1", "", "", "UStVA_Kz81", id, "Text <" + id + ">"};
}

struct ResultXml : ::testing::Test {
    fakes::FakeHost host;
    fakes::FakeTransferDaten transferDaten;
    ProcessingResult result;

    std::string write() { return writeBearbeiteVorgang(nullptr, transferDaten, result); }
};

TEST_F(ResultXml, WritesEntriesInOrderWithTheirElementsAndNamespace) {
    result.addFehlerEintrag(fehler("T1", "4711"));
    // Only the last three members are filled, so the Hinweis element holds just three children.
    // The id is written as FachlicheHinweisId here, but as FachlicheFehlerId for an error.
    result.addHinweisEintrag(ResultEntry{"", "", "", "", "", "", "Regel", "99", "Hinweis"});
    const std::string xml = write();

    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<TavoBearbeiteVorgang xmlns=\"http://tavo.example/TavoXML/1.0/TavoBearbeiteVorgang\">\r\n"
              "\t<FehlerRegelpruefung>\r\n"
              "\t\t<Nutzdatenticket>T1</Nutzdatenticket>\r\n"
              "\t\t<Feldidentifikator>/Anmeldungssteuern[1]/Kz81[1]</Feldidentifikator>\r\n"
              "\t\t<LfdNrVordruck>1</LfdNrVordruck>\r\n"
              "\t\t<RegelName>UStVA_Kz81</RegelName>\r\n"
              "\t\t<FachlicheFehlerId>4711</FachlicheFehlerId>\r\n"
              "\t\t<Text>Text &lt;4711&gt;</Text>\r\n"
              "\t</FehlerRegelpruefung>\r\n"
              "\t<Hinweis>\r\n"
              "\t\t<RegelName>Regel</RegelName>\r\n"
              "\t\t<FachlicheHinweisId>99</FachlicheHinweisId>\r\n"
              "\t\t<Text>Hinweis</Text>\r\n"
              "\t</Hinweis>\r\n"
              "</TavoBearbeiteVorgang>");
}

TEST_F(ResultXml, NothingToReportIsAnsweredWithTheEmptyErfolg) {
    const std::string xml = write();
    EXPECT_NE(xml.find("<Erfolg/>"), std::string::npos) << xml;

    result.setTelenummer("123");
    // With this flag and a Telenummer set, Erfolg is no longer empty but contains the number.
    transferDaten.erfolgsdatenB = true;
    EXPECT_NE(write().find("<Erfolg>\r\n\t\t<Telenummer>123</Telenummer>\r\n\t</Erfolg>"), std::string::npos);
}

TEST_F(ResultXml, LimitsComeFromTheSettingsAndANegativeLimitCountsAsTwenty) {
    for (int i = 0; i < 25; ++i) result.addFehlerEintrag(fehler("T", std::to_string(i)));
    for (int i = 0; i < 25; ++i) result.addHinweisEintrag(fehler("T", std::to_string(i)));

    // No limit is set yet, so 20 of the 25 errors are written: the same number that a negative
    // limit gives below.
    EXPECT_EQ(occurrences(write(), "<FehlerRegelpruefung>"), 20U);
    host.settings.numbers["ergebnis.maxFehler"] = 3;
    host.settings.numbers["ergebnis.maxHinweise"] = -1;
    const std::string xml = write();
    EXPECT_EQ(occurrences(xml, "<FehlerRegelpruefung>"), 3U);
    EXPECT_EQ(occurrences(xml, "<Hinweis>"), 20U);
    // Hints and errors are present, so no Erfolg element may appear beside them.
    EXPECT_EQ(occurrences(xml, "Erfolg"), 0U);
}

// A submission with errors must never read as a success, even when the limit lets no error through.
TEST_F(ResultXml, ErrorsThatAreWantedAreNeverAnsweredWithErfolg) {
    host.settings.numbers["ergebnis.maxFehler"] = 0;
    result.addFehlerEintrag(fehler("T1", "1"));
    const std::string xml = write();
    EXPECT_EQ(occurrences(xml, "FehlerRegelpruefung"), 0U);
    EXPECT_EQ(occurrences(xml, "Erfolg"), 0U) << xml;

    // When the caller does not want errors, the same result is answered with Erfolg, although it
    // still holds an error.
    transferDaten.fehlerGewuenscht = false;
    EXPECT_NE(write().find("<Erfolg/>"), std::string::npos);
}

TEST_F(ResultXml, AnEmptyTicketIsADashForErrorsAndLeftOutForHints) {
    result.addFehlerEintrag(fehler("", "1"));
    result.addHinweisEintrag(fehler("", "2"));
    const std::string xml = write();
    EXPECT_EQ(occurrences(xml, "<Nutzdatenticket>"), 1U);

    const ProcessingResult readBack(xml);
    ASSERT_EQ(readBack.getFehlerCount(), 1U);
    // The dash is real content once written: reading back gives a ticket of "-", not the empty one
    // that was added. For the hint the element is missing, and its ticket reads back as empty.
    EXPECT_EQ(readBack.getFehlerEintrag(0), fehler("-", "1"));
    ASSERT_EQ(readBack.getHinweisCount(), 1U);
    EXPECT_EQ(readBack.getHinweisEintrag(0), fehler("", "2"));
}

TEST_F(ResultXml, ReadingBackKeepsDocumentOrderAndNewEntriesFollow) {
    result.addFehlerEintrag(fehler("T1", "1"));
    result.addFehlerEintrag(fehler("T2", "2"));
    ProcessingResult next(write());
    // Goes into an object that was filled from XML, so the new error must come third, behind the
    // two that were read.
    next.addFehler("T3", 80, "neu");

    ASSERT_EQ(next.getFehlerCount(), 3U);
    EXPECT_EQ(next.getFehlerEintrag(1).nutzdatenticket, "T2");
    EXPECT_EQ(next.getFehlerEintrag(2), (ResultEntry{"T3", "", "", "", "", "", "", "80", "neu"}));
    // Valid positions are 0 to 2; one past the end throws instead of returning an empty entry.
    EXPECT_THROW(next.getFehlerEintrag(3), std::out_of_range);
    EXPECT_THROW(next.getHinweisEintrag(0), std::out_of_range);
}

TEST_F(ResultXml, AnUnreadableResultXmlIsLoggedAndRaised) {
    struct Case {
        const char* xml;
        const char* logLine;
    };
    const Case kCases[] = {
        {"<TavoBearbeiteVorgang><Hinweis>", "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
        {"<TavoBearbeiteVorgang><FehlerRegelpruefung><Text>a&#;b</Text></FehlerRegelpruefung></TavoBearbeiteVorgang>",
         "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
    };
    for (const auto& [xml, logLine] : kCases) {
        // The host is shared by both cases, so lines from the first would otherwise count in the
        // second.
        host.logger.lines.clear();
        try {
            const ProcessingResult unreadable{std::string(xml)};
            ADD_FAILURE() << "no exception for " << xml;
        } catch (const XmlError& e) {
            EXPECT_STREQ(e.what(), "Fehler beim Einlesen des XML-Dokuments");
        }
        ASSERT_EQ(host.logger.at(4).size(), 1U) << xml;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix and leaves the rest of the line open.
        EXPECT_EQ(host.logger.at(4)[0].rfind(logLine, 0), 0U) << host.logger.at(4)[0];
    }
}

// Only the id 170 is given; the text comes from the FakeMeldungstexte in the context, and the
// number is stored as the string "170".
TEST_F(ResultXml, AnErrorByIdTakesTheHostsText) {
    fakes::FakeMeldungstexte texte;
    texte.texte[170] = "Version falsch";
    fakes::FakeHostDefinitionen definitionen;
    const ProcessingContext context(nullptr, definitionen, texte);
    result.addFehlerById("T1", 170, context);
    EXPECT_EQ(result.getFehlerEintrag(0), (ResultEntry{"T1", "", "", "", "", "", "", "170", "Version falsch"}));
}

}  // namespace
}  // namespace tavo::qor2
