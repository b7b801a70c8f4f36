/*
 * Compares the exact text the writer appends to the caller's string. A start tag stays open after
 * it is written so that attributes and namespace declarations can follow, and the next content or
 * end call closes it. The tests go through layout, escaping, namespaces, the special kinds of
 * markup and wrong call orders.
 */
#include "util/xml/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include <string>

using tavo::util::xml::XmlStreamWriter;
using tavo::util::xml::XmlStreamWriterException;

namespace {

// Holds one nested text element, the smallest document in which indentation and text on the same
// line both show.
std::string smallDocument(bool pretty) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", pretty);
    writer.writeStartDocument();
    writer.writeStartElement("a");
    writer.writeTextElement("b", "x");
    writer.writeEndElement();
    return out;
}

}  // namespace

// Line breaks are CR LF and each level is one tab. There is no break after the last end tag, and
// none at all without the pretty layout.
TEST(XmlStreamWriter, PrettyLayoutPutsTextOnTheLineOfItsElement) {
    EXPECT_EQ(smallDocument(true), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a>\r\n\t<b>x</b>\r\n</a>");
    EXPECT_EQ(smallDocument(false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>x</b></a>");
}

TEST(XmlStreamWriter, NestedEmptyElementsAndTextElementsIndentByDepth) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", true);
    writer.writeStartElement("a");
    writer.writeStartElement("b");
    writer.writeEmptyElement("c");
    // Empty text gives the short form <d/>, the same as writeEmptyElement.
    writer.writeTextElement("d", "");
    // Closes both open elements, each at its own depth.
    writer.writeEndDocument();
    EXPECT_EQ(out, "<a>\r\n\t<b>\r\n\t\t<c/>\r\n\t\t<d/>\r\n\t</b>\r\n</a>");
}

// Double quotes are escaped in attribute values but not in text, and single quotes in neither.
// Bytes beyond ASCII, tabs and line feeds pass through as they are.
TEST(XmlStreamWriter, EscapesTextAndAttributeValues) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.writeStartElement("a");
    writer.writeAttribute("v", "\"x\" & 'y' <\xC3\xA4>");
    writer.writeCharacters("1 < 2 & \"3\" > 'x'\t\n");
    // Leaves no trace in the output, not even an empty tag.
    writer.writeTextElementIfNotEmpty("skipped", "");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<a v=\"&quot;x&quot; &amp; 'y' &lt;\xC3\xA4&gt;\">1 &lt; 2 &amp; \"3\" &gt; 'x'\t\n</a>");
}

// The short form has to be asked for with writeEmptyElement; the writer does not derive it from an
// element that stayed empty.
TEST(XmlStreamWriter, StartElementFollowedByEndElementIsNotCollapsed) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.writeStartElement("a");
    writer.writeEndElement();
    EXPECT_EQ(out, "<a></a>");
}

// The declaration goes on the next element as long as it has not been written, and then the flag
// is set.
TEST(XmlStreamWriter, DefaultNamespaceOnlyOnTheFirstElement) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.setDefaultNamespace("urn:a&b");
    writer.writeStartElement("a");
    writer.writeEmptyElement("b");
    // Clearing the flag makes the next element, c, carry the declaration once more.
    writer.setDefaultNamespaceWritten(false);
    writer.writeEmptyElement("c");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<a xmlns=\"urn:a&amp;b\"><b/><c xmlns=\"urn:a&amp;b\"/></a>");

    std::string late;
    XmlStreamWriter lateWriter(late, "UTF-8", false);
    lateWriter.writeStartElement("a");
    // Set after the first element was started, so no element declares it any more.
    lateWriter.setDefaultNamespace("urn:late");
    lateWriter.writeEmptyElement("b");
    lateWriter.writeEndDocument();
    EXPECT_EQ(late, "<a><b/></a>");
}

