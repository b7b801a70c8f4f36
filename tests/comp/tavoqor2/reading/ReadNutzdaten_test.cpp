/*
 * Runs readNutzdaten on small XML transfers built from strings and checks what it leaves behind:
 * the return code, the list stored in the FakeVorgang, and the log lines and progress reports in
 * the FakeHost. The helpers block, payload and transfer nest into one document; the reader passed
 * in is the real QXMLReader, a ScriptedReader or null. The FakeHost is not handed to the call, yet
 * its logger receives the output, so a test creates the host first. After a code of 0, listOf
 * gives the typed list; the failure tests expect no stored list.
 */
#include "comp/tavoqor2/reading/ReadNutzdaten.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/tavoqor2/data/QOREErklDaten.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeRequest.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/xml/ISteuerungsInformation.h"
#include "vindelrules/xml/QXMLReader.h"

using tavo::fakes::FakeHost;
using tavo::fakes::FakeVorgang;
using tavo::fakes::ProgressReport;
using tavo::qor2::QORDaten;
using tavo::qor2::QORIdentifier;
using tavo::qor2::QORNutzdatenListe;
using Indices = QORIdentifier::Indices;
namespace vr = vindelrules_39_0;

namespace {

// The arguments go into the markup unescaped, so they can carry whole elements: one test appends a
// Zusatz element to empfaenger, another drops the recipient with an empty string. nutzdaten is the
// complete Nutzdaten element, tags included; an empty string gives a block without payload, and
// two joined payloads give a block with two.
std::string block(const std::string& ticket, const std::string& nutzdaten,
                  const std::string& empfaenger = "<Empfaenger id=\"F\">9198</Empfaenger>") {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket + "</NutzdatenTicket>" +
           empfaenger +
           "<Hersteller><ProduktName>Prog</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>"
           "<DatenLieferant>Lieferant</DatenLieferant></NutzdatenHeader>" +
           nutzdaten + "</Nutzdatenblock>";
}

// Kz09 sits four elements below Nutzdaten, which is why tests look it up with a four-part path and
// four indices, all 1 because each element occurs once.
std::string payload(const std::string& kz09) {
    return "<Nutzdaten><Anmeldungssteuern art=\"UStVA\" version=\"2021\"><Steuerfall><Umsatzsteuervoranmeldung>"
           "<Kz09>" +
           kz09 + "</Kz09></Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern></Nutzdaten>";
}

// An empty argument leaves a DatenTeil with no block in it. That is a different failure from
// having no DatenTeil: 610301006 instead of 610301252.
std::string transfer(const std::string& bloecke) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Vindel><TransferHeader/><DatenTeil>" + bloecke +
           "</DatenTeil></Vindel>";
}

/// A reader whose behaviour a test writes; records every text it is given.
class ScriptedReader : public vr::IXMLReader {
public:
    using Script = std::function<void(const vr::QXMLReaderContext&, std::vector<vr::Einlesefehler>&)>;
    // Without a script the reader only records its text, reports no errors and sets no values.
    explicit ScriptedReader(Script script = {}) : script_(std::move(script)) {}

    void read(const std::string& nutzdaten, const vr::QXMLReaderContext& ziel, const vr::ILogger*,
              std::vector<vr::Einlesefehler>* fehler) const override {
        texts.push_back(nutzdaten);
        // Runs after the text is recorded, so the text is kept even when the script throws. The
        // error list is dereferenced here, so a caller must pass a non-null one whenever a script
        // is set.
        if (script_) script_(ziel, *fehler);
    }

    // mutable because read is const in the interface, and the tests hold their readers as const.
    mutable std::vector<std::string> texts;

private:
    Script script_;
};

// The cast gives null both when nothing is stored and when the stored object has another type.
// Tests that dereference the result directly assert a return code of 0 first.
const QORNutzdatenListe* listOf(FakeVorgang& vorgang) {
    return dynamic_cast<const QORNutzdatenListe*>(vorgang.getNutzdaten());
}

}  // namespace

