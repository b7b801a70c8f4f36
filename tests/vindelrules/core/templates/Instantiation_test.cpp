/*
 * Tests how an identifier template and the current iteration state become a concrete identifier.
 * Level 0 of the state supplies the number and the following levels the indices, wherever the
 * template leaves them open. Semantic levels also draw on the state's text. TemplateInstance is
 * held to the same results as instantiate, but hands out an identifier stored in the template when
 * the state has no influence on it.
 */
#include "vindelrules/core/templates/Instantiation.h"

#include <gtest/gtest.h>

#include "vindelrules/core/templates/RtIdentifierTemplateBuilder.h"

using namespace vindelrules_39_0;

TEST(Instantiation, CurrentBoundsTakeTheStateOfTheirLevel) {
    // Both bounds are open: the number takes 7 from level 0, the index takes 3 from level 1.
    const RtInternalIdentifier made = instantiate(RtIdentifierTemplate::parse("Kz@e@e"), IterationState({7, 3}, ""));
    EXPECT_EQ(made, RtInternalIdentifier("Kz", {3}, 7));

    const RtIdentifierTemplate mixed = RtIdentifierTemplate::parse("Kz@-2@2@e->Text");
    // Only the third level is open and takes 5. The fixed 2 ignores the state's 1, and -2 gives no
    // number.
    const RtInternalIdentifier fixed = instantiate(mixed, IterationState({1, 1, 5}, ""));
    EXPECT_EQ(fixed, RtInternalIdentifier("Kz", {2, 5}, NUMBER_NONE));
    EXPECT_EQ(fixed.getText(), "Text");

    // The template needs a third level that this state lacks.
    EXPECT_THROW(instantiate(mixed, IterationState({1, 1}, "")), std::out_of_range);
}

TEST(Instantiation, RefusesRepeatableIndexRanges) {
    // Caught by hand so that the message can be compared too.
    try {
        instantiate(RtIdentifierTemplate::parse("Kz@1@2-4"), IterationState({1, 1}, ""));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Internal error: the method must not be called for repeatable templates!");
    }
    // The number range alone is not checked.
    EXPECT_EQ(instantiate(RtIdentifierTemplate::parse("Kz@1-3@2"), IterationState({1, 1}, "")).getNumber(), 1);
}

TEST(Instantiation, SemanticLevelsBecomeSemanticIndicesWithTheStateText) {
    const RtInternalIdentifier made = instantiate(RtIdentifierTemplate::parse("Kz@1@-6"), IterationState({1, 1}, "11"));
    EXPECT_EQ(made.getIndices(), Indices{INDEX_SEMANTIC});
    EXPECT_TRUE(made.getSemanticIndexSpec().isText());
    EXPECT_EQ(made.getSemanticIndexSpec().getText(), "11");

    // A semantic index of the template wins over the state's text.
    const RtInternalIdentifier quoted =
        instantiate(RtIdentifierTemplate::parse("Kz@1@-6#\"12\""), IterationState({1, 1}, "11"));
    EXPECT_EQ(quoted.getSemanticIndexSpec().getText(), "12");

    // A literal semantic bound takes the state's text as well.
    const RtInternalIdentifier literal =
        instantiate(RtIdentifierTemplate::parse("/A/B@-2@-4"), IterationState({NUMBER_NONE, 1}, "11"));
    EXPECT_EQ(literal.getIndices(), Indices{INDEX_SEMANTIC});
    EXPECT_EQ(literal.getSemanticIndexSpec().getText(), "11");

    // The state itself carries the semantic levels here. The first -6 becomes INDEX_SEMANTIC, the
    // next one INDEX_SEMANTIC_LEVEL, and the leading 4 is the number.
    const RtInternalIdentifier free = instantiateTemplate("Kz", IterationState({4, 1, -6, -6}, "x"), "t", {});
    EXPECT_EQ(free.getIndices(), (Indices{1, INDEX_SEMANTIC, INDEX_SEMANTIC_LEVEL}));
    EXPECT_EQ(free.getNumber(), 4);
    EXPECT_EQ(free.getText(), "t");
    EXPECT_EQ(free.getSemanticIndexSpec().getText(), "x");

    // No level is semantic, so the text "x" does not turn up in the result.
    const RtInternalIdentifier plain = instantiateTemplateDefault("Kz", IterationState({4, 1}, "x"));
    EXPECT_TRUE(plain.getSemanticIndexSpec().isEmpty());
    // An empty state has not even a level for the number.
    EXPECT_THROW(instantiateTemplateDefault("Kz", IterationState()), std::out_of_range);
}

