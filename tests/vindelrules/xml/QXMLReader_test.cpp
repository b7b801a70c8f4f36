/*
 * Tests the path from an XML payload to the values, control information, additional data, aliases
 * and faults that QXMLReader hands to its destinations. An element without child elements becomes
 * a value, stored under its path with one index per path part. Faults in attributes are listed
 * while reading goes on, whereas payloads that cannot be parsed or declare forbidden things end in
 * an exception. Values reach the destination during parsing, so those read before an exception
 * remain there. Most tests read through a fresh Lesung and compare its contents.
 */
#include "vindelrules/xml/QXMLReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "tests/vindelrules/xml/QXMLLesung.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/xml/QXMLNutzdatenHandler.h"

using namespace vindelrules_39_0;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using vindelrules_39_0::test::Lesung;

namespace {

const char kKz81[] =
    "<Nutzdaten><Anmeldungssteuern version=\"2021\"><Steuerfall><Umsatzsteuervoranmeldung><Kz81>100</Kz81>"
    "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern></Nutzdaten>";

// Puts the content below one root with a valid version, so that a test sees no faults except those
// its own content causes. Paths then start with /Anmeldungssteuern and a first index of 1.
std::string wurzel(const std::string& inhalt) {
    return "<Nutzdaten><Anmeldungssteuern version=\"2021\">" + inhalt + "</Anmeldungssteuern></Nutzdaten>";
}

// With the flag set, the root is part of the path and has an index: four parts, four indices.
// Without it both disappear and three remain. A given root name replaces the element's name in the
// path, and therefore has no effect when the root is left out.
TEST(QXMLReader, RootGroupFlagAndRootNameDecideTheFirstPathPart) {
    struct Fall {
        QXMLReader reader;
        std::string text;
        std::string erwartet;
    };
    const std::string ohneWrapper =
        "<Anmeldungssteuern version=\"2021\"><Steuerfall><Umsatzsteuervoranmeldung><Kz81>100</Kz81>"
        "</Umsatzsteuervoranmeldung></Steuerfall></Anmeldungssteuern>";
    const Fall faelle[] = {
        {QXMLReader(true), kKz81, "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81[1,1,1,1]=100"},
        {QXMLReader(false), kKz81, "/Steuerfall/Umsatzsteuervoranmeldung/Kz81[1,1,1]=100"},
        {QXMLReader(true, "Wurzel", false), kKz81, "/Wurzel/Steuerfall/Umsatzsteuervoranmeldung/Kz81[1,1,1,1]=100"},
        {QXMLReader(false, "Wurzel", false), kKz81, "/Steuerfall/Umsatzsteuervoranmeldung/Kz81[1,1,1]=100"},
        {QXMLReader(true, "", true), ohneWrapper,
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81[1,1,1,1]=100"},
    };
    for (const Fall& fall : faelle) {
        Lesung lesung;
        lesung.lies(fall.text, fall.reader);
        EXPECT_THAT(lesung.werte(), ElementsAre(fall.erwartet));
        EXPECT_EQ(lesung.steuerung.version, "2021");
        // The kind comes from the element's own name, even where the path shows "Wurzel" instead.
        EXPECT_EQ(lesung.steuerung.art, "Anmeldungssteuern");
        EXPECT_THAT(lesung.fehler, IsEmpty());
    }
}

TEST(QXMLReader, SiblingInstancesCountFromOneBelowEachParentInstance) {
    Lesung lesung;
    // The second G has index 2, and its A starts again at 1, giving [1,2,1]. The entries come out
    // in the order of their names and not of the document, so C, read last, stands before the
    // values of G.
    lesung.lies(wurzel("<G><A>1</A><A>2</A></G><G><A>3</A><B>4</B></G><C>5</C>"));
    EXPECT_THAT(lesung.werte(), ElementsAre("/Anmeldungssteuern/C[1,1]=5", "/Anmeldungssteuern/G/A[1,1,1]=1",
                                            "/Anmeldungssteuern/G/A[1,1,2]=2", "/Anmeldungssteuern/G/A[1,2,1]=3",
                                            "/Anmeldungssteuern/G/B[1,2,1]=4"));
}

TEST(QXMLReader, LeafTextIsTheValueAsItStands) {
    Lesung lesung;
    // White space and line breaks belong to the value, and an empty element gives an empty one. G
    // has a child, so the text around C is dropped. In D the parser delivers references, CDATA and
    // plain text, which must be joined to one value.
    lesung.lies(wurzel("<A>  x y \n</A><B/><G>text<C>1</C>mehr</G><D>&lt;&amp;<![CDATA[<]]>München</D>"));
    EXPECT_THAT(lesung.werte(), ElementsAre("/Anmeldungssteuern/A[1,1]=  x y \n", "/Anmeldungssteuern/B[1,1]=",
                                            "/Anmeldungssteuern/D[1,1]=<&<München", "/Anmeldungssteuern/G/C[1,1,1]=1"));
}

/// An element without attributes, for driving the handler directly.
class KeineAttribute : public xercesc::Attributes {
public:
    XMLSize_t getLength() const override { return 0; }
    const XMLCh* getURI(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getLocalName(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getQName(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getType(const XMLSize_t) const override { return nullptr; }
    const XMLCh* getValue(const XMLSize_t) const override { return nullptr; }
    // Xerces has two ways to say "not found": the overloads with an output parameter return false
    // and leave it untouched, the others return -1.
    bool getIndex(const XMLCh* const, const XMLCh* const, XMLSize_t&) const override { return false; }
    int getIndex(const XMLCh* const, const XMLCh* const) const override { return -1; }
    bool getIndex(const XMLCh* const, XMLSize_t&) const override { return false; }
    int getIndex(const XMLCh* const) const override { return -1; }
    const XMLCh* getType(const XMLCh* const, const XMLCh* const) const override { return nullptr; }
    const XMLCh* getType(const XMLCh* const) const override { return nullptr; }
    const XMLCh* getValue(const XMLCh* const, const XMLCh* const) const override { return nullptr; }
    const XMLCh* getValue(const XMLCh* const) const override { return nullptr; }
};

TEST(QXMLNutzdatenHandler, ValueWhoseChunksSplitASurrogatePairIsConvertedWhole) {
    Lesung lesung;
    const QXMLReaderContext ziel{&lesung.steuerung, &lesung.daten, &lesung.zusatzdaten, nullptr};
    // Calling the handler directly fixes where the text is split, which a parsed payload would
    // leave to the parser.
    QXMLNutzdatenHandler handler(ziel, lesung.logger, lesung.fehler, true, "");
    const KeineAttribute keine;
    handler.startElement(u"", u"W", u"W", keine);
    handler.startElement(u"", u"A", u"A", keine);
    // D83D and DE00 together are U+1F600, in UTF-8 F0 9F 98 80. Half a pair cannot be converted,
    // so the chunks have to be collected as UTF-16 and converted at the end tag.
    handler.characters(u"x\xD83D", 2);
    handler.characters(u"\xDE00", 1);
    handler.endElement(u"", u"A", u"A");
    EXPECT_THAT(lesung.werte(), ElementsAre("/W/A[1,1]=x\xF0\x9F\x98\x80"));
}

TEST(QXMLReader, StructuralFaultsAreListedAndLoggedWhileTheValuesStay) {
    struct Fall {
        std::string text;
        std::vector<std::string> codes;
        std::string logZeile;
    };
    // An empty version counts as unset. The root may carry art, namespace declarations and a
    // schema location besides the version; naming a schema file that does not exist is no fault.
    // On ordinary elements only alias is accepted, and it does not excuse a second attribute
    // beside it. Zusatzdaten accepts no x either.
    const Fall faelle[] = {
        {"<Anmeldungssteuern><A>1</A></Anmeldungssteuern>",
         {"versionNichtGesetzt"},
         "error: Das Attribut 'version' ist im Element Anmeldungssteuern nicht gesetzt."},
        {"<Anmeldungssteuern version=\"\"><A>1</A></Anmeldungssteuern>", {"versionNichtGesetzt"}, ""},
        {"<Anmeldungssteuern version=\"2021\" extra=\"x\"><A>1</A></Anmeldungssteuern>",
         {"ungueltigeAttributeVorhanden"},
         "error: Das Element Anmeldungssteuern besitzt zusaetzliche Attribute."},
        {"<Anmeldungssteuern xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"2021\" art=\"X\" "
         "xsi:schemaLocation=\"http://tavo.example/ns /tmp/h9-nicht-da.xsd\"><A>1</A></Anmeldungssteuern>",
         {},
         ""},
        {"<Anmeldungssteuern version=\"2021\"><A typ=\"x\">1</A></Anmeldungssteuern>",
         {"ungueltigeAttributeVorhanden"},
         "error: Das Element A besitzt ungueltige Attribute."},
        {"<Anmeldungssteuern version=\"2021\"><A alias=\"a\" typ=\"x\">1</A></Anmeldungssteuern>",
         {"ungueltigeAttributeVorhanden"},
         ""},
        {"<Anmeldungssteuern version=\"2021\"><Anhaenge><A>1</A></Anhaenge></Anmeldungssteuern>",
         {"anhaengeVersionNichtGesetzt"},
         "error: Das Attribut 'version' ist im Element Anhaenge nicht gesetzt."},
        {"<Anmeldungssteuern version=\"2021\"><Anhaenge version=\"1\" b=\"2\"><A>1</A></Anhaenge></Anmeldungssteuern>",
         {"ungueltigeAttributeVorhanden"},
         "error: Das Element Anhaenge besitzt ungültige Attribute."},
        {"<Anmeldungssteuern version=\"2021\"><Zusatzdaten x=\"1\"><N>v</N></Zusatzdaten><A>1</A>"
         "</Anmeldungssteuern>",
         {"ungueltigeAttributeVorhanden"},
         ""},
    };
    for (const Fall& fall : faelle) {
        Lesung lesung;
        lesung.lies(fall.text);
        // Compares the whole list, so a fault reported twice or an additional one fails the test
        // too.
        EXPECT_EQ(lesung.fehlercodes(), fall.codes) << fall.text;
        // An empty log line in the table means that the log is not checked for this case.
        if (!fall.logZeile.empty()) {
            EXPECT_THAT(lesung.logger.zeilen, ::testing::Contains(fall.logZeile));
        }
        // A listed fault must not cost the values: the leaf below the root still arrives.
        EXPECT_THAT(lesung.werte(), ::testing::Contains(StartsWith("/Anmeldungssteuern/"))) << fall.text;
    }

    Lesung ohneVersion;
    // The art attribute takes precedence over the element's name, which otherwise serves as the
    // kind.
    ohneVersion.lies("<Anmeldungssteuern art=\"Sonder\"><A>1</A></Anmeldungssteuern>");
    EXPECT_EQ(ohneVersion.steuerung.art, "Sonder");
    EXPECT_EQ(ohneVersion.fehler.at(0).text, "Es wurde keine Versioninformation für die Datenart gesetzt.");
}

TEST(QXMLReader, SecondRootIsAnOrdinaryElement) {
    Lesung lesung;
    // The root is recognised once. The second one is counted as a sibling, hence [2,1], and its
    // version is an attribute that ordinary elements may not have, so 2021 stays in force.
    lesung.lies(
        "<Nutzdaten><Anmeldungssteuern version=\"2021\"><A>1</A></Anmeldungssteuern>"
        "<Anmeldungssteuern version=\"2022\"><A>2</A></Anmeldungssteuern></Nutzdaten>");
    EXPECT_THAT(lesung.fehlercodes(), ElementsAre("ungueltigeAttributeVorhanden"));
    EXPECT_EQ(lesung.steuerung.version, "2021");
    EXPECT_THAT(lesung.werte(), ElementsAre("/Anmeldungssteuern/A[1,1]=1", "/Anmeldungssteuern/A[2,1]=2"));
}

TEST(QXMLReader, AttachmentOfAnotherVersionNestsOneLevelDeeper) {
    struct Fall {
        std::string version;
        std::vector<std::string> werte;
    };
    // Version 1 puts X directly below Anhaenge; version 2 repeats the Anhaenge level with index 1.
    // The second X therefore moves from [1,2,1] to [1,1,2,1]. In both cases the path starts at
    // Anhaenge, without the root.
    const Fall faelle[] = {
        {"1", {"/Anhaenge/X/Y[1,1,1]=a", "/Anhaenge/X/Y[1,2,1]=b", "/Anmeldungssteuern/A[1,1]=0"}},
        {"2",
         {"/Anhaenge/Anhaenge/X/Y[1,1,1,1]=a", "/Anhaenge/Anhaenge/X/Y[1,1,2,1]=b", "/Anmeldungssteuern/A[1,1]=0"}},
    };
    for (const Fall& fall : faelle) {
        Lesung lesung;
        lesung.lies("<Nutzdaten><Anmeldungssteuern version=\"2021\"><A>0</A></Anmeldungssteuern><Anhaenge version=\"" +
                    fall.version + "\"><X><Y>a</Y></X><X><Y>b</Y></X></Anhaenge></Nutzdaten>");
        EXPECT_EQ(lesung.steuerung.anhaengeVersion, fall.version);
        EXPECT_EQ(lesung.werte(), fall.werte);
        EXPECT_THAT(lesung.fehler, IsEmpty());
    }
}

TEST(QXMLReader, ZusatzdatenArePairsOutsideThePaths) {
    Lesung lesung;
    lesung.lies(
        wurzel("<A>1</A><Zusatzdaten/><Zusatzdaten><N>eins</N><N>zwei</N><M><Tief>3</Tief></M><Zusatzdaten><L>4</L></"
               "Zusatzdaten>"
               "<Leer></Leer></Zusatzdaten><Zusatzdaten/><A>2</A><B>5</B>"));
    // The first value of a repeated name wins, so N stays "eins". Tief is stored under its own
    // name without M, which has a child and gives no pair. Leer follows the nested Zusatzdaten, so
    // that inner end tag must not end the outer section.
    EXPECT_THAT(lesung.zusatzdaten, ElementsAre(std::pair<const std::string, std::string>("L", "4"),
                                                std::pair<const std::string, std::string>("Leer", ""),
                                                std::pair<const std::string, std::string>("N", "eins"),
                                                std::pair<const std::string, std::string>("Tief", "3")));
    // The second A still gets index 2, so the sections in between neither restart nor advance the
    // counting.
    EXPECT_THAT(lesung.werte(), ElementsAre("/Anmeldungssteuern/A[1,1]=1", "/Anmeldungssteuern/A[1,2]=2",
                                            "/Anmeldungssteuern/B[1,1]=5"));
    EXPECT_THAT(lesung.logger.zeilen, ::testing::Contains("info: inZusatzdaten gesetzt auf true"));
    EXPECT_THAT(lesung.logger.zeilen, ::testing::Contains("info: Zusatzdaten-Wert: eins"));
}

TEST(QXMLReader, WrapperTagInsideALeafKeepsTheTextAroundIt) {
    Lesung lesung;
    // The wrapper tag is ignored inside a leaf as well: it neither turns A into a group nor clears
    // the text collected so far. 100 and 5 give 1005; 1, 2 and 3 give 123.
    lesung.lies(wurzel("<A>100<Nutzdaten/>5</A><B>1<Nutzdaten>2</Nutzdaten>3</B>"));
    EXPECT_THAT(lesung.werte(), ElementsAre("/Anmeldungssteuern/A[1,1]=1005", "/Anmeldungssteuern/B[1,1]=123"));
}

TEST(QXMLReader, AliasBelongsToItsOwnLeafOnly) {
    Lesung lesung;
    // G is not a leaf, so its alias is discarded and must not pass to Anhaenge or B, the next
    // leaves to end. An empty alias creates no entry.
    lesung.lies(wurzel("<A alias=\"a\">1</A><G alias=\"g\"><Anhaenge version=\"1\"/><B>2</B></G><C alias=\"\">3</C>"));
    EXPECT_THAT(lesung.aliase(), ElementsAre("/Anmeldungssteuern/A[1,1]=a"));
    // A, the empty Anhaenge, B and C: a dropped alias does not affect the value.
    EXPECT_EQ(lesung.werte().size(), 4u);

    test::Steuerung steuerung;
    DatenImpl daten;
    std::vector<Einlesefehler> fehler;
    test::AufzeichnenderLogger logger;
    // The destinations for additional data and aliases may be null; the alias is then ignored and
    // the value stored as usual.
    QXMLReader(true).read(wurzel("<A alias=\"a\">1</A>"), {&steuerung, &daten, nullptr, nullptr}, &logger, &fehler);
    EXPECT_EQ(daten.getEintraege().size(), 1u);
}

/// Refuses the values of fields named B: with the given exception, or with one of the parser's whose
/// message is empty.
class RefusingDaten : public DatenImpl {
public:
    explicit RefusingDaten(bool parserAusnahme = false) : parserAusnahme_(parserAusnahme) {}

    void setWert(const IIdentifier& feld, std::string wert) override {
        // The slash makes this match a whole last path part, so a field named AB would be stored.
        if (feld.getName().ends_with("/B")) {
            if (parserAusnahme_) throw xercesc::SAXParseException(u"", u"", u"", 1, 1);
            throw std::invalid_argument("nein");
        }
        DatenImpl::setWert(feld, std::move(wert));
    }

private:
    bool parserAusnahme_;
};

TEST(QXMLReader, UnreadablePayloadsEndWithXMLException) {
    // Fills the path up to exactly the limit. "/Anmeldungssteuern/" has 19 characters, so 493
    // remain of 512; the table adds one letter to go beyond it.
    const std::string tief(MAX_PFAD_LAENGE - std::string("/Anmeldungssteuern/").size(), 'x');
    // The entity b would expand to 100 characters. The declaration itself is refused, whatever the
    // size of the expansion.
    const std::string bombe =
        "<!DOCTYPE Anmeldungssteuern [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
        wurzel("<A>&b;</A>");
    struct Fall {
        std::string text;
        std::string meldung;
    };
    // An empty message is contained in every text, so for the first two cases only the common
    // prefix is checked and the parser's own wording is left open.
    const Fall faelle[] = {
        {"<Nutzdaten><Anmeldungssteuern version=\"2021\"><A>1</A>", ""},
        {"<Anmeldungssteuern version=\"2021\"><A>1</A></Anmeldungssteuern><B>", ""},
        {wurzel("<" + tief + "y>1</" + tief + "y>"), "Ein Elementpfad ist laenger als 512 Bytes."},
        {bombe, "Die Nutzdaten duerfen keine Entitaeten deklarieren."},
        {"<!DOCTYPE A [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><A version=\"1\">&x;</A>",
         "Die Nutzdaten duerfen keine Entitaeten deklarieren."},
    };
    for (const Fall& fall : faelle) {
        Lesung lesung;
        try {
            lesung.lies(fall.text);
            ADD_FAILURE() << "no exception for " << fall.text;
        } catch (const XMLException& e) {
            EXPECT_THAT(e.what(), StartsWith("Fehler beim Parsen des qXMLs: "));
            EXPECT_THAT(e.what(), HasSubstr(fall.meldung));
        }
    }

    Lesung grenze;
    // A path of exactly the permitted length is still accepted.
    grenze.lies(wurzel("<" + tief + ">1</" + tief + ">"));
    EXPECT_EQ(grenze.werte().size(), 1u);

    Lesung teilweise;
    // The stray "<" comes after the complete root, when A has already been stored. The exception
    // does not take the value back, so a caller must not treat the destination as untouched after
    // a failure.
    EXPECT_THROW(teilweise.lies(wurzel("<A>1</A>") + "<", QXMLReader(true, "", true)), XMLException);
    EXPECT_THAT(teilweise.werte(), ElementsAre("/Anmeldungssteuern/A[1,1]=1"));
}

TEST(QXMLReader, ADocumentTypeThatGivesAnAttributeADefaultIsRefused) {
    // The version is absent here, so a default from the document type would fill it in and hide
    // the fault. Both a plain default and a fixed one are refused.
    const std::string ohneVersion = "<Nutzdaten><Anmeldungssteuern><A>1</A></Anmeldungssteuern></Nutzdaten>";
    for (const char* deklaration : {"<!ATTLIST Anmeldungssteuern version CDATA \"9\">",
                                    "<!ATTLIST Anmeldungssteuern version CDATA #FIXED \"9\">"}) {
        Lesung lesung;
        try {
            lesung.lies("<!DOCTYPE Nutzdaten [" + std::string(deklaration) + "]>" + ohneVersion);
            ADD_FAILURE() << "no exception for " << deklaration;
        } catch (const XMLException& e) {
            EXPECT_THAT(e.what(), HasSubstr("Die Nutzdaten duerfen keine Vorgabewerte fuer Attribute deklarieren."));
        }
        // The refusal comes while the document type is read, before the first element, so nothing
        // has been stored.
        EXPECT_THAT(lesung.werte(), IsEmpty()) << deklaration;
    }

    // A declaration that only constrains the document gives no value.
    Lesung eingeschraenkt;
    eingeschraenkt.lies(
        "<!DOCTYPE Nutzdaten [<!ATTLIST Anmeldungssteuern version CDATA #REQUIRED "
        "art CDATA #IMPLIED>]>" +
        wurzel("<A>1</A>"));
    EXPECT_EQ(eingeschraenkt.steuerung.version, "2021");
    EXPECT_THAT(eingeschraenkt.werte(), ElementsAre("/Anmeldungssteuern/A[1,1]=1"));
}

TEST(QXMLReader, FailingDestinationAndWrongCallsAreReported) {
    test::Steuerung steuerung;
    RefusingDaten daten;
    std::vector<Einlesefehler> fehler;
    test::AufzeichnenderLogger logger;
    const QXMLReader reader(true);
    try {
        // The destination throws in the middle of parsing. The reader turns this into its own
        // exception with a general text; the original message "nein" does not appear in it.
        reader.read(wurzel("<A>1</A><B>2</B>"), {&steuerung, &daten, nullptr, nullptr}, &logger, &fehler);
        ADD_FAILURE();
    } catch (const XMLException& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Parsen des qXMLs: Unexpected Exception\n");
    }
    // A was stored before B was refused and stays.
    EXPECT_EQ(daten.getEintraege().size(), 1u);

    // An exception of the parser's type takes another way: its own message is appended, and as
    // that is empty, only the prefix remains.
    RefusingDaten ohneMeldung(true);
    try {
        reader.read(wurzel("<B>2</B>"), {&steuerung, &ohneMeldung, nullptr, nullptr}, &logger, &fehler);
        ADD_FAILURE();
    } catch (const XMLException& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Parsen des qXMLs: ");
    }

    Lesung lesung;
    try {
        // Empty input is refused with a message of its own, without the prefix for parse errors.
        lesung.lies("");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    // The logger and the control information are required, unlike the two destinations that are
    // null here. Their absence is a wrong call and gives std::invalid_argument, not XMLException.
    EXPECT_THROW(reader.read(kKz81, {&steuerung, &daten, nullptr, nullptr}, nullptr, &fehler), std::invalid_argument);
    EXPECT_THROW(reader.read(kKz81, {nullptr, &daten, nullptr, nullptr}, &logger, &fehler), std::invalid_argument);
}

TEST(QXMLReader, DebugLogShowsEveryValueAndTheDataSetAsATestCase) {
    Lesung lesung(true);
    lesung.lies(wurzel("<A>1</A><G><B>2</B></G>"));
    // The reader asks once per read and keeps to the answer, however many values follow.
    EXPECT_EQ(lesung.logger.debugFragen, 1);
    EXPECT_THAT(
        lesung.logger.zeilen,
        ::testing::Contains("debug: Fuege Element '/Anmeldungssteuern/G/B' mit Indices [1,1,1] und Wert hinzu."));
    // In this notation each index follows its own path part, so B with [1,1,1] appears as
    // Anmeldungssteuern[1]/G[1]/B[1]. The line must be the last one, because it sums up the
    // finished data set. It names the fields without their values.
    EXPECT_EQ(lesung.logger.zeilen.back(),
              "debug: Ergebnis des qXML-Readers (Anmeldungssteuern_2021): <Testfall aktiv=\"ja\" nr=\"0\" "
              "beschreibung=\"Datenartversion laut qXML-Reader: Anmeldungssteuern-2021\" methodName=\"checkAll\">"
              "<Daten><Feld name=\"/[]/Anmeldungssteuern[1]/A[1]\"/><Feld name=\"/[]/Anmeldungssteuern[1]/G[1]/B[1]\"/>"
              "</Daten><Ergebnis></Ergebnis></Testfall>");

    Lesung still;
    still.lies(wurzel("<A>1</A>"));
    // The question is asked once here too, and the answer false suppresses the debug lines
    // altogether.
    EXPECT_EQ(still.logger.debugFragen, 1);
    for (const std::string& zeile : still.logger.zeilen) EXPECT_THAT(zeile, ::testing::Not(StartsWith("debug:")));
}

}  // namespace