TEST(ReadNutzdaten, ReadsEveryBlockWithItsHeaderAndPayload) {
    FakeHost host;
    host.offersProgress = true;
    const std::string zusatz =
        "<Empfaenger id=\"F\">9198</Empfaenger><Zusatz><Info>a</Info><Info>b</Info><Info>c</Info></Zusatz>";
    // The two blocks differ in ticket, Kz09 value and Zusatz, so a value taken from the wrong
    // block shows up.
    FakeVorgang vorgang(transfer(block("T1", payload("74931"), zusatz) + block("T2", payload("12345"))));
    const vr::QXMLReader reader(true);

    ASSERT_EQ(tavo::qor2::readNutzdaten(nullptr, vorgang, &reader, false), 0);
    const QORNutzdatenListe* liste = listOf(vorgang);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 2);

    const QORDaten& erster = liste->at(0);
    // Prefix indices count from 1 while list positions count from 0: at(0) is Nutzdatenblock[1]
    // and at(1) is Nutzdatenblock[2]. Nutzdaten[1] is the same in both because it counts within
    // its block.
    EXPECT_EQ(erster.getPrefix(), "/Vindel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    EXPECT_EQ(erster.getNutzdatenTicket(), "T1");
    EXPECT_EQ(erster.getVersion(), "11");
    EXPECT_EQ(erster.getEmpfaenger(), "9198");
    EXPECT_EQ(erster.getEmpfaengerId(), "F");
    EXPECT_EQ(erster.getProduktName(), "Prog");
    EXPECT_EQ(erster.getProduktVersion(), "1.0");
    EXPECT_EQ(erster.getDatenLieferant(), "Lieferant");
    EXPECT_EQ(erster.getZusatzInfos(), (std::vector<std::string>{"a", "b", "c"}));
    // The payload's own version, from the attribute on Anmeldungssteuern; the 11 expected from
    // getVersion is the one on the NutzdatenHeader.
    EXPECT_EQ(erster.getNutzdatenVersion(), "2021");
    EXPECT_EQ(erster.getNutzdatenArt(), "UStVA");
    const QORIdentifier kz09("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", Indices{1, 1, 1, 1});
    EXPECT_EQ(erster.getWert(kz09), "74931");
    EXPECT_EQ(liste->at(1).getWert(kz09), "12345");
    EXPECT_EQ(liste->at(1).getPrefix(), "/Vindel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]");

    // The 17 characters are the 16 of the Nutzdatenblock start tag plus the bracket that opens the
    // header, so datenTeil has to begin right behind the DatenTeil start tag.
    EXPECT_EQ(vorgang.datenTeil.substr(0, 17), "<Nutzdatenblock><");
    // Compares addresses, not text: datenTeil must end at the very byte of transferXml where the
    // closing DatenTeil tag begins. A copy with equal content would fail, so datenTeil has to
    // refer into the buffer of transferXml and depends on that buffer staying unchanged.
    EXPECT_EQ(vorgang.datenTeil.data() + vorgang.datenTeil.size(),
              vorgang.transferXml.data() + vorgang.transferXml.find("</DatenTeil>"));
    // Two blocks give three reports, from 0 of 2 through 1 of 2 to 2 of 2.
    EXPECT_EQ(host.progress, (std::vector<ProgressReport>{{10, 0, 2}, {10, 1, 2}, {10, 2, 2}}));
    EXPECT_EQ(host.progressObjectsAlive, 0);
    EXPECT_TRUE(host.logger.has({2, "{{ Einstieg >>tavo::qor2::readNutzdaten<<"}));
    EXPECT_TRUE(host.logger.has({1, "nutzdatenIdx=2"}));
}

TEST(ReadNutzdaten, HandsTheReaderThePayloadWithoutItsTags) {
    FakeHost host;
    FakeVorgang vorgang(transfer(block("T1", "<Nutzdaten><A>1</A></Nutzdaten>", "")));
    const ScriptedReader reader;
    ASSERT_EQ(tavo::qor2::readNutzdaten(nullptr, vorgang, &reader, false), 0);
    // The reader receives only what stands between the Nutzdaten tags, so declarations made on
    // those tags or further out are not part of the cut-out text itself.
    EXPECT_EQ(reader.texts, (std::vector<std::string>{"<A>1</A>"}));
    EXPECT_EQ(listOf(vorgang)->at(0).getEmpfaenger(), "");  // a header without recipient reads normally
    EXPECT_EQ(listOf(vorgang)->at(0).getEmpfaengerId(), "");
    EXPECT_TRUE(host.progress.empty());  // no progress object: nothing reported
}

