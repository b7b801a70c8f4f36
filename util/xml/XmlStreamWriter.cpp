/*
 * Turns a sequence of write calls into XML text appended to the caller's string. A start or
 * empty-element tag is left unfinished so that attributes can follow; the next call that writes
 * something else ends it through closePendingTag. Open element names are kept on a stack, which
 * supplies the end tags and the indentation depth. The overloads taking a namespace URI look up
 * its prefix and then pass on to those taking a finished name.
 */
#include "util/xml/XmlStreamWriter.h"

#include <utility>

#include "util/StringUtils.h"

namespace tavo::util::xml {

namespace {

constexpr std::string_view kNewLine = "\r\n";

// An empty result means the character is written as it is. Quotes matter only in attributes, which
// writeAttribute delimits with double quotes.
std::string_view escapeOf(char c, bool inAttribute) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return inAttribute ? "&quot;" : std::string_view();
        default:
            return {};
    }
}

// A comment may hold neither "--" nor end in "-"; a blank between the hyphens keeps the text readable.
std::string partHyphens(std::string text) {
    // The search resumes at the second hyphen, which may start another pair: "---" becomes "- --",
    // then "- - -", and the check below adds a final blank.
    for (std::size_t pos = text.find("--"); pos != std::string::npos; pos = text.find("--", pos + 2)) {
        text.insert(pos + 1, 1, ' ');
    }
    if (!text.empty() && text.back() == '-') text.push_back(' ');
    return text;
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string encoding, bool pretty)
    : encoding_(std::move(encoding)), output_(&output), pretty_(pretty) {}

// The map is keyed by URI, so a second prefix for the same URI replaces the first. Nothing is
// written; the document gets its declaration from writeNamespace.
void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
    prefixes_.insert_or_assign(std::string(uri), std::string(prefix));
}

void XmlStreamWriter::writeStartDocument() {
    writeStartDocument("1.0");
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    std::string data = "version=\"";
    data.append(version).append("\" encoding=\"").append(encoding_).append("\"");
    writeProcessingInstruction("xml", data);
}

void XmlStreamWriter::writeEndDocument() {
    // A pending empty element is not on the stack, so the loop alone would not finish it when no
    // element is open.
    closePendingTag();
    while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    startLine();
    append("<?");
    append(target);
    append(" ");
    // Keeps the data from ending the instruction early.
    append(tavo::util::replaceAll(data, "?>", "?&gt;"));
    append("?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    startLine();
    append("<?");
    append(target);
    append("?>");
}

// The order matters. startLine ends the previous tag and indents by the parent's depth, so it runs
// before the new state is set and the name is pushed. The default namespace comes last because
// writeAttribute needs an open tag.
void XmlStreamWriter::writeStartElement(std::string_view name) {
    startLine();
    append("<");
    append(name);
    tagState_ = TagState::StartTagOpen;
    openElements_.emplace_back(name);
    lastClosed_ = false;
    writeDefaultNamespaceOnce();
}

void XmlStreamWriter::writeStartElement(std::string_view namespaceUri, std::string_view localName) {
    if (namespaceUri == defaultNamespace_) {
        writeStartElement(localName);
    } else {
        // prefixOf runs before any output, so an unknown URI throws with the text unchanged and
        // the previous tag still pending.
        writeStartElement(prefixOf(namespaceUri), localName, namespaceUri);
    }
}

void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view localName,
                                        std::string_view /*namespaceUri*/) {
    std::string name(prefix);
    name.append(":").append(localName);
    writeStartElement(name);
}

// The name is not pushed, so no writeEndElement belongs to this call. Setting lastClosed_ makes
// the parent's end tag start its own line in pretty mode.
void XmlStreamWriter::writeEmptyElement(std::string_view name) {
    startLine();
    append("<");
    append(name);
    tagState_ = TagState::EmptyElementOpen;
    lastClosed_ = true;
    writeDefaultNamespaceOnce();
}

void XmlStreamWriter::writeEmptyElement(std::string_view namespaceUri, std::string_view localName) {
    if (namespaceUri == defaultNamespace_) {
        writeEmptyElement(localName);
    } else {
        writeEmptyElement(prefixOf(namespaceUri), namespaceUri, localName);
    }
}

// Takes the URI before the local name, while the matching writeStartElement takes it last. All are
// string views, so the compiler does not notice a swap.
void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view /*namespaceUri*/,
                                        std::string_view localName) {
    if (prefix.empty()) {
        writeEmptyElement(localName);
        return;
    }
    std::string name(prefix);
    name.append(":").append(localName);
    writeEmptyElement(name);
}

