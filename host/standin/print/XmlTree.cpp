/*
 * Turns XML text into a tree of XmlNode values by running a SAX parser over it. readXmlTree sets
 * up the parser, registers one TreeBuilder for content, errors, lexical events and entity lookups,
 * and takes the finished root once the parse has returned. The builder keeps a stack of pointers
 * to the open elements, and a start tag hangs its node under the top one. Problems leave the
 * callbacks as exceptions, which readXmlTree converts into PrintFailure.
 */
#include "host/standin/print/XmlTree.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "host/standin/print/PrintEngineCodes.h"
#include "host/standin/print/PrintFailure.h"
#include "util/Convert.h"
#include "util/xml/XmlTranscoding.h"

namespace tavo::standin::print {

namespace {

using util::xml::TranscodeFailure;

std::string utf8Of(const XMLCh* text) {
    return util::xml::transcodeToUtf8(text, std::nullopt, nullptr, TranscodeFailure::AsciiOrQuestionMark);
}

/// What the tree builder refuses although the parser would accept it.
class Refusal : public std::runtime_error {
public:
    Refusal(std::int32_t line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
    std::int32_t line() const { return line_; }

private:
    std::int32_t line_;
};

class TreeBuilder : public xercesc::DefaultHandler {
public:
    // Moves the tree out, so call it once and only after the parse: until then open_ points into
    // root_.
    XmlNode takeRoot() { return std::move(root_); }

    void setDocumentLocator(const xercesc::Locator* const locator) override { locator_ = locator; }

    void startElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/, const XMLCh* const qname,
                      const xercesc::Attributes& attributes) override {
        // The stack holds the ancestors of the new element: with 64 of them open, a 65th level is
        // refused before a node is built for it.
        if (static_cast<std::int32_t>(open_.size()) >= kMaxXmlDepth)
            throw Refusal(line(), "the elements nest deeper than " + util::toString(kMaxXmlDepth) + " levels");
        XmlNode node;
        node.name = utf8Of(qname);
        node.line = line();
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
            node.attributes.emplace(utf8Of(attributes.getQName(i)), utf8Of(attributes.getValue(i)));
        // An empty stack means the document element, which has no parent list to join. Well-formed
        // XML has exactly one, so root_ is filled once.
        if (open_.empty()) {
            root_ = std::move(node);
            open_.push_back(&root_);
            return;
        }
        // Only the children of the innermost open element grow, so the pointers to open elements stay valid.
        std::vector<XmlNode>& siblings = open_.back()->children;
        siblings.push_back(std::move(node));
        open_.push_back(&siblings.back());
    }

    void endElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                    const XMLCh* const /*qname*/) override {
        // The parser pairs every end event with a start event, for empty elements too, so the
        // stack holds at least one entry here.
        open_.pop_back();
    }

    // A document type declaration could declare entities that expand without bound or load other files.
    void startDTD(const XMLCh* const /*name*/, const XMLCh* const /*publicId*/,
                  const XMLCh* const /*systemId*/) override {
        throw Refusal(line(), "a document type declaration is not allowed");
    }

    xercesc::InputSource* resolveEntity(const XMLCh* const /*publicId*/, const XMLCh* const systemId) override {
        throw Refusal(line(), "the external entity \"" + utf8Of(systemId) + "\" is not loaded");
    }

    // NOLINTNEXTLINE(cert-err60-cpp): the parser's own exception type, which its callers catch.
    void error(const xercesc::SAXParseException& exception) override { throw exception; }
    // NOLINTNEXTLINE(cert-err60-cpp): as above.
    void fatalError(const xercesc::SAXParseException& exception) override { throw exception; }

private:
    // 0 stands for an unknown line; unreadable then leaves the position out of its message.
    std::int32_t line() const { return locator_ == nullptr ? 0 : static_cast<std::int32_t>(locator_->getLineNumber()); }

    const xercesc::Locator* locator_ = nullptr;
    XmlNode root_;
    std::vector<XmlNode*> open_;
};

// With validation and schema processing off, the parser tests well-formedness only. With namespace
// processing off, a prefixed name such as a:b stays whole in the qualified name that startElement
// stores.
std::unique_ptr<xercesc::SAX2XMLReader> createParser() {
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> parser(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager, nullptr));
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    // Keeps the parser from opening an entity on its own when no resolver supplies a source.
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    return parser;
}

PrintFailure unreadable(std::int32_t line, const std::string& reason) {
    const std::string where = line > 0 ? "line " + util::toString(line) + ": " : std::string();
    return PrintFailure(kPageDescriptionUnreadable, "the page description cannot be read: " + where + reason);
}

}  // namespace

XmlNode readXmlTree(std::string_view text) {
    try {
        std::unique_ptr<xercesc::SAX2XMLReader> parser = createParser();
        TreeBuilder builder;
        parser->setContentHandler(&builder);
        parser->setErrorHandler(&builder);
        // The start of a DTD is a lexical event: without this registration startDTD would not be
        // called and its refusal would not take place.
        parser->setLexicalHandler(&builder);
        parser->setEntityResolver(&builder);
        // The final false leaves the buffer with the caller, so the text must stay alive until
        // parse returns.
        xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "page description",
                                         false);
        parser->parse(input);
        return builder.takeRoot();
    } catch (const Refusal& refusal) {
        throw unreadable(refusal.line(), refusal.what());
    } catch (const xercesc::SAXParseException& exception) {
        throw unreadable(static_cast<std::int32_t>(exception.getLineNumber()), utf8Of(exception.getMessage()));
    } catch (const xercesc::OutOfMemoryException&) {
        throw unreadable(0, "out of memory");
    } catch (const xercesc::XMLException& exception) {
        throw unreadable(0, utf8Of(exception.getMessage()));
    }
}

}  // namespace tavo::standin::print