// A prefix declared on an ancestor has to stay known when the payload is read on its own. The
// first four cases move the same declaration inward one element at a time, from Vindel to
// Nutzdaten, and each must still yield 74931 for Kz09. The lookup path carries no prefix although
// the root element does.
TEST(ReadNutzdaten, PayloadsReadWithTheNamespacesInScopeAroundThem) {
    const std::string bound = " xmlns:u=\"urn:u\"";
    const std::string root = "u:Anmeldungssteuern";
    const auto prefixed = [&root](const std::string& declarations) {
        return "<" + root + declarations +
               " art=\"UStVA\" version=\"2021\"><Steuerfall><Umsatzsteuervoranmeldung><Kz09>74931</Kz09>"
               "</Umsatzsteuervoranmeldung></Steuerfall></" +
               root + ">";
    };
    // The first four arguments are pasted directly behind an element name, so a declaration needs
    // its own leading blank, as bound has.
    const auto document = [](const std::string& onVindel, const std::string& onDatenTeil, const std::string& onBlock,
                             const std::string& onNutzdaten, const std::string& nutzdaten) {
        return "<Vindel" + onVindel + "><DatenTeil" + onDatenTeil + "><Nutzdatenblock" + onBlock +
               "><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket></NutzdatenHeader>"
               "<Nutzdaten" +
               onNutzdaten + ">" + nutzdaten + "</Nutzdaten></Nutzdatenblock></DatenTeil></Vindel>";
    };
    // In the sixth case the root declares both u and the default namespace again, although Vindel
    // already binds them, and a comment stands before it. Bringing the outer declarations along
    // must not put the same attribute on the root twice, which XML forbids. The last two cases
    // show that a payload is refused when it has text before its root or more than one root.
    const struct {
        const char* name;
        std::string xml;
        std::int32_t code;
    } kCases[] = {
        {"bound on Vindel", document(bound, "", "", "", prefixed("")), 0},
        {"bound on DatenTeil", document("", bound, "", "", prefixed("")), 0},
        {"bound on Nutzdatenblock", document("", "", bound, "", prefixed("")), 0},
        {"bound on Nutzdaten", document("", "", "", bound, prefixed("")), 0},
        {"bound on the payload's root", document("", "", "", "", prefixed(bound)), 0},
        {"bound on the root and around it",
         document(" xmlns:u=\"urn:a\" xmlns=\"urn:d\"", "", "", "",
                  "<!-- c -->\n" + prefixed(bound + " xmlns=\"urn:e\"")),
         0},
        {"text before the root", document(bound, "", "", "", "x" + prefixed("")), 610301006},
        {"a second root", document(bound, "", "", "", prefixed("") + prefixed("")), 610301006},
    };
    for (const auto& [name, xml, code] : kCases) {
        FakeHost host;
        FakeVorgang vorgang(xml);
        const vr::QXMLReader reader(true);
        ASSERT_EQ(tavo::qor2::readNutzdaten(nullptr, vorgang, &reader, false), code) << name;
        // A refused payload leaves no list to look into.
        if (code != 0) continue;
        const QORIdentifier kz09("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", Indices{1, 1, 1, 1});
        EXPECT_EQ(listOf(vorgang)->at(0).getWert(kz09), "74931") << name;
        EXPECT_EQ(listOf(vorgang)->at(0).getNutzdatenArt(), "UStVA") << name;
    }
}

TEST(ReadNutzdaten, RefusedDocumentsGiveTheirCodeAndNoList) {
    struct Case {
        const char* name;
        std::string xml;
        std::int32_t code;
        // Holds only the beginning of the expected log line; what follows it, such as a parser's
        // own wording, is not compared.
        std::string line;
    };
    // In the row with two payloads, the faulty block 2 stands between two valid ones, and still no
    // list may be stored: a transfer is taken whole or not at all. In the last row the broken
    // reference sits inside an XML comment, where a parser does not resolve it, so the document
    // itself is well-formed and the failure belongs to the reading of the header.
    const Case kCases[] = {
        {"not well-formed", "<Vindel><DatenTeil>", 610301006, "Fehler beim Lesen der XML-Daten: "},
        {"declared in Latin-1, with an umlaut", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Vindel>\xE4</Vindel>",
         610301006,
         "Fehler beim Lesen der XML-Daten: Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist "
         "\"UTF-8\""},
        {"no data part", "<Vindel><TransferHeader/></Vindel>", 610301252, "Keinen DatenTeil in den XML-Daten gefunden"},
        {"no block", transfer(""), 610301006, "Kein Nutzdatenblock in den XML-Daten gefunden"},
        {"two payloads in block 2",
         transfer(block("T1", payload("1")) + block("T2", payload("2") + payload("3")) + block("T3", payload("4"))),
         610301109, "Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
        {"no payload", transfer(block("T1", "")), 610301006,
         "Kein Nutzdaten-Element innerhalb des 1. Nutzdatenblock gefunden"},
        {"undecodable header", transfer(block("<!-- &#; -->", payload("1"))), 610301006,
         "Fehler beim Einlesen des XML-Daten: Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig "
         "bei NutzdatenTicket[1]"},
    };
    for (const auto& [name, xml, code, line] : kCases) {
        FakeHost host;
        host.offersProgress = true;
        FakeVorgang vorgang(xml);
        const vr::QXMLReader reader(true);
        EXPECT_EQ(tavo::qor2::readNutzdaten(nullptr, vorgang, &reader, false), code) << name;
        EXPECT_EQ(vorgang.getNutzdaten(), nullptr) << name;
        EXPECT_EQ(host.progressObjectsAlive, 0) << name;
        // One refused document must give exactly one line at level 4, so a failure may not be
        // logged a second time on its way out.
        const std::vector<std::string> errors = host.logger.at(4);
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0].substr(0, line.size()), line) << name;
    }
}

