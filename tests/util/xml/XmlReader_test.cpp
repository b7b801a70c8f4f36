/*
 * Runs small documents through the streaming reader and checks the rows it fills. A tree of
 * patterns goes in, and each node of the tree owns the row at its own index; values come back as
 * spans of the caller's buffer and are decoded on access, so the buffer has to outlive the result.
 * Further tests cover the encoding check, refused documents, limits and stop paths that end a scan
 * early, and the context through which a second call goes on where the first one ended.
 */
#include "util/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/util/xml/Utf16Text.h"
#include "util/xml/XmlReaderContext.h"
#include "util/xml/XmlTransformationTable.h"

using tavo::util::test::kBigEndian;
using tavo::util::test::kLittleEndian;
using tavo::util::test::utf16;
using tavo::util::test::Utf16Order;
using tavo::util::xml::ITransformationFunction;
using tavo::util::xml::readXml;
using tavo::util::xml::readXmlImpl;
using tavo::util::xml::XmlPathTree;
using tavo::util::xml::XmlReaderContext;
using tavo::util::xml::XmlResultSet;
using tavo::util::xml::XmlTransformationTable;

namespace {

// Reads in one go, without stop path or context. The result points into document, so callers keep
// the string in a variable whenever they look at values afterwards.
XmlResultSet read(const std::string& document, const XmlPathTree& tree, std::string_view encoding = "UTF-8") {
    XmlResultSet result;
    readXml(result, document.data(), document.size(), tree, {}, nullptr, encoding);
    return result;
}

std::string raw(const XmlResultSet& result, std::uint32_t index) {
    const char* data = nullptr;
    std::size_t length = 0;
    return result.rawValue(index, data, length) ? std::string(data, length) : "<none>";
}

// Like raw, but the span takes in the element's own tags, and match selects one of several matches
// in the row.
std::string outer(const XmlResultSet& result, std::uint32_t index, std::size_t match) {
    const char* data = nullptr;
    std::size_t length = 0;
    return result.outerSpan(index, match, data, length) ? std::string(data, length) : "<none>";
}

// The transfer document in small: blocks with a header and a payload of markup.
const std::string kTransfer =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Transfer xmlns=\"urn:t\" version=\"2\">\n"
    "  <Datenteil>\n"
    "    <Block><Ticket>1</Ticket><Nutzdaten><A x=\"1\">&amp;</A></Nutzdaten></Block>\n"
    "    <Other/>\n"
    "    <Block xmlns:p=\"urn:p\"><Ticket>2</Ticket><Nutzdaten/></Block>\n"
    "  </Datenteil>\n"
    "</Transfer>\n";

// The order of the addChild calls fixes the row indexes used below: 0 is the version and 1 the
// blocks, and within a block 0 is Ticket and 1 Nutzdaten. The block gets its children before it is
// added to the root, because adding copies it.
XmlPathTree blockTree() {
    XmlPathTree block("Transfer/Datenteil/Block", XmlPathTree::kNoLimit);
    block.addChild(XmlPathTree("Ticket", XmlPathTree::kNoLimit));
    block.addChild(XmlPathTree("Nutzdaten", XmlPathTree::kNoLimit));
    XmlPathTree root;
    root.addChild(XmlPathTree("Transfer/@version", XmlPathTree::kNoLimit));
    root.addChild(block);
    return root;
}

}  // namespace

