/*
 * Checks the free functions that read settings and field properties out of metadata, using fakes
 * filled by hand. One group reads typed values stored under keys, another looks up fields by name
 * or path, and the rest deal with enumeration tables and data type properties. The tests also pin
 * down how each lookup reports a miss, which differs from function to function: an exception,
 * NUMBER_NONE, false or an empty string.
 */
#include "vindelrules/core/meta/MetaAccessors.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/core/FakeMetaDaten.h"
#include "vindelrules/core/Exceptions.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;
using fakes::FakeFormat;
using fakes::FakeMetaDaten;
using fakes::FakeMetaFeld;

TEST(MetaAccessors, ReadTheWriterSettingsOfTheDataType) {
    // The texts are wrapped in std::string because an any_cast needs the exact stored type; a bare
    // literal would be held as a const char pointer.
    const FakeMetaFeld datenart("UStVA", {{KEY_AnhaengeNamespace, std::string("urn:anhaenge")},
                                          {KEY_AnhaengeVersion, std::string("2")},
                                          {KEY_DVLNamespace, std::string("urn:dvl")},
                                          {KEY_qXMLRootElementName, std::string("Anmeldungssteuern")},
                                          {KEY_qXMLSchemaSpecificationVersion, std::string("3.1")},
                                          {KEY_qXMLRootGroupLevelAsRoot, true},
                                          {KEY_TransientField, false}});
    EXPECT_EQ(getAnhaengeNamespace(datenart), "urn:anhaenge");
    EXPECT_EQ(getAnhaengeVersion(datenart), "2");
    EXPECT_EQ(getDVLNamespace(datenart), "urn:dvl");
    EXPECT_EQ(getRootElementName(datenart), "Anmeldungssteuern");
    EXPECT_EQ(getSchemaSpecificationVersion(datenart), "3.1");
    EXPECT_TRUE(isRootGroupLevelAsRoot(datenart));
    EXPECT_FALSE(isTransientField(datenart));

    // A text under a key that is read as bool is refused rather than converted.
    const FakeMetaFeld wrongType("Kz", {{KEY_TransientField, std::string("ja")}});
    EXPECT_THROW(isTransientField(wrongType), boost::bad_any_cast);
    EXPECT_THROW(getDVLNamespace(wrongType), boost::bad_any_cast) << "no value under the key";
}

TEST(MetaAccessors, FieldQuestions) {
    const FakeFormat zahl(IFormatDefinition::FORMATART_ZAHL);
    const FakeFormat text(IFormatDefinition::FORMATART_STRING);
    FakeMetaDaten meta;
    meta.felder["Kz81"] = {.pfad = "/A/B/Kz81", .maxIndices = {1, 1, 9}, .maxUsb = 4, .format = &zahl};
    meta.felder["Name"] = {.pfad = "/A/Name", .maxIndices = {1, 1}, .format = &text};
    meta.felder["Ohne"] = {.pfad = "/A/Ohne", .maxIndices = {1}};

    // The count is the size of maxIndices, three for Kz81. Positions start at 0, so position 2
    // yields the limit 9 and position 3 is already out of range.
    EXPECT_EQ(getAnzahlIndizes("Kz81", meta), 3);
    EXPECT_EQ(getMaxIndex("Kz81", 2, meta), 9);
    EXPECT_THROW(getMaxIndex("Kz81", 3, meta), std::out_of_range);
    // An unknown field throws here, while getMaxUSBZuFeld answers NUMBER_NONE for the same name.
    EXPECT_THROW(getAnzahlIndizes("Unbekannt", meta), std::invalid_argument);

    EXPECT_EQ(getMaxUSBZuFeld("Kz81", meta), 4);
    // The field may be given by path as well as by name.
    EXPECT_EQ(getMaxUSBZuFeld("/A/B/Kz81", meta), 4);
    EXPECT_EQ(getMaxUSBZuFeld("Name", meta), NUMBER_NONE);
    EXPECT_EQ(getMaxUSBZuFeld("Unbekannt", meta), NUMBER_NONE);
    EXPECT_EQ(getMaxUSBZuFeld("/A/B/Unbekannt", meta), NUMBER_NONE);

    EXPECT_EQ(getFeldnameZuPfad("/A/B/Kz81", meta), "Kz81");
    EXPECT_TRUE(istFeldDefiniert("/A/Name", meta));
    EXPECT_FALSE(istFeldDefiniert("/A/Kz99", meta));

    EXPECT_TRUE(istZahlFeld("Kz81", meta));
    EXPECT_FALSE(istZahlFeld("Name", meta));
    // A field without a format counts as not numeric instead of failing.
    EXPECT_FALSE(istZahlFeld("Ohne", meta));
}

TEST(MetaAccessors, EnumerationValueByValueThenCategory) {
    // The outer key is the field value, the inner key the category. The call takes them the other
    // way round: "Monat", "01" goes to entry "01" first and there to "Monat", giving "Januar".
    const std::map<std::string, std::map<std::string, std::string>> kategorien = {
        {"01", {{"Monat", "Januar"}, {"Quartal", "I"}}},
    };
    const FakeFormat enumeration(IFormatDefinition::FORMATART_STRING, {{KEY_EnumerationCategoryValues, kategorien}});
    const FakeFormat text(IFormatDefinition::FORMATART_STRING);
    FakeMetaDaten meta;
    meta.felder["Zeitraum"] = {.pfad = "/A/Zeitraum", .maxIndices = {1, 1}, .format = &enumeration};
    meta.felder["Name"] = {.pfad = "/A/Name", .maxIndices = {1, 1}, .format = &text};

    EXPECT_EQ(getEnumerationsWert(meta, "Zeitraum", "Monat", "01"), "Januar");
    EXPECT_EQ(getEnumerationsWert(meta, "Zeitraum", "Quartal", "01"), "I");
    // Four different misses all give an empty text: unknown category, unknown value, a format
    // without a table, and an unknown field.
    EXPECT_EQ(getEnumerationsWert(meta, "Zeitraum", "Jahr", "01"), "");
    EXPECT_EQ(getEnumerationsWert(meta, "Zeitraum", "Monat", "13"), "");
    EXPECT_EQ(getEnumerationsWert(meta, "Name", "Monat", "01"), "");
    EXPECT_EQ(getEnumerationsWert(meta, "Unbekannt", "Monat", "01"), "");
}

TEST(MetaAccessors, DataTypeQuestions) {
    FakeMetaDaten meta;
    EXPECT_FALSE(hatUSBIndexFelder(meta));
    meta.usbIndexFeldnamen = {"USBNr"};
    EXPECT_TRUE(hatUSBIndexFelder(meta));

    EXPECT_EQ(versionsText(meta), "2021");
    // This flag switches the version text from the year to the version number. It stays off for
    // the exception below, which therefore carries "1.0".
    meta.vzBasiert = false;
    EXPECT_EQ(versionsText(meta), "1.0");

    // Caught by hand because the details taken from the metadata are checked along with the
    // message.
    try {
        werfeValidatorException(meta, "Bedingung fehlt");
        FAIL() << "no exception";
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Bedingung fehlt");
        EXPECT_EQ(e.anwendung(), "Testanwendung");
        EXPECT_EQ(e.jahrOderVersion(), "1.0");
        EXPECT_EQ(e.datenart(), "TestDatenart");
    }
}
