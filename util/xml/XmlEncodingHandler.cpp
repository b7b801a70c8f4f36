#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include "util/Utf8.h"
#include "util/xml/XmlTranscoding.h"

namespace tavo::util::xml {

XmlEncodingHandler::XmlEncodingHandler(xercesc::XMLTranscoder* utf8, std::string expectedEncoding)
    : utf8_(utf8), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encoding, const XMLCh* const,
                                 const XMLCh* const) {
    const bool declared = encoding != nullptr && encoding[0] != 0;
    if (declared) encodingDeclared_ = true;
    if (!declared || expectedEncoding_.empty()) return;
    declaredEncoding_ = transcodeToUtf8(encoding, std::nullopt, utf8_, TranscodeFailure::AsciiOrQuestionMark);
    if (tavo::util::trim(tavo::util::toLowerCase(expectedEncoding_)) !=
        tavo::util::trim(tavo::util::toLowerCase(declaredEncoding_))) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace tavo::util::xml
