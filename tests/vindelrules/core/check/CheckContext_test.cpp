/*
 * Checks the run context once a formal check has filled it: the mapping between external and
 * internal USB numbers, the record of forms, the largest indices, semantic indices, index field
 * substitutes and evaluability. A test first adds values to `daten`, then calls `pruefe`, which
 * runs the check and returns the context to query. The context belongs to the command held by the
 * fixture, so a further run replaces it. Two tests use a data type with a USB index field, and the
 * last test calls the index vector helpers without a context.
 */
#include "vindelrules/core/check/CheckContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "tests/vindelrules/support/Protokolle.h"
#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/core/check/CheckCommand.h"
#include "vindelrules/core/check/IndexVectors.h"

namespace vindelrules_39_0::testing {
namespace {

// Internal identifiers name a field by its bare name, such as Betrag, where the external ones
// carry the path /Anm/Betrag. A group is named by its path here too.
RtInternalIdentifier id(const std::string& name, Indices indices, std::int32_t nummer) {
    return RtInternalIdentifier(name, std::move(indices), nummer);
}

// INDEX_SEMANTIC in the second place leaves the instance open: resolving the identifier looks for
// the group instance whose index field holds `wert`.
RtInternalIdentifier semantisch(const std::string& name, std::int32_t nummer, const std::string& wert) {
    return RtInternalIdentifier(name, {1, INDEX_SEMANTIC, 1}, nummer, "", SemanticIndexSpec(wert));
}

/// The run context as the formal check leaves it for a data set.
class CheckContextTest : public ::testing::Test {
protected:
    // `sicht_` refers to the view obtained from `meta_`, so `meta_` must stay declared before it.
    explicit CheckContextTest(TestDatenartOptionen optionen = {})
        : meta_(baueTestDatenart(optionen)), sicht_(meta_->getValidierungsSicht()) {}

    // An empty `geaendert` gives a full validation, a filled one a partial validation. Data and
    // changed fields have to be set before `checkFormal` runs. The returned reference ends with
    // the next call, which replaces `kommando_`, while `ergebnis_` is kept across calls.
    const CheckContext& pruefe(const IdentifierSet& geaendert = {}) {
        kommando_ = std::make_unique<CheckCommand>(nullptr, ValidierungsModus(), &sicht_, nullptr);
        kommando_->getKontext().setDaten(&daten);
        kommando_->getKontext().setGeaenderteFelder(geaendert);
        kommando_->checkFormal(nullptr, &ergebnis_);
        return kommando_->getKontext();
    }