TEST(XmlReader, CollectsBlocksWithTheirChildrenAsSpansOfTheBuffer) {
    const XmlResultSet result = read(kTransfer, blockTree());
    ASSERT_FALSE(result.hasError()) << result.errorMessage();
    EXPECT_TRUE(result.encodingDeclared());
    EXPECT_EQ(result.valueAt(0), "2");
    // The Other element between the two blocks neither matches nor ends the row.
    EXPECT_EQ(result.valueCount(1), 2u);

    // Each match of a node with children gives a result set of its own, whose indexes start at 0
    // again.
    const std::vector<XmlResultSet> blocks = result.subResults(1);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].valueAt(0), "1");
    EXPECT_EQ(raw(blocks[0], 1), "<A x=\"1\">&amp;</A>");
    EXPECT_EQ(blocks[1].value("Ticket"), "2");
    EXPECT_EQ(raw(blocks[1], 1), "");
    EXPECT_EQ(outer(blocks[1], 1, 0), "<Nutzdaten/>");
    EXPECT_EQ(outer(result, 1, 0), "<Block><Ticket>1</Ticket><Nutzdaten><A x=\"1\">&amp;</A></Nutzdaten></Block>");

    // Declarations made on the matched element only.
    const auto namespaces = result.namespaces(1);
    // There is one map per match, in document order. The default namespace declared on Transfer is
    // in scope for both blocks but appears in neither map.
    ASSERT_EQ(namespaces.size(), 2u);
    EXPECT_TRUE(namespaces[0].empty());
    EXPECT_EQ(namespaces[1].at("p"), "urn:p");
}

// Block[2] is the third child element of Datenteil, after Block and Other, so an index that
// counted all siblings would find nothing here. The two "//" patterns cover a leading gap and one
// between named steps.
TEST(XmlReader, IndexedStepsCountEquallyNamedSiblingsOnly) {
    XmlPathTree root;
    root.addChild(XmlPathTree("Transfer/Datenteil/Block[2]/Ticket", XmlPathTree::kNoLimit));
    root.addChild(XmlPathTree("//Ticket", XmlPathTree::kNoLimit));
    root.addChild(XmlPathTree("Transfer//A/@x", XmlPathTree::kNoLimit));
    const XmlResultSet result = read(kTransfer, root);
    EXPECT_EQ(result.values(0), std::vector<std::string>({"2"}));
    EXPECT_EQ(result.values(1), std::vector<std::string>({"1", "2"}));
    EXPECT_EQ(result.valueAt(2), "1");
}

// The tag has spaces, a tab and line breaks around names and equals signs, and both kinds of
// quotes. A value ends at the quote character that opened it, so the double quote inside 'x"y'
// belongs to the value.
TEST(XmlReader, AttributesAreCutFromTheTagAsWritten) {
    const std::string document = "<r a = \"1\"\tb\n=\r\n'x\"y' c=\"&quot;q&quot;\" d='&lt;&gt;'/>";
    XmlPathTree root;
    for (const char* path : {"r/@a", "r/@b", "r/@c", "r/@d"}) root.addChild(XmlPathTree(path, XmlPathTree::kNoLimit));
    const XmlResultSet result = read(document, root);
    ASSERT_FALSE(result.hasError()) << result.errorMessage();
    EXPECT_EQ(result.valueAt(0), "1");
    EXPECT_EQ(result.valueAt(1), "x\"y");
    EXPECT_EQ(result.valueAt(2), "\"q\"");
    // The same attribute seen both ways: the raw span keeps the references that valueAt has just
    // decoded.
    EXPECT_EQ(raw(result, 2), "&quot;q&quot;");
    EXPECT_EQ(result.valueAt(3), "<>");
}

// Row 0 exists because a later node matched, and it is there to keep the indexes in step with the
// tree. Lookup by path cannot find it, while access by index gives an empty value.
TEST(XmlReader, RowsOfNodesThatNeverMatchedHaveNoPath) {
    XmlPathTree root;
    root.addChild(XmlPathTree("Transfer/Missing", XmlPathTree::kNoLimit));
    root.addChild(XmlPathTree("Transfer/Datenteil", XmlPathTree::kNoLimit));
    const XmlResultSet result = read(kTransfer, root);
    ASSERT_EQ(result.rows().size(), 2u);
    EXPECT_EQ(result.indexOf("Transfer/Missing"), XmlResultSet::npos);
    EXPECT_EQ(result.valueCount(0), 0u);
    EXPECT_EQ(result.valueAt(0), "");
    EXPECT_EQ(result.indexOf("Transfer/Datenteil"), 1u);

    // When no node matches at all there are no rows, and that is no error of the read. Asking for
    // a child result set is what reports kNoResults.
    const XmlResultSet nothing = read(kTransfer, XmlPathTree("Nowhere"));
    EXPECT_FALSE(nothing.hasError());
    EXPECT_TRUE(nothing.rows().empty());
    EXPECT_EQ(nothing.subResult(0).errorCode(), XmlResultSet::kNoResults);
    EXPECT_EQ(nothing.subResult(0).errorMessage(), "No results");
}

