#include "util/xml/XmlTranscoding.h"

#include <stdexcept>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/Convert.h"

namespace tavo::util::xml {

namespace {

std::size_t lengthOf(const XMLCh* text, std::optional<std::size_t> length) {
    return length ? *length : xercesc::XMLString::stringLen(text);
}

std::string asciiOrQuestionMark(const XMLCh* text, std::size_t length) {
    std::string out(length, '?');
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] < 0x80) out[i] = static_cast<char>(text[i]);
    }
    return out;
}

// Element and attribute names are almost always ASCII; they need no transcoder.
bool isAscii(const XMLCh* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] >= 0x80) return false;
    }
    return true;
}

}  // namespace

void XercesTextRelease::operator()(XMLCh* text) const {
    xercesc::XMLString::release(&text, xercesc::XMLPlatformUtils::fgMemoryManager);
}

std::string transcodeToUtf8(const XMLCh* text, std::optional<std::size_t> length, xercesc::XMLTranscoder* transcoder,
                            TranscodeFailure onFailure) {
    if (text == nullptr) return {};
    const std::size_t size = lengthOf(text, length);
    if (size == 0) return {};
    if (isAscii(text, size)) return asciiOrQuestionMark(text, size);
    try {
        if (transcoder != nullptr) {
            const xercesc::TranscodeToStr utf8(text, size, transcoder);
            return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
        }
        const xercesc::TranscodeToStr utf8(text, size, "UTF-8");
        return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& e) {
        switch (onFailure) {
            case TranscodeFailure::AsciiOrQuestionMark:
                return asciiOrQuestionMark(text, size);
            case TranscodeFailure::Throw:
                throw std::runtime_error(
                    "Fehler beim Transkodieren von Unicode: \"" +
                    transcodeToUtf8(e.getMessage(), std::nullopt, nullptr, TranscodeFailure::AsciiOrQuestionMark) +
                    "\" Fehlercode: " + tavo::util::toString(static_cast<int>(e.getCode())));
            case TranscodeFailure::Empty:
                return {};
        }
    }
    return {};
}

XercesText transcodeFromUtf8(std::string_view text, xercesc::XMLTranscoder* transcoder) {
    const auto* bytes = reinterpret_cast<const XMLByte*>(text.data());
    if (transcoder != nullptr) {
        xercesc::TranscodeFromStr utf16(bytes, text.size(), transcoder);
        return XercesText(utf16.adopt());
    }
    xercesc::TranscodeFromStr utf16(bytes, text.size(), "UTF-8");
    return XercesText(utf16.adopt());
}

}  // namespace tavo::util::xml
