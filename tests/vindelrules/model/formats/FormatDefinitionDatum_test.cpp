/*
 * Checks the date and date range formats: which error key and message a value gives, how values
 * are converted between the internal pattern and a caller's layout, how they are ordered, and
 * which properties are published. Each format is built from a settings struct and then only
 * queried. Validation goes through the helpers keyOf and pruefe, where an empty key means that the
 * value is accepted. When a Darstellung is passed along, the value is read in the caller's layout
 * instead of the internal one.
 */
#include "vindelrules/model/formats/FormatDefinitionDatum.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/vindelrules/model/formats/FormatPruefung.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/log/ValidationLogger.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;
using namespace vindelrules_39_0::testing;

namespace {

struct Fall {
    const char* wert;
    const char* key;
};

// With jahrPruefung a year before 1900 is refused; without it 18991231 passes.
const FormatDatenDatum kTagesdatum{.muster = "yyyyMMdd", .jahrPruefung = true};

// Order, date separator and range separator must be given together, or the Darstellung constructor
// refuses them; "j" also allows dates without leading zeros, such as 1.2.2021.
Darstellung tagMonatJahr(const char* nullenOptional = "n") {
    DarstellungsInformation info;
    info.set("DatumReihenfolge", "TMJ");
    info.set("DatumTrenner", ".");
    info.set("DatumBereichTrenner", "/");
    info.set("DatumNullenOptional", nullenOptional);
    return Darstellung('.', info, 2021);
}

/// Keeps the debug lines; every level is enabled or none.
class DebugLogger : public ILogger {
public:
    explicit DebugLogger(bool an) : an_(an) {}
    void debug(const std::string& text) const override { zeilen.push_back(text); }
    void info(const std::string&) const override {}
    void trace(const std::string&) const override {}
    void warn(const std::string&) const override {}
    void error(const std::string&) const override {}
    void fatal(const std::string&) const override {}
    bool isDebugEnabled() const override { return an_; }
    bool isInfoEnabled() const override { return an_; }
    bool isTraceEnabled() const override { return an_; }
    bool isWarnEnabled() const override { return an_; }
    bool isErrorEnabled() const override { return an_; }
    bool isFatalEnabled() const override { return an_; }

    // mutable because debug is const in the interface but has to record here.
    mutable std::vector<std::string> zeilen;

private:
    bool an_;
};

}  // namespace

TEST(FormatDefinitionDatum, InternalPattern) {
    const FormatDefinitionDatum format(kTagesdatum);
    // 20210230 has the right length but names no existing day, so it is a format fault. 18991231
    // is a real date and gets a different key for lying before 1900; 19000101 is the first day
    // allowed.
    const Fall faelle[] = {{"20211231", ""},
                           {"20210230", "datumFormatFalsch"},
                           {"2021123", "datumFormatFalsch"},
                           {"2021-12-31", "datumFormatFalsch"},
                           {"18991231", "datumFalsch"},
                           {"19000101", ""}};
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(format, wert), key) << wert;
    EXPECT_EQ(pruefe(format, "20210230").text,
              "Das Datum im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' ist nicht gültig. (Erforderliches Format: "
              "JJJJMMTT).");
    EXPECT_EQ(pruefe(format, "18991231").text,
              "Das Datum im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' darf nicht vor dem Jahr 1900 liegen. "
              "(Erforderliches Format: JJJJMMTT).");

    const FormatDefinitionDatum jahr(FormatDatenDatum{.muster = "yyyy"});
    EXPECT_EQ(keyOf(jahr, "2021"), "");
    EXPECT_EQ(keyOf(jahr, "21"), "datumFormatFalsch");
    EXPECT_EQ(keyOf(FormatDefinitionDatum(FormatDatenDatum{.muster = "yyyyMMdd"}), "18991231"), "");
}

TEST(FormatDefinitionDatum, CallersLayout) {
    const FormatDefinitionDatum format(kTagesdatum);
    const Darstellung anzeige = tagMonatJahr();
    EXPECT_EQ(keyOf(format, "31.12.2021", {.darstellung = &anzeige}), "");
    // The internal form is no longer accepted once a layout is given, and the message then asks
    // for TT.MM.JJJJ instead of JJJJMMTT.
    const Befund intern = pruefe(format, "20211231", {.darstellung = &anzeige});
    EXPECT_EQ(intern.key, "datumFormatFalsch");
    EXPECT_EQ(intern.text,
              "Das Datum im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' ist nicht gültig. (Erforderliches Format: "
              "TT.MM.JJJJ).");
    const Darstellung ohneNullen = tagMonatJahr("j");
    EXPECT_EQ(keyOf(format, "1.2.2021", {.darstellung = &ohneNullen}), "");

    // The third argument gives the direction: true from the internal form to the display, false
    // back.
    EXPECT_EQ(format.konvertiere("20211231", anzeige, true, nullptr), "31.12.2021");
    EXPECT_EQ(format.konvertiere("31.12.2021", anzeige, false, nullptr), "20211231");
    EXPECT_EQ(format.konvertiere("1.2.2021", ohneNullen, false, nullptr), "20210201");
    EXPECT_EQ(format.konvertiere("20211231", Darstellung('.'), true, nullptr), "20211231");
}

