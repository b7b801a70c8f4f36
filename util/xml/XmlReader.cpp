/*
 * Runs one pass of a Xerces SAX2 parser over the caller's buffer and turns the outcome into an
 * XmlResultSet. readXml goes through readXmlImpl, which takes the scan state from the context or a
 * temporary one, hooks the handlers to its parser, then steps token by token while
 * XmlReaderHandler collects rows. Parser, input and scan position live in that state, so a later
 * read with the same context resumes where this one stopped. Parser failures become error results;
 * exhausted memory and unrelated exceptions leave the call.
 */
#include "util/xml/XmlReader.h"

#include <new>
#include <optional>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/Convert.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlReaderContext.h"
#include "util/xml/XmlReaderHandler.h"
#include "util/xml/XmlScanState.h"
#include "util/xml/XmlTranscoding.h"

namespace tavo::util::xml {

namespace {

std::unique_ptr<xercesc::SAX2XMLReader> createParser() {
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> parser(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, nullptr));
    // The handler cuts values out of the buffer by getSrcOffset, which needs this feature.
    parser->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // Keeps xmlns attributes in the reported list; recordAttributes pairs that list with the tag
    // by order and would slip without them.
    parser->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    // A submission must not make the reader open files or connections.
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    return parser;
}

std::unique_ptr<xercesc::MemBufInputSource> createInput(const char* document, std::size_t length,
                                                        std::string_view requiredEncoding,
                                                        xercesc::XMLTranscoder* utf8) {
    auto input = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(document), length,
                                                              "XML Document", false);
    // The parser reads straight from the caller's bytes, which must therefore outlive the input,
    // also between reads that share a context.
    input->setCopyBufToStream(false);
    // Overrides whatever encoding the document declares. The input source copies the name, so the
    // temporary may go.
    if (!requiredEncoding.empty()) input->setEncoding(transcodeFromUtf8(requiredEncoding, utf8).get());
    return input;
}

std::string utf8Of(const XMLCh* text, xercesc::XMLTranscoder* utf8) {
    return transcodeToUtf8(text, std::nullopt, utf8, TranscodeFailure::AsciiOrQuestionMark);
}

// Handlers that live only for one read are unhooked from a parser that may outlive it.
class HandlerRegistration {
public:
    HandlerRegistration(xercesc::SAX2XMLReader& parser, XmlReaderHandler& handler, XmlEncodingHandler& encoding)
        : parser_(parser), encoding_(encoding) {
        parser_.setContentHandler(&handler);
        parser_.setErrorHandler(&handler);
        parser_.setDeclarationHandler(&handler);
        parser_.setDTDHandler(&handler);
        // The XML declaration comes through this interface; a SAX2 content handler is not told of
        // it.
        parser_.installAdvDocHandler(&encoding_);
    }
    ~HandlerRegistration() {
        parser_.removeAdvDocHandler(&encoding_);
        parser_.setContentHandler(nullptr);
        parser_.setErrorHandler(nullptr);
        parser_.setDeclarationHandler(nullptr);
        parser_.setDTDHandler(nullptr);
    }
    HandlerRegistration(const HandlerRegistration&) = delete;
    HandlerRegistration& operator=(const HandlerRegistration&) = delete;

private:
    xercesc::SAX2XMLReader& parser_;
    XmlEncodingHandler& encoding_;
};

}  // namespace

void readXml(XmlResultSet& result, const char* document, std::size_t length, const XmlPathTree& tree,
             std::string_view stopPath, XmlReaderContext* context, std::string_view requiredEncoding) {
    readXmlImpl(result, document, length, tree, nullptr, nullptr, stopPath, context, requiredEncoding);
}

