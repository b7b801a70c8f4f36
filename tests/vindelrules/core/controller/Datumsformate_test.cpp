/*
 * Tests how the controller reads years, partially known dates and date ranges, and how it finds
 * overlapping ranges. The fixture wires context and controller directly to fake metadata, and
 * `setze` puts values into the context without a formal check. A test stores its values first and
 * then asks `ctl`, which reads them from that same context.
 */
#include <gtest/gtest.h>

#include "tests/vindelrules/core/FakeMetaDaten.h"
#include "tests/vindelrules/core/controller/ControllerFixture.h"
#include "vindelrules/model/formats/FormatDefinitionDatum.h"

// Dates of formats that the shared test data type lacks: years alone, partially known dates and date ranges.
// The values go into the run context as the formal check leaves valid ones.
namespace vindelrules_39_0::testing {
namespace {

constexpr std::int32_t W = TriState::kWahr;
constexpr std::int32_t F = TriState::kFalsch;

// The controller and the context keep working on members passed by address, so `ctl` is declared
// after everything it points to. The fake holds pointers to the three formats as well.
class DatumsformateTest : public ::testing::Test {
protected:
    DatumsformateTest()
        : jahr_(FormatDatenDatum{.muster = "yyyy"}),
          teil_(FormatDatenDatum{.muster = "yyyyMMdd", .teilBekanntArt = 1}),
          bereich_(FormatDatenDatumBereich{.muster = "yyyyMMdd", .trenner = "-"}),
          darstellung_(','),
          kontext_(&meta_, &modus_, &darstellung_),
          log_(nullptr),
          ctl(&ergebnis_, &kontext_, &log_, &modus_, &meta_, nullptr) {
        // Filled only after `ctl` has been built, so the fields must be in place before the first
        // query, not before construction.
        meta_.felder["Jahr"] = {"/F/Jahr", {1, 1}, NUMBER_NONE, false, false, &jahr_};
        meta_.felder["Teil"] = {"/F/Teil", {1, 1}, NUMBER_NONE, false, false, &teil_};
        meta_.felder["Zeitraum"] = {"/F/Zeitraum", {1, 9}, NUMBER_NONE, false, false, &bereich_};
        meta_.container["/F"] = {{1}, {}};
    }

    void setze(const std::string& name, Indices indices, const std::string& wert) {
        kontext_.storeValue(id(name, std::move(indices)), wert, wert);
    }

    // Selects the instances `von` to `bis` of Zeitraum, both included; the number stays
    // NUMBER_NONE, as in `zustand`.
    static RtIdentifierTemplate zeitraum(std::int32_t von, std::int32_t bis) {
        return vorlage("Zeitraum", {{1, 1}, {von, bis}});
    }

private:
    FormatDefinitionDatum jahr_;
    FormatDefinitionDatum teil_;
    FormatDefinitionDatumBereich bereich_;
    fakes::FakeMetaDaten meta_;
    ValidierungsModus modus_;
    Darstellung darstellung_;
    CheckContext kontext_;
    ValidationLogger log_;
    ErgebnisProtokoll ergebnis_;

protected:
    MainValidatorController ctl;
    const IterationState zustand{{NUMBER_NONE, 1, 1}, ""};
};

TEST_F(DatumsformateTest, AYearReadsAsItsFirstDayAndAnUnknownDayAsTheFirstOfTheMonth) {
    // A format of years alone has no month or day, so 2021 reads as 1 January. In 20210300 the day
    // is 00, and the partially known format turns it into 1 March.
    setze("Jahr", {1, 1}, "2021");
    setze("Teil", {1, 1}, "20210300");
    EXPECT_EQ(datum(ctl.getDatum(id("Jahr", {1, 1}))), "2021-Jan-01 00:00:00");
    EXPECT_EQ(datum(ctl.getDatum(id("Teil", {1, 1}))), "2021-Mar-01 00:00:00");
}

TEST_F(DatumsformateTest, ARangeGivesItsStartAndItsEnd) {
    setze("Zeitraum", {1, 1}, "20210101-20210331");
    EXPECT_EQ(datum(ctl.vonDatum(id("Zeitraum", {1, 1}))), "2021-Jan-01 00:00:00");
    EXPECT_EQ(datum(ctl.bisDatum(id("Zeitraum", {1, 1}))), "2021-Mar-31 00:00:00");
    // Instance 2 was never stored and gives null. A field with a value but no range format, below,
    // gives no date without the null flag.
    EXPECT_EQ(datum(ctl.vonDatum(id("Zeitraum", {1, 2}))), "not-a-date-time n");
    // A field of another format has no range.
    setze("Jahr", {1, 1}, "2021");
    EXPECT_EQ(datum(ctl.bisDatum(id("Jahr", {1, 1}))), "not-a-date-time");
}

// Both ends belong to a range: the first two share 31 March and overlap. The second ends on 30
// June and the third starts on 1 July, so they do not.
TEST_F(DatumsformateTest, RangesThatTouchOverlap) {
    setze("Zeitraum", {1, 1}, "20210101-20210331");
    setze("Zeitraum", {1, 2}, "20210331-20210630");
    setze("Zeitraum", {1, 3}, "20210701-20210930");
    EXPECT_EQ(ctl.ueberschneidenSichBereiche(zustand, {zeitraum(1, 2)}), W);
    // Instances 4 to 9 have no value and cannot overlap with anything.
    EXPECT_EQ(ctl.ueberschneidenSichBereiche(zustand, {zeitraum(2, 9)}), F);
    EXPECT_EQ(ctl.ueberschneidenSichBereiche(zustand, {}), F);
    EXPECT_EQ(ctl.ueberschneidetBereich(zustand, zeitraum(3, 3), {zeitraum(1, 2)}), F);
    EXPECT_EQ(ctl.ueberschneidetBereich(zustand, zeitraum(2, 2), {zeitraum(1, 1)}), W);
    // The range to compare is itself missing here, which gives false rather than an uncertain
    // result.
    EXPECT_EQ(ctl.ueberschneidetBereich(zustand, zeitraum(4, 4), {zeitraum(1, 3)}), F);
}

}  // namespace
}  // namespace vindelrules_39_0::testing
