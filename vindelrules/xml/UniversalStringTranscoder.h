#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <xercesc/util/TransService.hpp>

namespace vindelrules_39_0 {

/// Converts between the parser's UTF-16 strings and the UTF-8 text that the rest of the runtime holds,
/// through one UTF-8 transcoder of the Xerces transcoding service. Xerces must have been initialised.
/// One instance belongs to one thread.
class UniversalStringTranscoder {
public:
    /// Throws std::runtime_error "Could not create UTF-8-std::string transcoder." when the service has no
    /// UTF-8 transcoder, and "Could not create transcoder: Out of memory" when Xerces runs out of memory.
    UniversalStringTranscoder();
    virtual ~UniversalStringTranscoder();

    UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
    UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;

    /// The UTF-8 form of a NUL-terminated UTF-16 string; a null pointer gives the empty text.
    /// Throws xercesc::TranscodingException for an unpaired surrogate.
    std::string transcode(const XMLCh* text) const;
    /// The same for `length` units, which may hold NUL.
    std::string transcode(const XMLCh* text, XMLSize_t length) const;

    /// The UTF-16 form of a UTF-8 text. Throws a xercesc::XMLException for bytes that are no UTF-8.
    std::u16string transcodeToUtf16(std::string_view text) const;

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace vindelrules_39_0
