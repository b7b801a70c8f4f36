/*
 * Covers what happens to values after a read: replacing references in raw text, the path carried
 * by a decoding exception, empty elements, and child result sets used apart from their parent.
 * Decoding has two ways to fail, as a faulty reference empties the value while a character
 * reference without digits raises. The last test builds result sets directly, without a document.
 */
#include "util/xml/XmlResultSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/xml/XmlReader.h"
#include "util/xml/XmlValueDecoding.h"

using tavo::util::xml::decodeXmlValue;
using tavo::util::xml::readXml;
using tavo::util::xml::XmlPathTree;
using tavo::util::xml::XmlResultSet;

// One bad reference empties the whole value, including the text before it, as in "x&am". The five
// named references are matched in any case, but the x of a hexadecimal one must be lower case.
// 4294967361 is 2^32 + 65 and would turn into "A" if the number wrapped at 32 bits. Zero,
// surrogates and numbers above 10FFFF are no XML characters.
TEST(XmlValueDecoding, ReplacesReferences) {
    const struct {
        const char* raw;
        const char* decoded;
    } kCases[] = {
        {"", ""},
        {"plain \r\n text", "plain \r\n text"},
        {"a&amp;b", "a&b"},
        {"a&AMP;b&Lt;", "a&b<"},
        {"&apos;&quot;&gt;", "'\">"},
        {"&#65;&#x42;&#xe4;&#x20AC;", "AB\xC3\xA4\xE2\x82\xAC"},
        {"&#x10046;", "\xF0\x90\x81\x86"},
        {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
        {"<![CDATA[&]]>", ""},  // markup stays as written; the bare "&" is no reference
        {"x&#65", ""},
        {"x&#X41;", ""},
        {"x&#1a;", ""},
        {"x&nbsp;", ""},
        {"x&am", ""},
        {"&#x110000;", ""},
        {"&#4294967361;", ""},
        {"&#0;", ""},
        {"&#xD800;", ""},
        {"&#xFFFE;", ""},
    };
    for (const auto& [raw, decoded] : kCases) EXPECT_EQ(decodeXmlValue(raw), decoded) << raw;
}

TEST(XmlValueDecoding, CharacterReferenceWithoutDigitsRaises) {
    for (const char* raw : {"a&#;", "a&#x;"}) {
        try {
            decodeXmlValue(raw);
            // FAIL returns from the test, so an input that does not raise also ends the loop.
            FAIL() << raw;
        } catch (const XmlResultSet::ParseException& e) {
            EXPECT_STREQ(e.what(), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
        }
    }
}

// Decoding works on the raw span, which still holds the comment, and so meets a reference the
// parser never checked. Access to a single value adds the path to the exception, also when it was
// made by index, while values leaves it empty.
TEST(XmlResultSet, ParseExceptionNamesThePathOfTheAccess) {
    // Inside a comment the parser lets a reference without digits pass.
    const std::string document = "<r><v><!-- &#; --></v></r>";
    XmlResultSet result;
    readXml(result, document.data(), document.size(), XmlPathTree("r/v"));
    ASSERT_FALSE(result.hasError()) << result.errorMessage();
    const auto pathOf = [](const auto& access) {
        try {
            access();
        } catch (const XmlResultSet::ParseException& e) {
            return e.path();
        }
        return std::string("<no exception>");
    };
    EXPECT_EQ(pathOf([&] { result.value("r/v"); }), "r/v");
    EXPECT_EQ(pathOf([&] { result.valueAt(0); }), "r/v");
    EXPECT_EQ(pathOf([&] { result.values(0); }), "");
}

// Both spellings give a match of length 0. An empty element thus stays apart from a missing one,
// which would add no value.
TEST(XmlResultSet, EmptyElementsGiveOneEmptyValue) {
    const std::string document = "<r><e/><e></e></r>";
    XmlResultSet result;
    readXml(result, document.data(), document.size(), XmlPathTree("r/e"));
    EXPECT_EQ(result.values(0), std::vector<std::string>({"", ""}));
    EXPECT_EQ(result.rawValues(0)[1].length, 0u);
}

// The parent goes out of scope before the child sets are used, so they have to keep the rows alive
// themselves. The document is declared outside the inner block because the values still point into
// it.
TEST(XmlResultSet, ChildResultSetsShareTheRowsAndOutliveTheirParent) {
    const std::string document = "<r><b><t>1</t></b><b><t>2</t></b></r>";
    XmlPathTree block("r/b", XmlPathTree::kNoLimit);
    block.addChild(XmlPathTree("t", XmlPathTree::kNoLimit));
    std::vector<XmlResultSet> blocks;
    {
        XmlResultSet result;
        readXml(result, document.data(), document.size(), XmlPathTree::rootOf(block));
        blocks = result.subResults("r/b");
        EXPECT_EQ(result.subResult(0).valueAt(0), "1");
        // A path without a row gives a result set carrying an error code, not an exception.
        EXPECT_EQ(result.subResult("r/x").errorCode(), XmlResultSet::kNoResults);
    }
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1].value("t"), "2");
    EXPECT_FALSE(blocks[1].hasError());
}

// The encoding name is looked up when the result set is built. An unknown one sets an error but
// leaves the rows in place.
TEST(XmlResultSet, UnknownEncodingIsReportedWithTheRowsKept) {
    const XmlResultSet result(std::vector<XmlResultSet::Row>(2), "NO-SUCH-ENCODING", true);
    EXPECT_EQ(result.errorCode(), XmlResultSet::kEncodingError);
    EXPECT_EQ(result.errorMessage(), "Konnte Transcoder fuer \"NO-SUCH-ENCODING\" nicht initialisieren");
    EXPECT_EQ(result.rows().size(), 2u);

    // An error passed in comes first: the unknown encoding does not replace its code or message.
    const XmlResultSet parserError(XmlResultSet::kNotWellFormed, "kaputt", {}, "NO-SUCH-ENCODING", false);
    EXPECT_EQ(parserError.errorCode(), XmlResultSet::kNotWellFormed);
    EXPECT_EQ(parserError.errorMessage(), "kaputt");
}
