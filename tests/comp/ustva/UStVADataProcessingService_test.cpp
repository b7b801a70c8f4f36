#include "comp/ustva/UStVADataProcessingService.h"

#include <gtest/gtest.h>

#include <string>

#include "comp/tavoqor2/result/XmlError.h"
#include "comp/ustva/Druckvorlage.h"
#include "comp/ustva/UStVAValidator.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakeRequest.h"

namespace tavo::ustva {
namespace {

constexpr char kBayern[] = "<Empfaenger id=\"F\">9181</Empfaenger>";

// One payload block with an advance return; `empfaenger` is the header's whole recipient element, `kz09`
// and `stnr` vary the payload.
std::string nutzdatenblock(const std::string& ticket, const std::string& empfaenger = kBayern,
                           const std::string& stnr = "9181081508155", const std::string& kz09 = "12345") {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket + "</NutzdatenTicket>" +
           empfaenger +
           "</NutzdatenHeader><Nutzdaten>"
           "<Anmeldungssteuern xmlns=\"http://tavo.example/vindel/vindelanmeldung/ustva/v2021\" version=\"2021\">"
           "<Erstellungsdatum>20210408</Erstellungsdatum><DatenLieferant><Name>Musterbäckerei GmbH</Name>"
           "<Strasse>Musterstraße 1</Strasse><PLZ>80331</PLZ><Ort>München</Ort></DatenLieferant><Steuerfall>"
           "<Unternehmer><Bezeichnung>Musterbäckerei GmbH</Bezeichnung><Str>Musterstraße</Str>"
           "<Hausnummer>1</Hausnummer><Ort>München</Ort><PLZ>80331</PLZ></Unternehmer><Umsatzsteuervoranmeldung>"
           "<Jahr>2021</Jahr><Zeitraum>41</Zeitraum><Steuernummer>" +
           stnr + "</Steuernummer><Kz09>" + kz09 +
           "</Kz09><Kz66>1520.40</Kz66><Kz81>12000</Kz81><Kz83>4119.60</Kz83><Kz86>48000</Kz86>"
           "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern></Nutzdaten></Nutzdatenblock>";
}

std::string transferDocumentOf(const std::string& bloecke) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<Vindel xmlns=\"http://tavo.example/vindelxml/schema/v11\"><TransferHeader version=\"11\">"
           "<Datenart>UStVA</Datenart></TransferHeader><DatenTeil>" +
           bloecke + "</DatenTeil></Vindel>";
}

// A transfer document of one block for the tax office 9181 in Bavaria.
std::string transferDocument(const std::string& ticket, const std::string& stnr = "9181081508155",
                             const std::string& kz09 = "12345") {
    return transferDocumentOf(nutzdatenblock(ticket, kBayern, stnr, kz09));
}

struct DataProcessing : ::testing::Test {
    fakes::FakeHost host;
    fakes::FakeHostDefinitionen definitionen;
    fakes::FakeMeldungstexte meldungstexte;
    UStVADataProcessingService service{getValidator(), gespeicherteDruckvorlage(), nullptr};
    fakes::FakeVorgang vorgang;