TEST(Instantiation, ResolveByKind) {
    const IterationState state({1, 2}, "");
    EXPECT_TRUE(resolve(SemanticIndexTemplate(), state).isEmpty());
    EXPECT_EQ(resolve(SemanticIndexTemplate::ofSpec(SemanticIndexSpec("11")), state).getText(), "11");

    const SemanticIndexTemplate indexField = SemanticIndexTemplate::fromText("Nr@-2@e@1");
    const SemanticIndexSpec resolved = resolve(indexField, state);
    ASSERT_TRUE(resolved.isIdentifier());
    // The open first index of Nr is filled from level 1 of the state, which is 2; the 1 behind it
    // is fixed.
    EXPECT_EQ(*resolved.getIdentifier(), RtInternalIdentifier("Nr", {2, 1}, NUMBER_NONE));
    // An empty state gives an empty result here, where instantiate throws for a missing level.
    EXPECT_TRUE(resolve(indexField, IterationState()).isEmpty());
}

TEST(Instantiation, TemplateInstanceAgreesWithInstantiateAndBuildsOnlyWhatTheStateDecides) {
    struct Case {
        const char* text;
        bool fixed;
    };
    // A template is fixed when no part of it depends on the state. An open bound inside the
    // semantic index is enough to lose that, as in Nr@-2@e. The bound -4 alone needs the state's
    // text, but with a quoted "12" it is fixed again.
    const Case kCases[] = {{"Kz@-2@2@1->Text", true}, {"Kz@1@2#\"12\"", true}, {"Kz@e@e", false},
                           {"Kz@-2@e@1", false},      {"Kz@1@-6", false},      {"Kz@1@2#Nr@-2@e", false},
                           {"Kz@1@2-4", false},       {"/A/B@-2@-4", false},   {"/A/B@-2@-4#\"12\"", true}};
    const IterationState states[] = {IterationState({7, 3, 1}, "11"), IterationState({2, 5, 4}, "12")};
    for (const auto& [text, fixed] : kCases) {
        const RtIdentifierTemplate t = RtIdentifierTemplate::parse(text);
        EXPECT_EQ(t.getFixedIdentifier() != nullptr, fixed) << text;
        // Index ranges are refused on construction, as instantiate refuses them, so there is
        // nothing to compare.
        if (t.isRepeatable()) {
            EXPECT_THROW(TemplateInstance(t, states[0]), std::invalid_argument) << text;
            continue;
        }
        for (const IterationState& state : states) {
            const RtInternalIdentifier expected = instantiate(t, state);
            const TemplateInstance instance(t, state);
            EXPECT_EQ(instance.get(), expected) << text;
            EXPECT_EQ(instance.get().getText(), expected.getText()) << text;
            // Compares addresses: a fixed template lends out its own identifier, so the template
            // has to outlive references obtained this way. Otherwise the identifier is a separate
            // object.
            EXPECT_EQ(&instance.get() == t.getFixedIdentifier(), fixed) << text;
        }
    }
    // A state-bound template names a different field for each state.
    const RtIdentifierTemplate current = RtIdentifierTemplate::parse("Kz@e@e");
    EXPECT_EQ(TemplateInstance(current, states[0]).get(), RtInternalIdentifier("Kz", {3}, 7));
    EXPECT_EQ(TemplateInstance(current, states[1]).get(), RtInternalIdentifier("Kz", {5}, 2));

    const RtIdentifierTemplate original = RtIdentifierTemplate::parse("Kz@-2@1");
    const RtIdentifierTemplate copy = original;
    // Copies share the prepared identifier instead of building another.
    EXPECT_EQ(copy.getFixedIdentifier(), original.getFixedIdentifier());
    EXPECT_EQ(RtIdentifierTemplate().getFixedIdentifier(), nullptr);
}
