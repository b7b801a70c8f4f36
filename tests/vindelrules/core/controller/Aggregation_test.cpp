/*
 * Tests the aggregates that rules compute over templates: sums, extremes, highest indices, counts
 * and sums of products. Each test fills `daten`, calls `lauf` and compares the result as text,
 * where the signs after the number tell how far missing or invalid instances make it uncertain.
 * The loop state `zustand` places the relative templates in the first form of USB number 1. The
 * last test covers the check for missing USB index fields, which looks at the data as a whole.
 */
#include <gtest/gtest.h>

#include "tests/vindelrules/core/controller/ControllerFixture.h"

namespace vindelrules_39_0::testing {
namespace {

class AggregationTest : public ControllerTest {
protected:
    /// PosWert (no sign) in the lines 1 to 3 of the first position.
    const RtIdentifierTemplate zeilen = vorlage("PosWert", {{1, 1}, {1, 1}, {1, 3}}, {1, 1});
    /// Betrag (with sign) of the USB numbers 1 to 3.
    const RtIdentifierTemplate betraege = vorlage("Betrag", {{1, 1}, {1, 1}}, {1, 3});
};

TEST_F(AggregationTest, AGapMayRaiseASumAndLowerItOnlyWhereTheFieldAllowsASign) {
    daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "10", 1).mit("/Anm/Pos/PosWert", {1, 1, 3}, "5", 1);
    daten.mit("/Anm/Betrag", {1, 1}, "10", 1).mit("/Anm/Betrag", {1, 1}, "5", 3);
    const MainValidatorController& ctl = lauf();
    EXPECT_EQ(zahl(ctl.summe(zustand, {zeilen})), "15+");
    EXPECT_EQ(zahl(ctl.summe(zustand, {betraege})), "15+-");
    EXPECT_EQ(zahl(ctl.summe(zustand, {})), "0");
    // With no value in the whole range the sum is 0, open in both directions; an empty list of
    // templates, above, gives a certain 0.
    EXPECT_EQ(zahl(ctl.summe(zustand, {vorlage("UsbNr", {{1, 1}, {1, 1}}, {1, 3})})), "0+-");
    // A missing line could exceed the maximum or undercut the minimum, so each extreme is
    // uncertain only in its own direction.
    EXPECT_EQ(zahl(ctl.maxWert(zustand, {zeilen})), "10+");
    EXPECT_EQ(zahl(ctl.minWert(zustand, {zeilen})), "5-");
}

TEST_F(AggregationTest, ExtremesWithoutGapsAreCertainAndAnInvalidInstanceSpoilsTheResult) {
    daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "3", 1).mit("/Anm/Pos/PosWert", {1, 1, 2}, "7", 1);
    daten.mit("/Anm/Pos/PosWert", {1, 2, 1}, "1", 1).mit("/Anm/Pos/PosWert", {1, 2, 2}, "x", 1);
    const MainValidatorController& ctl = lauf();
    const RtIdentifierTemplate ohneLuecke = vorlage("PosWert", {{1, 1}, {1, 1}, {1, 2}}, {1, 1});
    EXPECT_EQ(zahl(ctl.maxWert(zustand, {ohneLuecke})), "7");
    EXPECT_EQ(zahl(ctl.minWert(zustand, {ohneLuecke})), "3");
    EXPECT_EQ(zahl(ctl.summe(zustand, {ohneLuecke})), "10");
    // The x in position 2 discards the whole sum: the valid 3, 7 and 1 are not reported as a
    // partial result.
    EXPECT_EQ(zahl(ctl.summe(zustand, {ohneLuecke, vorlage("PosWert", {{1, 1}, {2, 2}, {1, 2}}, {1, 1})})), "0!");
    EXPECT_EQ(zahl(ctl.hoechsterIndex(zustand, {zeilen})), "2+");
    EXPECT_EQ(zahl(ctl.hoechsterIndex(zustand, {ohneLuecke})), "2");
    EXPECT_EQ(zahl(ctl.hoechsterIndex(zustand, {})), "0");

    // The 7 may be larger, which carries over to the maximum. It cannot drop below 3, so the
    // minimum stays certain.
    ZahlenMenge liste{QORRationalNumber(3, false, false, false), QORRationalNumber(7, false, true, false)};
    EXPECT_EQ(zahl(RuntimeController::maxWertListe(liste)), "7+");
    EXPECT_EQ(zahl(RuntimeController::minWertListe(liste)), "3");
    EXPECT_EQ(zahl(RuntimeController::minWertListe({})), "0");
}

