#include "util/xml/XmlValueReads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/util/xml/Utf16Text.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlTransformationTable.h"

using tavo::util::test::kBigEndian;
using tavo::util::test::kLittleEndian;
using tavo::util::test::utf16;
using tavo::util::test::Utf16Order;
using tavo::util::xml::ITransformationFunction;
using tavo::util::xml::readRawValue;
using tavo::util::xml::readValue;
using tavo::util::xml::readXmlImpl;
using tavo::util::xml::transformXml;
using tavo::util::xml::XmlPathTree;
using tavo::util::xml::XmlReplacementPosition;
using tavo::util::xml::XmlResultSet;
using tavo::util::xml::XmlTransformationTable;

namespace {

std::string messageOf(const auto& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no exception>";
}

std::string transformWith(const std::string& document, XmlTransformationTable& table) {
    std::string output;
    XmlResultSet result;
    readXmlImpl(result, document.data(), document.size(), XmlPathTree(), &table, &output, {}, nullptr, {});
    EXPECT_FALSE(result.hasError()) << result.errorMessage();
    return output;
}

// Upper-cases ASCII letters, to show which content an entry was given.
class UpperCase : public ITransformationFunction {
public:
    std::string transform(const std::string& raw) override {
        std::string text = raw;
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        return text;
    }
};

}  // namespace

TEST(XmlTransformation, ReplacesEveryMatchAndKeepsTheRestByteForByte) {
    const std::string document =
        "<?xml version=\"1.0\"?>\r\n<!-- c --><r a='1'>\n  <v x=\"y\">old</v>\n  <w>keep</w><v>&amp;</v>\n</r>\n";
    EXPECT_EQ(transformXml(document, "r/v", "NEW"),
              "<?xml version=\"1.0\"?>\r\n<!-- c --><r a='1'>\n  <v x=\"y\">NEW</v>\n  <w>keep</w><v>NEW</v>\n</r>\n");
    EXPECT_EQ(transformXml(document, "r/v", ""),
              "<?xml version=\"1.0\"?>\r\n<!-- c --><r a='1'>\n  <v x=\"y\"></v>\n  <w>keep</w><v></v>\n</r>\n");
    EXPECT_EQ(transformXml(document, "r/none", "x"), document);

    XmlTransformationTable table;
    UpperCase upper;
    EXPECT_EQ(table.add("r/v", upper), 0u);
    const std::string output = transformWith(document, table);
    const std::vector<XmlReplacementPosition> positions = table.positions("r/v");
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(output.substr(positions[0].first, positions[0].second), "OLD");
    EXPECT_EQ(output.substr(positions[1].first, positions[1].second), "&AMP;");
    EXPECT_TRUE(table.positions("r/w").empty());
    EXPECT_TRUE(table.positions(7).empty());
}

TEST(XmlTransformation, EmptyElementsGetTheReplacementBetweenTwoTags) {
    const struct {
        const char* document;
        const char* replacement;
        const char* expected;
    } kCases[] = {
        {"<r><p:e xmlns:p=\"u\" a=\"1/2\"/></r>", "x", "<r><p:e xmlns:p=\"u\" a=\"1/2\">x</p:e></r>"},
        {"<r><e /></r>", "", "<r><e /></r>"},
        {"<r><e></e></r>", "x", "<r><e>x</e></r>"},
    };
    for (const auto& [document, replacement, expected] : kCases) {
        EXPECT_EQ(transformXml(document, "r/e", replacement), expected) << document;
    }

    const std::string startAndEnd = "<r><e></e></r>";
    XmlTransformationTable table;
    table.addStatic("r/e", "xyz");
    const std::string output = transformWith(startAndEnd, table);
    ASSERT_EQ(table.positions(0).size(), 1u);
    EXPECT_EQ(output.substr(table.positions(0)[0].first, 3), "xyz");
}

TEST(XmlTransformation, NestedMatchesAndRepeatedEntriesKeepTheOutputWellFormed) {
    EXPECT_EQ(transformXml("<r><b><b>x</b></b><b/></r>", "//b", "R"), "<r><b>R</b><b>R</b></r>");

    // Two entries for one element contribute in entry order, also to an empty-element tag.
    for (const char* document : {"<r><e/></r>", "<r><e>old</e></r>"}) {
        XmlTransformationTable table;
        table.addStatic("r/e", "1");
        table.addStatic("r/e", "2");
        const std::string output = transformWith(document, table);
        EXPECT_EQ(output, "<r><e>12</e></r>") << document;
        EXPECT_EQ(output.substr(table.positions(1)[0].first, 1), "2") << document;
    }
}