TEST(FormatDefinitionDatum, PartiallyKnownDates) {
    // Value 1 lets the day be 00, but month and year must be known: 20210500 passes, 20210000 and
    // 00000501 do not. A missing digit is still a format fault.
    const FormatDefinitionDatum tagOptional(FormatDatenDatum{.muster = "yyyyMMdd", .teilBekanntArt = 1});
    const Fall faelle[] = {
        {"20210500", ""}, {"20210000", "datumFalsch"}, {"00000501", "datumFalsch"}, {"2021050", "datumFormatFalsch"}};
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(tagOptional, wert), key) << wert;
    EXPECT_EQ(pruefe(tagOptional, "20210000").text,
              "'$/[]/Anmeldungssteuern[1]/Kz83[1]$': Es wurde '00' für den Monat spezifiziert, obwohl eine "
              "Monatsangabe erfolgen muss.");
    EXPECT_TRUE(tagOptional.istTeilbekannt());

    // Value 2 lets the month be 00 as well, but only together with the day: a known day in an
    // unknown month is refused.
    const FormatDefinitionDatum monatOptional(FormatDatenDatum{.muster = "yyyyMMdd", .teilBekanntArt = 2});
    EXPECT_EQ(keyOf(monatOptional, "20210000"), "");
    EXPECT_EQ(keyOf(monatOptional, "20210001"), "datumFalsch");

    // The unknown day stays unknown through a conversion, and orders after the known days of its month.
    const Darstellung anzeige = tagMonatJahr();
    EXPECT_EQ(keyOf(tagOptional, "00.05.2021", {.darstellung = &anzeige}), "");
    EXPECT_EQ(tagOptional.konvertiere("00.05.2021", anzeige, false, nullptr), "20210500");
    EXPECT_EQ(tagOptional.konvertiere("20210500", anzeige, true, nullptr), "00.05.2021");
    // 00 sorts like a day after the 31st: 20210531 comes before 20210500, and 20210601 after it. A
    // plain text comparison would put 20210500 before 20210531.
    EXPECT_EQ(tagOptional.vergleiche("20210531", "20210500"), -1);
    EXPECT_EQ(tagOptional.vergleiche("20210601", "20210500"), 1);
}

TEST(FormatDefinitionDatum, DebugLineOnlyWithDebugOn) {
    const FormatDefinitionDatum format(kTagesdatum);
    for (const bool an : {true, false}) {
        const DebugLogger logger(an);
        const ValidationLogger log(&logger);
        // The expected line shows ### in place of the date, so the checked value does not appear
        // in it.
        pruefe(format, "20211231", {.logger = &log});
        EXPECT_EQ(logger.zeilen, an ? std::vector<std::string>{"Validiere Datum <###> ."} : std::vector<std::string>{});
    }
}

TEST(FormatDefinitionDatum, PublishedProperties) {
    const FormatDefinitionDatum format(kTagesdatum);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert(KEY_Feldtyp)), "Datum");
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert(KEY_Format)), "JJJJMMTT");
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert(KEY_MaxLaenge)), 8);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert(KEY_TeilBekanntArt)), "Bekannt");
    EXPECT_EQ(format.getDatumsformat(), "yyyyMMdd");
    EXPECT_STREQ(format.getFormatPlatzhalter(), "<dateFormat>");
    EXPECT_EQ(FormatDefinitionDatum::meldungsFormat("dd.MM.yyyy"), "TT.MM.JJJJ");
    // The settings are checked on construction: 4 is refused here for a pattern that has only a
    // year.
    EXPECT_THROW(FormatDefinitionDatum(FormatDatenDatum{.muster = "yyyy", .teilBekanntArt = 4}), std::runtime_error);
}

