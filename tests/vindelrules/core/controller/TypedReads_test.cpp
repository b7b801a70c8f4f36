/*
 * Checks how the controller hands field values to a rule as text, number, date or length, and what
 * it hands over when there is no usable value. The fixture's helpers text, zahl and datum print a
 * result together with its flags, so that value and state are compared in one string. Values are
 * entered first, lauf() checks them, and the reads follow, by identifier or by template under a
 * loop state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/core/controller/ControllerFixture.h"
#include "vindelrules/core/dates/DatumOption.h"

namespace vindelrules_39_0::testing {
namespace {

using TypedReadsTest = ControllerTest;

TEST_F(TypedReadsTest, AFormallyInvalidFieldReadsAsInvalidAndAMissingOneAsNull) {
    daten.mit("/Kopf/Name", {1, 1}, "ein Name, der viel zu lang ist")
        .mit("/Kopf/Datum", {1, 1}, "20211301")
        .mit("/Anm/Betrag", {1, 1}, "12a", 1);
    const MainValidatorController& ctl = lauf();
    ASSERT_EQ(formaleFehler, 3u);

    // In the printed form u and ! mark an invalid field, n a missing one, and + or - that the
    // unknown number may be larger or smaller. getWert has no flag and gives an empty text.
    EXPECT_EQ(text(ctl.getString(id("Name", {1, 1}))), " u");
    EXPECT_EQ(zahl(ctl.getZahl(id("Betrag", {1, 1}, 1))), "0!");
    EXPECT_EQ(datum(ctl.getDatum(id("Datum", {1, 1}))), "not-a-date-time u");
    EXPECT_EQ(zahl(ctl.getLaenge(id("Name", {1, 1}))), "0!");
    EXPECT_EQ(ctl.getWert(id("Name", {1, 1})), "");

    // The number of a missing amount may also be smaller only where the field allows a sign.
    EXPECT_EQ(text(ctl.getString(id("Name", {2, 1}))), " n");
    EXPECT_EQ(zahl(ctl.getZahl(id("Betrag", {1, 1}, 2))), "0+-");
    EXPECT_EQ(zahl(ctl.getZahl(id("UsbNr", {1, 1}, 1))), "0+");
    EXPECT_EQ(zahl(ctl.getLaenge(id("Name", {2, 1}))), "0+");
    // Name is no date field, yet a missing one is still reported as missing.
    EXPECT_EQ(datum(ctl.getDatum(id("Name", {2, 1}))), "not-a-date-time n");
}

TEST_F(TypedReadsTest, ValuesReadByTemplateUnderTheLoopState) {
    daten.mit("/Kopf/Name", {1, 1}, "ÄÖÜab")
        .mit("/Kopf/Datum", {1, 1}, "20210704")
        .mit("/Anm/Betrag", {1, 1}, "-12,50", 1)
        .mit("/Anm/Pos/PosWert", {1, 2, 3}, "7", 1);
    const MainValidatorController& ctl = lauf();
    const RtIdentifierTemplate name = vorlage("Name", {{1, 1}, {1, 1}});
    EXPECT_EQ(text(ctl.getString(kopf, name)), "ÄÖÜab");
    // Characters are counted, not bytes: the three umlauts take two bytes each in UTF-8, which
    // would make 8.
    EXPECT_EQ(zahl(ctl.getLaenge(kopf, name)), "5");
    EXPECT_EQ(datum(ctl.getDatum(kopf, vorlage("Datum", {{1, 1}, {1, 1}}))), "2021-Jul-04 00:00:00");
    // INDEX_CURRENT takes the loop state's value of its level.
    const RtIdentifierTemplate betrag = vorlage("Betrag", {{-1, -1}, {1, 1}}, {-1, -1});
    // Numbers are exact fractions, so -12,50 is -25/2.
    EXPECT_EQ(zahl(ctl.getZahl(zustand, betrag)), "-25/2");
    EXPECT_EQ(zahl(ctl.getZahl(zustand, vorlage("PosWert", {{1, 1}, {2, 2}, {3, 3}}, {1, 1}))), "7");

    // The half in -12,5 rounds away from zero to -13. Rounding down goes to the smaller number,
    // also -13, and rounding up to the larger, -12.
    EXPECT_EQ(zahl(ctl.runde(id("Betrag", {1, 1}, 1), 0)), "-13");
    EXPECT_EQ(zahl(ctl.abrunden(id("Betrag", {1, 1}, 1), 0)), "-13");
    EXPECT_EQ(zahl(ctl.aufrunden(id("Betrag", {1, 1}, 1), 0)), "-12");
    EXPECT_EQ(zahl(ctl.betrag(id("Betrag", {1, 1}, 1))), "25/2");
    EXPECT_EQ(zahl(ctl.getLaufendeNummer(id("Betrag", {1, 1}, 1))), "1");
    EXPECT_EQ(zahl(ctl.getLaufendeNummer(id("Betrag", {2, 1}, 1))), "0!");
}

TEST_F(TypedReadsTest, ATypedReadOfSeveralInstancesIsAFaultOfTheRule) {
    lauf();
    // The data set is empty here, so the refusal comes from the template's range of positions 1 to
    // 5 and not from several filled fields.
    EXPECT_THROW(controller_->getString(zustand, vorlage("PosWert", {{1, 1}, {1, 5}, {1, 1}}, {1, 1})),
                 std::runtime_error);
}

TEST_F(TypedReadsTest, PartsOfAValueStayWithinTheText) {
    daten.mit("/Kopf/Name", {1, 1}, "ÄÖÜab").mit("/Anm/Pos/PosText", {1, 1, 1}, "12a4", 1);
    const MainValidatorController& ctl = lauf();
    const RtInternalIdentifier name = id("Name", {1, 1});
    const RtInternalIdentifier frei = id("PosText", {1, 1, 1}, 1);
    struct Fall {
        std::int32_t von, bis;
        const char* teil;
    };
    // Positions count characters from 0 and the end is excluded: 1 to 3 gives ÖÜ. An end beyond
    // the five characters is not shortened to fit but gives an empty text, as do a negative start
    // and a reversed or empty range.
    const Fall faelle[] = {{1, 3, "ÖÜ"}, {0, 5, "ÄÖÜab"}, {1, 6, ""}, {3, 1, ""}, {-1, 2, ""}, {2, 2, ""}};
    for (const auto& [von, bis, teil] : faelle) {
        EXPECT_EQ(text(ctl.teilString(name, von, bis)), teil) << von << "-" << bis;
    }
    EXPECT_EQ(text(ctl.teilString(id("Name", {2, 1}), 0, 1)), " n");
    EXPECT_EQ(zahl(ctl.teilZahl(frei, 0, 2)), "12");
    // The part 12a is no number, and 0 to 9 reaches past the text; both read as a plain 0 without
    // a flag.
    EXPECT_EQ(zahl(ctl.teilZahl(frei, 0, 3)), "0");
    EXPECT_EQ(zahl(ctl.teilZahl(frei, 0, 9)), "0");
}

TEST_F(TypedReadsTest, DatesReadWithAPatternOfTheRule) {
    daten.mit("/Anm/Pos/PosText", {1, 1, 1}, "00.05.2021", 1).mit("/Anm/Pos/PosText", {1, 2, 1}, "15.05.0000", 1);
    const MainValidatorController& ctl = lauf();
    const RtInternalIdentifier tagUnbekannt = id("PosText", {1, 1, 1}, 1);
    // The day 00 stands for an unknown day, and the option picks which end of the month it
    // becomes. The year 0000 further down is not filled in this way and makes the date invalid.
    EXPECT_EQ(datum(ctl.getDatumMitMuster(tagUnbekannt, DatumOption::BEGINN, "dd.MM.yyyy")), "2021-May-01 00:00:00");
    EXPECT_EQ(datum(ctl.getDatumMitMuster(tagUnbekannt, DatumOption::ENDE, "dd.MM.yyyy")), "2021-May-31 00:00:00");
    EXPECT_EQ(datum(ctl.getDatumMitMuster(id("PosText", {1, 2, 1}, 1), DatumOption::BEGINN, "dd.MM.yyyy")),
              "not-a-date-time u");
    EXPECT_EQ(datum(ctl.getDatumMitMuster(id("PosText", {1, 3, 1}, 1), DatumOption::BEGINN, "dd.MM.yyyy")),
              "not-a-date-time n");
    EXPECT_EQ(datum(ctl.datumAusText("3112", "ddMM")), "2021-Dec-31 00:00:00");
    // A text that is no field has no state to report: an empty one and the impossible 31 February
    // both give no date, without a flag.
    EXPECT_EQ(datum(ctl.datumAusText("", "ddMM")), "not-a-date-time");
    EXPECT_EQ(datum(ctl.datumAusText("3102", "ddMM")), "not-a-date-time");
}

TEST_F(TypedReadsTest, ADateTextThatDoesNotConvertReadsAsNoDateWithClearFlags) {
    lauf();
    // The formal check refuses such a value; a value stored by other means must still not raise.
    kontext().storeValue(id("Datum", {1, 1}), "20211301", "20211301");
    EXPECT_EQ(datum(controller_->getDatum(id("Datum", {1, 1}))), "not-a-date-time");
    // A field whose format is no date format reads as no date.
    daten.mit("/Kopf/Name", {1, 1}, "20210101");
    EXPECT_EQ(datum(lauf().getDatum(id("Name", {1, 1}))), "not-a-date-time");
}

}  // namespace
}  // namespace vindelrules_39_0::testing
