/*
 * Tests the factory that turns a kind number and an untyped record pointer into a format. One
 * table holds a row for each of the kinds 0 to 8, and a single loop puts every row through the
 * same checks of type, properties, conversion and reporting. A second test covers unknown kinds
 * and a null record.
 */
#include "vindelrules/model/formats/FormatFactory.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/model/formats/FormatPruefung.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/formats/FormatDaten.h"

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::testing;

namespace {

constexpr const char* kWerte[] = {"A", "B", nullptr};

const FormatDatenZahl kZahl{.nachkommastellen = 2, .maxNachkommastellen = 2};
const FormatDatenString kString{.maxLaengeGeprueft = 3};
const FormatDatenDatum kDatum{.muster = "yyyyMMdd"};
const FormatDatenDatumBereich kBereich{.muster = "yyyyMMdd", .trenner = "-"};
const FormatDatenJa kJa{.wahr = "1"};
const FormatDatenJaNein kJaNein{.wahr = "1", .falsch = "2"};
const FormatDatenVordefiniert kVordefiniert{.minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};
const FormatDatenEnumeration kEnumeration{.werte = kWerte};
const FormatDatenNichtAbgeschlosseneEnumeration kOffen{.maxLaenge = 5, .werte = kWerte};

// The void pointer carries no type, so the record in a row must be of the type that belongs to its
// art.
struct Art {
    std::int32_t art;
    const void* record;
    // Not the same as art: the enumeration kinds 7 and 8 give 1, as the plain string does.
    std::int32_t formatArt;
    const char* feldtyp;
    const char* falscherWert;  ///< a value the format refuses
};

// The refused values fit the records above: "abcd" has 4 characters against 3 allowed, and
// "ABCDEF" has 6 against 5.
const Art kArten[] = {
    {0, &kZahl, 0, "Zahl", "x"},
    {1, &kString, 1, "String", "abcd"},
    {2, &kDatum, 2, "Datum", "2021"},
    {3, &kBereich, 3, "DatumBereich", "20210101"},
    {4, &kJa, 4, "Ja", "2"},
    {5, &kJaNein, 5, "JaNein", "3"},
    {6, &kVordefiniert, 6, "Steuernummer", "123"},
    {7, &kEnumeration, 1, "Enumeration", "C"},
    {8, &kOffen, 1, "NichtAbgeschlosseneEnumeration", "ABCDEF"},
};

}  // namespace

TEST(FormatFactory, BuildsTheFormatOfEachKind) {
    for (const Art& art : kArten) {
        const std::unique_ptr<IFormatDefinition> format = createFormatDefinition(art.art, art.record);
        // An assertion that ends the test is needed here, because the next line dereferences the
        // pointer.
        ASSERT_NE(format, nullptr) << art.art;
        EXPECT_EQ(format->getFormatArt(), art.formatArt) << art.art;
        EXPECT_EQ(boost::any_cast<std::string>(format->getWert(KEY_Feldtyp)), art.feldtyp);
        EXPECT_TRUE(format->getWert("Unbekannt").empty()) << art.art;
        // Numbers are left out because they do publish a sign property.
        if (art.art != 0) {
            EXPECT_TRUE(format->getWert(KEY_Vorzeichen).empty()) << art.art;
        }
        for (const bool zurDarstellung : {true, false}) {
            EXPECT_EQ(format->konvertiere("", Darstellung('.'), zurDarstellung, nullptr), "") << art.art;
        }
        // Quiet checks decide without reporting.
        const Befund still = pruefe(*format, art.falscherWert, {.quiet = true});
        EXPECT_EQ(still.ergebnis, 1) << art.art;
        EXPECT_EQ(still.anzahlMeldungen, 0) << art.art;
        // The same value checked without quiet gives exactly one report, so the silence above is
        // due to the option.
        EXPECT_EQ(pruefe(*format, art.falscherWert).anzahlMeldungen, 1) << art.art;
    }
}

TEST(FormatFactory, UnknownKindGivesNullAndAMissingRecordThrows) {
    // The record is valid, so the null result comes from the kind alone. A valid kind with a null
    // record throws instead.
    EXPECT_EQ(createFormatDefinition(9, &kZahl), nullptr);
    EXPECT_EQ(createFormatDefinition(-1, &kZahl), nullptr);
    EXPECT_THROW(createFormatDefinition(0, nullptr), std::runtime_error);
}