void readXmlImpl(XmlResultSet& result, const char* document, std::size_t length, const XmlPathTree& tree,
                 XmlTransformationTable* table, std::string* output, std::string_view stopPath,
                 XmlReaderContext* context, std::string_view requiredEncoding) {
    // Declared first, so destroyed last: the handlers below hold references into this state and
    // are unhooked from its parser.
    std::optional<XmlReaderContext> temporary;
    XmlScanState& scan = context != nullptr ? context->state() : temporary.emplace().state();
    // A state without a parser has not been scanned yet; otherwise this read continues an earlier
    // scan and must not call parseFirst again.
    const bool fresh = !scan.parser;
    XmlEncodingHandler encoding(scan.utf8.get(), std::string(requiredEncoding));
    // A scan that failed, whatever failed in it, cannot be continued; a later read with the context
    // finds it ended. The read that began the scan tells what the document declared.
    const auto endScan = [&] {
        scan.moreToScan = false;
        if (fresh) {
            scan.declaredEncoding = encoding.declaredEncoding();
            scan.encodingDeclared = encoding.encodingDeclared();
        }
    };
    // Built inside the try block, so that a bad path index also ends the scan. The registration is
    // declared after the handler and therefore unhooks it before it is destroyed.
    std::optional<XmlReaderHandler> handler;
    std::optional<HandlerRegistration> registration;
    try {
        if (fresh) {
            scan.parser = createParser();
            scan.layout = XmlByteLayout::of(std::string_view(document, length), requiredEncoding);
            // The required encoding is forced on the input, so the declaration must be read before the
            // parser decodes a single byte by it.
            if (!requiredEncoding.empty()) encoding.checkDeclarationOf(std::string_view(document, length), scan.layout);
            scan.input = createInput(document, length, requiredEncoding, scan.utf8.get());
        }
        if (output != nullptr) output->reserve(length);
        handler.emplace(scan, document, length, tree, stopPath, table, output);
        registration.emplace(*scan.parser, *handler, encoding);

        // If an earlier read finished or failed, this is false: the loop is skipped and the result
        // has no rows.
        bool more = scan.moreToScan;
        if (fresh) {
            // Scans the prolog up to the root element, so a refused document type already fails
            // here.
            more = scan.parser->parseFirst(*scan.input, scan.token);
            scan.declaredEncoding = encoding.declaredEncoding();
            scan.encodingDeclared = encoding.encodingDeclared();
        }
        while (more) {
            // The handler takes this as the end of an element's content and as the place to look
            // for a tag's start, so it must be set before each step.
            scan.offsetBeforeStep = handler->sourceOffset();
            more = scan.parser->parseNext(scan.token);
            // `more` keeps the parser's answer here, so a scan stopped early stays open for the
            // next read.
            if (handler->stopRequested()) break;
        }
        // Reached on success only; after an error the output keeps just what was copied until
        // then.
        handler->finishOutput();
        scan.moreToScan = more;
        result = XmlResultSet(handler->takeRows(), scan.declaredEncoding, scan.encodingDeclared);
        return;
    } catch (const xercesc::OutOfMemoryException&) {
        endScan();
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& e) {
        endScan();
        // Rows collected before this failure are dropped, unlike those before a SAXParseException.
        result = XmlResultSet(
            XmlResultSet::kParserError,
            "Fehler beim Einlesen der XML-Daten. Code: " + tavo::util::toString(static_cast<int>(e.getCode())) +
                " Nachricht: \"" + utf8Of(e.getMessage(), scan.utf8.get()) + "\"",
            scan.encodingDeclared);
    } catch (const xercesc::SAXParseException& e) {
        endScan();
        std::string message = "Fehler beim Einlesen der XML-Daten in Zeile " +
                              tavo::util::toString(static_cast<unsigned long long>(e.getLineNumber())) + " Spalte " +
                              tavo::util::toString(static_cast<unsigned long long>(e.getColumnNumber())) +
                              ". Nachricht: \"" + utf8Of(e.getMessage(), scan.utf8.get()) + "\"";
        // Rows found before the faulty place are handed over together with the error.
        std::vector<XmlResultSet::Row> rows = handler ? handler->takeRows() : std::vector<XmlResultSet::Row>();
        result = rows.empty() ? XmlResultSet(XmlResultSet::kNotWellFormed, std::move(message), scan.encodingDeclared)
                              : XmlResultSet(XmlResultSet::kNotWellFormed, std::move(message), std::move(rows),
                                             scan.declaredEncoding, scan.encodingDeclared);
    } catch (const WrongEncodingException& e) {
        endScan();
        result = XmlResultSet(XmlResultSet::kEncodingError, e.what(), scan.encodingDeclared);
    } catch (const XmlReaderHandlerException& e) {
        endScan();
        result = XmlResultSet(XmlResultSet::kHandlerError, e.what(), scan.encodingDeclared);
    } catch (...) {
        endScan();
        throw;
    }
}

}  // namespace tavo::util::xml
