#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/xml/Einlesefehler.h"
#include "vindelrules/xml/QXMLReaderContext.h"
#include "vindelrules/xml/UniversalStringTranscoder.h"

namespace vindelrules_39_0 {

class ILogger;

/// Raised by the handler when a payload must not be read any further; the reader reports the text.
class QXMLLeseabbruch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The longest element path, in bytes, that a payload may hold. Each value stores its path, so the bound
/// keeps the memory of a read linear in the payload's size.
inline constexpr std::size_t MAX_PFAD_LAENGE = 512;

/// The SAX handler of one payload read: turns element nesting into paths with occurrence indices, leaf
/// texts into values, and collects control information, "Zusatzdaten" pairs and reading errors.
///
/// The path of the open elements grows and shrinks in one text, and each open element keeps the
/// occurrence counters of its own children, which go with it when it ends: the next instance of the same
/// parent counts its children from 1 again. Top-level counters stay for the whole read.
class QXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    /// `wurzelGruppe`: the data-type root is the first path part, under `wurzelName` when that is not
    /// empty. The logger's level queries are asked here, once per read.
    QXMLNutzdatenHandler(const QXMLReaderContext& ziel, const ILogger& logger, std::vector<Einlesefehler>& fehler,
                         bool wurzelGruppe, std::string wurzelName);

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;

    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    void fatalError(const xercesc::SAXParseException& exc) override;

    // A payload declares no entities: one internal entity can expand a few bytes into gigabytes.
    void internalEntityDecl(const XMLCh* const name, const XMLCh* const value) override;
    void externalEntityDecl(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    void unparsedEntityDecl(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId,
                            const XMLCh* const notationName) override;
    // Nor does it give an attribute a default: the value would be read as if the payload had written it.
    void attributeDecl(const XMLCh* const elementName, const XMLCh* const attributeName, const XMLCh* const type,
                       const XMLCh* const mode, const XMLCh* const value) override;

    bool istDebugAktiv() const noexcept { return debug_; }

private:
    /// An open element that is part of the path.
    struct Ebene {
        std::size_t pfadLaengeDavor = 0;
        std::map<std::string, std::int32_t> kinderZaehler;
    };

    void startDatenartWurzel(const std::string& name, const xercesc::Attributes& attrs);
    void pruefeAttributeNormal(const std::string& name, const xercesc::Attributes& attrs);
    void pruefeAnhaenge(const std::string& name, const xercesc::Attributes& attrs);
    void betrete(const std::string& pfadName);
    void verlasse();
    void speichereBlatt(std::string wert);
    void melde(const ErrorConstant& fehler, const std::string& logText);

    const QXMLReaderContext& ziel_;
    const ILogger& logger_;
    std::vector<Einlesefehler>& fehler_;
    const bool wurzelGruppe_;
    const std::string wurzelName_;
    const bool debug_;
    const bool warn_;
    const bool error_;

    bool ersteElementOffen_ = true;
    bool blatt_ = false;
    std::int32_t zusatzdatenTiefe_ = 0;
    std::string zusatzdatenName_;
    std::optional<std::string> alias_;
    std::u16string text_;

    std::string pfad_;
    Indices indices_;
    std::vector<Ebene> ebenen_;

    UniversalStringTranscoder transcoder_;
};

}  // namespace vindelrules_39_0
