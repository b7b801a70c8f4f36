#include "util/xml/XmlEncodingHandler.h"

#include <optional>
#include <utility>

#include "util/Utf8.h"
#include "util/xml/XmlTranscoding.h"

namespace tavo::util::xml {

namespace {

// A declaration is short; a document whose first units close none is left to the parser.
constexpr std::size_t kLongestDeclaration = 1024;

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encoding name of the XML declaration that opens the document, read unit by unit, or nothing
// when the document opens with none or its declaration names no encoding.
std::optional<std::string> declaredEncodingOf(std::string_view document, const XmlByteLayout& layout) {
    std::string declaration;
    for (std::size_t position = layout.byteOrderMarkLength();
         position < document.size() && declaration.size() < kLongestDeclaration; position += layout.unitWidth()) {
        const char16_t unit = layout.unitAt(document, position);
        if (unit == 0 || unit > 0x7F) break;
        declaration.push_back(static_cast<char>(unit));
        if (declaration.ends_with("?>")) break;
    }
    if (!declaration.starts_with("<?xml") || declaration.size() < 6 || !isXmlSpace(declaration[5]) ||
        !declaration.ends_with("?>")) {
        return std::nullopt;
    }
    std::size_t position = declaration.find("encoding");
    if (position == std::string::npos || !isXmlSpace(declaration[position - 1])) return std::nullopt;
    position += std::string_view("encoding").size();
    while (position < declaration.size() && isXmlSpace(declaration[position])) ++position;
    if (position >= declaration.size() || declaration[position] != '=') return std::nullopt;
    ++position;
    while (position < declaration.size() && isXmlSpace(declaration[position])) ++position;
    if (position >= declaration.size() || (declaration[position] != '"' && declaration[position] != '\'')) {
        return std::nullopt;
    }
    const std::size_t close = declaration.find(declaration[position], position + 1);
    if (close == std::string::npos) return std::nullopt;
    return declaration.substr(position + 1, close - position - 1);
}

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(xercesc::XMLTranscoder* utf8, std::string expectedEncoding)
    : utf8_(utf8), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encoding, const XMLCh* const,
                                 const XMLCh* const) {
    if (encoding == nullptr || encoding[0] == 0) return;
    check(transcodeToUtf8(encoding, std::nullopt, utf8_, TranscodeFailure::AsciiOrQuestionMark));
}

void XmlEncodingHandler::checkDeclarationOf(std::string_view document, const XmlByteLayout& layout) {
    const std::optional<std::string> declared = declaredEncodingOf(document, layout);
    if (declared && !declared->empty()) check(*declared);
}

void XmlEncodingHandler::check(std::string declared) {
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) return;
    declaredEncoding_ = std::move(declared);
    if (tavo::util::trim(tavo::util::toLowerCase(expectedEncoding_)) !=
        tavo::util::trim(tavo::util::toLowerCase(declaredEncoding_))) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace tavo::util::xml
