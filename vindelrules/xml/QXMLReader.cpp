#include "vindelrules/xml/QXMLReader.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/xml/ISteuerungsInformation.h"
#include "vindelrules/xml/MemBufSequenceInputSource.h"
#include "vindelrules/xml/QXMLNutzdatenHandler.h"
#include "vindelrules/xml/QXMLTestfallAusgabe.h"

namespace vindelrules_39_0 {

namespace {

constexpr std::string_view kWrapperAnfang = "<Nutzdaten>";
constexpr std::string_view kWrapperEnde = "</Nutzdaten>";

const XMLByte* bytes(std::string_view text) {
    return reinterpret_cast<const XMLByte*>(text.data());
}

// The handler of one read is hooked to the parser for that read only, and unhooked also when the parse
// fails: the parser may go on to the next payload after the handler is gone.
class Anmeldung {
public:
    Anmeldung(xercesc::SAX2XMLReader& parser, QXMLNutzdatenHandler& handler) : parser_(parser) {
        parser.setContentHandler(&handler);
        parser.setErrorHandler(&handler);
        parser.setDeclarationHandler(&handler);
        parser.setDTDHandler(&handler);
    }
    ~Anmeldung() {
        parser_.setContentHandler(nullptr);
        parser_.setErrorHandler(nullptr);
        parser_.setDeclarationHandler(nullptr);
        parser_.setDTDHandler(nullptr);
    }
    Anmeldung(const Anmeldung&) = delete;
    Anmeldung& operator=(const Anmeldung&) = delete;

private:
    xercesc::SAX2XMLReader& parser_;
};

void protokolliereTestfall(const QXMLReaderContext& ziel, const ILogger& logger) {
    const std::string kopf =
        "Ergebnis des qXML-Readers (" + ziel.steuerung->getArt() + "_" + ziel.steuerung->getVersion() + "): ";
    try {
        logger.debug(kopf + testfallAusgabe(*ziel.daten, ziel.steuerung->getArt(), ziel.steuerung->getVersion()));
    } catch (const std::exception& e) {
        logger.debug(kopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: " + e.what());
    }
}

}  // namespace

QXMLReader::QXMLReader(bool wurzelGruppe) : QXMLReader(wurzelGruppe, "", false) {}

QXMLReader::QXMLReader(bool wurzelGruppe, std::string wurzelName, bool umhuellen)
    : wurzelGruppe_(wurzelGruppe), wurzelName_(std::move(wurzelName)), umhuellen_(umhuellen) {}

// Namespace prefixes stay off, so that "xmlns" declarations are no attributes of the payload's elements.
std::unique_ptr<xercesc::SAX2XMLReader> QXMLReader::erzeugeParser() {
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> parser(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, nullptr));
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // A payload must not make the reader open files or connections.
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    return parser;
}

void QXMLReader::read(const std::string& nutzdaten, const QXMLReaderContext& ziel, const ILogger* logger,
                      std::vector<Einlesefehler>* fehler) const {
    readMit(*erzeugeParser(), nutzdaten, ziel, logger, fehler);
}

void QXMLReader::readMit(xercesc::SAX2XMLReader& parser, const std::string& nutzdaten, const QXMLReaderContext& ziel,
                         const ILogger* logger, std::vector<Einlesefehler>* fehler) const {
    if (nutzdaten.empty()) throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    if (logger == nullptr || fehler == nullptr || ziel.steuerung == nullptr || ziel.daten == nullptr) {
        throw std::invalid_argument("QXMLReader::read braucht Logger, Fehlerliste, Steuerung und Daten");
    }

    QXMLNutzdatenHandler handler(ziel, *logger, *fehler, wurzelGruppe_, wurzelName_);
    MemBufSequenceInputSource quelle(systemId_.c_str());
    if (umhuellen_) quelle.add(bytes(kWrapperAnfang), kWrapperAnfang.size());
    quelle.add(bytes(nutzdaten), nutzdaten.size());
    if (umhuellen_) quelle.add(bytes(kWrapperEnde), kWrapperEnde.size());

    // Declared last, so that the parser lets go of the handler before the handler and the source go.
    const Anmeldung anmeldung(parser, handler);

    // Set when the parse raised, even with an empty message: such a parse failed.
    std::optional<std::string> fehlertext;
    try {
        parser.parse(quelle);
    } catch (const xercesc::XMLException& e) {
        fehlertext = UniversalStringTranscoder().transcode(e.getMessage());
    } catch (const xercesc::SAXParseException& e) {
        fehlertext = UniversalStringTranscoder().transcode(e.getMessage());
    } catch (const QXMLLeseabbruch& e) {
        fehlertext = e.what();
    } catch (...) {
        fehlertext = "Unexpected Exception\n";
    }

    if (!fehlertext && handler.istDebugAktiv()) protokolliereTestfall(ziel, *logger);
    if (fehlertext) throw XMLException("", "", "", "Fehler beim Parsen des qXMLs: " + *fehlertext);
}

}  // namespace vindelrules_39_0
