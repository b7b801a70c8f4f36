/*
 * Checks what a data field built from one value of the print data reports: its format facts, its
 * Kennzahl and Sachbereich, and the ordered properties of its data item. Each test describes a
 * fake field, wraps it in a one-field view and builds the data field from the identifier and value
 * at the view's iterator.
 */
#include "host/standin/print/PrintDataField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/standin/print/PrintFakes.h"

namespace {

using namespace tavo::standin::print;
using namespace tavo::standin::print::testing;
using tavo::print2::PropertyType;

/// The data field of the one value of a view over `field`.
struct OneField {
    explicit OneField(const FakeField& field) : daten({field}, transferDaten) {}

    // Reads the iterator where it starts, without advancing it.
    PrintDataField make() const {
        const auto values = daten.createIterator();
        return PrintDataField(daten, values->getIdentifier(), values->getWert());
    }

    // Stands before daten because members are initialised in this order and daten's constructor
    // takes it.
    FakeTransferDaten transferDaten;
    FakePrintDaten daten;
};

struct FormatCase {
    const char* feldtyp;
    const char* format;
    const char* zahlenformat;
    const char* datumsformat;
    const char* vordefinierterTyp;
};

TEST(PrintDataField, TakesTheFormatFactsOfItsFieldType) {
    // A format lands in one slot at most: Zahl puts ha/a/m under the number format, Datum puts
    // TT.MM. under the date format. The predefined types answer with their own name instead, and
    // the MM.JJ of DATUM_MMJJ shows up in neither slot.
    const FormatCase kCases[] = {
        {"Zahl", "ha/a/m", "ha/a/m", "", ""},
        {"GeldBetragMitCent", "", "", "", ""},
        {"Datum", "TT.MM.", "", "TT.MM.", ""},
        {"DatumBereich", "TT.MM.JJJJ-TT.MM.JJJJ", "", "TT.MM.JJJJ-TT.MM.JJJJ", ""},
        {"String", "", "", "", ""},
        {"Steuernummer", "", "", "", "Steuernummer"},
        {"DATUM_MMJJ", "MM.JJ", "", "", "DATUM_MMJJ"},
    };
    for (const auto& [feldtyp, format, zahlenformat, datumsformat, vordefinierterTyp] : kCases) {
        FakeField field = textField("/Fall/Feld", "1");
        field.feldtyp = feldtyp;
        field.format = format;
        // The OneField is a temporary that is gone after this statement, so the getters below run
        // without the view.
        const PrintDataField made = OneField(field).make();
        EXPECT_EQ(made.getFeldformat(), feldtyp);
        EXPECT_EQ(made.getZahlenformat(), zahlenformat) << feldtyp;
        EXPECT_EQ(made.getDatumsformat(), datumsformat) << feldtyp;
        EXPECT_EQ(made.getVordefinierterTyp(), vordefinierterTyp) << feldtyp;
    }
}

TEST(PrintDataField, CarriesKennzahlSachbereichAndTheItemProperties) {
    FakeField field = kennzahlField("/Fall/Kz81", "Ä1234", "11", "81", "GeldBetragMitCent");
    field.nachkommastellen = 2;
    field.indices = {1, 3};
    const PrintDataField made = OneField(field).make();
    EXPECT_EQ(made.getKennzahl(), "81");
    EXPECT_EQ(made.getSachbereich(), "11");
    EXPECT_EQ(made.getNachkommastellen(), 2);

    std::vector<std::string> properties;
    // Texts and numbers are flattened to name=value, so that one comparison covers names, values
    // and order.
    for (const auto& property : made.getDataItem()->getProperties())
        properties.push_back(property.name + "=" +
                             (property.type == PropertyType::Text ? property.text : std::to_string(property.intValue)));
    // Wertlaenge counts characters: Ä1234 gives 5, though Ä takes two bytes in UTF-8. Empty
    // properties such as Sonderdruck stay in the list, and the indices 1 and 3 become Index1 and
    // Index2.
    const std::vector<std::string> expected = {"Feldkennung=/Fall/Kz81",
                                               "Wert=Ä1234",
                                               "Wertlaenge=5",
                                               "Sachbereich=11",
                                               "Kennzahl=81",
                                               "Feldformat=GeldBetragMitCent",
                                               "Format=",
                                               "Anzahlnachkommastellen=2",
                                               "Sonderdruck=",
                                               "Erste_seite_feld=0",
                                               "Lfdnr_vordruck=1",
                                               "Index1=1",
                                               "Index2=3"};
    EXPECT_EQ(properties, expected);
}

// Without a Kennzahl the property is left out altogether, not listed with an empty value.
TEST(PrintDataField, AFieldWithoutKennzahlSaysSo) {
    const PrintDataField made = OneField(textField("/Fall/Text", "x")).make();
    EXPECT_FALSE(made.hasKennzahl());
    EXPECT_FALSE(made.hasSachbereich());
    EXPECT_EQ(made.getDataItem()->findProperty("Kennzahl"), nullptr);
}

}  // namespace