TEST(XmlTransformation, Utf16DocumentsHaveExactlyTheContentReplaced) {
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    const struct {
        const char* name;
        std::string mark;
        std::string declaration;
        Utf16Order order;
    } kLayouts[] = {
        {"little endian with mark", "\xFF\xFE", "", kLittleEndian},
        {"big endian with mark", "\xFE\xFF", "", kBigEndian},
        {"little endian without mark", "", declared, kLittleEndian},
        {"big endian without mark", "", declared, kBigEndian},
    };
    for (const auto& layout : kLayouts) {
        const char* name = layout.name;
        const Utf16Order order = layout.order;
        const auto document = [&layout](std::string_view body) {
            return layout.mark + utf16(layout.declaration, layout.order) + utf16(body, layout.order);
        };
        EXPECT_EQ(transformXml(document("<r><a>xy</a></r>"), "r/a", "Z"), document("<r><a>Z</a></r>")) << name;
        EXPECT_EQ(transformXml(document("<r><a b=\"1/2\"/></r>"), "r/a", "Z"), document("<r><a b=\"1/2\">Z</a></r>"))
            << name;
        EXPECT_EQ(readRawValue(document("<r><a b=\"v\">xy</a></r>"), "r/a"), utf16("xy", order)) << name;
        EXPECT_EQ(readRawValue(document("<r><a b=\"v\">xy</a></r>"), "r/a/@b"), utf16("v", order)) << name;

        // The function sees the content and answers in UTF-8; the copy holds its answer in UTF-16.
        XmlTransformationTable table;
        UpperCase upper;
        table.add("r/a", upper);
        const std::string output = transformWith(document("<r><a>xy</a></r>"), table);
        EXPECT_EQ(output, document("<r><a>XY</a></r>")) << name;
        ASSERT_EQ(table.positions(0).size(), 1u) << name;
        EXPECT_EQ(output.substr(table.positions(0)[0].first, table.positions(0)[0].second), utf16("XY", order)) << name;
    }
}

TEST(XmlTransformation, FailuresLeaveTheRead) {
    EXPECT_EQ(
        messageOf([] { transformXml("<r><v>1</v>", "r/v", "x"); })
            .rfind(
                "Fehler beim Transformieren der XML-Daten (XPath: r/v): Fehler beim Einlesen der XML-Daten in Zeile 1 "
                "Spalte ",
                0),
        0u);

    class Refusing : public ITransformationFunction {
    public:
        std::string transform(const std::string&) override { throw std::logic_error("refused"); }
    } refusing;
    XmlTransformationTable table;
    table.add("r/v", refusing);
    const std::string document = "<r><v>1</v></r>";
    std::string output;
    XmlResultSet result;
    EXPECT_THROW(readXmlImpl(result, document.data(), document.size(), XmlPathTree(), &table, &output, {}, nullptr, {}),
                 std::logic_error);
}

TEST(XmlValueReads, ReadTheFirstValueAtAPath) {
    const std::string document = "<r><a>x&amp;y</a><a>second</a></r>";
    EXPECT_EQ(readValue(document, "r/a"), "x&y");
    EXPECT_EQ(readRawValue(document, "r/a"), "x&amp;y");
    EXPECT_EQ(readValue(document, "r/missing"), "");
    EXPECT_EQ(readRawValue(document.data(), document.size(), "r/missing"), "");

    // The scan ends at the value, so a fault after it goes unnoticed.
    EXPECT_EQ(readValue("<r><a>1</a><broken></r>", "r/a"), "1");
    EXPECT_EQ(messageOf([] { readValue("<r>\n<b></r><a>1</a>", "r/a"); })
                  .rfind("Fehler beim Lesen der XML-Daten (XPath: r/a): Fehler beim Einlesen der XML-Daten in Zeile 2 "
                         "Spalte ",
                         0),
              0u);
    EXPECT_EQ(messageOf([] { readValue("<r><a><!-- &#x; --></a></r>", "r/a"); }),
              "Fehler beim Lesen der XML-Daten (XPath: r/a): Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 "
              "nicht zulaessig bei ");
}
