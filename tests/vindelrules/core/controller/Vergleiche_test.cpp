/*
 * Pins the answers of the controller's comparison rules, which return TriState codes rather than a
 * bool. The first two tests call static functions on literal values. The WertlistenTest cases fill
 * the inherited daten, call lauf() to get the controller, and hand it templates that select field
 * instances by index ranges. A missing or invalid operand often gives F for a question and for its
 * negation, so a negated rule must not be replaced by the inverted result of the positive one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/core/controller/ControllerFixture.h"

namespace vindelrules_39_0::testing {
namespace {

using C = RuntimeController;
using Op = Vergleichsoperator;

constexpr std::int32_t W = TriState::kWahr;
constexpr std::int32_t U = TriState::kWahrUnsicher;
constexpr std::int32_t F = TriState::kFalsch;

QORDate am(const char* text) {
    return QORDate(boost::posix_time::time_from_string(text));
}
// With groesser set, the true value may lie above wert. So n(5) > n(3) is W, but against n(3,
// true) it is U, because the 3 may really be more than 5.
QORRationalNumber n(std::int32_t wert, bool groesser = false) {
    return QORRationalNumber(wert, false, groesser, false);
}

TEST(VergleicheTest, ValuesCompareByTheirOperatorAndNeverWhenMissing) {
    const QORString null = QORString::nullWert();
    const QORString nullEins("01");
    struct Fall {
        const char* vergleich;
        std::int32_t antwort;
        std::int32_t erwartet;
    };
    // A null or invalid operand gives F under both operators: null != 01 is F although the two
    // differ, and two missing dates aren't equal either. F therefore means "not shown to hold",
    // not "the opposite holds".
    const Fall faelle[] = {
        {"01 == 01", C::vergleicheString(Op(Op::kGleich), nullEins, "01"), W},
        {"01 != 01", C::vergleicheString(Op(Op::kUngleich), nullEins, "01"), F},
        {"null == ''", C::vergleicheString(Op(Op::kGleich), null, ""), F},
        {"null != 01", C::vergleicheString(Op(Op::kUngleich), null, "01"), F},
        {"01 != invalid", C::vergleicheString(Op(Op::kUngleich), "01", QORString::ungueltig()), F},
        {"01 == 01 (two strings)", C::vergleicheString(Op(Op::kGleich), nullEins, QORString("01")), W},
        {"a != b", C::vergleicheTexte(Op(Op::kUngleich), "a", "b"), W},
        {"2021-01-01 != 2021-01-01",
         C::vergleicheDaten(Op(Op::kUngleich), am("2021-01-01 00:00:00"), am("2021-01-01 00:00:00")), F},
        {"2020-01-01 != 2021-01-01",
         C::vergleicheDaten(Op(Op::kUngleich), am("2020-01-01 00:00:00"), am("2021-01-01 00:00:00")), W},
        {"2020-01-01 < 2021-01-01",
         C::vergleicheDaten(Op(Op::kKleiner), am("2020-01-01 00:00:00"), am("2021-01-01 00:00:00")), W},
        {"no date == no date",
         C::vergleicheDaten(Op(Op::kGleich), QORDate(boost::posix_time::not_a_date_time),
                            QORDate(boost::posix_time::not_a_date_time)),
         F},
        {"5 > 3", C::vergleicheZahlen(Op(Op::kGroesser), n(5), n(3)), W},
        {"5 > 3 (may be larger)", C::vergleicheZahlen(Op(Op::kGroesser), n(5), n(3, true)), U},
        {"invalid == 0", C::vergleicheZahlen(Op(Op::kGleich), QORRationalNumber::vonUngueltigerEingabe(), n(0)), F},
    };
    // The answers were computed while the table was built, so an exception in one row ends the
    // test before this loop; the label names the row whose answer is off.
    for (const auto& [vergleich, antwort, erwartet] : faelle) EXPECT_EQ(antwort, erwartet) << vergleich;
    // Strings refuse kKleiner with an exception, while the date rows accept it. An F would look
    // like an ordinary comparison result.
    EXPECT_THROW(C::vergleicheString(Op(Op::kKleiner), nullEins, "02"), std::runtime_error);
}

// The match has to span the value: 1234 is too short, and 123456 is refused although it contains
// five digits in a row, which a plain search would accept.
TEST(VergleicheTest, APatternMatchesTheWholeValueAndCode12AsksForAMismatch) {
    const std::string fuenfZiffern = "[0-9]{5}";
    const Op passt(Op::kGleich);
    // An operator built from this code makes passtZuMuster swap W and F for a present value; null
    // stays F under both operators.
    const Op passtNicht(C::kMusterPasstNicht);
    EXPECT_EQ(C::passtZuMuster(passt, QORString("12345"), fuenfZiffern), W);
    EXPECT_EQ(C::passtZuMuster(passt, QORString("1234"), fuenfZiffern), F);
    EXPECT_EQ(C::passtZuMuster(passt, QORString("123456"), fuenfZiffern), F);
    EXPECT_EQ(C::passtZuMuster(passtNicht, QORString("12345"), fuenfZiffern), F);
    EXPECT_EQ(C::passtZuMuster(passtNicht, QORString("1234"), fuenfZiffern), W);
    EXPECT_EQ(C::passtZuMuster(passt, QORString::nullWert(), fuenfZiffern), F);
    EXPECT_EQ(C::passtZuMuster(passtNicht, QORString::nullWert(), fuenfZiffern), F);
    // The unclosed bracket is a defect of the rule and not of the value, so it raises instead of
    // answering F.
    EXPECT_THROW(C::passtZuMuster(passt, QORString("1"), "[0-9"), std::runtime_error);
}

// Holds the shared input: the numbers 5 and 7 as two instances within the first position, the
// texts a, b and c in positions 1 to 3, and two header values. The constructor stops short of
// lauf(), which lets a test add its own values first.
class WertlistenTest : public ControllerTest {
protected:
    WertlistenTest() {
        daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "5", 1)
            .mit("/Anm/Pos/PosWert", {1, 1, 2}, "7", 1)
            .mit("/Anm/Pos/PosText", {1, 1, 1}, "a", 1)
            .mit("/Anm/Pos/PosText", {1, 2, 1}, "b", 1)
            .mit("/Anm/Pos/PosText", {1, 3, 1}, "c", 1)
            .mit("/Kopf/Datum", {1, 1}, "20210315")
            .mit("/Kopf/Name", {1, 1}, "2021");
    }

    // Each pair is a from-to range for one index level. This one reaches up to instance 3 while
    // daten holds 1 and 2, so it covers a gap; texte below selects a and b without one.
    const RtIdentifierTemplate werte = vorlage("PosWert", {{1, 1}, {1, 1}, {1, 3}}, {1, 1});
    const RtIdentifierTemplate texte = vorlage("PosText", {{1, 1}, {1, 2}, {1, 1}}, {1, 1});
    const RtIdentifierTemplate dritterText = vorlage("PosText", {{1, 1}, {3, 3}, {1, 1}}, {1, 1});
};

TEST_F(WertlistenTest, OneFieldAgainstAListOfNumbersOrTexts) {
    const MainValidatorController& ctl = lauf();
    const RtInternalIdentifier fuenf = id("PosWert", {1, 1, 1}, 1);
    const RtInternalIdentifier leer = id("PosWert", {1, 1, 3}, 1);
    const ZahlenMenge mitFuenf{n(3), n(5)};
    const ZahlenMenge unsicher{n(3, true), n(9)};
    EXPECT_EQ(ctl.istWertInZahlenliste(fuenf, mitFuenf), W);
    EXPECT_EQ(ctl.istWertInZahlenliste(fuenf, {}), F);
    // A listed 5 that may be larger isn't a sure hit and counts as F here, whereas the negated
    // question reports such doubt as U.
    EXPECT_EQ(ctl.istWertInZahlenliste(fuenf, {n(5, true)}), F);
    EXPECT_EQ(ctl.istWertInZahlenliste(leer, mitFuenf), F);
    // Nothing can be in an empty list, so a present value gets W here; the missing field leer
    // still gets F below.
    EXPECT_EQ(ctl.istWertNichtInZahlenliste(fuenf, {}), W);
    EXPECT_EQ(ctl.istWertNichtInZahlenliste(fuenf, mitFuenf), F);
    EXPECT_EQ(ctl.istWertNichtInZahlenliste(fuenf, unsicher), U);
    EXPECT_EQ(ctl.istWertNichtInZahlenliste(fuenf, {QORRationalNumber::vonUngueltigerEingabe()}), F);
    EXPECT_EQ(ctl.istWertNichtInZahlenliste(leer, {}), F);

    const RtIdentifierTemplate a = vorlage("PosText", {{1, 1}, {1, 1}, {1, 1}}, {1, 1});
    EXPECT_EQ(ctl.istWertInTextliste(zustand, a, {QORString("a"), QORString("b")}), W);
    EXPECT_EQ(ctl.istWertInTextliste(zustand, a, {QORString("b")}), F);
    EXPECT_EQ(ctl.istWertNichtInTextliste(zustand, a, {QORString("b")}), W);
    EXPECT_EQ(ctl.istWertNichtInTextliste(zustand, a, {QORString("a")}), F);
    // A null entry might be the a that is looked for, so its absence is only uncertain. An invalid
    // entry makes the answer F instead.
    EXPECT_EQ(ctl.istWertNichtInTextliste(zustand, a, {QORString::nullWert(), QORString("b")}), U);
    EXPECT_EQ(ctl.istWertNichtInTextliste(zustand, a, {QORString::ungueltig(), QORString("b")}), F);
}

TEST_F(WertlistenTest, TheValuesOfSeveralInstancesAgainstAListOrTheValuesOfOtherFields) {
    const MainValidatorController& ctl = lauf();
    EXPECT_EQ(ctl.einWertInListe(zustand, {texte}, {"b", "x"}), W);
    EXPECT_EQ(ctl.einWertInListe(zustand, {texte}, {}), F);
    // List entries are texts, yet a number field compares them by value: 7,00 hits the stored 7.
    EXPECT_EQ(ctl.einWertInListe(zustand, {werte}, {"7,00"}), W);
    EXPECT_EQ(ctl.keinWertInListe(zustand, {texte}, {"x"}), W);
    EXPECT_EQ(ctl.keinWertInListe(zustand, {texte}, {"a"}), F);
    // Neither 5 nor 7 equals 6, but werte also covers the instance without a value, and the answer
    // is U instead of W.
    EXPECT_EQ(ctl.keinWertInListe(zustand, {werte}, {"6"}), U);
    // Without fields there is no value that could be in the list, so the negated rule holds.
    EXPECT_EQ(ctl.keinWertInListe(zustand, {}, {"a"}), W);
    EXPECT_EQ(ctl.einWertNichtInListe(zustand, {texte}, {"a"}), W);
    EXPECT_EQ(ctl.einWertNichtInListe(zustand, {texte}, {"a", "b"}), F);

    EXPECT_EQ(ctl.einWertInFeldern(zustand, {texte}, {dritterText}), F);
    EXPECT_EQ(ctl.keinWertInFeldern(zustand, {texte}, {dritterText}), W);
    // The fields are those of the line above; the last argument alone turns W into F.
    EXPECT_EQ(ctl.keinWertInFeldern(zustand, {texte}, {dritterText}, true), F);
    EXPECT_EQ(ctl.einWertNichtInFeldern(zustand, {dritterText}, {texte}), W);
    // Position 4 has no text, so there is no value that could lie outside the other fields.
    EXPECT_EQ(ctl.einWertNichtInFeldern(zustand, {vorlage("PosText", {{1, 1}, {4, 4}, {1, 1}}, {1, 1})}, {texte}), F);
    const RtIdentifierTemplate ersterText = vorlage("PosText", {{1, 1}, {1, 1}, {1, 1}}, {1, 1});
    EXPECT_EQ(ctl.einWertInFeldern(zustand, {texte}, {ersterText}), W);
    EXPECT_EQ(ctl.keinWertInFeldern(zustand, {texte}, {ersterText}), F);
}

TEST_F(WertlistenTest, TheFirstFourCharactersOfOneTextAgainstAnother) {
    const MainValidatorController& ctl = lauf();
    const RtIdentifierTemplate datumKopf = vorlage("Datum", {{1, 1}, {1, 1}});
    const RtIdentifierTemplate name = vorlage("Name", {{1, 1}, {1, 1}});
    // Just the first field is cut to four characters: 20210315 becomes 2021 and equals the name.
    // In reverse order 2021 is held against the whole 20210315 and differs. With fewer than two
    // fields there is nothing to compare, which gives F.
    EXPECT_EQ(ctl.ersteVierZeichenUngleich(kopf, {datumKopf, name}), F);
    EXPECT_EQ(ctl.ersteVierZeichenUngleich(kopf, {datumKopf, texte}), W);
    EXPECT_EQ(ctl.ersteVierZeichenUngleich(kopf, {name, datumKopf}), W);
    EXPECT_EQ(ctl.ersteVierZeichenUngleich(kopf, {name}), F);
    EXPECT_EQ(ctl.ersteVierZeichenUngleich(kopf, {}), F);
}

TEST_F(WertlistenTest, APredefinedTypeJudgesTheValueAndAnUnknownTypeIsAFaultOfTheRule) {
    daten.mit("/Anm/Pos/PosText", {1, 4, 1}, "DE123456789", 1);
    const MainValidatorController& ctl = lauf();
    // The ranges select the text a in position 1, so a is the value judged as an IBAN.
    const RtIdentifierTemplate iban = vorlage("PosText", {{1, 1}, {1, 1}, {1, 1}}, {1, 1});
    const RtIdentifierTemplate leer = vorlage("PosText", {{1, 1}, {5, 5}, {1, 1}}, {1, 1});
    EXPECT_EQ(ctl.istGueltigerTyp(zustand, iban, "IBAN"), F);
    EXPECT_EQ(ctl.istUngueltigerTyp(zustand, iban, "IBAN"), W);
    EXPECT_EQ(ctl.istGueltigerTyp(zustand, leer, "IBAN"), F);
    // A missing value is neither valid nor invalid, so both questions give F.
    EXPECT_EQ(ctl.istUngueltigerTyp(zustand, leer, "IBAN"), F);
    EXPECT_THROW(ctl.istGueltigerTyp(zustand, iban, "Unbekannt"), std::runtime_error);
}

}  // namespace
}  // namespace vindelrules_39_0::testing