    // Bavaria as the host knows it, so that the tax number 9181081508155 is valid; and Berlin's name.
    void SetUp() override {
        definitionen.landTexte[91] = "BY";
        definitionen.landTexte[11] = "BE";
        definitionen.formate[91] = {3, 3, 0, 4, "", "/", "/", ""};
        definitionen.verfahren[91] = {"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {}};
        definitionen.gueltigeFinanzaemter.insert(9181);
        vorgang.transferDaten.herstellerId = "12345";
    }
    std::int32_t readAndProcess(const std::string& document, std::string& ergebnis) {
        vorgang.transferXml = document;
        const std::int32_t read = service.read(vorgang, 0);
        if (read != 0) return read;
        std::string zusatz = "x";
        const std::int32_t code = service.process(vorgang, definitionen, meldungstexte, ergebnis, zusatz);
        EXPECT_EQ(zusatz, "");
        return code;
    }
};

TEST_F(DataProcessing, AValidReturnIsAnsweredWithErfolg) {
    std::string ergebnis;
    EXPECT_EQ(readAndProcess(transferDocument("T1"), ergebnis), 0);
    EXPECT_NE(ergebnis.find("<Erfolg/>"), std::string::npos) << ergebnis;
    EXPECT_EQ(vorgang.transferDaten.empfaenger, "BY");
    EXPECT_EQ(vorgang.transferDaten.empfaengerId, "L");
}

// An editor that pretty-prints the document puts the recipient's number on a line of its own; its type
// may carry blanks as well. Either way the recipient is the one of the one-line form.
constexpr char kBayernEigeneZeile[] = "<Empfaenger id=\"F\">\n        9181\n      </Empfaenger>";
constexpr char kBayernIdMitLeerzeichen[] = "<Empfaenger id=\" F \">9181</Empfaenger>";
constexpr char kBerlin[] = "<Empfaenger id=\"F\">1127</Empfaenger>";
constexpr char kBerlinEigeneZeile[] = "<Empfaenger id=\"F\">\n        1127\n      </Empfaenger>";

TEST_F(DataProcessing, TheHostReceivesTheStateOfTheRecipientWithoutItsBlanks) {
    for (const char* empfaenger : {kBayern, kBayernEigeneZeile, kBayernIdMitLeerzeichen}) {
        vorgang.transferDaten.empfaenger.clear();
        std::string ergebnis;
        EXPECT_EQ(readAndProcess(transferDocumentOf(nutzdatenblock("T1", empfaenger)), ergebnis), 0) << empfaenger;
        EXPECT_EQ(vorgang.transferDaten.empfaenger, "BY") << empfaenger;
        EXPECT_EQ(vorgang.transferDaten.empfaengerId, "L") << empfaenger;
    }
}

TEST_F(DataProcessing, TheBlocksOfASubmissionGoToTheOfficesOfOneState) {
    struct Case {
        const char* erster;
        const char* zweiter;
        std::int32_t code;
    };
    const Case kCases[] = {{kBayern, kBerlin, 610001867},
                           {kBayernEigeneZeile, kBerlinEigeneZeile, 610001867},
                           {kBayern, kBayernIdMitLeerzeichen, 0}};
    for (const auto& [erster, zweiter, code] : kCases) {
        host.logger.lines.clear();
        std::string ergebnis;
        EXPECT_EQ(
            readAndProcess(transferDocumentOf(nutzdatenblock("T1", erster) + nutzdatenblock("T2", zweiter)), ergebnis),
            code)
            << erster << " / " << zweiter;
        if (code != 0) {
            EXPECT_TRUE(host.logger.has(
                {4, "Die angegebenen Werte \"9181\" und: \"1127\" im Empfaenger gehoeren nicht zum selben Bundesland"}))
                << erster;
        }
    }
}

TEST_F(DataProcessing, PipelineErrorsFollowTheEntriesOfAnEarlierResult) {
    std::string ergebnis;
    ASSERT_EQ(readAndProcess(transferDocument("T1", "9181081508155", "99999"), ergebnis), 610001002);
    EXPECT_NE(ergebnis.find("<FachlicheFehlerId>89</FachlicheFehlerId>"), std::string::npos) << ergebnis;

    fakes::FakeVorgang next;
    next.transferXml = transferDocument("T2", "9181081508155", "99999");
    next.transferDaten.herstellerId = "12345";
    ASSERT_EQ(service.read(next, 0), 0);
    std::string zusatz;
    EXPECT_EQ(service.process(next, definitionen, meldungstexte, ergebnis, zusatz), 610001002);
    const auto first = ergebnis.find("<Nutzdatenticket>T1</Nutzdatenticket>");
    const auto second = ergebnis.find("<Nutzdatenticket>T2</Nutzdatenticket>");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
}

TEST_F(DataProcessing, AFailureLeavesTheResultXmlAsItCame) {
    const std::string earlier = "<TavoBearbeiteVorgang><Hinweis><Text>alt</Text></Hinweis></TavoBearbeiteVorgang>";
    std::string ergebnis = earlier;
    std::string zusatz;
    EXPECT_EQ(service.process(vorgang, definitionen, meldungstexte, ergebnis, zusatz), 610001017);
    EXPECT_EQ(ergebnis, earlier) << "no payload list was read";
}

TEST_F(DataProcessing, AnUnreadableEarlierResultLeavesAsXmlError) {
    vorgang.transferXml = transferDocument("T1");
    ASSERT_EQ(service.read(vorgang, 0), 0);
    std::string ergebnis = "<kaputt";
    std::string zusatz;
    EXPECT_THROW(service.process(vorgang, definitionen, meldungstexte, ergebnis, zusatz), qor2::XmlError);
}

TEST_F(DataProcessing, TheOtherOperationsAreNotSupported) {
    std::string ausgabe = "bleibt";
    EXPECT_EQ(service.transform(vorgang, 1), 610001018);
    EXPECT_EQ(service.transformXml(vorgang, "<x/>", ausgabe), 610001018);
    EXPECT_EQ(ausgabe, "bleibt");
}

}  // namespace
}  // namespace tavo::ustva
