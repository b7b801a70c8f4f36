/*
 * Tests the number format, which covers plain numbers and money amounts, the latter with or
 * without cents. Tables of values and expected keys fix both the rules and their order, since many
 * values break more than one rule. Further tests show how the decimal separator of a Darstellung
 * changes the check, the messages, the conversion and the sample text. The rest covers the
 * published properties, the numeric comparison and the constructor's refusal of a contradictory
 * record.
 */
#include "vindelrules/model/formats/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/model/formats/FormatPruefung.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::testing;

namespace {

// One table row: the value to check and the key expected for it, where an empty key means that the
// value passes.
struct Fall {
    const char* wert;
    const char* key;
};

// The amounts of the advance return: two decimal places, eleven digits before them, a sign allowed.
const FormatDatenZahl kBetragMitCent{.vorzeichen = true,
                                     .nullErlaubt = true,
                                     .vorkommastellen = 11,
                                     .nachkommastellen = 2,
                                     .maxNachkommastellen = 2,
                                     .betragsArt = 1};
// Whole euros without sign.
const FormatDatenZahl kBetragOhneCent{
    .vorkommastellen = 13, .nachkommastellen = 0, .maxNachkommastellen = 0, .betragsArt = 1};

}  // namespace

TEST(FormatDefinitionZahl, MoneyAmountWithCents) {
    const FormatDefinitionZahl format(kBetragMitCent);
    // Two limits apply to long values. "123456789012.00" has 14 digits, which is within the limit
    // of 15, but 12 places before the separator against 11 allowed. "12345678901234.56" has 16
    // digits and breaks both limits, and the digit limit is reported. "99999999999.99" is the
    // largest amount that fits.
    const Fall faelle[] = {
        {"+5.00", "zahlMitPlus"},
        {"5,00", "zahlHatUngueltigeZeichen"},
        {"1.2.3", "zahlHatUngueltigeZeichen"},
        {" 5.00", "zahlHatUngueltigeZeichen"},
        {"5.0", "zahlFalscheAnzahlNachkommastellen"},
        {"5.000", "zahlFalscheAnzahlNachkommastellen"},
        {"5", "zahlOhneDezimalTrenner"},
        {"-0.00", "zahlNullEnthaeltVorzeichen"},
        {"005.00", "zahlHatFuehrendeNullen"},
        {"-05.00", "zahlHatFuehrendeNullen"},
        {"0.50", ""},
        {"-5.00", ""},
        {"99999999999.99", ""},
        {"123456789012.00", "zahlZuvieleVorkommastellen"},
        {"12345678901234.56", "stelligkeitZuLang"},
        // 15 digits pass the digit limit, whatever sign and separator add; here the eleven places fail.
        {"-1234567890123.45", "zahlZuvieleVorkommastellen"},
        // Far beyond 64 bits: refused by the digit count before any arithmetic.
        {"1234567890123456789012345678901234567890.00", "stelligkeitZuLang"},
    };
    // All rows share this one expectation, so the value is streamed to show which row failed.
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(format, wert), key) << wert;
}

TEST(FormatDefinitionZahl, WholeMoneyAmountAndZero) {
    const FormatDefinitionZahl ohneCent(kBetragOhneCent);
    // Zero passes although the record does not set nullErlaubt. The last row has 14 digits, within
    // the general limit of 15, so the error comes from the 13 places allowed before the separator.
    const Fall faelle[] = {{"12.5", "zahlHatDezimalTrenner"},
                           {"-12", "zahlMitVorzeichen"},
                           {"0", ""},
                           {"00", "zahlHatFuehrendeNullen"},
                           {"1234567890123", ""},
                           {"12345678901234", "zahlZuvieleVorkommastellen"}};
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(ohneCent, wert), key) << wert;

    // A copy is changed so that the shared record stays intact for the other tests.
    FormatDatenZahl ohneNull = kBetragMitCent;
    ohneNull.vorzeichen = false;
    ohneNull.nullErlaubt = false;
    const FormatDefinitionZahl positiv(ohneNull);
    // "-0.00" breaks two rules, the ban on zero and the ban on signs. The expected key shows that
    // zero is tested first, and "-5.00" then reaches the sign test.
    const Fall positivFaelle[] = {{"-0.00", "zahlIstNull"}, {"0.00", "zahlIstNull"}, {"-5.00", "zahlMitVorzeichen"}};
    for (const auto& [wert, key] : positivFaelle) EXPECT_EQ(keyOf(positiv, wert), key) << wert;
}