TEST(FormatDefinitionDatumBereich, Ranges) {
    const FormatDefinitionDatumBereich format(
        FormatDatenDatumBereich{.muster = "dd.MM.yyyy", .jahrPruefung = true, .trenner = "-"});
    // The keys tell the faults apart: no separator, an end that cannot be read (an empty one
    // included), ends in the wrong order, and a year before 1900. Equal ends are a valid range.
    const Fall faelle[] = {{"01.01.2021-31.12.2021", ""},
                           {"01.01.2021-01.01.2021", ""},
                           {"01.01.2021", "datumBereichTrennerFehlt"},
                           {"01.01.2021-", "datumBereichFormatFalsch"},
                           {"-01.01.2021", "datumBereichFormatFalsch"},
                           {"32.01.2021-01.02.2021", "datumBereichFormatFalsch"},
                           {"31.12.2021-01.01.2021", "datumBereichNichtGueltig"},
                           {"31.12.1899-01.01.2021", "datumBereichDatumFalsch"}};
    for (const auto& [wert, key] : faelle) EXPECT_EQ(keyOf(format, wert), key) << wert;
    EXPECT_EQ(pruefe(format, "01.01.2021").text,
              "Der Datumsbereich im Feld '$/[]/Anmeldungssteuern[1]/Kz83[1]$' ist nicht gültig. (Erforderliches "
              "Format: TT.MM.JJJJ-TT.MM.JJJJ).");

    // Ranges are ordered by their start here: the same start with different ends gives 0, so 0
    // does not mean that the ranges are equal.
    EXPECT_EQ(format.vergleiche("01.01.2021-31.01.2021", "01.01.2021-31.12.2021"), 0);
    EXPECT_EQ(format.vergleiche("02.01.2021-03.01.2021", "01.01.2021-31.12.2021"), 1);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert(KEY_Feldtyp)), "DatumBereich");
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert(KEY_Format)), "TT.MM.JJJJ-TT.MM.JJJJ");
    // Two dates of 10 characters and the separator: 2 * 10 + 1 = 21.
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert(KEY_MinLaenge)), 21);
    // A range does not publish this property; the answer is an empty any, not an exception.
    EXPECT_TRUE(format.getWert(KEY_TeilBekanntArt).empty());
    EXPECT_STREQ(format.getFormatPlatzhalter(), "<timeIntervalFormat>");
}

TEST(FormatDefinitionDatumBereich, YearChangeAndCallersLayout) {
    // Without a year both ends fall in the same year, so 01.12-31.01 runs backwards. With
    // jahreswechsel 1 the end may lie in the following year, and the same text becomes valid.
    const FormatDefinitionDatumBereich ohneWechsel(FormatDatenDatumBereich{.muster = "dd.MM", .trenner = "-"});
    const FormatDefinitionDatumBereich folgejahr(
        FormatDatenDatumBereich{.muster = "dd.MM", .trenner = "-", .jahreswechsel = 1});
    EXPECT_EQ(keyOf(ohneWechsel, "01.12-31.01"), "datumBereichNichtGueltig");
    EXPECT_EQ(keyOf(folgejahr, "01.12-31.01"), "");

    const FormatDefinitionDatumBereich format(FormatDatenDatumBereich{.muster = "yyyyMMdd", .trenner = "-"});
    const Darstellung anzeige = tagMonatJahr();
    EXPECT_EQ(keyOf(format, "01.01.2021/31.12.2021", {.darstellung = &anzeige}), "");
    // The caller's range separator replaces the internal one; the dash is therefore not
    // recognised, and the separator counts as missing.
    EXPECT_EQ(keyOf(format, "01.01.2021-31.12.2021", {.darstellung = &anzeige}), "datumBereichTrennerFehlt");
    EXPECT_EQ(format.konvertiere("20210101-20211231", anzeige, true, nullptr), "01.01.2021/31.12.2021");
    EXPECT_EQ(format.konvertiere("01.01.2021/31.12.2021", anzeige, false, nullptr), "20210101-20211231");
}

TEST(FormatDefinitionDatumBereich, CallersSeparatorsBeyondAscii) {
    DarstellungsInformation info;
    info.set("DatumReihenfolge", "TMJ");
    // Outside ASCII a separator takes several bytes in UTF-8, yet it has to match as one
    // character: the plain full stop and the hyphen are not taken for the middle dot and the en
    // dash.
    info.set("DatumTrenner", "·");
    info.set("DatumBereichTrenner", "–");
    const Darstellung anzeige('.', info, 2021);

    const FormatDefinitionDatum datum(kTagesdatum);
    EXPECT_EQ(keyOf(datum, "31·12·2021", {.darstellung = &anzeige}), "");
    EXPECT_EQ(keyOf(datum, "31.12.2021", {.darstellung = &anzeige}), "datumFormatFalsch");
    EXPECT_EQ(datum.konvertiere("31·12·2021", anzeige, false, nullptr), "20211231");

    const FormatDefinitionDatumBereich bereich(FormatDatenDatumBereich{.muster = "yyyyMMdd", .trenner = "-"});
    EXPECT_EQ(keyOf(bereich, "01·01·2021–31·12·2021", {.darstellung = &anzeige}), "");
    EXPECT_EQ(keyOf(bereich, "01·01·2021-31·12·2021", {.darstellung = &anzeige}), "datumBereichTrennerFehlt");
    EXPECT_EQ(bereich.konvertiere("20210101-20211231", anzeige, true, nullptr), "01·01·2021–31·12·2021");
}
