/*
 * Tests the index that remembers which instance of a repeated group carries which index value.
 * Values are fed in through noteValue, normalised, and later found again by instanceLookup for a
 * group path, the outer indices and a value. The same notes also decide whether a lone instance
 * without an index value is due a substitute. Invalid index fields are counted apart from this.
 * The store reads its rules from the fake metadata, so the tests vary that data between stores.
 */
#include "vindelrules/core/stores/ContainerStateIndex.h"

#include <gtest/gtest.h>

#include "tests/vindelrules/core/FakeMetaDaten.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;
using fakes::FakeFormat;
using fakes::FakeMetaDaten;
using fakes::FakeMetaFeld;

namespace {

/// A form /F with a repeated group /F/Kind whose instances are named by their number field Nr, and a field
/// Name beside it. Nr has the substitute value "0".
class ContainerStateIndexTest : public ::testing::Test {
protected:
    // In the indices {1, n, 1} of both fields the middle one is the instance of /F/Kind, which may
    // run to 9. The outer index 1 is what the lookups pass as {1}.
    ContainerStateIndexTest() {
        meta.dezimaltrenner = '.';
        meta.indexFieldsVorhanden = true;
        meta.felder["Nr"] = {.pfad = "/F/Kind/Nr", .maxIndices = {1, 9, 1}, .indexField = true, .format = &zahl};
        meta.felder["Name"] = {.pfad = "/F/Kind/Name", .maxIndices = {1, 9, 1}, .format = &text};
        meta.container["/F"] = {.maxIndices = {1}};
        meta.container["/F/Kind"] = {.maxIndices = {1, 9}, .indexFields = {&nrMeta}};
    }

    RtInternalIdentifier id(const std::string& name, Indices indices) const {
        return RtInternalIdentifier(name, std::move(indices), NUMBER_NONE);
    }

    // Declared before meta, which keeps pointers to these objects; members are destroyed in
    // reverse order, so meta goes first.
    const FakeFormat zahl{IFormatDefinition::FORMATART_ZAHL, {{KEY_SValue, std::string("0")}}};
    const FakeFormat text{IFormatDefinition::FORMATART_STRING};
    const FakeMetaFeld nrMeta{"Nr", {{KEY_UniqueName, std::string("Nr")}}};
    FakeMetaDaten meta;
};

}  // namespace

// Leading zeros go, and so do trailing zeros behind the separator along with a separator left
// bare: "-0012.50" becomes "-12.5" and "7." becomes "7". "1200" keeps its zeros as it has no
// fraction. Negative zero loses its sign.
TEST(ContainerStateIndexNormalise, NumberValues) {
    const std::pair<const char*, const char*> kCases[] = {
        {"-0012.50", "-12.5"}, {"000", "0"}, {"-0", "0"}, {"1200", "1200"}, {"0.0", "0"}, {"7.", "7"}, {"", ""},
    };
    for (const auto& [wert, normalised] : kCases) {
        EXPECT_EQ(ContainerStateIndex::normalise(wert, true, '.'), normalised) << wert;
    }
    EXPECT_EQ(ContainerStateIndex::normalise("0012,50", true, ','), "12,5");
    // The point is no separator here, so only the leading zeros are removed and the final zero
    // stays.
    EXPECT_EQ(ContainerStateIndex::normalise("0012.50", true, ','), "12.50") << "another separator";
    // With the number flag off the text comes back unchanged.
    EXPECT_EQ(ContainerStateIndex::normalise("-0012.50", false, '.'), "-0012.50");
}