TEST(FormatDefinitionZahl, PlainNumberLengthsRangeAndDecimalPlaces) {
    const FormatDefinitionZahl format(FormatDatenZahl{
        .vorzeichen = true, .minLaengeGeprueft = 2, .maxLaengeGeprueft = 4, .minWert = "10", .maxWert = "500"});
    // "5" and "12345" also lie outside the range 10 to 500, yet the length is reported first. "09"
    // has a valid length and is below 10, and its leading zero is reported before the range.
    const Fall faelle[] = {{"5", "zahlZuKurz"}, {"12345", "zahlZuLang"}, {"09", "zahlHatFuehrendeNullen"},
                           {"11", ""},          {"600", "zahlZuGross"},  {"-20", "zahlZuKlein"},
                           {"10.5", ""},        {"0.5", "zahlZuKlein"}};
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(format, wert), key) << wert;

    // With a minimum of 0 places the separator is optional, so "1" passes. "1.2345" has four
    // places against a maximum of 3.
    const FormatDefinitionZahl bisDrei(FormatDatenZahl{.nachkommastellen = 0, .maxNachkommastellen = 3});
    const Fall bisDreiFaelle[] = {{"1", ""}, {"1.23", ""}, {"1.2345", "zahlFalscheAnzahlNachkommastellen"}};
    for (const auto& [wert, key] : bisDreiFaelle) EXPECT_EQ(keyOf(bisDrei, wert), key) << wert;

    // A minimum of 2 places makes the separator compulsory. "1" is therefore reported for the
    // missing separator and "1.2" for the number of places.
    const FormatDefinitionZahl zweiBisVier(FormatDatenZahl{.nachkommastellen = 2, .maxNachkommastellen = 4});
    const Fall zweiBisVierFaelle[] = {
        {"1.234", ""}, {"1.2", "zahlFalscheAnzahlNachkommastellen"}, {"1", "zahlOhneDezimalTrenner"}};
    for (const auto& [wert, key] : zweiBisVierFaelle) EXPECT_EQ(keyOf(zweiBisVier, wert), key) << wert;
}

TEST(FormatDefinitionZahl, DisplaySeparatorDecides) {
    const FormatDefinitionZahl format(kBetragMitCent);
    DarstellungsInformation info;
    info.set("DezimalTrenner", ",");
    // The check follows the DezimalTrenner entry although '.' is passed as well. The comma
    // replaces the point instead of being allowed beside it, so "5.00" is refused.
    const Darstellung komma('.', info, 2021);
    EXPECT_EQ(keyOf(format, "5,00", {.darstellung = &komma}), "");
    EXPECT_EQ(keyOf(format, "5.00", {.darstellung = &komma}), "zahlHatUngueltigeZeichen");
    EXPECT_EQ(keyOf(format, "5", {.darstellung = &komma}), "zahlOhneDezimalTrenner");
}

TEST(FormatDefinitionZahl, TextsDependOnTheKindOfNumber) {
    FormatDatenZahl ohneVorzeichen = kBetragMitCent;
    ohneVorzeichen.vorzeichen = false;
    EXPECT_EQ(pruefe(FormatDefinitionZahl(ohneVorzeichen), "5").text,
              "Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$': Geldbeträge müssen vom Format '0.00' mit genau 2 "
              "Nachkommastellen sein. Leerzeichen oder Kommata sind nicht zulässig.");

    // Only betragsArt differs from the record above, and that alone replaces the wording about
    // money amounts by the general one.
    FormatDatenZahl zahl = ohneVorzeichen;
    zahl.betragsArt = 0;
    EXPECT_EQ(pruefe(FormatDefinitionZahl(zahl), "5").text,
              "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' muss vom Format '0.00' mit genau 2 Nachkommastellen "
              "sein. Leerzeichen oder Kommata sind nicht zulässig.");

    DarstellungsInformation info;
    info.set("DezimalTrenner", ",");
    const Darstellung komma('.', info, 2021);
    // The display separator changes the message in two places: the sample becomes '0,00', and
    // points instead of commas are named as not allowed.
    EXPECT_EQ(pruefe(FormatDefinitionZahl(zahl), "5", {.darstellung = &komma}).text,
              "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' muss vom Format '0,00' mit genau 2 Nachkommastellen "
              "sein. Leerzeichen oder Punkte sind nicht zulässig.");

    const FormatDefinitionZahl betrag(kBetragMitCent);
    // The record allows a sign, and the message says so after the number of places.
    EXPECT_EQ(pruefe(betrag, "123456789012.00").text,
              "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' darf maximal 11 Vorkommastellen und ein negatives "
              "Vorzeichen enthalten.");
    EXPECT_EQ(pruefe(betrag, "12345678901234.56").text,
              "Das Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' darf nur maximal 15 Stellen umfassen.");

    const FormatDefinitionZahl bereich(FormatDatenZahl{.maxWert = "500"});
    EXPECT_EQ(pruefe(bereich, "600").text,
              "Der im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' eingegebene Wert muss kleiner oder gleich 500 sein.");
    // The lomp option does not affect the outcome here. It turns "eingegebene" into "enthaltene"
    // in the message.
    EXPECT_EQ(pruefe(bereich, "600", {.lomp = true}).text,
              "Der im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' enthaltene Wert muss kleiner oder gleich 500 sein.");
}

