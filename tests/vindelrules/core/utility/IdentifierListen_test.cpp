/*
 * Exercises the helpers around lists of identifiers: reading them from text, copying them with one
 * index replaced, and collecting indices from maps of values. In the text form semicolons separate
 * the entries, and each is a name with its comma-separated indices in brackets. Results go into
 * containers that the caller passes in and that are added to, not cleared. The lists hold
 * pointers, so the tests build value objects from the entries before comparing.
 */
#include "vindelrules/core/utility/IdentifierListen.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <stdexcept>

#include "tests/vindelrules/support/Protokolle.h"
#include "vindelrules/core/utility/MetaZugriffe.h"

namespace vindelrules_39_0 {
namespace {

TEST(IdentifierListen, ParsesAListOfNamesWithTheirIndices) {
    IdentifierListe liste;
    parseIdentifierList("A[1,2];B[3]", liste);
    ASSERT_EQ(liste.size(), 2u);
    // The text has no place for a number, so the parsed identifiers carry NUMBER_NONE.
    EXPECT_EQ(RtExternalIdentifier(*liste[0]), RtExternalIdentifier("A", {1, 2}, NUMBER_NONE));
    EXPECT_EQ(RtExternalIdentifier(*liste[1]), RtExternalIdentifier("B", {3}, NUMBER_NONE));

    std::vector<RtInternalIdentifier> intern;
    parseInternalIdentifierList("A[1,2];B[3]", intern);
    EXPECT_EQ(intern, (std::vector<RtInternalIdentifier>{{"A", {1, 2}, NUMBER_NONE}, {"B", {3}, NUMBER_NONE}}));

    // An empty text is valid and adds nothing; the two entries from the first call are still
    // there.
    parseIdentifierList("", liste);
    EXPECT_EQ(liste.size(), 2u);
}

TEST(IdentifierListen, RefusesTextsOutsideTheirFormAndLeavesTheListAlone) {
    // A semicolon at either end makes an empty entry, which is refused for its missing brackets.
    // In "A[1];" the first entry is well formed, yet it must not stay in the list either.
    for (const char* text : {"A", "A[1", "Betrag[1][2]", "A[1];", ";A[1]"}) {
        IdentifierListe liste;
        EXPECT_THROW(parseIdentifierList(text, liste), std::invalid_argument) << text;
        EXPECT_TRUE(liste.empty()) << text;
    }
    // The brackets are right but an index is not a number, and this raises a different, unrelated
    // exception type.
    for (const char* text : {"A[x]", "A[]", "A[1,,2]"}) {
        IdentifierListe liste;
        EXPECT_THROW(parseIdentifierList(text, liste), boost::bad_lexical_cast) << text;
    }
}

TEST(IdentifierListen, CopiesWithOneLevelReplaced) {
    const std::vector<RtInternalIdentifier> vorlagen{{"A", {1, 2}, 5}, {"B", {3, 4}, NUMBER_NONE}};
    IdentifierListe liste;
    // The 1 is the level, counted from zero, and the 9 the new index: {1, 2} becomes {1, 9}. The
    // number 5 is kept.
    kopiereMitIndex(vorlagen, 9, 1, liste);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(RtExternalIdentifier(*liste[0]), RtExternalIdentifier("A", {1, 9}, 5));
    EXPECT_EQ(RtExternalIdentifier(*liste[1]), RtExternalIdentifier("B", {3, 9}, NUMBER_NONE));

    // B has no second level. A comes first and would fit, so the copies may only reach the target
    // list once all of them have succeeded.
    const std::vector<RtInternalIdentifier> kurz{{"A", {1, 2}, 5}, {"B", {3}, NUMBER_NONE}};
    IdentifierListe unveraendert;
    EXPECT_THROW(kopiereMitIndex(kurz, 9, 1, unveraendert), std::out_of_range);
    EXPECT_TRUE(unveraendert.empty());
}

TEST(IdentifierListen, MaxIndexIsAtLeastOne) {
    EXPECT_EQ(maxIndexOf(RtInternalIdentifier("A", {}, NUMBER_NONE)), 1);
    // Zero and negative indices do not lower the result below 1, nor does an empty index list.
    EXPECT_EQ(maxIndexOf(RtInternalIdentifier("A", {0, -5}, NUMBER_NONE)), 1);
    EXPECT_EQ(maxIndex(RtExternalIdentifier("A", {2, 7, 3}, NUMBER_NONE)), 7);
}

TEST(IdentifierListen, CollectsValuesAndComparesIdentifiersByValue) {
    const RtExternalIdentifier a("A", {1, 2}, NUMBER_NONE);
    const RtExternalIdentifier b("B", {3}, 4);
    const IdentifierWerte werte{{&a, "1"}, {&b, "null"}};
    // Holds an identifier equal to a. Its value "alt" survives the call, so an entry that is
    // already there wins over the new "1", while B is added.
    InterneWerte intern{{RtInternalIdentifier("A", {1, 2}, NUMBER_NONE), "alt"}};
    collectSetFieldValues(werte, intern);
    EXPECT_EQ(intern.at(RtInternalIdentifier("A", {1, 2}, NUMBER_NONE)), "alt");
    EXPECT_EQ(intern.at(RtInternalIdentifier("B", {3}, 4)), "null");

    std::set<Indices> indices;
    std::set<std::int32_t> groesste;
    // B holds "null" and counts as not set, so its index 3 appears in neither result.
    collectIndicesOfSetValues(intern, indices);
    collectMaxIndicesOfSetValues(intern, groesste);
    EXPECT_EQ(indices, (std::set<Indices>{{1, 2}}));
    EXPECT_EQ(groesste, (std::set<std::int32_t>{2}));

    // A separate object with its own address: comparing pointers would miss it. The number is part
    // of equality, as the next identifier shows.
    const RtExternalIdentifier gleich("A", {1, 2}, NUMBER_NONE);
    const RtExternalIdentifier andereNummer("A", {1, 2}, 1);
    EXPECT_TRUE(containsEqualIdentifier({&a, &b}, gleich));
    EXPECT_FALSE(containsEqualIdentifier({&a, &b}, andereNummer));
}

TEST(IdentifierListen, KeyedListsIgnoreTheKeyMinusOne) {
    std::map<std::int32_t, std::vector<std::int32_t>> listen;
    // The value comes before the key: 5 and 6 are both filed under 2. The third call has the key
    // -1, so 7 is dropped without creating an entry.
    appendToKeyedList(listen, 5, 2);
    appendToKeyedList(listen, 6, 2);
    appendToKeyedList(listen, 7, -1);
    EXPECT_EQ(listen, (std::map<std::int32_t, std::vector<std::int32_t>>{{2, {5, 6}}}));
}

TEST(IdentifierListen, ParameterKeysAreFoundAsParts) {
    EXPECT_TRUE(isParameterKey("ZielDatenart"));
    EXPECT_TRUE(isParameterKey("Feld#Ziel"));
    EXPECT_FALSE(isParameterKey("SortedData"));
}

}  // namespace
}  // namespace vindelrules_39_0
