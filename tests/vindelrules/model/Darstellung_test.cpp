/*
 * Checks how a caller's display settings become separators, texts, flags and date patterns, and
 * how dates and ranges are converted between the internal form and that display form. The settings
 * are key and value entries handed to the constructor, which refuses inconsistent ones. With no
 * entries, values pass through unchanged. The date entries for order, separator and range
 * separator belong together, which is why the helper sets all three.
 */
#include "vindelrules/model/Darstellung.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "vindelrules/core/Exceptions.h"

using namespace vindelrules_39_0;

namespace {

using Eintraege = std::vector<std::pair<const char*, const char*>>;

DarstellungsInformation info(const Eintraege& eintraege) {
    DarstellungsInformation ergebnis;
    for (const auto& [key, wert] : eintraege) ergebnis.set(key, wert);
    return ergebnis;
}

// With "j" the display drops leading zeros: the pattern becomes d.M.yyyy instead of dd.MM.yyyy.
// The last constructor argument is the completion year for dates without a year.
Darstellung tagMonatJahr(const char* nullenOptional = "n") {
    return Darstellung('.',
                       info({{"DatumReihenfolge", "TMJ"},
                             {"DatumTrenner", "."},
                             {"DatumBereichTrenner", "/"},
                             {"DatumNullenOptional", nullenOptional}}),
                       2021);
}

}  // namespace

TEST(Darstellung, WithoutInformationEverythingIsInternal) {
    const Darstellung leer('.', DarstellungsInformation(), 2021);
    EXPECT_EQ(leer.getDezimaltrenner(), '.');
    EXPECT_EQ(leer.getTrennerIndex(), 0);
    EXPECT_FALSE(leer.hatDezimaltrenner());
    EXPECT_EQ(leer.getWertWahr(), "null");
    EXPECT_EQ(leer.getWertFalsch(), "null");
    EXPECT_FALSE(leer.konvertiereSteuernummer());
    EXPECT_FALSE(leer.konvertiereEnumerationen());
    EXPECT_EQ(leer.darstellungsMuster("yyyyMMdd"), "yyyyMMdd");
    // Without date settings nothing is parsed: a text that does not match the pattern comes back
    // as it is rather than throwing.
    EXPECT_EQ(leer.datumZuIntern("31.12.2021", "yyyyMMdd", false), "31.12.2021");
    EXPECT_EQ(leer.datumZurDarstellung("20211231", "yyyyMMdd", false), "20211231");
    EXPECT_EQ(leer.bereichZuIntern("a/b", "yyyyMMdd", "-", Jahreswechsel::Keiner), "a/b");
    EXPECT_EQ(leer.bereichTrenner("-"), "-");
}

TEST(Darstellung, SeparatorsTextsAndFlags) {
    const Darstellung komma('.',
                            info({{"DezimalTrenner", ","},
                                  {"WertWahr", "ja"},
                                  {"KonvertiereSteuernummer", "J"},
                                  {"KonvertiereEnumerationen", "j"}}),
                            2021);
    EXPECT_EQ(komma.getDezimaltrenner(), ',');
    EXPECT_EQ(komma.getInternerDezimaltrenner(), '.');
    EXPECT_EQ(komma.getTrennerIndex(), 1);
    EXPECT_TRUE(komma.hatDezimaltrenner());
    EXPECT_EQ(komma.getWertWahr(), "ja");
    EXPECT_EQ(komma.getWertFalsch(), "null");
    // The entry is present, but with a capital "J"; only the lower-case letter switches a flag on,
    // as the next check shows.
    EXPECT_FALSE(komma.konvertiereSteuernummer());
    EXPECT_TRUE(komma.konvertiereEnumerationen());
    // An entry of another qualifier is not read.
    DarstellungsInformation feldweise;
    feldweise.set("DezimalTrenner", "Kz83", ",");
    EXPECT_FALSE(Darstellung('.', feldweise, 2021).hatDezimaltrenner());
}

