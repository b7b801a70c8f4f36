/*
 * Checks how the text form of a template is taken apart and which exception a malformed text
 * raises. The text starts with a name, then an @ part for the number and one more @ part per index
 * level, optionally followed by "->" with a text and "#" with a semantic index. That index is
 * either a quoted text or again a template in the same notation, so the nested one is read through
 * the same getters.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/templates/RtIdentifierTemplate.h"
#include "vindelrules/core/templates/SemanticIndexTemplate.h"

using namespace vindelrules_39_0;

TEST(TemplateText, ReadsNameNumberAndOneRangePerLevel) {
    struct Case {
        const char* text;
        IndexBounds number;
        std::vector<IndexBounds> levels;
        bool repeatable;
    };
    // A minus right after the @ belongs to the number, a later one separates two bounds: "@-6"
    // gives {-6, -6}, "@2-4" gives {2, 4}. Of "1-2-3" the outer values count, giving {1, 3}. A
    // real range in the number or in a level makes the template repeatable.
    const Case kCases[] = {
        {"Kz81@-2@1@1", {-2, -2}, {{1, 1}, {1, 1}}, false},
        {" Kz81@-2@1 ", {-2, -2}, {{1, 1}}, false},
        {"Kz81@1@2-4", {1, 1}, {{2, 4}}, true},
        {"Kz81@1-3@1", {1, 3}, {{1, 1}}, true},
        {"Kz81@e@e", {INDEX_CURRENT, INDEX_CURRENT}, {{INDEX_CURRENT, INDEX_CURRENT}}, false},
        {"Kz81@1@-6@-4", {1, 1}, {{-6, -6}, {-4, -4}}, false},
        {"Kz81@1@1-2-3", {1, 1}, {{1, 3}}, true},
        {"/A/B@-2", {-2, -2}, {}, false},
    };
    for (const auto& [text, number, levels, repeatable] : kCases) {
        const RtIdentifierTemplate parsed = RtIdentifierTemplate::parse(text);
        EXPECT_EQ(parsed.getIndexRange(), number) << text;
        EXPECT_EQ(parsed.getIndexRanges(), levels) << text;
        EXPECT_EQ(parsed.isRepeatable(), repeatable) << text;
        // Parsed templates are absolute with or without a slash at the start of the name.
        EXPECT_EQ(parsed.getKind(), RtIdentifierTemplate::Kind::Absolute) << text;
        EXPECT_TRUE(parsed.getSemanticIndexTemplate().isNone()) << text;
    }
    EXPECT_EQ(RtIdentifierTemplate::parse(" Kz81@-2@1 ").getName(), "Kz81");
}

TEST(TemplateText, ReadsTextAndSemanticIndex) {
    const RtIdentifierTemplate withText = RtIdentifierTemplate::parse("Art@-2@1->Bezeichnung");
    EXPECT_EQ(withText.getText(), "Bezeichnung");
    EXPECT_EQ(withText.getIndexRanges(), (std::vector<IndexBounds>{{1, 1}}));

    const RtIdentifierTemplate quoted = RtIdentifierTemplate::parse("Kz@-2@1@-4#\"11\"");
    EXPECT_EQ(quoted.getSemanticIndexTemplate().getKind(), SemanticIndexTemplate::Kind::Spec);
    EXPECT_EQ(quoted.getSemanticIndexTemplate().getSpec().getText(), "11");

    const RtIdentifierTemplate both = RtIdentifierTemplate::parse("Kz@-2@1@-4->Text#Nr@-2@e@1");
    EXPECT_EQ(both.getText(), "Text");
    ASSERT_EQ(both.getSemanticIndexTemplate().getKind(), SemanticIndexTemplate::Kind::Template);
    // The @ parts behind the # belong to the nested template: -2 is its number, "e" and 1 are its
    // levels. The outer template keeps its own -2, 1 and -4.
    const RtIdentifierTemplate& indexField = both.getSemanticIndexTemplate().getTemplate();
    EXPECT_EQ(indexField.getName(), "Nr");
    EXPECT_EQ(indexField.getIndexRanges(), (std::vector<IndexBounds>{{INDEX_CURRENT, INDEX_CURRENT}, {1, 1}}));

    // A # with nothing behind it is an empty text, which differs from having no # at all, where
    // isNone() holds.
    const RtIdentifierTemplate emptySemantic = RtIdentifierTemplate::parse("Kz@-2@1#");
    EXPECT_EQ(emptySemantic.getSemanticIndexTemplate().getKind(), SemanticIndexTemplate::Kind::Spec);
    EXPECT_TRUE(emptySemantic.getSemanticIndexTemplate().getSpec().isText());
    EXPECT_EQ(emptySemantic.getSemanticIndexTemplate().getSpec().getText(), "");
    // A lone quotation mark has no partner to strip, yet it reads as an empty text and does not
    // throw.
    EXPECT_EQ(SemanticIndexTemplate::fromText("\"").getSpec().getText(), "");
}

TEST(TemplateText, RefusesTextOutsideTheGrammar) {
    // -1 cannot be written: "e" stands for it.
    for (const char* text : {"Kz@-1", "Kz@1@x", "Kz@1@", "Kz@1-@2"}) {
        // Here an @ part exists but cannot be read as a number: a letter, nothing after the last
        // @, or a missing upper bound.
        EXPECT_THROW(RtIdentifierTemplate::parse(text), boost::bad_lexical_cast) << text;
    }
    // These texts have no @ part at all. std::invalid_argument and boost::bad_lexical_cast are
    // unrelated types, so a caller who wants to catch both kinds needs two handlers.
    for (const char* text : {"Kz81", "", "#\"1\""}) {
        EXPECT_THROW(RtIdentifierTemplate::parse(text), std::invalid_argument) << text;
    }
}
