#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <xercesc/util/TransService.hpp>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/XmlByteLayout.h"

namespace tavo::util::xml {

/// The document declares another encoding than the reader was asked to require.
class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Watches the XML declaration: remembers the encoding it names and refuses a document whose
/// declared encoding differs (ignoring case and surrounding blanks) from the expected one.
/// A document that declares no encoding is accepted and keeps "UTF-8".
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    /// An empty expected encoding accepts every declaration. The transcoder may be null.
    XmlEncodingHandler(xercesc::XMLTranscoder* utf8, std::string expectedEncoding);

    /// Reads the encoding that the declaration at the start of `document` names, before the parser
    /// decodes anything, and checks it as XMLDecl does. Throws WrongEncodingException.
    void checkDeclarationOf(std::string_view document, const XmlByteLayout& layout);

    /// Throws WrongEncodingException.
    void XMLDecl(const XMLCh* const version, const XMLCh* const encoding, const XMLCh* const standalone,
                 const XMLCh* const actualEncoding) override;

    const std::string& declaredEncoding() const { return declaredEncoding_; }
    bool encodingDeclared() const { return encodingDeclared_; }

private:
    void check(std::string declared);

    xercesc::XMLTranscoder* utf8_;
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
};

}  // namespace tavo::util::xml