// The leading slash of "/b" does not restart at the document root: the child pattern becomes
// b/a/b. It therefore finds the inner b and not the outer one, which has the same name.
TEST(XmlReader, RelativeChildPathsContinueTheParentPattern) {
    const std::string document = "<b><a><b>inner</b></a></b>";
    XmlPathTree a("b/a", XmlPathTree::kNoLimit);
    a.addChild(XmlPathTree("/b", XmlPathTree::kNoLimit));
    const XmlResultSet result = read(document, XmlPathTree::rootOf(a));
    EXPECT_EQ(result.subResult(0).values(0), std::vector<std::string>({"inner"}));
}

// The declared name is compared without regard to case, and a document that declares nothing
// passes. A different declared name is refused even where the content is plain ASCII and would
// read the same in both encodings.
TEST(XmlReader, EncodingIsCheckedAgainstTheRequiredOne) {
    const std::string lowerCase = "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>x</a>";
    EXPECT_FALSE(read(lowerCase, XmlPathTree("a")).hasError());

    const std::string undeclaredDocument = "<a>x</a>";
    const XmlResultSet undeclared = read(undeclaredDocument, XmlPathTree("a"));
    EXPECT_FALSE(undeclared.hasError());
    EXPECT_FALSE(undeclared.encodingDeclared());
    EXPECT_EQ(undeclared.valueAt(0), "x");

    const std::string latinDocument = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>x</a>";
    const XmlResultSet latin = read(latinDocument, XmlPathTree("a"));
    EXPECT_EQ(latin.errorCode(), XmlResultSet::kEncodingError);
    EXPECT_EQ(latin.errorMessage(),
              "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"");
    EXPECT_TRUE(latin.rows().empty());
    // An empty required encoding switches the comparison off, so the same Latin-1 document now
    // reads.
    EXPECT_FALSE(read(latinDocument, XmlPathTree("a"), "").hasError());

    // A UTF-8 document may begin with its byte-order mark. Values are spans of the document, which outlives them.
    const std::string markedDocument = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA4</a>";
    const XmlResultSet marked = read(markedDocument, XmlPathTree("a"));
    ASSERT_FALSE(marked.hasError()) << marked.errorMessage();
    EXPECT_TRUE(marked.encodingDeclared());
    EXPECT_EQ(marked.valueAt(0), "\xC3\xA4");

    // The document declares no encoding, so there is nothing to compare. The failure comes from
    // the required name itself, which is why it is a parser error and not an encoding error.
    const XmlResultSet unknown = read(undeclaredDocument, XmlPathTree("a"), "NO-SUCH-ENCODING");
    EXPECT_EQ(unknown.errorCode(), XmlResultSet::kParserError);
    EXPECT_TRUE(unknown.errorMessage().starts_with("Fehler beim Einlesen der XML-Daten. Code: "))
        << unknown.errorMessage();
}

// The answer has to name the declared encoding and must not turn into a complaint about malformed
// bytes. The cases place invalid UTF-8 right behind the declaration, put a byte-order mark and odd
// spacing before and within it, and write the declaration itself in two-byte characters.
TEST(XmlReader, DeclaredEncodingIsRefusedWhateverBytesFollowIt) {
    const struct {
        std::string document;
        const char* declared;
    } kCases[] = {
        // A Latin-1 umlaut right after the declaration is no UTF-8.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE4</a>", "ISO-8859-1"},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding = 'ISO-8859-1' ?>\n<a>\xE4</a>", "ISO-8859-1"},
        {utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>x</a>", kLittleEndian), "UTF-16"},
    };
    for (const auto& [document, declared] : kCases) {
        const XmlResultSet result = read(document, XmlPathTree("a"));
        EXPECT_EQ(result.errorCode(), XmlResultSet::kEncodingError) << declared;
        EXPECT_EQ(result.errorMessage(), std::string("Falsches Encoding der XML-Daten: \"") + declared +
                                             "\". Erwartetes Encoding ist \"UTF-8\"");
        // The flag tells that a declaration was found, not that it was accepted.
        EXPECT_TRUE(result.encodingDeclared()) << declared;
        EXPECT_TRUE(result.rows().empty()) << declared;
    }
}

// The end tag of r meets the open b on the fourth line, which is the line the message has to give.
// Matches finished before that point stay readable beside the error.
TEST(XmlReader, NotWellFormedKeepsWhatWasRecordedBefore) {
    const std::string document = "<r>\n<a>1</a>\n<a>2</a>\n<b></r>";
    const XmlResultSet result = read(document, XmlPathTree("r/a"));
    EXPECT_EQ(result.errorCode(), XmlResultSet::kNotWellFormed);
    EXPECT_TRUE(result.errorMessage().starts_with("Fehler beim Einlesen der XML-Daten in Zeile 4 Spalte "))
        << result.errorMessage();
    EXPECT_EQ(result.values(0), std::vector<std::string>({"1", "2"}));
}

TEST(XmlReader, LimitsStopTheScanOnceSatisfied) {
    // The rest of the document is never read, so its fault goes unnoticed.
    const std::string document = "<r><a>1</a><a>2</a><broken></r>";
    // The limit has to be wrapped with rootOf, since the constructor without a limit would read on
    // into the unclosed element.
    const XmlResultSet single = read(document, XmlPathTree::rootOf(XmlPathTree("r/a", 1)));
    EXPECT_FALSE(single.hasError()) << single.errorMessage();
    EXPECT_EQ(single.values(0), std::vector<std::string>({"1"}));

    // A limit on a node with children counts its matches.
    const std::string blocks = "<r><b><t>1</t><t>2</t></b><b><t>3</t></b><broken></r>";
    // The block's limit of 1 ends the scan although its child t has reached only 2 of its 5
    // matches. An unfilled child does not hold up a parent that is done.
    XmlPathTree block("r/b", 1);
    block.addChild(XmlPathTree("t", 5));
    const XmlResultSet first = read(blocks, XmlPathTree::rootOf(block));
    EXPECT_FALSE(first.hasError()) << first.errorMessage();
    ASSERT_EQ(first.subResults(0).size(), 1u);
    EXPECT_EQ(first.subResult(0).values(0), std::vector<std::string>({"1", "2"}));

    // The child's limit applies anew in each match of the parent: the first block gives "1" and
    // skips "2", and the second still gives "3". The scan ends after the second block, ahead of
    // the unclosed element.
    XmlPathTree twoBlocks("r/b", 2);
    twoBlocks.addChild(XmlPathTree("t", 1));
    const XmlResultSet two = read(blocks, XmlPathTree::rootOf(twoBlocks));
    EXPECT_FALSE(two.hasError()) << two.errorMessage();
    const std::vector<XmlResultSet> matches = two.subResults(0);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].values(0), std::vector<std::string>({"1"}));
    EXPECT_EQ(matches[1].values(0), std::vector<std::string>({"3"}));
}

