/*
 * Pins down how a value is converted on its way from a source field to a target field, for
 * numbers, dates, texts, yes/no values and enumerations. The fixture owns two data types that
 * differ in their decimal separator, and a test picks one through komma() or punkt() for each side
 * of the conversion. Up to the last test the conversion is called directly. The last test goes
 * through the source field's getWertParams, where the result is also checked against the target.
 * Failures are compared by their full message, which fehlerText fetches.
 */
#include "vindelrules/model/transform/WertTransformation.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {
namespace {

using A = Konvertierungsart;
using testing::baueTestDatenart;

// Returns "kein Fehler" when the call completes, so a missing exception shows up as a text
// mismatch instead of passing unnoticed. Only exceptions derived from std::exception are turned
// into text; the result of the call is dropped.
std::string fehlerText(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "kein Fehler";
}

TEST(Konvertierungsart, NamesReadWithoutRegardToCase) {
    EXPECT_EQ(parseKonvertierungsart("runden"), A::RUNDEN);
    EXPECT_EQ(parseKonvertierungsart("Folge_Jahr"), A::FOLGE_JAHR);
    EXPECT_EQ(parseKonvertierungsart(""), A::NONE);
    // One letter short of "RUNDEN": a prefix is not enough, only whole names count, while the
    // empty text above means NONE.
    EXPECT_EQ(fehlerText([] { parseKonvertierungsart("RUNDE"); }),
              "Die Konvertierungsart 'RUNDE' wird nicht unterstuetzt.");
    EXPECT_EQ(konvertierungsartText(A::TRUNCATE), "TRUNCATE");
    EXPECT_EQ(fehlerText([] { konvertierungsartText(12); }), "Unbekannte KovnertierungsArt.");
}

/// Two data types with the transfer fields, one writing "," and one "." as decimal separator.
class WertTransformationTest : public ::testing::Test {
protected:
    // The result of metaFeld is dereferenced unchecked, so the name must exist in the data type.
    // The reference points into the model and is valid only as long as the fixture.
    const IMetaFeld& komma(const char* name) const { return *metaFeld(*komma_, name); }
    const IMetaFeld& punkt(const char* name) const { return *metaFeld(*punkt_, name); }

    std::string wandle(const std::string& wert, std::int32_t art, const IMetaFeld& quelle, const IMetaFeld& ziel,
                       bool keinNegatives = false, const std::string& konstante = "") const {
        // The namespace must be spelled out: inside the class the plain name finds this member and
        // hides the free function. The braces fill the conversion information by position: kind,
        // constant, then the flag against negative results.
        return vindelrules_39_0::wandle(wert, {art, konstante, keinNegatives}, quelle, ziel);
    }