    TestDaten daten;

private:
    std::unique_ptr<MetaDatenartVZApp> meta_;
    const IMetaDataValidierung& sicht_;
    ErgebnisProtokoll ergebnis_;
    std::unique_ptr<CheckCommand> kommando_;
};

// Betrag comes first with the external number 3 and gets the internal number 1; PosWert follows
// with 1 and gets 2. Name has no number and keeps NUMBER_NONE in both directions.
TEST_F(CheckContextTest, UsbNumbersAreRenumberedDenselyInOrderOfAppearanceAndMappedBack) {
    daten.mit("/Anm/Betrag", {1, 1}, "5", 3).mit("/Anm/Pos/PosWert", {2, 1, 1}, "1", 1).mit("/Kopf/Name", {1, 1}, "N");
    const CheckContext& k = pruefe();
    EXPECT_TRUE(k.hasValue(id("Betrag", {1, 1}, 1)));
    EXPECT_TRUE(k.hasValue(id("PosWert", {2, 1, 1}, 2)));
    EXPECT_TRUE(k.hasValue(id("Name", {1, 1}, NUMBER_NONE)));
    EXPECT_EQ(k.toExternal(id("Betrag", {1, 1}, 1)), RtExternalIdentifier("/Anm/Betrag", {1, 1}, 3));
    EXPECT_EQ(k.toExternal(id("PosWert", {2, 1, 1}, 2)), RtExternalIdentifier("/Anm/Pos/PosWert", {2, 1, 1}, 1));
    // A wildcard number has no single external counterpart and is given out as 0, as is the text
    // for the unassigned number 7 below.
    EXPECT_EQ(k.toExternal(id("Betrag", {1, 1}, INDEX_ANY)), RtExternalIdentifier("/Anm/Betrag", {1, 1}, 0));
    EXPECT_EQ(k.toExternal(id("Name", {1, 1}, NUMBER_NONE)), RtExternalIdentifier("/Kopf/Name", {1, 1}, NUMBER_NONE));
    EXPECT_EQ(k.usbText(1, nullptr), "3");
    EXPECT_EQ(k.usbText(7, nullptr), "0");
    EXPECT_EQ(k.anzahlUsb(), 2);
    // Lists the external numbers, so 3 appears here although only 1 and 2 exist internally.
    EXPECT_EQ(k.givenNumbersOfForm("Anm"), (std::set<std::int32_t>{1, 3}));
}

// Each form maps a USB number to the running numbers seen under it. Anm has the forms 2 and 1
// under number 1, which gives {1, {1, 2}} whatever the order of the data.
TEST_F(CheckContextTest, TheRecordOfFormsHoldsTheRunningNumbersPerNumberAlsoWithoutNumber) {
    daten.mit("/Kopf/Name", {1, 1}, "N").mit("/Anm/Betrag", {2, 1}, "5", 1).mit("/Anm/Betrag", {1, 1}, "5", 1);
    const CheckContext& k = pruefe();
    ASSERT_NE(k.formNumbers("Kopf"), nullptr);
    EXPECT_EQ(*k.formNumbers("Kopf"), (CheckContext::FormNumbers{{NUMBER_NONE, {1}}}));
    EXPECT_EQ(*k.formNumbers("Anm"), (CheckContext::FormNumbers{{1, {1, 2}}}));
    EXPECT_EQ(k.countForms("Anm", 1), 2);
    EXPECT_EQ(k.countForms("Anm", 2), 0);
    EXPECT_FALSE(k.hasNumbers("Fremd"));
    EXPECT_EQ(k.largestNumberOfForms({"Kopf", "Anm"}), 1);
}

// Level 0 is the USB number, level 1 the form and level 2 the position. The last index of an
// identifier is kept apart: the 3 of {2, 4, 3} shows up in `largestLastIndex`, while level 3 stays
// at 1.
TEST_F(CheckContextTest, LargestIndicesFollowTheStoredValues) {
    daten.mit("/Anm/Pos/PosWert", {2, 4, 3}, "1", 1).mit("/Anm/Betrag", {1, 1}, "5", 1);
    const CheckContext& k = pruefe();
    EXPECT_EQ(k.largestIndex(0), 1);
    EXPECT_EQ(k.largestIndex(1), 2);
    EXPECT_EQ(k.largestIndex(2), 4);
    EXPECT_EQ(k.largestIndex(3), 1);
    EXPECT_EQ(k.largestLastIndex(), 3);
}

TEST_F(CheckContextTest, ASemanticIndexResolvesThroughTheIndexFieldOrToUnresolved) {
    daten.mit("/Anm/Land/LandKz", {1, 2, 1}, "AT", 1).mit("/Anm/Land/LandBetrag", {1, 2, 1}, "-7", 1);
    const CheckContext& k = pruefe();
    EXPECT_EQ(k.resolve(semantisch("LandBetrag", 1, "AT")), id("LandBetrag", {1, 2, 1}, 1));
    EXPECT_EQ(k.getWert(semantisch("LandBetrag", 1, "AT")), "-7");
    // No LandKz holds CH, so only the semantic place becomes INDEX_UNRESOLVED, and reading the
    // value gives an empty text instead of an error.
    EXPECT_EQ(k.resolve(semantisch("LandBetrag", 1, "CH")), id("LandBetrag", {1, INDEX_UNRESOLVED, 1}, 1));
    EXPECT_EQ(k.getWert(semantisch("LandBetrag", 1, "CH")), "");
    // The index value can also come from another field: LandKz of instance 2 holds AT, and AT
    // leads back to instance 2.
    const RtInternalIdentifier ueberFeld("LandBetrag", {1, INDEX_SEMANTIC, 1}, 1, "",
                                         SemanticIndexSpec(id("LandKz", {1, 2, 1}, 1)));
    EXPECT_EQ(k.getWert(ueberFeld), "-7");
    // The index field identifier keeps the semantic place open; resolving it finds instance 2 but
    // yields NUMBER_NONE in place of the USB number.
    const RtInternalIdentifier indexFeld = k.indexFieldIdentifier(semantisch("LandBetrag", 1, "AT"));
    EXPECT_EQ(indexFeld.getName(), "LandKz");
    EXPECT_EQ(indexFeld.getIndices(), (Indices{1, INDEX_SEMANTIC, 1}));
    EXPECT_EQ(k.resolve(indexFeld), id("LandKz", {1, 2, 1}, NUMBER_NONE));
    EXPECT_TRUE(isEvaluableResolved(semantisch("LandBetrag", 1, "AT"), k, false));
}

// The second argument is the USB number followed by the form, so {1, 2} asks for form 2. The
// result is ascending: instance 4 is added before 2 but listed after it.
TEST_F(CheckContextTest, TheInstancesWithAnIndexValueAreListedPerForm) {
    daten.mit("/Anm/Land/LandKz", {1, 4, 1}, "CH", 1)
        .mit("/Anm/Land/LandKz", {1, 2, 1}, "AT", 1)
        .mit("/Anm/Land/LandKz", {2, 3, 1}, "FR", 1);
    const CheckContext& k = pruefe();
    EXPECT_EQ(k.instancesWithIndexValue({"/Anm/Land"}, {1, 1}), (Indices{2, 4}));
    EXPECT_EQ(k.instancesWithIndexValue({"/Anm/Land"}, {1, 2}), (Indices{3}));
}

// LandBetrag alone makes instance 3 exist. Its missing LandKz is filled with DE and counts as
// valid.
TEST_F(CheckContextTest, AGroupWithoutItsIndexFieldGetsTheSubstituteValueInAFullValidation) {
    daten.mit("/Anm/Land/LandBetrag", {1, 3, 1}, "4", 1);
    const CheckContext& k = pruefe();
    EXPECT_EQ(k.getWert(id("LandKz", {1, 3, 1}, NUMBER_NONE)), "DE");
    EXPECT_FALSE(k.isInvalid(id("LandKz", {1, 3, 1}, NUMBER_NONE), false));
}

TEST_F(CheckContextTest, AGroupWithoutItsIndexFieldMarksItInvalidInAPartialValidation) {
    daten.mit("/Anm/Land/LandBetrag", {1, 3, 1}, "4", 1);
    // The set passed to `pruefe` holds a pointer, so this identifier must outlive the queries on
    // the context.
    const RtExternalIdentifier geaendert("/Anm/Land/LandBetrag", {1, 3, 1}, 1);
    const CheckContext& k = pruefe({&geaendert});
    EXPECT_FALSE(k.hasValue(id("LandKz", {1, 3, 1}, NUMBER_NONE)));
    EXPECT_TRUE(k.isInvalid(id("LandKz", {1, 3, 1}, NUMBER_NONE), false));
    EXPECT_TRUE(k.isSingleInvalidIndexField(id("LandKz", {1, 3, 1}, NUMBER_NONE)));
    EXPECT_EQ(k.getInvalidExternals(),
              std::set<RtExternalIdentifier>{RtExternalIdentifier("/Anm/Land/LandKz", {1, 3, 1}, NUMBER_NONE)});
}

// The value x makes PosWert of position 2 invalid. Position 3 is valid, and position 4 has no
// value at all, which does not stop it from being evaluable.
TEST_F(CheckContextTest, EvaluabilityFollowsInvalidFieldsTheirGroupsAndThePartialRestriction) {
    daten.mit("/Anm/Pos/PosWert", {1, 2, 1}, "x", 1).mit("/Anm/Pos/PosWert", {1, 3, 1}, "3", 1);
    // The cast is sound because the context inside the command is not const; `pruefe` only returns
    // it as const.
    CheckContext& k = const_cast<CheckContext&>(pruefe());
    EXPECT_FALSE(isEvaluable(id("PosWert", {1, 2, 1}, 1), k, false));
    EXPECT_TRUE(isEvaluable(id("PosWert", {1, 3, 1}, 1), k, false));
    EXPECT_TRUE(isEvaluable(id("PosWert", {1, 4, 1}, 1), k, false));
    EXPECT_TRUE(isEvaluable(id("/Anm/Pos", {1, 2}, 1), k, false));
    // With the last argument true, an invalid field below the group counts too, so position 2 and
    // the form around it are refused.
    EXPECT_FALSE(isEvaluable(id("/Anm/Pos", {1, 2}, 1), k, true));
    EXPECT_FALSE(isEvaluable(id("/Anm", {1}, 1), k, true));

    // In a partial run only relevant fields are evaluable. The wildcard covers PosWert of position
    // 3, but PosText was never made relevant.
    k.addRelevant(id("PosWert", {1, INDEX_ANY, 1}, 1));
    k.setPartial(true);
    EXPECT_TRUE(isEvaluable(id("PosWert", {1, 3, 1}, 1), k, false));
    EXPECT_FALSE(isEvaluable(id("PosText", {1, 3, 1}, 1), k, false));
}

class CheckContextUsbIndexTest : public CheckContextTest {
protected:
    CheckContextUsbIndexTest() : CheckContextTest(TestDatenartOptionen{.mitUsbIndexFeld = true}) {}
};

// The external number 2, whose UsbNr is 7, becomes 1, and number 3 with UsbNr 3 becomes 2. The
// order of appearance decides, not the size of the index value.
TEST_F(CheckContextUsbIndexTest, TheUsbIndexFieldsValueGivesTheNumber) {
    daten.mit("/Anm/Betrag", {1, 1}, "5", 2)
        .mit("/Anm/UsbNr", {1, 1}, "7", 2)
        .mit("/Anm/Betrag", {1, 1}, "6", 3)
        .mit("/Anm/UsbNr", {1, 1}, "3", 3);
    const CheckContext& k = pruefe();
    EXPECT_EQ(k.getWert(id("Betrag", {1, 1}, 1)), "5");
    EXPECT_EQ(k.getWert(id("Betrag", {1, 1}, 2)), "6");
    EXPECT_EQ(k.toExternal(id("Betrag", {1, 1}, 2)), RtExternalIdentifier("/Anm/Betrag", {1, 1}, 3));
    EXPECT_EQ(k.anzahlUsb(), 2);
    EXPECT_FALSE(k.numberAssignedWithoutIndexValue());
}

TEST_F(CheckContextUsbIndexTest, AUsbWithoutOrWithARepeatedIndexValueIsFlagged) {
    const struct {
        const char* beschreibung;
        TestDaten daten;
    } faelle[] = {
        {"ohne Indexwert", TestDaten().mit("/Anm/Betrag", {1, 1}, "5", 1)},
        {"Indexwert doppelt", TestDaten().mit("/Anm/UsbNr", {1, 1}, "4", 1).mit("/Anm/UsbNr", {1, 1}, "4", 2)},
    };
    for (const auto& fall : faelle) {
        // The whole data set is replaced and `pruefe` builds a new command, so no case sees the
        // numbers of the one before.
        daten = fall.daten;
        EXPECT_TRUE(pruefe().numberAssignedWithoutIndexValue()) << fall.beschreibung;
    }
}

// `copySubVector` returns the places from the first bound up to, not including, the second and
// pads with zeros. A start equal to the size gives an empty vector without padding; a start beyond
// it or reversed bounds throw.
TEST(IndexVectors, SlicesPadAndRefuseIncompatibleBounds) {
    EXPECT_EQ(copySubVector({5, 6}, 0, 4), (Indices{5, 6, 0, 0}));
    EXPECT_EQ(copySubVector({5, 6}, 2, 4), Indices{});
    EXPECT_EQ(copySubVector({5, 6, 7}, 1, 2), Indices{6});
    EXPECT_THROW(copySubVector({5}, 2, 3), std::invalid_argument);
    EXPECT_THROW(copySubVector({5, 6}, 1, 0), std::invalid_argument);
    // `subVector` is the lenient variant: an end of 9 is cut to the size, and a start beyond the
    // size gives an empty vector.
    EXPECT_EQ(subVector({5, 6, 7}, 1, 9), (Indices{6, 7}));
    EXPECT_EQ(subVector({5}, 3, 9), Indices{});
    EXPECT_EQ(parseIndexList(" 1, 2,3 "), (Indices{1, 2, 3}));
    EXPECT_THROW(parseIndexList("1,,2"), std::invalid_argument);
    EXPECT_TRUE(agreeFrom({1, 2, 3}, {9, 2, 3}, 1));
    // Vectors of different length disagree even where their common places match.
    EXPECT_FALSE(agreeFrom({1, 2}, {1, 2, 3}, 0));
}

}  // namespace
}  // namespace vindelrules_39_0::testing