// Both calls get the same buffer and the same context. The first ends on reaching r/list, and the
// second goes on from there with patterns that are still written from the document root.
TEST(XmlReader, StopPathEndsTheScanAndAContextContinuesIt) {
    const std::string document = "<r><h>head</h><list><i>1</i><i>2</i></list><tail/><broken></r>";
    XmlReaderContext context;
    XmlResultSet header;
    readXml(header, document.data(), document.size(), XmlPathTree("r/h"), "r/list", &context, "UTF-8");
    EXPECT_FALSE(header.hasError()) << header.errorMessage();
    EXPECT_EQ(header.valueAt(0), "head");

    XmlResultSet items;
    // The element that stopped the first read is not lost, since its children match here. The
    // limit of 2 ends this read before the unclosed element is reached.
    readXml(items, document.data(), document.size(), XmlPathTree::rootOf(XmlPathTree("r/list/i", 2)), {}, &context,
            "UTF-8");
    EXPECT_FALSE(items.hasError()) << items.errorMessage();
    // The second read does not pass the start of the document again, so it has to report the same
    // flag as the first.
    EXPECT_TRUE(items.encodingDeclared() == header.encodingDeclared());
    EXPECT_EQ(items.values(0), std::vector<std::string>({"1", "2"}));
}

// The mark takes three bytes of the buffer. Offsets counted from behind it would cut each span
// three bytes too early, so both an element and an attribute are checked, with and without a
// required encoding.
TEST(XmlReader, ByteOrderMarkDoesNotShiftTheSpans) {
    const std::string document = "\xEF\xBB\xBF<r a=\"v\"><x>\xC3\xA4</x></r>";
    XmlPathTree root;
    root.addChild(XmlPathTree("r/x", XmlPathTree::kNoLimit));
    root.addChild(XmlPathTree("r/@a", XmlPathTree::kNoLimit));
    for (const std::string_view encoding : {"UTF-8", ""}) {
        const XmlResultSet result = read(document, root, encoding);
        ASSERT_FALSE(result.hasError()) << result.errorMessage();
        EXPECT_EQ(result.valueAt(0), "\xC3\xA4") << encoding;
        EXPECT_EQ(result.valueAt(1), "v") << encoding;
        EXPECT_EQ(outer(result, 0, 0), "<x>\xC3\xA4</x>") << encoding;
    }
}

