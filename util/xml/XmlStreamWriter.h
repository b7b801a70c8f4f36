#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavo::util::xml {

/// Raised when the calls to an XmlStreamWriter cannot give an XML document: an attribute without an
/// open tag, an end tag without an open element, a namespace URI without a prefix.
class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes an XML document forward only, appending to a text that the caller owns and keeps alive for
/// the writer's lifetime. The writer closes pending start tags, escapes text and attribute values,
/// writes the default namespace on the first element, resolves namespace prefixes and, when asked
/// to, lays the document out with "\r\n" and one tab per open element.
///
/// It checks the order of calls only as far as its exceptions say; otherwise it writes what it is
/// told. After an exception the output keeps what was written before. Nothing is written by the
/// constructor or the destructor: call writeEndDocument to close the open elements.
class XmlStreamWriter {
public:
    /// The encoding only appears in the XML declaration; the writer itself passes UTF-8 through.
    XmlStreamWriter(std::string& output, std::string encoding, bool pretty);
    XmlStreamWriter(const XmlStreamWriter&) = delete;
    XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

    void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
    void setPrefix(std::string_view prefix, std::string_view uri);
    /// False makes the next element written carry the default namespace again.
    void setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }

    /// The XML declaration with version "1.0".
    void writeStartDocument();
    void writeStartDocument(std::string_view version);
    /// Closes every open element, and a pending empty-element tag.
    void writeEndDocument();

    void writeProcessingInstruction(std::string_view target, std::string_view data);
    void writeProcessingInstruction(std::string_view target);

    void writeStartElement(std::string_view name);
    void writeStartElement(std::string_view namespaceUri, std::string_view localName);
    void writeStartElement(std::string_view prefix, std::string_view localName, std::string_view namespaceUri);

    void writeEmptyElement(std::string_view name);
    void writeEmptyElement(std::string_view namespaceUri, std::string_view localName);
    void writeEmptyElement(std::string_view prefix, std::string_view namespaceUri, std::string_view localName);

    void writeEndElement();

    /// An empty text gives an empty-element tag.
    void writeTextElement(std::string_view name, std::string_view text);
    void writeTextElement(std::string_view namespaceUri, std::string_view localName, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view name, std::string_view text);
    void writeTextElementIfNotEmpty(std::string_view namespaceUri, std::string_view localName, std::string_view text);

    /// Attributes go into the open start tag or empty-element tag.
    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view namespaceUri, std::string_view localName, std::string_view value);
    void writeAttribute(std::string_view prefix, std::string_view namespaceUri, std::string_view localName,
                        std::string_view value);
    void writeDefaultNamespace(std::string_view uri);
    /// Declares the prefix in the document only; the writer's own prefix map stays as it is.
    void writeNamespace(std::string_view prefix, std::string_view uri);

    void writeCharacters(std::string_view text);
    void writeCharacters(const char* data, std::size_t length) { writeCharacters(std::string_view(data, length)); }
    /// A text holding "]]>" becomes two adjacent sections that together carry it unchanged.
    void writeCDATA(std::string_view text);
    /// Hyphens that would end the comment early or make it ill-formed are parted by a blank.
    void writeComment(std::string_view text);
    void writeDTD(std::string_view text);
    void writeRaw(std::string_view text);
    void writeRaw(const char* data, std::size_t length) { writeRaw(std::string_view(data, length)); }

private:
    enum class TagState : std::uint8_t { None, EmptyElementOpen, StartTagOpen };

    void append(std::string_view text);
    void closePendingTag();
    void startLine();
    void writeDefaultNamespaceOnce();
    std::string_view prefixOf(std::string_view namespaceUri) const;
    void writeEscaped(std::string_view text, bool inAttribute);

    std::string encoding_;
    std::string* output_;
    std::deque<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    TagState tagState_ = TagState::None;
    bool pretty_;
    bool outputStarted_ = false;
    bool lastClosed_ = false;
};

}  // namespace tavo::util::xml