    std::unique_ptr<MetaDatenartVZApp> komma_ = baueTestDatenart({.mitUebernahmeFeldern = true});
    std::unique_ptr<MetaDatenartVZApp> punkt_ = baueTestDatenart({.mitUebernahmeFeldern = true, .dezimaltrenner = '.'});
};

// The source is fixed to the "." data type's UebGeld, so a case names only its target, which
// belongs to the "," data type.
struct ZahlCase {
    const char* wert;
    std::int32_t art;
    const char* ziel;
    bool keinNegatives;
    const char* erwartet;
};

// Halves round away from zero: 12.5 gives 13 and -12.5 gives -13. Rounding goes to whole numbers,
// and the target then sets the places, "13,00" for UebGeld but "-13" for Betrag. The ban on
// negatives acts after the change of sign: 12.5 becomes -13 and ends as "0,00". NONE pads missing
// places but cuts none, so "12.125" keeps three places in UebGeld.
TEST_F(WertTransformationTest, NumbersTakeTheTargetsPlacesAndSeparator) {
    // From the "." data type into the "," one.
    const ZahlCase kCases[] = {
        {"12.5", A::RUNDEN, "UebGeld", false, "13,00"},
        {"12.5", A::ABRUNDEN_UND_VORZEICHEN_WECHSEL, "UebGeld", false, "-12,00"},
        {"12.1", A::AUFRUNDEN, "UebGeld", false, "13,00"},
        {"-12.5", A::RUNDEN, "Betrag", false, "-13"},
        {"12.5", A::RUNDEN_UND_VORZEICHEN_WECHSEL, "UebGeld", true, "0,00"},
        {"12.345", A::VORZEICHEN_WECHSEL, "UebGanz", false, "-12,35"},
        {"12.300", A::VORZEICHEN_WECHSEL, "UebGanz", false, "-12,3"},
        {"-4.5", A::VORZEICHEN_WECHSEL, "UebGeld", false, "4,50"},
        {"12", A::NONE, "UebGeld", false, "12,00"},
        {"12.5", A::NONE, "UebGeld", false, "12,50"},
        {"12.125", A::NONE, "UebGeld", false, "12,125"},
        {"12", A::NONE, "Betrag", false, "12"},
        {"-3", A::NONE, "Betrag", true, "0"},
        {"12.5", A::RUNDEN, "UebText", false, "13"},
    };
    for (const auto& [wert, art, ziel, keinNegatives, erwartet] : kCases) {
        EXPECT_EQ(wandle(wert, art, punkt("UebGeld"), komma(ziel), keinNegatives), erwartet) << wert << " " << art;
    }
    // And back: NONE pads with the target's own separator.
    EXPECT_EQ(wandle("7", A::NONE, komma("UebGeld"), punkt("UebGeld")), "7.00");
    EXPECT_EQ(wandle("7,5", A::NONE, komma("UebGeld"), punkt("UebGeld")), "7.50");
    // Value mapping has no meaning for a number field and is refused; the expected message
    // includes its closing line feed.
    EXPECT_EQ(fehlerText([&] { wandle("1", A::WERTE_ZUORDNUNG, komma("UebGeld"), komma("UebGeld")); }),
              "Die Konvertierungsart 'WERTE_ZUORDNUNG' wird fuer das Feld 'UebGeld' nicht unterstuetzt\n");
}

// The constant replaces the value whatever it was. "K" even reaches the money field, because the
// direct call does not check the result against the target.
TEST_F(WertTransformationTest, ConstantsAreGivenForEveryFamily) {
    EXPECT_EQ(wandle("12", A::KONSTANTE_ZUORDNUNG, komma("UebGeld"), komma("UebGeld"), false, "K"), "K");
    EXPECT_EQ(wandle("x", A::KONSTANTE_ZUORDNUNG, komma("UebText"), komma("UebText"), false, "K"), "K");
}

struct DatumCase {
    const char* wert;
    std::int32_t art;
    const char* quelle;
    const char* ziel;
    const char* erwartet;
};

// The following year of 29 February 2020 is 28 February 2021, as the day must exist there. A date
// with year 0000 stays as it is. The target's pattern applies after the move, so 20210315 becomes
// "2022" in a year field. A date range passes unchanged, even into a field for a single date.
TEST_F(WertTransformationTest, DatesAreRewrittenAndMovedToTheFollowingYear) {
    const DatumCase kCases[] = {
        {"20200229", A::FOLGE_JAHR, "UebDatum", "UebDatum", "20210228"},
        {"20210315", A::FOLGE_JAHR, "UebDatum", "UebDatum", "20220315"},
        {"20210315", A::NONE, "UebDatum", "UebDatum", "20210315"},
        {"00000315", A::FOLGE_JAHR, "UebDatum", "UebDatum", "00000315"},
        {"2020", A::FOLGE_JAHR, "UebJahr", "UebJahr", "2021"},
        {"20210315", A::FOLGE_JAHR, "UebDatum", "UebJahr", "2022"},
        {"20210315", A::NONE, "UebDatum", "UebText", "20210315"},
        {"01012021-31122021", A::NONE, "UebBereich", "UebBereich", "01012021-31122021"},
        {"01012021-31122021", A::NONE, "UebBereich", "UebDatum", "01012021-31122021"},
    };
    for (const auto& [wert, art, quelle, ziel, erwartet] : kCases) {
        EXPECT_EQ(wandle(wert, art, komma(quelle), komma(ziel)), erwartet) << wert << " " << quelle << " " << ziel;
    }
    // A year alone has no day to give.
    EXPECT_THROW(wandle("2021", A::NONE, komma("UebJahr"), komma("UebDatum")), std::invalid_argument);
}

TEST_F(WertTransformationTest, TextsYesNoAndEnumerations) {
    EXPECT_EQ(wandle("Straße", A::TRUNCATE, komma("Name"), komma("UebText")), "Str");
    // Without TRUNCATE the six characters stay, although UebText allows three; the conversion
    // itself does not enforce the length.
    EXPECT_EQ(wandle("Straße", A::NONE, komma("Name"), komma("UebText")), "Straße");
    EXPECT_EQ(wandle("Öl", A::TRUNCATE, komma("Name"), komma("UebText")), "Öl");

    // The source's yes, "X", is rewritten to the target's yes, "J". Text has no yes of its own and
    // takes the "X" as it stands.
    EXPECT_EQ(wandle("X", A::NONE, komma("UebJa"), komma("UebJaNein")), "J");
    EXPECT_EQ(wandle("X", A::NONE, komma("UebJa"), komma("UebText")), "X");
    EXPECT_EQ(wandle("N", A::NONE, komma("UebJaNein"), komma("UebJaNein")), "N");
    EXPECT_EQ(wandle("J", A::NONE, komma("UebJaNein"), komma("UebJa")), "J");

    // The mapping is tied to this source path and this target name and must be set before the
    // conversions below. A value without an entry ("3"), the kind NONE and a target without a
    // mapping (UebJa) each leave the value as it was.
    komma_->setWertZuordnung("/Ueb/UebEnum", "Art", {{"1", "A"}, {"2", "B"}});
    EXPECT_EQ(wandle("2", A::WERTE_ZUORDNUNG, komma("UebEnum"), komma("Art")), "B");
    EXPECT_EQ(wandle("3", A::WERTE_ZUORDNUNG, komma("UebEnum"), komma("Art")), "3");
    EXPECT_EQ(wandle("2", A::NONE, komma("UebEnum"), komma("Art")), "2");
    EXPECT_EQ(wandle("2", A::WERTE_ZUORDNUNG, komma("UebEnum"), komma("UebJa")), "2");

    EXPECT_EQ(wandle("01234567888", A::NONE, komma("UebIdNr"), komma("UebText")), "01234567888");
    EXPECT_EQ(fehlerText([] { wertTransformationFuerFeldtyp("Unbekannt"); }),
              "Der Feldtyp 'Unbekannt' wird nicht unterstuetzt.");
}

TEST_F(WertTransformationTest, FieldAnswersTransformationsCheckedAgainstTheTarget) {
    // The parameters are read by position: value, target, name of the kind, constant, ban on
    // negatives. boost::any matches exact types, so texts are wrapped as std::string, not as
    // literals, and the target travels as a pointer.
    const auto transformiere = [&](const IMetaFeld& quelle, const std::string& wert, const IMetaFeld& ziel,
                                   const std::string& art) {
        return boost::any_cast<std::string>(quelle.getWertParams(
            KEY_WertTransformation,
            {boost::any(wert), boost::any(&ziel), boost::any(art), boost::any(std::string()), boost::any(false)}));
    };
    EXPECT_EQ(transformiere(punkt("UebGeld"), "12.5", komma("UebGeld"), "runden"), "13,00");
    EXPECT_EQ(fehlerText([&] { transformiere(komma("UebText"), "abc", komma("UebText"), "folge_jahr"); }),
              "Der Wert 'abc' kann nicht vom Quellfeld '/Ueb/UebText' ins Zielfeld '/Ueb/UebText' transformiert "
              "werden.");
    // The empty kind reads as NONE, so "abcd" is not cut and fails the target's limit of three
    // characters.
    EXPECT_EQ(fehlerText([&] { transformiere(komma("Name"), "abcd", komma("UebText"), ""); }),
              "Der Wert 'abcd' ist fuer das Zielfeld '/Ueb/UebText' nicht gueltig.");
    EXPECT_EQ(fehlerText([&] { komma("Name").getWertParams(KEY_WertTransformation, {boost::any(std::string("a"))}); }),
              "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
              "KonvertierungsInformation] beinhalten.");
}

}  // namespace
}  // namespace vindelrules_39_0