// A raw value holds two bytes per character here, in the byte order of the document, and is not
// converted to UTF-8. The expected values are therefore built with the same order as the document.
TEST(XmlReader, Utf16SpansAreTheDocumentsOwnBytes) {
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    const std::string body = "<r a=\"v\" b='w'><x>xy</x></r>";
    // The byte order can be told from a mark, from the first bytes of a declaration, or from the
    // required encoding. The last case spells that name in lower case, which has to work as well.
    const struct {
        const char* name;
        std::string document;
        Utf16Order order;
        const char* required;
    } kCases[] = {
        {"little endian with mark", "\xFF\xFE" + utf16(body, kLittleEndian), kLittleEndian, ""},
        {"big endian with mark", "\xFE\xFF" + utf16(declared + body, kBigEndian), kBigEndian, ""},
        {"little endian without mark", utf16(declared + body, kLittleEndian), kLittleEndian, ""},
        {"big endian without mark", utf16(declared + body, kBigEndian), kBigEndian, ""},
        // Neither mark nor declaration: the encoding the caller requires tells the byte order.
        {"little endian as required", utf16(body, kLittleEndian), kLittleEndian, "UTF-16LE"},
        {"big endian as required", utf16(body, kBigEndian), kBigEndian, "utf-16be"},
    };
    XmlPathTree root;
    root.addChild(XmlPathTree("r/x", XmlPathTree::kNoLimit));
    root.addChild(XmlPathTree("r/@a", XmlPathTree::kNoLimit));
    root.addChild(XmlPathTree("r/@b", XmlPathTree::kNoLimit));
    // Element content, attributes in either kind of quotes and the outer span are each compared,
    // since attributes are cut out of the tag text and need the two-byte width there too.
    for (const auto& [name, document, order, required] : kCases) {
        const XmlResultSet result = read(document, root, required);
        ASSERT_FALSE(result.hasError()) << name << ": " << result.errorMessage();
        EXPECT_EQ(raw(result, 0), utf16("xy", order)) << name;
        EXPECT_EQ(raw(result, 1), utf16("v", order)) << name;
        EXPECT_EQ(raw(result, 2), utf16("w", order)) << name;
        EXPECT_EQ(outer(result, 0, 0), utf16("<x>xy</x>", order)) << name;
    }
}

