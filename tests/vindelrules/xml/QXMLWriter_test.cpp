/*
 * Pins down the exact text that QXMLWriter produces and the messages with which it refuses input.
 * Most tests describe their data as a list of Eintrag, which datenAus puts into a DatenImpl, and
 * write it against the small model that antrag() builds. Tests of accepted input go through
 * schreibe and compare the returned text. Tests of refused input call write directly, because they
 * need the exception, and two of them also check that the output buffer keeps its former content.
 */
#include "vindelrules/xml/QXMLWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/vindelrules/xml/QXMLTestDatenart.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/xml/QXMLIdentifierImpl.h"

using namespace vindelrules_39_0;

namespace {

struct Eintrag {
    std::string pfad;
    // One index for each segment of the path, counted from 1: {1, 2, 1} on /Antrag/Posten/Betrag
    // is the first Betrag in the second Posten.
    Indices indices;
    std::string wert;
};

// /Antrag with the fields Zeit, Datum and the transient Notiz, then the groups Posten (Betrag, Art) and
// Kopf (Name); the attachment group /Anhaenge/Anhaenge with Datei.
std::unique_ptr<MetaDatenartVZApp> antrag(DatenartVZAppDaten daten = test::qxmlDaten("Antrag")) {
    // The order of both lists is the model order that the expected texts rely on. baueDatenart
    // numbers the fields from 0, so /Antrag/Datum gets the unique name F1, which the test of
    // refused identifiers uses.
    return test::baueDatenart(daten, {"/Antrag", "/Antrag/Posten", "/Antrag/Kopf", "/Anhaenge", "/Anhaenge/Anhaenge"},
                              {"/Antrag/Zeit", "/Antrag/Datum", "/Antrag/Notiz", "/Antrag/Posten/Betrag",
                               "/Antrag/Posten/Art", "/Antrag/Kopf/Name", "/Anhaenge/Anhaenge/Datei"},
                              {"/Antrag/Notiz"});
}

DatenImpl datenAus(const std::vector<Eintrag>& eintraege) {
    DatenImpl daten;
    for (const Eintrag& e : eintraege) daten.setWert(QXMLIdentifierImpl(e.pfad, e.indices), e.wert);
    return daten;
}

// Does not catch anything, so a refused entry ends the calling test with the exception. The text
// is returned by value and outlives the local buffer.
std::string schreibe(const IMetaDatenartVZApp& meta, const std::vector<Eintrag>& eintraege,
                     const QXMLWriterParameter& parameter = {}) {
    const DatenImpl daten = datenAus(eintraege);
    std::string ausgabe;
    return QXMLWriter(meta).write(ausgabe, &daten, nullptr, parameter, 0);
}

// The namespace and the version come from qxmlDaten, and a change there must be repeated here. The
// version is the year 2021 because vzBasiert is set.
const char kAntragStart[] = "<Antrag xmlns=\"http://tavo.example/test/v2021\" version=\"2021\">";

TEST(QXMLWriter, FieldsComeBeforeGroupsEachInModelOrderAndInstancesByIndex) {
    const auto meta = antrag();
    EXPECT_EQ(schreibe(*meta, {{"/Antrag/Datum", {1, 1}, "20210408"}, {"/Antrag/Posten/Betrag", {1, 1, 1}, "100"}}),
              std::string(kAntragStart) + "<Datum>20210408</Datum><Posten><Betrag>100</Betrag></Posten></Antrag>");

    // The entries are deliberately out of order. Zeit and Datum come first although Kopf is given
    // before them, Posten precedes Kopf as in the model, and the Posten with index 1 precedes that
    // with index 2. The empty value of Zeit still yields an element.
    EXPECT_EQ(schreibe(*meta, {{"/Antrag/Kopf/Name", {1, 1, 1}, "K"},
                               {"/Antrag/Posten/Art", {1, 2, 1}, "A2"},
                               {"/Antrag/Posten/Betrag", {1, 2, 1}, "B2"},
                               {"/Antrag/Posten/Betrag", {1, 1, 2}, "B1b"},
                               {"/Antrag/Posten/Betrag", {1, 1, 1}, "B1a"},
                               {"/Antrag/Datum", {1, 1}, "D"},
                               {"/Antrag/Zeit", {1, 1}, ""}}),
              std::string(kAntragStart) +
                  "<Zeit></Zeit><Datum>D</Datum><Posten><Betrag>B1a</Betrag><Betrag>B1b</Betrag></Posten>"
                  "<Posten><Betrag>B2</Betrag><Art>A2</Art></Posten><Kopf><Name>K</Name></Kopf></Antrag>");
}

TEST(QXMLWriter, ContainersAndTransientFieldsAreLeftOut) {
    const auto meta = antrag();
    // A value on the group Posten produces neither text nor an empty Posten element, and the
    // transient Notiz is dropped without an error.
    EXPECT_EQ(
        schreibe(*meta,
                 {{"/Antrag/Posten", {1, 1}, "x"}, {"/Antrag/Notiz", {1, 1}, "n"}, {"/Antrag/Datum", {1, 1}, "D"}}),
        std::string(kAntragStart) + "<Datum>D</Datum></Antrag>");
    // Without any entries the root element is still written, with its attributes.
    EXPECT_EQ(schreibe(*meta, {}), std::string(kAntragStart) + "</Antrag>");
}

TEST(QXMLWriter, RefusesUnknownFieldsIndicesThatMissTheirPathAndGaps) {
    struct Fall {
        std::vector<Eintrag> eintraege;
        std::string meldung;
    };
    // A gap is reported at the level where the index jumps: {1, 1, 1} and {1, 3, 1} lack the
    // second Posten, so the group is named, while {1, 1, 1} and {1, 1, 3} lack the second Betrag,
    // so the field is named. Starting at 2 is a gap too. F1 is refused although a field has that
    // unique name, since this model is addressed by path. The last two cases give one index too
    // few and one too many.
    const Fall faelle[] = {
        {{{"/Antrag/Posten/Betrag", {1, 1, 1}, "1"}, {"/Antrag/Posten/Betrag", {1, 3, 1}, "3"}},
         "The given data contains gaps (see /Antrag/Posten)."},
        {{{"/Antrag/Posten/Betrag", {1, 2, 1}, "2"}}, "The given data contains gaps (see /Antrag/Posten)."},
        {{{"/Antrag/Posten/Betrag", {1, 1, 1}, "1"}, {"/Antrag/Posten/Betrag", {1, 1, 3}, "3"}},
         "The given data contains gaps (see /Antrag/Posten/Betrag)."},
        {{{"/Antrag/Unbekannt", {1, 1}, "1"}},
         "The field identifier '/Antrag/Unbekannt' is not modelled in the meta data."},
        {{{"F1", {1}, "1"}}, "The field identifier 'F1' is not modelled in the meta data."},
        {{{"/Antrag/Posten/Betrag", {1, 1}, "1"}},
         "The indices of the field identifier '/Antrag/Posten/Betrag' do not fit its path."},
        {{{"/Antrag/Datum", {1, 1, 1}, "1"}},
         "The indices of the field identifier '/Antrag/Datum' do not fit its path."},
    };
    const auto meta = antrag();
    for (const Fall& fall : faelle) {
        const DatenImpl daten = datenAus(fall.eintraege);
        // The buffer starts with known text, so output written before the refusal would show up in
        // the comparison after the catch.
        std::string ausgabe = "vorher";
        try {
            QXMLWriter(*meta).write(ausgabe, &daten, nullptr, {}, 0);
            // Reached only when write accepts the data; an exception of another type leaves the
            // test and fails it as well.
            ADD_FAILURE() << fall.meldung;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), fall.meldung);
        }
        EXPECT_EQ(ausgabe, "vorher");
    }
}