// The document is a valid one, so the code and the message can only come from the null reader.
TEST(ReadNutzdaten, WithoutReaderNothingIsRead) {
    FakeHost host;
    FakeVorgang vorgang(transfer(block("T1", payload("1"))));
    EXPECT_EQ(tavo::qor2::readNutzdaten(nullptr, vorgang, nullptr, false), 610301001);
    EXPECT_EQ(host.logger.at(4), (std::vector<std::string>{"Kein QOR-Reader vorhanden"}));
    EXPECT_EQ(vorgang.getNutzdaten(), nullptr);
}

TEST(ReadNutzdaten, FailuresOfTheReaderBecomeCodes) {
    struct Case {
        const char* name;
        ScriptedReader::Script script;
        std::int32_t code;
        std::vector<std::string> lines;
    };
    // Errors collected in the vector give a summary line with their count and then one line each,
    // in the order they were added: two errors, three lines. A thrown exception gives a single
    // line. An XMLException shares its code with the collected errors, while another runtime error
    // has a code of its own.
    const Case kCases[] = {
        {"read errors",
         [](const vr::QXMLReaderContext&, std::vector<vr::Einlesefehler>& fehler) {
             fehler.push_back({"c1", "erster"});
             fehler.push_back({"c2", "zweiter"});
         },
         610301006,
         {"Das Einlesen durch den QOR-Reader hat 2 Fehler geliefert: ", "Einlesefehler: Code c1; Text \"erster\"",
          "Einlesefehler: Code c2; Text \"zweiter\""}},
        {"unreadable payload",
         [](const vr::QXMLReaderContext&, std::vector<vr::Einlesefehler>&) {
             throw vr::XMLException("", "", "", "kaputt");
         },
         610301006,
         {"XMLException aufgetreten, Nachricht: kaputt"}},
        {"other runtime error",
         [](const vr::QXMLReaderContext&, std::vector<vr::Einlesefehler>&) { throw std::runtime_error("leer"); },
         610001001,
         {"Laufzeitfehler aufgetreten, Nachricht: leer"}},
    };
    for (const auto& [name, script, code, lines] : kCases) {
        FakeHost host;
        FakeVorgang vorgang(transfer(block("T1", payload("1"))));
        const ScriptedReader reader(script);
        EXPECT_EQ(tavo::qor2::readNutzdaten(nullptr, vorgang, &reader, false), code) << name;
        // Compares the whole list, so an extra or reordered line at level 4 fails as well.
        EXPECT_EQ(host.logger.at(4), lines) << name;
        EXPECT_EQ(vorgang.getNutzdaten(), nullptr) << name;
    }
}

// The last argument, true, switches on declaration mode. What the reader stores in aliasDaten for
// a field must then come back as the private Kennnummer of that same field.
TEST(ReadNutzdaten, DeclarationBlocksTakeTheAliasesAsPrivateKennnummern) {
    FakeHost host;
    FakeVorgang vorgang(transfer(block("T1", "<Nutzdaten><E><F alias=\"K7\">1</F></E></Nutzdaten>")));
    const QORIdentifier feld("/E/F", Indices{1, 1});
    const ScriptedReader reader([&feld](const vr::QXMLReaderContext& ziel, std::vector<vr::Einlesefehler>&) {
        // The script does not parse the payload; it writes the value, the alias and the version
        // itself. Value and alias use the same identifier, which is what links K7 to the field
        // /E/F.
        ziel.daten->setWert(feld, "1");
        ziel.aliasDaten->setWert(feld, "K7");
        ziel.steuerung->setVersion("3");
    });
    ASSERT_EQ(tavo::qor2::readNutzdaten(nullptr, vorgang, &reader, true), 0);
    // The cast gives null for a plain QORDaten, so this also checks that declaration mode creates
    // the other type.
    const auto* daten = dynamic_cast<const tavo::qor2::QOREErklDaten*>(&listOf(vorgang)->at(0));
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->getPrivateKennnummer(feld), "K7");
    EXPECT_EQ(daten->getNutzdatenVersion(), "3");
    EXPECT_EQ(daten->getNutzdatenTicket(), "T1");
}

// Calls readXml directly in order to hand it a plain QORDaten together with declaration mode. The
// mismatch is logged at level 4 but is not a failure: the code stays 0.
TEST(ReadXml, AnyBlockOtherThanDeclarationDataIsLoggedInDeclarationMode) {
    FakeHost host;
    QORDaten block;
    const ScriptedReader reader;
    EXPECT_EQ(tavo::qor2::readXml(nullptr, "<A/>", 1, reader, block, true), 0);
    EXPECT_EQ(host.logger.at(4), (std::vector<std::string>{"Nutzdaten liegen nicht im erwartetem Typ vor."}));
}
