#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace tavo::util::xml {

/// What transcodeToUtf8 does when the transcoder fails.
enum class TranscodeFailure : std::uint8_t {
    AsciiOrQuestionMark = 0,  // characters below 128 stay, every other becomes "?"
    Throw = 1,                // std::runtime_error
    Empty = 2,
};

/// Releases a text that Xerces's memory manager allocated.
struct XercesTextRelease {
    void operator()(XMLCh* text) const;
};
using XercesText = std::unique_ptr<XMLCh, XercesTextRelease>;

/// UTF-16 from the parser as UTF-8. `length` is nullopt for a zero-terminated text. The transcoder
/// may be null; then a UTF-8 transcoder is made for the call. A null or empty input, and running out
/// of memory, give the empty text.
std::string transcodeToUtf8(const XMLCh* text, std::optional<std::size_t> length,
                            XERCES_CPP_NAMESPACE::XMLTranscoder* transcoder, TranscodeFailure onFailure);

/// A zero-terminated UTF-16 copy of a UTF-8 text, for the parser's interfaces.
XercesText transcodeFromUtf8(std::string_view text, XERCES_CPP_NAMESPACE::XMLTranscoder* transcoder);

}  // namespace tavo::util::xml