TEST_F(ContainerStateIndexTest, FindsTheInstanceByItsIndexValue) {
    ContainerStateIndex store(meta);
    store.noteValue(id("Nr", {1, 2, 1}), "0011");
    store.noteValue(id("Nr", {1, 3, 1}), "12.50");
    // A value of an ordinary field adds no entry to the recorded instances below.
    store.noteValue(id("Name", {1, 3, 1}), "x");

    EXPECT_EQ(store.instanceLookup("/F/Kind", {1}, "11"), 2);
    EXPECT_EQ(store.instanceLookup("/F/Kind", {1}, "012.5"), 3) << "the question is normalised too";
    // Unknown value, unknown outer index and unknown group all give the same answer.
    EXPECT_EQ(store.instanceLookup("/F/Kind", {1}, "13"), INDEX_UNRESOLVED);
    EXPECT_EQ(store.instanceLookup("/F/Kind", {2}, "11"), INDEX_UNRESOLVED);
    EXPECT_EQ(store.instanceLookup("/F/Other", {1}, "11"), INDEX_UNRESOLVED);

    const ContainerStateIndex::Instances* recorded = store.recordedInstances("/F/Kind", {1});
    // Must stop the test on null, as the next check dereferences the pointer.
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(*recorded, (ContainerStateIndex::Instances{{"11", 2}, {"12.5", 3}}));
    EXPECT_EQ(store.recordedInstances("/F/Kind", {2}), nullptr);
}

TEST_F(ContainerStateIndexTest, SingleInstanceWithoutIndexValueGetsTheSubstitute) {
    ContainerStateIndex store(meta);
    store.noteValue(id("Name", {1, 1, 1}), "x");
    // Only Name was seen in instance 1, so the matching Nr is reported with the same indices.
    // Asking consumes the notes, hence the empty second answer.
    EXPECT_EQ(store.pendingIndexFields(), (std::set<RtInternalIdentifier>{id("Nr", {1, 1, 1})}));
    EXPECT_TRUE(store.pendingIndexFields().empty()) << "the instances seen are forgotten";
}

TEST_F(ContainerStateIndexTest, NoSubstituteWhereItDoesNotApply) {
    {
        ContainerStateIndex store(meta);  // two instances
        store.noteValue(id("Name", {1, 1, 1}), "x");
        store.noteValue(id("Name", {1, 2, 1}), "y");
        EXPECT_TRUE(store.pendingIndexFields().empty());
    }
    {
        ContainerStateIndex store(meta);  // the index value is given
        store.noteValue(id("Name", {1, 1, 1}), "x");
        store.noteValue(id("Nr", {1, 1, 1}), "5");
        EXPECT_TRUE(store.pendingIndexFields().empty());
    }
    // From here the reasons lie in the metadata. Each store is built after the change, with the
    // single instance that would otherwise earn a substitute.
    meta.felder["Nr"].explicitlyMandatory = true;
    {
        ContainerStateIndex store(meta);
        store.noteValue(id("Name", {1, 1, 1}), "x");
        EXPECT_TRUE(store.pendingIndexFields().empty());
    }
    // Set back first, so that the last block is empty because of the other flag alone.
    meta.felder["Nr"].explicitlyMandatory = false;
    meta.indexFieldsVorhanden = false;
    {
        ContainerStateIndex store(meta);
        store.noteValue(id("Name", {1, 1, 1}), "x");
        EXPECT_TRUE(store.pendingIndexFields().empty());
    }
}

TEST_F(ContainerStateIndexTest, CountsInvalidIndexFieldsPerPrefix) {
    ContainerStateIndex store(meta);
    EXPECT_FALSE(store.isSingleInvalidIndexField(id("Nr", {1, 1, 1})));
    store.noteInvalidIndexField(id("Nr", {1, 1, 1}));
    // Instance 4 was never noted itself. The answer belongs to the shared outer index 1, under
    // which exactly one invalid field is recorded; a second one makes it false, while outer index
    // 2 is counted on its own.
    EXPECT_TRUE(store.isSingleInvalidIndexField(id("Nr", {1, 4, 1})));
    store.noteInvalidIndexField(id("Nr", {1, 2, 1}));
    EXPECT_FALSE(store.isSingleInvalidIndexField(id("Nr", {1, 1, 1})));
    store.noteInvalidIndexField(id("Nr", {2, 1, 1}));
    EXPECT_TRUE(store.isSingleInvalidIndexField(id("Nr", {2, 1, 1})));
}