// Position 2 has both fields, 4 only PosText and 5 only PosWert; one field is enough for a group
// to count as present. Positions 1 and 3 are empty, and a template that includes them makes the
// count uncertain upwards.
TEST_F(AggregationTest, CountsOfPresentInstancesMayBeLargerWhereMoreCouldBe) {
    daten.mit("/Anm/Pos/PosText", {1, 2, 1}, "zwei", 1).mit("/Anm/Pos/PosWert", {1, 2, 1}, "4", 1);
    daten.mit("/Anm/Pos/PosText", {1, 4, 1}, "vier", 1).mit("/Anm/Pos/PosWert", {1, 5, 1}, "4", 1);
    const MainValidatorController& ctl = lauf();
    const auto gruppe = [this](std::int32_t p) { return vorlage("/Anm/Pos", {{1, 1}, {p, p}}, {1, 1}); };
    EXPECT_EQ(zahl(ctl.anzahl(zustand, {gruppe(1), gruppe(2), gruppe(3)})), "1+");
    EXPECT_EQ(zahl(ctl.anzahl(zustand, {gruppe(1), gruppe(3)})), "0+");
    EXPECT_EQ(zahl(ctl.anzahl(zustand, {gruppe(2), gruppe(4), gruppe(5)})), "3");
    EXPECT_EQ(zahl(ctl.anzahl(zustand, {})), "0");

    const RtIdentifierTemplate werte = vorlage("PosWert", {{1, 1}, {1, 5}, {1, 1}}, {1, 1});
    // Positions 2 and 5 hold the number 4. The positions without PosWert could still hold it,
    // hence 2+.
    EXPECT_EQ(zahl(ctl.anzahlMitZahl(zustand, {werte}, QORRationalNumber(4, false, false, false))), "2+");
    EXPECT_EQ(zahl(ctl.anzahlMitText(zustand, {vorlage("PosText", {{1, 1}, {1, 5}, {1, 1}}, {1, 1})}, "vier")), "1+");
    EXPECT_EQ(zahl(ctl.anzahlMitText(zustand, {vorlage("PosText", {{1, 1}, {4, 4}, {1, 1}}, {1, 1})}, "vier")), "1");

    GruppenFelder gruppen{
        {vorlage("/Anm/Pos", {{1, 1}, {1, 5}}, {1, 1}),
         {vorlage("PosText", {{1, 1}, {1, 5}, {1, 1}}, {1, 1}), vorlage("PosWert", {{1, 1}, {1, 5}, {1, 3}}, {1, 1})}}};
    // Counts groups, not fields: position 2 counts once despite its two values, which gives 3 with
    // 4 and 5.
    EXPECT_EQ(zahl(ctl.anzahlGruppenMitWert(zustand, gruppen)), "3+");
    // Further forms or USB numbers could always be added in a full run, so these two counts carry
    // the plus.
    EXPECT_EQ(zahl(ctl.anzahlLaufendeNummern("Anm", 1)), "1+");
    EXPECT_EQ(zahl(ctl.anzahlUsb()), "1+");
}

// Lines with the same index are multiplied across the two positions: 2 * 5 + 3 * 7 = 31.
TEST_F(AggregationTest, TheSumOfProductsPairsTheFirstAndTheLastTemplate) {
    daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "2", 1).mit("/Anm/Pos/PosWert", {1, 1, 2}, "3", 1);
    daten.mit("/Anm/Pos/PosWert", {1, 2, 1}, "5", 1).mit("/Anm/Pos/PosWert", {1, 2, 2}, "7", 1);
    const MainValidatorController& ctl = lauf();
    const RtIdentifierTemplate erste = vorlage("PosWert", {{1, 1}, {1, 1}, {1, 2}}, {1, 1});
    const RtIdentifierTemplate zweite = vorlage("PosWert", {{1, 1}, {2, 2}, {1, 2}}, {1, 1});
    EXPECT_EQ(zahl(ctl.summeDerProdukte(zustand, {erste, zweite})), "31");
    // The templates between the first and the last are not walked, but narrowing one makes the sum uncertain.
    EXPECT_EQ(zahl(ctl.summeDerProdukte(zustand, {erste, vorlage("UsbNr", {{1, 1}, {1, 1}}, {1, 1}), zweite})), "31");
    EXPECT_EQ(zahl(ctl.summeDerProdukte(zustand, {erste, betraege, zweite})), "31+-");
    EXPECT_EQ(zahl(ctl.summeDerProdukte(zustand, {})), "0");
}

class UsbIndexFeldTest : public ControllerTest {
protected:
    UsbIndexFeldTest() : ControllerTest(TestDatenartOptionen{.mitUsbIndexFeld = true}) {}
};

TEST_F(UsbIndexFeldTest, ARuleIsNotEvaluatedWhenAUsbIndexFieldIsMissing) {
    log.traceAn = true;
    daten.mit("/Anm/UsbNr", {1, 1}, "1", 1).mit("/Anm/Betrag", {1, 1}, "5", 1);
    EXPECT_TRUE(lauf().pruefeUsbIndexFelder());

    // The values of the first run stay in `daten`, so USB number 1 remains complete and only
    // number 2 lacks its UsbNr.
    daten.mit("/Anm/Betrag", {1, 1}, "5", 2);
    MainValidatorController& ctl = lauf();
    // The rule has to be started first, because the logged message names its path.
    ctl.beginneRegel("/Anm/Regel", MainValidatorController::kRegelartFehler, 0);
    EXPECT_FALSE(ctl.pruefeUsbIndexFelder());
    EXPECT_EQ(log.zeilen("info").back(),
              "Regel </Anm/Regel> wird nicht ausgewertet. Regel wird nicht ausgewertet, da nicht alle USB Index Felder "
              "korrekt angegeben sind.");
}

}  // namespace
}  // namespace vindelrules_39_0::testing
