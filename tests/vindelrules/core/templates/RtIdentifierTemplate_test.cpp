/*
 * Pins down how identifier templates come into being from the builder, from parsed text or from a
 * concrete identifier, how they are copied and how they sort. The builder gathers name, number,
 * level ranges and semantic index, build() hands out a template, and the tests read it back
 * through its getters. Expected ranges are pairs of lower and upper bound, so a single index shows
 * up as the same number twice. The last test covers the chained collector that fills index vectors
 * and template vectors.
 */
#include "vindelrules/core/templates/RtIdentifierTemplate.h"

#include <gtest/gtest.h>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"
#include "vindelrules/core/templates/SemanticIndexTemplate.h"
#include "vindelrules/core/templates/VectorBuilder.h"

using namespace vindelrules_39_0;

TEST(RtIdentifierTemplate, BuilderMakesTheTemplatesOfGeneratedRules) {
    const RtIdentifierTemplate berater = RtIdentifierTemplateBuilder()
                                             .setName("/Anmeldungssteuern/Steuerfall/Berater")
                                             .setRelative(false)
                                             .setIndex(NUMBER_NONE)
                                             .addIndex(1)
                                             .addIndex(1)
                                             .addIndex(1)
                                             .build();
    // setIndex takes one value and yields a range with equal ends. NUMBER_NONE goes the same way,
    // so even a missing number is stored as a pair.
    EXPECT_EQ(berater.getIndexRange(), (IndexBounds{NUMBER_NONE, NUMBER_NONE}));
    EXPECT_EQ(berater.getIndexRanges().size(), 3u);
    EXPECT_FALSE(berater.isRepeatable());
    EXPECT_FALSE(berater.isRelative());
    EXPECT_FALSE(berater.isUnset());
    EXPECT_EQ(berater.getFilter(), nullptr);

    const RtIdentifierTemplate lines =
        RtIdentifierTemplateBuilder().setName("Kz").setRelative(true).setIndex(-2).addIndex(1).addRange(1, 9).build();
    EXPECT_TRUE(lines.isRelative());
    // The range 1 to 9 on the second level is what makes this repeatable; the number -2 is a
    // single value with equal ends and does not count as a range.
    EXPECT_TRUE(lines.isRepeatable());
    // Levels count from zero: 0 is {1, 1}, 1 is {1, 9}, so the 2 asked for below is the first
    // position past the end.
    EXPECT_EQ(lines.indexRangeAt(1), (IndexBounds{1, 9}));
    try {
        lines.indexRangeAt(2);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        // The wording is checked along with the type. Letting std::vector::at throw would give the
        // right type, but its message depends on the standard library.
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
}

TEST(RtIdentifierTemplate, UnsetTemplate) {
    const RtIdentifierTemplate unset;
    EXPECT_TRUE(unset.isUnset());
    // A default template has a number range from zero to zero, so callers ask isUnset() instead of
    // judging by the range.
    EXPECT_EQ(unset.getIndexRange(), (IndexBounds{0, 0}));
    EXPECT_TRUE(unset.getSemanticIndexTemplate().isNone());
    EXPECT_FALSE(unset.isRepeatable());
}

TEST(RtIdentifierTemplate, BuilderEditsItsParts) {
    RtIdentifierTemplateBuilder builder;
    // setCurrentIndex edits ranges that were already added, so it has to come last. Both entries
    // starting with INDEX_CURRENT become {7, 7}, the upper bound 3 being dropped, while the plain
    // 2 stays as it is.
    builder.setName("Kz").addIndex(INDEX_CURRENT).addRange(INDEX_CURRENT, 3).addIndex(2).setCurrentIndex(7);
    EXPECT_EQ(builder.build().getIndexRanges(), (std::vector<IndexBounds>{{7, 7}, {7, 7}, {2, 2}}));

    // Set before assignFrom so that there is something to keep: the template assigned next has no
    // semantic index of its own. The quotation marks are not part of the stored text.
    builder.setSemanticIndexFromText("\"11\"");
    builder.assignFrom(RtIdentifierTemplate::parse("/A@1@1-2->t"));
    const RtIdentifierTemplate assigned = builder.build();
    EXPECT_EQ(assigned.getName(), "/A");
    // The three ranges from above are replaced, not extended.
    EXPECT_EQ(assigned.getIndexRanges(), (std::vector<IndexBounds>{{1, 2}}));
    EXPECT_EQ(assigned.getText(), "t");
    EXPECT_EQ(assigned.getSemanticIndexTemplate().getSpec().getText(), "11") << "assignFrom keeps the semantic index";

    builder.setSemanticIndexFromTemplate(RtIdentifierTemplate::parse("Nr@-2@e"));
    EXPECT_EQ(builder.build().getSemanticIndexTemplate().getTemplate().getName(), "Nr");
}

TEST(RtIdentifierTemplate, CopiesOwnTheirSemanticIndex) {
    // Declared outside the block, so the original is already destroyed when the copy is read
    // below. A copy that merely shared the nested template would fail there.
    RtIdentifierTemplate copy;
    {
        const RtIdentifierTemplate original = RtIdentifierTemplate::parse("Kz@-2@-6#Nr@-2@e");
        copy = original;
        EXPECT_NE(&copy.getSemanticIndexTemplate(), &original.getSemanticIndexTemplate());
    }
    EXPECT_EQ(copy.getSemanticIndexTemplate().getTemplate().getName(), "Nr");
    RtIdentifierTemplate moved = std::move(copy);
    EXPECT_EQ(moved.getSemanticIndexTemplate().getTemplate().getName(), "Nr");
}

TEST(RtIdentifierTemplate, FromIdentifierNamesExactlyThatIdentifier) {
    const RtIdentifierTemplate relative =
        RtIdentifierTemplate::fromIdentifier(RtInternalIdentifier("Feld", {1, 2}, 3, "t", SemanticIndexSpec("x")));
    // The missing slash at the start of "Feld" makes the template relative; "/A/B" below is not.
    // Each index becomes a range of its own, 1 turning into {1, 1}.
    EXPECT_TRUE(relative.isRelative());
    EXPECT_EQ(relative.getIndexRange(), (IndexBounds{3, 3}));
    EXPECT_EQ(relative.getIndexRanges(), (std::vector<IndexBounds>{{1, 1}, {2, 2}}));
    EXPECT_EQ(relative.getText(), "t");
    // The semantic index "x" of the identifier is not carried over.
    EXPECT_TRUE(relative.getSemanticIndexTemplate().isNone());
    EXPECT_FALSE(RtIdentifierTemplate::fromIdentifier(RtInternalIdentifier("/A/B", {1}, NUMBER_NONE)).isRelative());

    const SemanticIndexTemplate fromSpec =
        SemanticIndexTemplate::fromSpec(SemanticIndexSpec(RtInternalIdentifier("Nr", {1}, NUMBER_NONE)));
    EXPECT_EQ(fromSpec.getKind(), SemanticIndexTemplate::Kind::Template);
    EXPECT_EQ(fromSpec.getTemplate().getName(), "Nr");
    EXPECT_TRUE(SemanticIndexTemplate::fromSpec(SemanticIndexSpec()).isNone());
    EXPECT_EQ(SemanticIndexTemplate::fromSpec(SemanticIndexSpec("11")).getKind(), SemanticIndexTemplate::Kind::Spec);
}

TEST(RtIdentifierTemplate, Order) {
    // Name outranks number, number outranks the level ranges, and these outrank the text: the
    // entry with "->a" still sorts before "A@1@2". Fewer levels come first, and so does a missing
    // semantic index.
    const std::vector<RtIdentifierTemplate> kAscending = {
        RtIdentifierTemplate(),
        RtIdentifierTemplate::parse("A@1"),
        RtIdentifierTemplate::parse("A@1@1"),
        RtIdentifierTemplate::parse("A@1@1-2"),
        RtIdentifierTemplate::parse("A@1@1-2#\"x\""),
        RtIdentifierTemplate::parse("A@1@1-2->a#\"x\""),
        RtIdentifierTemplate::parse("A@1@2"),
        RtIdentifierTemplate::parse("A@2"),
        RtIdentifierTemplate::parse("B@1"),
    };
    // Comparing neighbours in both directions also catches two entries that count as equal.
    // Writing i + 1 < size() avoids the unsigned wrap that size() - 1 would have on an empty list.
    for (std::size_t i = 0; i + 1 < kAscending.size(); ++i) {
        EXPECT_TRUE(kAscending[i] < kAscending[i + 1]) << i;
        EXPECT_FALSE(kAscending[i + 1] < kAscending[i]) << i;
    }
    // Parsing "A@1" gives an absolute template although the name has no slash, so the two differ
    // in nothing but their kind.
    const RtIdentifierTemplate relative =
        RtIdentifierTemplateBuilder().setName("A").setIndex(1).setRelative(true).build();
    EXPECT_TRUE(relative < RtIdentifierTemplate::parse("A@1")) << "relative kind before absolute";
}

TEST(VectorBuilder, CollectsInOrder) {
    // The 5 does not shape the result: three values are added and exactly three come out.
    VectorBuilder<std::int32_t> indices(5);
    indices.add(NUMBER_NONE).add(1).add(2);
    // get() leaves the collected values in place, so take() afterwards still yields all three.
    EXPECT_EQ(indices.get(), (Indices{NUMBER_NONE, 1, 2}));
    EXPECT_EQ(indices.take(), (Indices{NUMBER_NONE, 1, 2}));

    VectorBuilder<RtIdentifierTemplate> templates(2);
    templates.add(RtIdentifierTemplate::parse("A@1")).add(RtIdentifierTemplate::parse("B@1"));
    EXPECT_EQ(templates.get().back().getName(), "B");
}