// A document type is not refused as such. Element declarations and #IMPLIED attributes add no
// content, and the read succeeds although the external subset it names lies under a path that does
// not exist.
TEST(XmlReader, DoctypeWithoutEntitiesOrDefaultsStillReads) {
    const std::string document =
        "<!DOCTYPE r SYSTEM \"/nonexistent/r.dtd\" [<!ELEMENT r ANY><!ATTLIST r a CDATA #IMPLIED>]><r a=\"1\">x</r>";
    const XmlResultSet result = read(document, XmlPathTree("r"));
    ASSERT_FALSE(result.hasError()) << result.errorMessage();
    EXPECT_EQ(result.valueAt(0), "x");
}

// Entities and attribute defaults bring in content that does not stand at its place in the
// document, where a span could not show it. The declaration alone is enough for the refusal: the
// cases include an unparsed entity that is never used and defaults on an otherwise empty root.
TEST(XmlReader, DoctypeDeclaringEntitiesOrAttributeDefaultsIsRefused) {
    const char* const kDocuments[] = {
        "<!DOCTYPE r [<!ENTITY e \"boom\">]><r>&e;</r>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><r>&e;</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file:///etc/hostname\"> %p;]><r/>",
        "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>]><r/>",
        "<!DOCTYPE r [<!ATTLIST r d CDATA \"default\">]><r a=\"1\"/>",
        "<!DOCTYPE r [<!ATTLIST r d CDATA #FIXED \"f\">]><r/>",
    };
    // The loop variable is a plain pointer, so read gets a temporary string that is gone after the
    // call. The error code and message may still be used here, but not the values.
    for (const char* document : kDocuments) {
        const XmlResultSet result = read(document, XmlPathTree("r"));
        EXPECT_EQ(result.errorCode(), XmlResultSet::kNotWellFormed) << document;
        EXPECT_TRUE(result.errorMessage().starts_with("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "))
            << result.errorMessage();
        EXPECT_NE(result.errorMessage().find("nicht zulaessig"), std::string::npos) << result.errorMessage();
    }
}

// The limit counts open elements: 256 levels pass and the 257th is refused as not well-formed,
// with the limit named in the message.
TEST(XmlReader, NestingDeeperThan256LevelsIsRefused) {
    const auto nested = [](int levels) {
        std::string document;
        for (int i = 0; i < levels; ++i) document += "<e>";
        for (int i = 0; i < levels; ++i) document += "</e>";
        return document;
    };
    EXPECT_FALSE(read(nested(256), XmlPathTree("e")).hasError());
    // Also where no pattern reaches.
    for (const char* path : {"e", "nowhere"}) {
        const XmlResultSet deep = read(nested(257), XmlPathTree(path));
        EXPECT_EQ(deep.errorCode(), XmlResultSet::kNotWellFormed) << path;
        EXPECT_NE(deep.errorMessage().find("256"), std::string::npos) << deep.errorMessage();
    }
}

// The two direct children named a hold "1" and "2", so a[2] has to give "2". Counting the elements
// below skip would move the index, and keeping the declaration of the skipped q would add a second
// entry to the map.
TEST(XmlReader, SkippedSubtreesKeepCountsAndNamespacesInStep) {
    // Elements below "skip" are never looked at; the counts of the siblings around them still hold.
    const std::string document =
        "<r><skip xmlns:q=\"urn:q\"><a><a/></a></skip><a>1</a><skip><a>x</a></skip><a xmlns:p=\"urn:p\">2</a></r>";
    const XmlResultSet result = read(document, XmlPathTree("r/a[2]"));
    EXPECT_EQ(result.values(0), std::vector<std::string>({"2"}));
    const auto namespaces = result.namespaces(0);
    ASSERT_EQ(namespaces.size(), 1u);
    EXPECT_EQ(namespaces[0], (tavo::util::xml::XmlNamespaceMap{{"p", "urn:p"}}));
}