TEST(FormatDefinitionZahl, PublishedProperties) {
    const FormatDefinitionZahl mitCent(kBetragMitCent);
    // The published type depends on the record: this money amount with 2 decimal places gives
    // "GeldBetragMitCent", the one with 0 places gives "GeldBetragOhneCent", and a record without
    // betragsArt gives "Zahl".
    EXPECT_EQ(boost::any_cast<std::string>(mitCent.getWert(KEY_Feldtyp)), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<std::int32_t>(mitCent.getWert(KEY_Vorkommastellen)), 11);
    EXPECT_EQ(boost::any_cast<bool>(mitCent.getWert(KEY_Vorzeichen)), true);
    EXPECT_EQ(boost::any_cast<std::string>(FormatDefinitionZahl(kBetragOhneCent).getWert(KEY_Feldtyp)),
              "GeldBetragOhneCent");

    const FormatDefinitionZahl zahl(FormatDatenZahl{.minLaenge = 1, .maxLaenge = 9});
    EXPECT_EQ(boost::any_cast<std::string>(zahl.getWert(KEY_Feldtyp)), "Zahl");
    // Places before the separator are not set in this record and give an empty result, whereas the
    // decimal places are published as 0. A caller must test for empty before the cast.
    EXPECT_TRUE(zahl.getWert(KEY_Vorkommastellen).empty());
    EXPECT_EQ(boost::any_cast<std::int32_t>(zahl.getWert(KEY_Nachkommastellen)), 0);
    EXPECT_EQ(boost::any_cast<std::int32_t>(zahl.getWert(KEY_MaxNachkommastellen)), 0);
    EXPECT_EQ(boost::any_cast<std::int32_t>(zahl.getWert(KEY_MaxLaenge)), 9);
    EXPECT_TRUE(zahl.getWert(KEY_WertWahr).empty());
}

TEST(FormatDefinitionZahl, ConvertsCompareAndSample) {
    const FormatDefinitionZahl format(kBetragMitCent);
    DarstellungsInformation info;
    info.set("DezimalTrenner", ",");
    const Darstellung komma('.', info, 2021);
    // Only the separator changes, and no grouping of thousands is added. The bool gives the
    // direction: true towards the display, false back to the stored form.
    EXPECT_EQ(format.konvertiere("1234.56", komma, true, nullptr), "1234,56");
    EXPECT_EQ(format.konvertiere("1234,56", komma, false, nullptr), "1234.56");
    EXPECT_EQ(format.konvertiere("1234.56", Darstellung('.'), true, nullptr), "1234.56");

    // Values are compared as numbers. As texts, "10.00" would come before "9.99", and "5" would
    // differ from "5.00".
    EXPECT_EQ(format.vergleiche("10.00", "9.99"), 1);
    EXPECT_EQ(format.vergleiche("5", "5.00"), 0);
    EXPECT_EQ(format.vergleiche("-1.00", "0.00"), -1);

    EXPECT_EQ(format.getFormatBeispiel(DarstellungsInformation(), nullptr), "0.00");
    EXPECT_EQ(format.getFormatBeispiel(info, nullptr), "0,00");
    // Without decimal places the sample has no separator, whatever the display asks for.
    EXPECT_EQ(FormatDefinitionZahl(kBetragOhneCent).getFormatBeispiel(info, nullptr), "0");
}

TEST(FormatDefinitionZahl, MoreDecimalPlacesThanTheMaximumIsARecordFault) {
    // The exception comes from the constructor, so no format with contradictory decimal places can
    // reach a check.
    EXPECT_THROW(FormatDefinitionZahl(FormatDatenZahl{.nachkommastellen = 3, .maxNachkommastellen = 2}),
                 std::runtime_error);
}