TEST(QXMLWriter, EscapesValuesUnlessTheCallerTurnsItOff) {
    const auto meta = antrag();
    // Has the five characters for which XML predefines entities, and an umlaut, which must stay as
    // it is.
    const std::vector<Eintrag> eintraege{{"/Antrag/Datum", {1, 1}, "a<b&c\"'>ä"}};
    EXPECT_EQ(schreibe(*meta, eintraege),
              std::string(kAntragStart) + "<Datum>a&lt;b&amp;c&quot;&apos;&gt;ä</Datum></Antrag>");
    // With escaping off the value goes out unchanged, so the caller is responsible for passing
    // text that is already valid as XML content.
    EXPECT_EQ(schreibe(*meta, eintraege, {.escape = false}),
              std::string(kAntragStart) + "<Datum>a<b&c\"'>ä</Datum></Antrag>");
}

TEST(QXMLWriter, ACarriageReturnIsWrittenAsAReferenceAndWhatXmlCannotHoldIsRefused) {
    const auto meta = antrag();
    // Only the carriage return becomes a reference, as a parser would otherwise normalise it away.
    // Line feed, tab and the characters of three and four UTF-8 bytes stay literal.
    EXPECT_EQ(schreibe(*meta, {{"/Antrag/Datum", {1, 1}, "a\r\nb\tc\u20ac\U0001F600"}}),
              std::string(kAntragStart) + "<Datum>a&#13;\nb\tc\u20ac\U0001F600</Datum></Antrag>");

    const char* const unlesbar[] = {
        "a\x01b",        // a control character
        "a\x7F\x1B",     // escape, after a delete that XML allows
        "\xEF\xBF\xBE",  // U+FFFE
        "\xED\xA0\x80",  // a surrogate
        "\xC3",          // a sequence cut short
        "\xC0\xA0",      // an overlong form
        "\xFF",          // no UTF-8 at all
    };
    for (const char* wert : unlesbar) {
        // Turning escaping off must not turn off this check, because XML 1.0 has no notation for
        // such characters, not even a reference.
        for (const bool escape : {true, false}) {
            // Zeit is valid and precedes Datum in the model, so a writer that filled the caller's
            // buffer as it went would have changed it before reaching the bad value.
            const DatenImpl daten = datenAus({{"/Antrag/Zeit", {1, 1}, "1"}, {"/Antrag/Datum", {1, 1}, wert}});
            std::string ausgabe = "vorher";
            try {
                QXMLWriter(*meta).write(ausgabe, &daten, nullptr, {.escape = escape}, 0);
                ADD_FAILURE() << "accepted: " << wert;
            } catch (const std::invalid_argument& e) {
                EXPECT_THAT(e.what(), ::testing::StartsWith("The value of the field identifier '/Antrag/Datum' holds a "
                                                            "character that XML 1.0 cannot represent"));
            }
            EXPECT_EQ(ausgabe, "vorher");
        }
    }
}