// An element without content is written as "<a></a>", since closePendingTag ends its start tag
// first.
void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    // The name is popped already, so the end tag lines up with its start tag: closing b inside a
    // leaves one open element and gives one tab. After text alone, or no content, the end tag
    // stays on the same line.
    if (lastClosed_) startLine();
    append("</");
    append(name);
    append(">");
    lastClosed_ = true;
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(std::string_view namespaceUri, std::string_view localName,
                                       std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, localName);
        return;
    }
    writeStartElement(namespaceUri, localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view name, std::string_view text) {
    if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view namespaceUri, std::string_view localName,
                                                 std::string_view text) {
    if (!text.empty()) writeTextElement(namespaceUri, localName, text);
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    // The state is None once content or an end tag has been written. The check comes before any
    // output, so a refused attribute leaves no trace.
    if (tagState_ == TagState::None) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    append(" ");
    append(name);
    append("=\"");
    writeEscaped(value, true);
    append("\"");
}

void XmlStreamWriter::writeAttribute(std::string_view namespaceUri, std::string_view localName,
                                     std::string_view value) {
    if (namespaceUri == defaultNamespace_) {
        writeAttribute(localName, value);
        return;
    }
    std::string name(prefixOf(namespaceUri));
    name.append(":").append(localName);
    writeAttribute(name, value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view /*namespaceUri*/,
                                     std::string_view localName, std::string_view value) {
    std::string name(prefix);
    name.append(":").append(localName);
    writeAttribute(name, value);
}

// Leaves defaultNamespace_ and its written flag alone, so the URI overloads go on comparing with
// the URI given to setDefaultNamespace.
void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) {
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
    std::string name = "xmlns:";
    name.append(prefix);
    writeAttribute(name, uri);
}

// Even an empty text ends the pending tag, after which no attribute can be added.
void XmlStreamWriter::writeCharacters(std::string_view text) {
    closePendingTag();
    writeEscaped(text, false);
}

void XmlStreamWriter::writeCDATA(std::string_view text) {
    closePendingTag();
    append("<![CDATA[");
    std::size_t start = 0;
    for (std::size_t end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>", start)) {
        // The "]]" closes this section, the ">" opens the next one.
        append(text.substr(start, end + 2 - start));
        append("]]><![CDATA[");
        // Continues at the ">" itself: "a]]>b" gives one section with "a]]" and a next one with
        // ">b".
        start = end + 2;
    }
    append(text.substr(start));
    append("]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
    closePendingTag();
    append("<!--");
    // The replacement has to come first, as parting the hyphens leaves no "-->" to find: "-->"
    // becomes "--&gt;" and then "- -&gt;".
    append(partHyphens(tavo::util::replaceAll(text, "-->", "--&gt;")));
    append("-->");
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    closePendingTag();
    append("<!DOCTYPE ");
    append(text);
    append(">");
}

// Neither escapes nor inspects the text; elements opened in it are not on the stack and get no end
// tag from the writer.
void XmlStreamWriter::writeRaw(std::string_view text) {
    closePendingTag();
    append(text);
}

// outputStarted_ records this writer's own output, not whether the caller's string already held
// text. Code that writes to output_ directly does so after a call to append.
void XmlStreamWriter::append(std::string_view text) {
    output_->append(text);
    outputStarted_ = true;
}

void XmlStreamWriter::closePendingTag() {
    if (tagState_ == TagState::StartTagOpen) append(">");
    if (tagState_ == TagState::EmptyElementOpen) append("/>");
    tagState_ = TagState::None;
}

void XmlStreamWriter::startLine() {
    closePendingTag();
    // The pending tag is ended even without pretty printing. The first line gets no line break
    // before it.
    if (!pretty_ || !outputStarted_) return;
    append(kNewLine);
    output_->append(openElements_.size(), '\t');
}

void XmlStreamWriter::writeDefaultNamespaceOnce() {
    if (defaultNamespaceWritten_) return;
    if (!defaultNamespace_.empty()) writeAttribute("xmlns", defaultNamespace_);
    // The flag is set even when the default namespace is empty, so one set after the first element
    // is declared only after setDefaultNamespaceWritten(false).
    defaultNamespaceWritten_ = true;
}

// The view points into prefixes_ and holds until that entry changes. A URI registered with an
// empty prefix counts as not found.
std::string_view XmlStreamWriter::prefixOf(std::string_view namespaceUri) const {
    if (namespaceUri == defaultNamespace_) return {};
    const auto it = prefixes_.find(namespaceUri);
    if (it == prefixes_.end() || it->second.empty()) throw XmlStreamWriterException("Namensraum nicht gefunden");
    return it->second;
}

// Text without special characters is appended in one piece. Otherwise only the part from the first
// one on goes character by character: for "a<b", "a" is copied, then "&lt;" and "b" follow. The
// escaped characters are ASCII, so multi-byte UTF-8 sequences pass unchanged.
void XmlStreamWriter::writeEscaped(std::string_view text, bool inAttribute) {
    std::size_t clean = 0;
    while (clean < text.size() && escapeOf(text[clean], inAttribute).empty()) ++clean;
    if (clean == text.size()) {
        append(text);
        return;
    }
    append(text.substr(0, clean));
    for (const char c : text.substr(clean)) {
        const std::string_view escape = escapeOf(c, inAttribute);
        if (escape.empty()) {
            output_->push_back(c);
        } else {
            output_->append(escape);
        }
    }
}

}  // namespace tavo::util::xml
