/*
 * Checks the formatters that turn a field's raw value into printed text and, alongside it, a
 * Kennzahl value that may look different. The print helper builds a FieldContext for the year
 * 2021, lets FormatterRegistry pick the formatter by the field's feldformat and returns both
 * results. Settings reach a formatter through the field, the global and local variables of the
 * state, and an optional view. The last tests cover the registry itself, including its fallback
 * for unknown names.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "comp/tavoqor2/print/formatter/DatumFormatter.h"
#include "comp/tavoqor2/print/formatter/EnumerationFormatter.h"
#include "comp/tavoqor2/print/formatter/FormatterRegistry.h"
#include "comp/tavoqor2/print/formatter/JaFormatter.h"
#include "comp/tavoqor2/print/formatter/StringFormatter.h"
#include "comp/tavoqor2/print/formatter/VordefiniertFormatter.h"
#include "comp/tavoqor2/print/formatter/ZahlFormatter.h"
#include "host/api/IPrintDaten.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeHostDefinitionen.h"
#include "tests/comp/support/FakePrint.h"

namespace tavo::print2::businesslogic::formatter {
namespace {

using fakes::FakeDataField;
using fakes::FakeFormatState;
using fakes::FakePrintDaten;

// Marks a Kennzahl value that the formatter left alone.
const std::string kUnberuehrt = "<unberuehrt>";

// Keeps the two outputs of a format call apart, since a formatter may print one text and hand over
// another value, or leave the second one alone.
struct Printed {
    std::string text;
    std::string kennzahlWert;
};

Printed print(const FakeDataField& field, FakeFormatState& state, plugin2::iface::IPrintDaten* view = nullptr) {
    const FieldContext context(field, state, "2021", view);
    // Starting with the marker makes an untouched value distinguishable from one that was set to
    // an empty text, which DatumFormatter does for JJJJMMTT.
    Printed printed{.text = {}, .kennzahlWert = kUnberuehrt};
    printed.text = FormatterRegistry::instance().find(field.feldformat).format(context, &printed.kennzahlWert);
    return printed;
}

FakeDataField feld(const char* feldformat, const char* wert) {
    FakeDataField field;
    field.feldformat = feldformat;
    field.wert = wert;
    return field;
}

// With two decimal places, digits without a point count as hundredths: 5 becomes 0,05 and 123456
// becomes 1.234,56, the same as 1234.56. With 0 or -1 places the number is just grouped by
// thousands. The format ha/a/m cuts two digits off the end twice and pads with zeros, so 12345
// gives 1/23/45 and 7 gives 0/00/07. JJJJ leaves a year ungrouped.
TEST(ZahlFormatter, PrintsGermanNotationByNumberFormatAndDecimalPlaces) {
    struct Case {
        const char* feldformat;
        const char* zahlenformat;
        std::int32_t nachkommastellen;
        const char* wert;
        const char* text;  // also the Kennzahl value, unless the formatter leaves that alone
        bool schreibtKennzahlWert = true;
    };
    const Case kCases[] = {
        {"Zahl", "", 2, "5", "0,05"},
        {"Zahl", "", 2, "12", "0,12"},
        {"Zahl", "", 2, "123456", "1.234,56"},
        {"Zahl", "", 2, "1234.56", "1.234,56"},
        {"Zahl", "", 2, "", "0,00"},
        // A sign stays in front of the hundredths instead of counting as a digit.
        {"Zahl", "", 2, "-5", "-0,05"},
        {"Zahl", "", 2, "-12", "-0,12"},
        {"Zahl", "", 2, "-123456", "-1.234,56"},
        {"Zahl", "", 2, "-1234.56", "-1.234,56"},
        {"Zahl", "", 0, "1234567", "1.234.567"},
        {"Zahl", "", -1, "-1234567", "-1.234.567"},
        {"Zahl", "", -1, "12", "12"},
        {"Zahl", "ha/a/m", -1, "12345", "1/23/45"},
        {"Zahl", "ha/a/m", -1, "7", "0/00/07"},
        {"Zahl", "ha/a/m", -1, "1234567", "123/45/67"},
        {"Zahl", "JJJJ", -1, "2021", "2021", false},
        {"GeldBetragMitCent", "", 2, "1234567.89", "1.234.567,89"},
        {"GeldBetragMitCent", "", 2, "-0.50", "-0,50"},
        {"GeldBetragOhneCent", "", 0, "-98765", "-98.765"},
    };
    FakeFormatState state;
    for (const Case& c : kCases) {
        FakeDataField field = feld(c.feldformat, c.wert);
        field.zahlenformat = c.zahlenformat;
        field.nachkommastellen = c.nachkommastellen;
        const Printed printed = print(field, state);
        EXPECT_EQ(printed.text, c.text) << c.feldformat << " " << c.wert;
        EXPECT_EQ(printed.kennzahlWert, c.schreibtKennzahlWert ? c.text : kUnberuehrt) << c.feldformat << " " << c.wert;
    }
}

TEST(ZahlFormatter, AnEmptyValueWithoutTwoDecimalPlacesCannotBeGrouped) {
    FakeFormatState state;
    // The same empty value prints 0,00 once two decimal places are set. Here the exception passes
    // through to the caller, and no text is returned.
    EXPECT_THROW(print(feld("Zahl", ""), state), std::out_of_range);
}

// A format without a year gets the year of the context appended: 03 becomes 03.2021. The Kennzahl
// value follows its own rules: for TT.MM. it holds just the digits 2412, for MM it equals the
// text, and for JJJJMMTT it is empty. A JJJJMMTT value that is too short, such as 2021, is printed
// unchanged.
TEST(DatumFormatter, CompletesTheValueWithTheAssessmentYear) {
    struct Case {
        const char* datumsformat;
        const char* wert;
        const char* text;
        const char* kennzahlWert;
    };
    const Case kCases[] = {
        {"MM", "03", "03.2021", "03.2021"},
        {"TT.MM.", "24.12.", "24.12.2021", "2412"},
        {"JJJJMMTT", "20210131", "31.01.2021", ""},
        {"JJJJMMTT", "2021", "2021", ""},
        {"TT.MM.JJJJ", "01.02.2021", "01.02.2021", "01022021"},
    };
    FakeFormatState state;
    for (const auto& [datumsformat, wert, text, kennzahlWert] : kCases) {
        FakeDataField field = feld("Datum", wert);
        field.datumsformat = datumsformat;
        const Printed printed = print(field, state);
        EXPECT_EQ(printed.text, text) << datumsformat << " " << wert;
        EXPECT_EQ(printed.kennzahlWert, kennzahlWert) << datumsformat << " " << wert;
    }
}

// The printed text stays as it is; clipping affects the Kennzahl value alone. For /A/B/0500703 the
// start 01.03.2020 moves to 01.01.2021, so day and month of both ends give 01012802. A range
// entirely outside 2021 gives keinWert. Other fields, a single date or an unreadable end skip the
// clipping and keep the digits, years included: xx.12.2019 contributes 122019.
TEST(DatumBereichFormatter, ClipsTheRangeToTheYearOnlyForTheNamedFields) {
    struct Case {
        const char* id;
        const char* wert;
        const char* kennzahlWert;
    };
    const Case kCases[] = {
        {"/A/B/0500703", "01.03.2020-28.02.2021", "01012802"},
        {"/A/B/0500703", "01.01.2019-31.12.2019", "keinWert"},
        {"/A/B/0501903", "01.01.2022-31.12.2022", "keinWert"},
        {"/A/B/0503903", "01.06.2021-31.12.2022", "01063112"},
        {"/A/B/0503903", "15.02.2021-30.09.2021", "15023009"},
        {"/A/B/0500704", "01.01.2019-31.12.2019", "0101201931122019"},
        {"/A/B/0500703", "01.01.2019", "01012019"},
        {"/A/B/0500703", "01.01.2019-xx.12.2019", "01012019122019"},
    };
    FakeFormatState state;
    for (const auto& [id, wert, kennzahlWert] : kCases) {
        FakeDataField field = feld("DatumBereich", wert);
        field.id = id;
        const Printed printed = print(field, state);
        EXPECT_EQ(printed.text, wert) << id;
        EXPECT_EQ(printed.kennzahlWert, kennzahlWert) << id << " " << wert;
    }
}

// Ja prints the true text without looking at jaWert, whereas JaNein compares the value with it. A
// missing jaWert acts like an empty one, so an empty value matches and gives "[] ja" while "1"
// gives "nein". The Kennzahl value is the raw value in both cases.
TEST(JaFormatter, PrintsTheTextsOfTheTemplateWithTheValueInPlace) {
    struct Case {
        const char* feldformat;
        const char* jaWert;  // null: no such local variable
        const char* wert;
        const char* text;
    };
    const Case kCases[] = {
        {"Ja", nullptr, "X", "[X] ja"},   {"JaNein", "1", "1", "[1] ja"},   {"JaNein", "1", "2", "nein"},
        {"JaNein", nullptr, "", "[] ja"}, {"JaNein", nullptr, "1", "nein"},
    };
    FakeFormatState state;
    state.global.setStringVariable("k_true_drucktext", "[${wert}] ja");
    state.global.setStringVariable("k_false_drucktext", "nein");
    for (const auto& [feldformat, jaWert, wert, text] : kCases) {
        // The state is shared by the rows. A jaWert left over from the row before would turn the
        // expected "[] ja" for an empty value into "nein".
        state.local.values.clear();
        if (jaWert != nullptr) state.local.setStringVariable("jaWert", jaWert);
        const Printed printed = print(feld(feldformat, wert), state);
        EXPECT_EQ(printed.text, text) << feldformat << " " << wert;
        EXPECT_EQ(printed.kennzahlWert, wert) << feldformat << " " << wert;
    }
}

TEST(JaFormatter, WithoutTheTemplateTextsPrintsTheValue) {
    FakeFormatState state;
    state.local.setStringVariable("jaWert", "1");
    EXPECT_EQ(print(feld("Ja", "X"), state).text, "X");
    EXPECT_EQ(print(feld("JaNein", "1"), state).text, "1");
    EXPECT_EQ(print(feld("JaNein", "2"), state).text, "2");
    // Goes one step further than missing texts: now the state offers no global or local variables
    // at all, and the value is still printed.
    state.hasGlobal = false;
    state.hasLocal = false;
    EXPECT_EQ(print(feld("Ja", "X"), state).text, "X");
    EXPECT_EQ(print(feld("JaNein", "X"), state).text, "X");
}

// The host refuses to convert numbers that begin with "9".
class Definitionen : public fakes::FakeHostDefinitionen {
public:
    std::int32_t konvertiereSteuernummer(const std::string& steuernummer, std::string& landesformat) const override {
        // A result other than 0 means that the conversion failed. landesformat stays untouched, so
        // the formatter has to fall back to the original number.
        if (steuernummer.starts_with("9")) return 1;
        return FakeHostDefinitionen::konvertiereSteuernummer(steuernummer, landesformat);
    }
};

TEST(VordefiniertFormatter, PrintsTaxNumbersInTheStateFormatAndShortDatesByTheirDigits) {
    struct Case {
        const char* typ;
        const char* wert;
        const char* text;
        const char* kennzahlWert;
    };
    const Case kCases[] = {
        {"Steuernummer", "5133081508159", "L5133081508159", "5133081508159"},
        {"Steuernummer", "9198012345678", "9198012345678", "9198012345678"},
        {"DATUM_MMJJ", "03.21", "03.21", "0321"},
        {"DATUM_TTMMJJ", "24.12.21", "24.12.21", "241221"},
        {"IBAN", "DE02120300000000202051", "DE02120300000000202051", "DE02120300000000202051"},
    };
    Definitionen definitionen;
    FakePrintDaten view;
    view.definitionen = &definitionen;
    FakeFormatState state;
    for (const auto& [typ, wert, text, kennzahlWert] : kCases) {
        FakeDataField field = feld("Steuernummer", wert);
        field.vordefinierterTyp = typ;
        const Printed printed = print(field, state, &view);
        EXPECT_EQ(printed.text, text) << typ << " " << wert;
        EXPECT_EQ(printed.kennzahlWert, kennzahlWert) << typ << " " << wert;
    }
}

// Covers two separate gaps: no view at all, and a view whose host definitions were not set.
// Neither may stop the print.
TEST(VordefiniertFormatter, WithoutViewOrHostDataTheTaxNumberStaysAsItIs) {
    FakeDataField field = feld("Steuernummer", "5133081508159");
    field.vordefinierterTyp = "Steuernummer";
    FakeFormatState state;
    EXPECT_EQ(print(field, state).text, "5133081508159");
    FakePrintDaten view;
    EXPECT_EQ(print(field, state, &view).text, "5133081508159");
}

TEST(VordefiniertFormatter, AFieldWithoutTypeNameIsLoggedAndPrintedAsItIs) {
    fakes::FakeHost host;
    FakeDataField field = feld("IBAN", "DE02");
    field.id = "/A/IBAN";
    FakeFormatState state;
    const Printed printed = print(field, state);
    EXPECT_EQ(printed.text, "DE02");
    // Empty, not the marker: the formatter does write the Kennzahl value here, although it prints
    // the raw text.
    EXPECT_EQ(printed.kennzahlWert, "");
    EXPECT_TRUE(host.logger.has({4, "Illegales Feldformat für VordefiniertFormatter: /A/IBAN"}));
}

TEST(EnumerationFormatter, PrintsTheDisplayTextOnlyWhenTheTemplateAsksForIt) {
    FakeDataField field = feld("Enumeration", "2");
    field.id = "/A/Art";
    FakePrintDaten view;
    // Display texts are stored by field id and value together, so "2" can have a different text in
    // another field.
    view.enumerationTexte[{"/A/Art", "2"}] = "Berichtigte Anmeldung";
    FakeFormatState state;
    EXPECT_EQ(print(field, state, &view).text, "2");
    // The variable is set to 0 and still switches to the display text, so its presence counts even
    // with that value.
    state.local.setIntVariable("oberflaechenwertDrucken", 0);
    const Printed printed = print(field, state, &view);
    EXPECT_EQ(printed.text, "Berichtigte Anmeldung");
    EXPECT_EQ(printed.kennzahlWert, "2");
    // The variable is still set, but without a view there is no source for display texts, and the
    // raw value is printed.
    EXPECT_EQ(print(field, state).text, "2");
}

TEST(FormatterRegistry, ChoosesTheFormatterByFormatName) {
    struct Case {
        const char* name;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& type;
    };
    const Case kCases[] = {
        {"String", typeid(StringFormatter)},
        {"NichtAbgeschlosseneEnumeration", typeid(StringFormatter)},
        {"Bundessteuernummer", typeid(StringFormatter)},
        {"Zahl", typeid(ZahlFormatter)},
        {"GeldBetragMitCent", typeid(GeldMitCentFormatter)},
        {"GeldBetragOhneCent", typeid(GeldOhneCentFormatter)},
        {"Datum", typeid(DatumFormatter)},
        {"DatumBereich", typeid(DatumBereichFormatter)},
        {"Ja", typeid(JaFormatter)},
        {"JaNein", typeid(JaNeinFormatter)},
        {"Länderkürzel", typeid(VordefiniertFormatter)},
        {"Laenderkuerzel", typeid(VordefiniertFormatter)},
        {"DATUM_TTMMJJ", typeid(VordefiniertFormatter)},
        {"Enumeration", typeid(EnumerationFormatter)},
    };
    const FormatterRegistry& registry = FormatterRegistry::instance();
    // typeid looks at the object behind the returned reference and so gives the concrete formatter
    // class, not the base type.
    for (const auto& [name, type] : kCases) EXPECT_EQ(typeid(registry.find(name)), type) << name;
    // Comparing addresses shows that several format names share one formatter object instead of
    // each having its own.
    EXPECT_EQ(&registry.find("EMail"), &registry.find("UStIdNr"));
    EXPECT_EQ(&registry.find("Bundessteuernummer"), &registry.find("String"));
}

// An unknown name is no reason to stop: find logs it and returns the very object registered for
// String, which passes "12.50 EUR" through to both outputs.
TEST(FormatterRegistry, AnUnknownFormatIsLoggedAndPrintedAsText) {
    fakes::FakeHost host;
    const FormatterRegistry& registry = FormatterRegistry::instance();
    EXPECT_EQ(&registry.find("Waehrung"), &registry.find("String"));
    EXPECT_TRUE(host.logger.has({4, "Unbekanntes Feldformat: Waehrung. Es wird das Feldformat 'String' verwendet."}));
    FakeFormatState state;
    const Printed printed = print(feld("Waehrung", "12.50 EUR"), state);
    EXPECT_EQ(printed.text, "12.50 EUR");
    EXPECT_EQ(printed.kennzahlWert, "12.50 EUR");
}

}  // namespace
}  // namespace tavo::print2::businesslogic::formatter