TEST(QXMLWriter, AttachmentPartFollowsWithNamespacesOnlyFromSchemaVersionTwo) {
    // The attachment entry is given first, yet its part must follow the main one.
    const std::vector<Eintrag> eintraege{{"/Anhaenge/Anhaenge/Datei", {1, 1, 1}, "x"}, {"/Antrag/Datum", {1, 1}, "D"}};
    struct Fall {
        std::string schemaVersion;
        std::string erwartet;
    };
    // Version 2.0 puts the namespaces on both roots and writes only one Anhaenge level. With 1.8
    // or an empty version there are no namespaces and both Anhaenge levels appear. The attachment
    // root has its own version, 1, from anhaengeVersion.
    const Fall faelle[] = {
        {"2.0", std::string(kAntragStart) +
                    "<Datum>D</Datum></Antrag><Anhaenge xmlns=\"http://tavo.example/anhaenge/v1\" version=\"1\">"
                    "<Datei>x</Datei></Anhaenge>"},
        {"1.8",
         "<Antrag version=\"2021\"><Datum>D</Datum></Antrag><Anhaenge version=\"1\"><Anhaenge><Datei>x</Datei>"
         "</Anhaenge></Anhaenge>"},
        {"",
         "<Antrag version=\"2021\"><Datum>D</Datum></Antrag><Anhaenge version=\"1\"><Anhaenge><Datei>x</Datei>"
         "</Anhaenge></Anhaenge>"},
    };
    for (const Fall& fall : faelle) {
        DatenartVZAppDaten daten = test::qxmlDaten("Antrag");
        daten.qXMLSchemaSpecificationVersion = fall.schemaVersion;
        EXPECT_EQ(schreibe(*antrag(daten), eintraege), fall.erwartet) << fall.schemaVersion;
    }
}

TEST(QXMLWriter, WithoutRootGroupThePayloadIsEnclosedInTheRootElement) {
    DatenartVZAppDaten daten = test::qxmlDaten("Antrag");
    // The top group Steuerfall is then no root itself, so the configured element name Antrag is
    // wrapped around it.
    daten.qXMLRootGroupLevelAsRoot = false;
    // Switches the version attribute from the year 2021 to the appVersion, 3.
    daten.vzBasiert = false;
    const auto meta = test::baueDatenart(daten, {"/Steuerfall"}, {"/Steuerfall/Kz81"});
    EXPECT_EQ(schreibe(*meta, {{"/Steuerfall/Kz81", {1, 1}, "1"}}),
              "<Antrag xmlns=\"http://tavo.example/test/v2021\" version=\"3\"><Steuerfall><Kz81>1</Kz81></Steuerfall>"
              "</Antrag>");
}

TEST(QXMLWriter, RefusesWhatItCannotWriteBeforeLookingAtTheData) {
    const auto meta = antrag();
    const QXMLWriter writer(*meta);
    // This field is unknown and would be refused too. That the first two cases report the
    // parameter instead shows that the parameters are checked before the data.
    const DatenImpl daten = datenAus({{"/Antrag/Unbekannt", {1, 1}, "1"}});
    const Zusatzdaten zusatzdaten{{"Name", "Wert"}};
    struct Fall {
        const IDaten* daten;
        const Zusatzdaten* zusatzdaten;
        QXMLWriterParameter parameter;
        std::string meldung;
    };
    const Fall faelle[] = {
        {&daten, &zusatzdaten, {}, "The parameter 'zusatzDaten' must be empty or null."},
        {&daten,
         nullptr,
         {.vorsatz = {"x"}},
         "The parameter 'vorsatz' inside the parameter 'parameter' must be empty."},
        {nullptr, nullptr, {}, "The parameter 'daten' must not be null."},
    };
    for (const Fall& fall : faelle) {
        std::string ausgabe;
        try {
            writer.write(ausgabe, fall.daten, fall.zusatzdaten, fall.parameter, 0);
            ADD_FAILURE() << fall.meldung;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), fall.meldung);
        }
    }

    DatenartVZAppDaten eindeutig = test::qxmlDaten("Antrag");
    eindeutig.feldnamenEindeutig = true;
    const auto eindeutigeMeta = antrag(eindeutig);
    // The constructor itself refuses meta data with feldnamenEindeutig, so no write is needed. The
    // braces matter: with parentheses the statement would declare a pointer variable instead of
    // constructing a writer.
    EXPECT_THROW(QXMLWriter{*eindeutigeMeta}, std::invalid_argument);
}

}  // namespace