TEST(Darstellung, InconsistentInformationIsRefused) {
    // The row with equal separators supplies all three date entries, because an incomplete set is
    // a fault of its own. The length limit counts characters: a single middle dot is accepted
    // although it takes two bytes in UTF-8, while two of them are refused.
    const std::pair<Eintraege, const char*> faelle[] = {
        {{{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        {{{"DatumReihenfolge", "TTM"}}, "Ungueltige Reihenfolge 'TTM' fuer Datumsbestandteile."},
        {{{"DatumNullenOptional", "ja"}}, "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {{{"DatumTrenner", " "}}, "Datumstrenner darf nicht das Leerzeichen sein"},
        {{{"DatumTrenner", ".."}}, "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {{{"DatumBereichTrenner", "--"}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", "··"}}, "Datumstrenner darf nur ein Zeichen umfassen ('··')"},
        {{{"DatumBereichTrenner", "––"}}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", "."}},
         "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
         "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden."},
        {{{"DatumNullenOptional", "j"}}, "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {{{"DatumTrenner", "."}, {"DatumBereichTrenner", "."}, {"DatumReihenfolge", "TMJ"}},
         "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
    };
    for (const auto& [eintraege, meldung] : faelle) {
        try {
            // The constructor does the checking, so the object itself is not used. If it accepts a
            // row, the non-fatal failure still lets the remaining rows run.
            [[maybe_unused]] const Darstellung darstellung('.', info(eintraege), 2021);
            ADD_FAILURE() << "accepted: " << meldung;
        } catch (const UngueltigeDarstellungsInformationException& e) {
            EXPECT_STREQ(e.what(), meldung);
        }
    }
}

TEST(Darstellung, DisplayPatterns) {
    const Darstellung tmj = tagMonatJahr();
    const Darstellung ohneNullen = tagMonatJahr("j");
    const Darstellung jmt('.', info({{"DatumReihenfolge", "JMT"}, {"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}}),
                          2021);
    // Order and separators apply only to the date parts the pattern holds: MMdd becomes dd.MM,
    // yyyy stays alone, and a pattern with a time is returned as it is. The order comes from the
    // settings and not from the pattern, so ddMMyyyy turns into yyyy-MM-dd.
    const std::pair<const Darstellung*, std::pair<const char*, const char*>> faelle[] = {
        {&tmj, {"yyyyMMdd", "dd.MM.yyyy"}},
        {&ohneNullen, {"yyyyMMdd", "d.M.yyyy"}},
        {&tmj, {"yyyy", "yyyy"}},
        {&tmj, {"MMdd", "dd.MM"}},
        {&tmj, {"yyyyMMddHHmm", "yyyyMMddHHmm"}},
        {&jmt, {"ddMMyyyy", "yyyy-MM-dd"}},
    };
    for (const auto& [darstellung, muster] : faelle) {
        EXPECT_EQ(darstellung->darstellungsMuster(muster.first), muster.second) << muster.first;
    }
    // Holds for a day and month pattern shown as dd.MM; a year in the pattern, or settings of JMT
    // with a dash, rule it out.
    EXPECT_TRUE(tmj.istTagMonatMitPunkt("MMdd"));
    EXPECT_FALSE(tmj.istTagMonatMitPunkt("yyyyMMdd"));
    EXPECT_FALSE(jmt.istTagMonatMitPunkt("MMdd"));

    // Even with optional zeros the longest date, such as 31.12.2021, has 10 characters; the
    // shortest, such as 1.2.2021, has 8.
    EXPECT_EQ(ohneNullen.maxDatumLaenge("yyyyMMdd"), 10);
    EXPECT_EQ(ohneNullen.minDatumLaenge("yyyyMMdd"), 8);
    // 31.12 has 5 characters; the sixth leaves room for the closing full stop.
    EXPECT_EQ(tmj.maxDatumLaenge("MMdd"), 6);
    // Two dates and one separator: 2 * 10 + 1 = 21 at most, 2 * 8 + 1 = 17 at least.
    EXPECT_EQ(ohneNullen.maxBereichLaenge("yyyyMMdd", "-"), 21);
    EXPECT_EQ(ohneNullen.minBereichLaenge("yyyyMMdd", "-"), 17);
}

TEST(Darstellung, ConvertsDatesAndRanges) {
    const Darstellung tmj = tagMonatJahr();
    EXPECT_EQ(tmj.datumZurDarstellung("20211231", "yyyyMMdd", false), "31.12.2021");
    EXPECT_EQ(tmj.datumZuIntern("31.12.2021", "yyyyMMdd", false), "20211231");
    // A date without year is read in the completion year and may close with a full stop.
    EXPECT_EQ(tmj.datumZuIntern("31.12.", "MMdd", false), "1231");
    // Zeros left out in the display are filled in, since the internal form has a fixed width.
    EXPECT_EQ(tagMonatJahr("j").datumZuIntern("1.2.2021", "yyyyMMdd", false), "20210201");
    EXPECT_THROW(tmj.datumZuIntern("31.02.2021", "yyyyMMdd", false), std::runtime_error);

    // Both ends are converted on their own and the separator is exchanged, "-" inside for "/" in
    // the display; the way back does the reverse.
    EXPECT_EQ(tmj.bereichZurDarstellung("20210101-20211231", "yyyyMMdd", "-"), "01.01.2021/31.12.2021");
    EXPECT_EQ(tmj.bereichZuIntern("01.01.2021/31.12.2021", "yyyyMMdd", "-", Jahreswechsel::Keiner),
              "20210101-20211231");
    EXPECT_EQ(tmj.bereichTrenner("-"), "/");
}

// In UTF-8 the middle dot takes two bytes and the en dash three, so 31·12·2021 is 12 bytes but 10
// characters, and a full range is 27 bytes but 21 characters. Code that counts bytes would cut the
// parts at the wrong places.
TEST(Darstellung, SeparatorsBeyondAsciiAreOneCharacter) {
    const Darstellung mittelpunkt(
        '.', info({{"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "·"}, {"DatumBereichTrenner", "–"}}), 2021);
    EXPECT_EQ(mittelpunkt.darstellungsMuster("yyyyMMdd"), "dd·MM·yyyy");
    EXPECT_EQ(mittelpunkt.datumZurDarstellung("20211231", "yyyyMMdd", false), "31·12·2021");
    EXPECT_EQ(mittelpunkt.datumZuIntern("31·12·2021", "yyyyMMdd", false), "20211231");
    EXPECT_EQ(mittelpunkt.bereichZurDarstellung("20210101-20211231", "yyyyMMdd", "-"), "01·01·2021–31·12·2021");
    EXPECT_EQ(mittelpunkt.bereichZuIntern("01·01·2021–31·12·2021", "yyyyMMdd", "-", Jahreswechsel::Keiner),
              "20210101-20211231");
    // Lengths count characters, as a caller counts what it types.
    EXPECT_EQ(mittelpunkt.maxDatumLaenge("yyyyMMdd"), 10);
    EXPECT_EQ(mittelpunkt.minDatumLaenge("yyyyMMdd"), 10);
    EXPECT_EQ(mittelpunkt.maxBereichLaenge("yyyyMMdd", "-"), 21);
    EXPECT_EQ(mittelpunkt.minBereichLaenge("yyyyMMdd", "-"), 21);
}