// A limit on an attribute is reached while the start tag of a is being handled, before its end has
// been seen. The next read has to close that element properly before it gets to b.
TEST(XmlReader, ScanStoppedAtAnAttributeContinuesWithBalancedNamespaces) {
    const std::string document = "<r xmlns:q=\"urn:q\"><a x=\"1\"/><b>v</b></r>";
    XmlReaderContext context;
    XmlResultSet attribute;
    readXml(attribute, document.data(), document.size(), XmlPathTree::rootOf(XmlPathTree("r/a/@x", 1)), {}, &context,
            "UTF-8");
    EXPECT_EQ(attribute.valueAt(0), "1");

    XmlResultSet rest;
    readXml(rest, document.data(), document.size(), XmlPathTree("r/b"), {}, &context, "UTF-8");
    ASSERT_FALSE(rest.hasError()) << rest.errorMessage();
    EXPECT_EQ(rest.valueAt(0), "v");
    // One match with an empty map: q is declared on r and not on b itself.
    EXPECT_EQ(rest.namespaces(0), std::vector<tavo::util::xml::XmlNamespaceMap>(1));
}

// The three cases end a read in different ways: with an error in the result, with an exception
// caused by the pattern, and with an exception thrown out of a transformation. Whichever it was,
// the context counts as finished, and a later read gives neither an error nor rows.
TEST(XmlReader, AContextIsLeftAsByAFailedReadWhateverEndedTheRead) {
    const std::string document = "<r><a>1</a><a>2</a></r>";
    class Refusing : public ITransformationFunction {
    public:
        // Throws something that is no XML error, so the reader has to let it through to the caller
        // unchanged.
        std::string transform(const std::string&) override { throw std::logic_error("refused"); }
    } refusing;
    const struct {
        const char* name;
        std::function<void(XmlReaderContext&)> fail;
    } kCases[] = {
        {"not well-formed",
         [](XmlReaderContext& context) {
             // This buffer is gone once the lambda returns, so the read that follows with the same
             // context must not go back to it.
             const std::string broken = "<r><a>1</b></r>";
             XmlResultSet result;
             readXml(result, broken.data(), broken.size(), XmlPathTree("r/a"), {}, &context, "UTF-8");
             EXPECT_TRUE(result.hasError());
         }},
        {"index that is no number",
         [&document](XmlReaderContext& context) {
             XmlResultSet result;
             EXPECT_ANY_THROW(
                 readXml(result, document.data(), document.size(), XmlPathTree("r/a[x]"), {}, &context, "UTF-8"));
         }},
        {"throwing transformation",
         [&document, &refusing](XmlReaderContext& context) {
             XmlTransformationTable table;
             table.add("r/a", refusing);
             std::string output;
             XmlResultSet result;
             EXPECT_THROW(readXmlImpl(result, document.data(), document.size(), XmlPathTree(), &table, &output, {},
                                      &context, "UTF-8"),
                          std::logic_error);
         }},
    };
    // A new context for each case keeps one failure from hiding the effect of the next.
    for (const auto& [name, fail] : kCases) {
        XmlReaderContext context;
        fail(context);
        XmlResultSet next;
        readXml(next, document.data(), document.size(), XmlPathTree("r/a"), {}, &context, "UTF-8");
        EXPECT_FALSE(next.hasError()) << name << ": " << next.errorMessage();
        // The pattern would match twice in a new scan, so empty rows show that the context did not
        // start over with the valid document.
        EXPECT_TRUE(next.rows().empty()) << name;
    }
}

// The declaration is passed during the first read, and the second ends with an error in the part
// that follows. The flag has to come along through the context and survive on the error path.
TEST(XmlReader, AContinuedReadThatFailsKeepsTheDeclarationFlag) {
    const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><h>head</h><list><i>1</i><broken></r>";
    XmlReaderContext context;
    XmlResultSet header;
    readXml(header, document.data(), document.size(), XmlPathTree("r/h"), "r/list", &context, "UTF-8");
    ASSERT_FALSE(header.hasError()) << header.errorMessage();
    EXPECT_TRUE(header.encodingDeclared());

    XmlResultSet items;
    // Without a limit on r/list/i the scan goes on past the first match and runs into the unclosed
    // element.
    readXml(items, document.data(), document.size(), XmlPathTree("r/list/i"), {}, &context, "UTF-8");
    EXPECT_EQ(items.errorCode(), XmlResultSet::kNotWellFormed);
    EXPECT_TRUE(items.encodingDeclared());
}
