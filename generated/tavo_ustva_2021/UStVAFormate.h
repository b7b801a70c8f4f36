/*
 * Defines the compile-time format records that describe how the text of a UStVA field may look:
 * amounts, free text, digit strings, dates, a yes flag, the tax number and the period. Two
 * constexpr helpers, `geldBetrag` and `text`, fill the records that differ only in a few numbers;
 * the others are written out member by member. Everything is an inline constant without mutable
 * state, so the records can be shared by reference between translation units and need no set-up
 * order.
 */
#pragma once

#include "vindelrules/model/formats/FormatDaten.h"

namespace tavo_ustva_2021::formate {

using vindelrules_39_0::FormatDatenDatum;
using vindelrules_39_0::FormatDatenEnumeration;
using vindelrules_39_0::FormatDatenJa;
using vindelrules_39_0::FormatDatenString;
using vindelrules_39_0::FormatDatenVordefiniert;
using vindelrules_39_0::FormatDatenZahl;

// The formats of the UStVA 2021 fields, one record per distinct format.

// Money amounts: digits before the separator, decimal places, the longest text with sign.
constexpr FormatDatenZahl geldBetrag(bool vorzeichen, std::int32_t vorkomma, std::int32_t nachkomma,
                                     std::int32_t minLaenge, std::int32_t maxLaenge) {
    // The maximum length must agree with the digit counts, since it is passed in and not computed:
    // digits, plus one separator if there are decimals, plus the decimals, plus one for a sign.
    // `maxNachkommastellen` repeats `nachkomma`, so both limits on the decimals are equal.
    // Designated initialisers have to follow the declaration order of `FormatDatenZahl`.
    return {.vorzeichen = vorzeichen,
            .nullErlaubt = true,
            .fuehrendeNullen = false,
            .vorkommastellen = vorkomma,
            .nachkommastellen = nachkomma,
            .maxNachkommastellen = nachkomma,
            .minLaengeGeprueft = -1,
            .minLaenge = minLaenge,
            .maxLaengeGeprueft = maxLaenge,
            .maxLaenge = maxLaenge,
            .betragsArt = 1};
}

// Whole amounts with sign: 13 digits and the sign give 14 characters, and a single digit is the
// shortest text.
inline constexpr FormatDatenZahl kGeldOhneCent = geldBetrag(true, 13, 0, 1, 14);
// 11 digits, separator, 2 decimals and sign give 11 + 1 + 2 + 1 = 15. The minimum of 4 is one
// digit, the separator and two decimals, as in 0,00.
inline constexpr FormatDatenZahl kGeldMitCent = geldBetrag(true, 11, 2, 4, 15);
// The same shape without the sign, hence 14 instead of 15; the minimum stays 4 because the sign
// was not counted in it.
inline constexpr FormatDatenZahl kGeldMitCentOhneVorzeichen = geldBetrag(false, 11, 2, 4, 14);
// Without sign and decimals, only the 13 digits themselves remain.
inline constexpr FormatDatenZahl kGeldOhneCentOhneVorzeichen = geldBetrag(false, 13, 0, 1, 13);

/// Free text of at most `maxLaenge` characters.
constexpr FormatDatenString text(std::int32_t maxLaenge) {
    // One argument sets both maximum members, so they cannot drift apart. `text(10)` yields a
    // checked range of -1 to 10 and a stated range of 1 to 10; as a lower bound, -1 excludes no
    // length. Members that are not named here, such as `muster`, keep their defaults.
    return {.minLaengeGeprueft = -1, .maxLaengeGeprueft = maxLaenge, .minLaenge = 1, .maxLaenge = maxLaenge};
}

// Shared by the house number and postcode records, whose patterns both accept digits only; a
// change of wording reaches both. `$Feld$` stands where the field is named in the message.
inline constexpr char kNurZiffern[] = "Das Feld '$Feld$' darf nur Ziffern enthalten.";

// The number in each of these names is the limit handed to `text`, so name and argument have to
// change together.
inline constexpr FormatDatenString kText10 = text(10);
inline constexpr FormatDatenString kText12 = text(12);
inline constexpr FormatDatenString kText13 = text(13);
inline constexpr FormatDatenString kText15 = text(15);
inline constexpr FormatDatenString kText20 = text(20);
inline constexpr FormatDatenString kText30 = text(30);
inline constexpr FormatDatenString kText33 = text(33);
inline constexpr FormatDatenString kText34 = text(34);
inline constexpr FormatDatenString kText40 = text(40);
inline constexpr FormatDatenString kText45 = text(45);
inline constexpr FormatDatenString kText50 = text(50);
inline constexpr FormatDatenString kText60 = text(60);
inline constexpr FormatDatenString kText70 = text(70);
inline constexpr FormatDatenString kText89 = text(89);
inline constexpr FormatDatenString kText180 = text(180);
/// A house number: up to nine digits.
inline constexpr FormatDatenString kHausnummer{.minLaengeGeprueft = -1,
                                               .maxLaengeGeprueft = 9,
                                               .minLaenge = 1,
                                               .maxLaenge = 9,
                                               .muster = "\\d+",
                                               .fehlertext = kNurZiffern};
/// A domestic postcode: exactly five digits.
inline constexpr FormatDatenString kPostleitzahl{.minLaengeGeprueft = 5,
                                                 .maxLaengeGeprueft = 5,
                                                 .minLaenge = 5,
                                                 .maxLaenge = 5,
                                                 .muster = "[0-9]+",
                                                 .fehlertext = kNurZiffern};
/// Kz09: a five-digit number, alone or followed by five parts of at most 85 characters, each introduced
/// by an asterisk.
inline constexpr FormatDatenString kKz09{
    .minLaengeGeprueft = 5,
    .maxLaengeGeprueft = 95,
    .minLaenge = 5,
    .maxLaenge = 95,
    .muster = "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})",
    .fehlertext = "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben."};

// Eight characters without separators: 31 January 2021 is written 20210131.
inline constexpr FormatDatenDatum kDatum{.muster = "yyyyMMdd", .jahrPruefung = true, .teilBekanntArt = 0};
// Same settings as `kDatum`, with the pattern reduced to the four digits of the year.
inline constexpr FormatDatenDatum kJahr{.muster = "yyyy", .jahrPruefung = true, .teilBekanntArt = 0};

// Only the text for yes is set, "1"; the record names no text for no.
inline constexpr FormatDatenJa kJa{.wahr = "1"};

// Equal minimum and maximum fix the length at exactly 13 characters. No pattern is given here; the
// record refers to the predefined type by its name.
inline constexpr FormatDatenVordefiniert kSteuernummer{.minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};

// The record holds only a pointer to this list and no count, so the closing nullptr marks its end
// and has to stay last. Entry n belongs to entry n of `kZeitraumTexte`: index 12 pairs "41" with
// the first quarter. The error text of `kZeitraum` lists the values as well and has to follow any
// change.
inline constexpr const char* kZeitraumWerte[] = {"01", "02", "03", "04", "05", "06", "07", "08",   "09",
                                                 "10", "11", "12", "41", "42", "43", "44", nullptr};
// Display texts in the order of `kZeitraumWerte`, 12 months and then 4 quarters, closed by nullptr
// at the same index 16. An entry added to one list alone would shift the pairs after it.
inline constexpr const char* kZeitraumTexte[] = {"Januar",
                                                 "Februar",
                                                 "März",
                                                 "April",
                                                 "Mai",
                                                 "Juni",
                                                 "Juli",
                                                 "August",
                                                 "September",
                                                 "Oktober",
                                                 "November",
                                                 "Dezember",
                                                 "I. Kalendervierteljahr",
                                                 "II. Kalendervierteljahr",
                                                 "III. Kalendervierteljahr",
                                                 "IV. Kalendervierteljahr",
                                                 nullptr};
/// The period of a return: a month, or a quarter as 41 to 44.
inline constexpr FormatDatenEnumeration kZeitraum{
    .fehlertext =
        "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 "
        "bei monatlicher Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe.",
    .werte = kZeitraumWerte,
    .oberflaechenwerte = kZeitraumTexte,
    .kategorieNamen = nullptr,
    .kategorieWerte = nullptr,
    .sValue = ""};

}  // namespace tavo_ustva_2021::formate
