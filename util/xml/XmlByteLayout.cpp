#include "util/xml/XmlByteLayout.h"

#include "util/Utf8.h"

namespace tavo::util::xml {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
// "<?" in two bytes each: a document without a mark tells its byte order by its declaration.
constexpr std::string_view kBigEndianStart{"\0<\0?", 4};
constexpr std::string_view kLittleEndianStart{"<\0?\0", 4};

}  // namespace

XmlByteLayout XmlByteLayout::of(std::string_view document) {
    XmlByteLayout layout;
    if (document.starts_with(kUtf8ByteOrderMark)) {
        layout.byteOrderMarkLength_ = kUtf8ByteOrderMark.size();
    } else if (document.starts_with(kBigEndianMark)) {
        layout.byteOrderMarkLength_ = kBigEndianMark.size();
        layout.bigEndian_ = true;
    } else if (document.starts_with(kLittleEndianMark)) {
        layout.byteOrderMarkLength_ = kLittleEndianMark.size();
        layout.littleEndian_ = true;
    } else {
        layout.bigEndian_ = document.starts_with(kBigEndianStart);
        layout.littleEndian_ = document.starts_with(kLittleEndianStart);
    }
    return layout;
}

XmlByteLayout XmlByteLayout::of(std::string_view document, std::string_view requiredEncoding) {
    XmlByteLayout layout = of(document);
    const std::string name = toLowerCase(trim(requiredEncoding));
    if (name == "utf-16le" || name == "utf-16be") {
        layout.littleEndian_ = name == "utf-16le";
        layout.bigEndian_ = !layout.littleEndian_;
        const std::string_view mark = layout.littleEndian_ ? kLittleEndianMark : kBigEndianMark;
        layout.byteOrderMarkLength_ = document.starts_with(mark) ? mark.size() : 0;
    }
    return layout;
}

void XmlByteLayout::appendUnits(std::string& out, std::u16string_view text) const {
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        if (bigEndian_) out.push_back(high);
        out.push_back(low);
        if (littleEndian_) out.push_back(high);
    }
}

std::u16string XmlByteLayout::unitsOf(std::string_view bytes) const {
    std::u16string units;
    for (std::size_t position = 0; position + unitWidth() <= bytes.size(); position += unitWidth()) {
        units.push_back(unitAt(bytes, position));
    }
    return units;
}

}  // namespace tavo::util::xml