TEST(XmlStreamWriter, NamespaceFormsUsePrefixesUnlessDefault) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.setDefaultNamespace("urn:d");
    // Ties the prefix to the URI for later calls without writing anything. The declaration in the
    // output comes from writeNamespace.
    writer.setPrefix("p", "urn:p");
    writer.writeStartElement("urn:d", "root");
    writer.writeNamespace("p", "urn:p");
    writer.writeStartElement("urn:p", "child");
    writer.writeAttribute("urn:p", "x", "1");
    writer.writeAttribute("urn:d", "y", "2");
    // The forms that take a prefix use it as given and do not look up the URI, so an unknown one
    // raises nothing. An empty prefix gives a plain name.
    writer.writeAttribute("q", "urn:ignored", "z", "3");
    writer.writeEmptyElement("urn:p", "e");
    writer.writeEmptyElement("", "urn:ignored", "f");
    writer.writeTextElement("urn:p", "t", "v");
    writer.writeEndDocument();
    EXPECT_EQ(out,
              "<root xmlns=\"urn:d\" xmlns:p=\"urn:p\"><p:child p:x=\"1\" y=\"2\" q:z=\"3\"><p:e/><f/>"
              "<p:t>v</p:t></p:child></root>");
    EXPECT_THROW(writer.writeStartElement("urn:unknown", "x"), XmlStreamWriterException);
}

// A comment may hold neither "--" nor a hyphen at its end, so a space goes after such hyphens. In
// a processing instruction the ">" of "?>" is escaped, as it would end the instruction early.
TEST(XmlStreamWriter, CommentsAndProcessingInstructionsStayWellFormed) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.writeComment("a-->b--c-");
    writer.writeProcessingInstruction("pi", "x?>y");
    writer.writeProcessingInstruction("bare");
    EXPECT_EQ(out, "<!--a- -&gt;b- -c- --><?pi x?&gt;y?><?bare?>");
}

// The marker is cut between "]]" and ">", with a new section starting at the ">". Two markers in
// the input therefore give three sections, and a parser joins them to the same text.
TEST(XmlStreamWriter, CdataHoldingItsEndMarkerIsSplit) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.writeStartElement("a");
    writer.writeCDATA("x]]>y]]>");
    writer.writeEndElement();
    EXPECT_EQ(out, "<a><![CDATA[x]]]]><![CDATA[>y]]]]><![CDATA[>]]></a>");
}

// Text written raw is not escaped and, like other text, keeps the end tag on its line despite the
// pretty layout. The encoding name in the declaration is the one given to the constructor.
TEST(XmlStreamWriter, RawTextAndDoctypePassUnchanged) {
    std::string out;
    XmlStreamWriter writer(out, "ISO-8859-1", true);
    writer.writeStartDocument("1.1");
    writer.writeDTD("a");
    writer.writeStartElement("a");
    writer.writeRaw("<b>&amp;</b>");
    writer.writeEndElement();
    EXPECT_EQ(out, "<?xml version=\"1.1\" encoding=\"ISO-8859-1\"?><!DOCTYPE a>\r\n<a><b>&amp;</b></a>");
}

// An empty element also takes attributes after the call, so its "/>" is still due when the
// document ends.
TEST(XmlStreamWriter, EndDocumentClosesAPendingEmptyRoot) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.writeEmptyElement("root");
    writer.writeAttribute("a", "1");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<root a=\"1\"/>");
}

// A refused call appends nothing and leaves the writer usable, as the element written after the
// first exception shows. Once a is closed there is no tag left to take an attribute.
TEST(XmlStreamWriter, MisuseRaisesAndKeepsTheOutput) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    try {
        writer.writeEndElement();
        FAIL() << "no exception";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    writer.writeStartElement("a");
    writer.writeEndElement();
    try {
        writer.writeAttribute("x", "1");
        FAIL() << "no exception";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    try {
        writer.writeEmptyElement("urn:none", "b");
        FAIL() << "no exception";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Namensraum nicht gefunden");
    }
    EXPECT_EQ(out, "<a></a>");
}
