#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavo::util::xml {

/// How the characters of a document lie in its bytes, as far as the reader's own scans of the buffer
/// need it: the byte-order mark, which the parser leaves out of its source offsets, and the width and
/// byte order of a code unit. The parser takes a document for UTF-16 by its mark or by its first
/// characters "<?" in two bytes each, and so does the layout; every other document has one byte per unit.
class XmlByteLayout {
public:
    static XmlByteLayout of(std::string_view document);
    /// As above, for a document that the parser decodes in `requiredEncoding` whatever the document says:
    /// "UTF-16LE" and "UTF-16BE", in any case, give that byte order.
    static XmlByteLayout of(std::string_view document, std::string_view requiredEncoding);

    std::size_t byteOrderMarkLength() const { return byteOrderMarkLength_; }
    std::size_t unitWidth() const { return bigEndian_ || littleEndian_ ? 2 : 1; }
    bool isUtf16() const { return unitWidth() == 2; }

    /// The code unit at byte `position` of `text`; 0 when the unit does not lie wholly inside it. Inline,
    /// since the reader's scans of start tags call it for every byte.
    char16_t unitAt(std::string_view text, std::size_t position) const {
        if (position >= text.size() || text.size() - position < unitWidth()) return 0;
        const auto first = static_cast<unsigned char>(text[position]);
        if (!isUtf16()) return first;
        const auto second = static_cast<unsigned char>(text[position + 1]);
        return static_cast<char16_t>(bigEndian_ ? (first << 8) | second : (second << 8) | first);
    }
    /// Appends the UTF-16 units of `text` in the document's byte order; for a one-byte layout, their
    /// low bytes.
    void appendUnits(std::string& out, std::u16string_view text) const;
    /// The UTF-16 units of `bytes`, which hold whole units of the document.
    std::u16string unitsOf(std::string_view bytes) const;

private:
    std::size_t byteOrderMarkLength_ = 0;
    bool bigEndian_ = false;
    bool littleEndian_ = false;
};

}  // namespace tavo::util::xml
