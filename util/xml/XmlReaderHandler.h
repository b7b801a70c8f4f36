#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/XmlPath.h"
#include "util/xml/XmlPathProgress.h"
#include "util/xml/XmlPathTree.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlScanState.h"
#include "util/xml/XmlTransformationTable.h"

namespace tavo::util::xml {

/// Reserved for a request handler that refuses a document; the reader reports it as kHandlerError.
class XmlReaderHandlerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The parser's handler for one read: follows the current path through the document, cuts the
/// values of matching elements and attributes out of the caller's buffer by the parser's source
/// offsets, and, with an output text, copies the document while it replaces element contents.
///
/// It refuses, as a document that is not well-formed, a document type declaration that declares
/// an entity or an attribute default (the reader resolves nothing and cuts attributes from the start
/// tag as written), and an element nested deeper than kMaxDepth.
class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    static constexpr std::size_t kMaxDepth = 256;

    /// `table` and `output` go together; both may be null. The stop path may be empty.
    XmlReaderHandler(XmlScanState& scan, const char* document, std::size_t length, const XmlPathTree& tree,
                     std::string_view stopPath, XmlTransformationTable* table, std::string* output);

    void startElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName, const XMLCh* const qualifiedName) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void endPrefixMapping(const XMLCh* const prefix) override;
    void setDocumentLocator(const xercesc::Locator* const locator) override;
    /// Throws the exception it is given.
    void fatalError(const xercesc::SAXParseException& exception) override;

    void attributeDecl(const XMLCh* const elementName, const XMLCh* const attributeName, const XMLCh* const type,
                       const XMLCh* const mode, const XMLCh* const value) override;
    void internalEntityDecl(const XMLCh* const name, const XMLCh* const value) override;
    void externalEntityDecl(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId) override;
    void unparsedEntityDecl(const XMLCh* const name, const XMLCh* const publicId, const XMLCh* const systemId,
                            const XMLCh* const notationName) override;

    bool stopRequested() const { return stopRequested_; }
    /// The source offset in bytes from the start of the buffer.
    std::size_t sourceOffset() const;
    /// Appends what the output has not copied yet of the document.
    void finishOutput();
    /// The rows of the root's matches; call once, after the scan.
    std::vector<XmlResultSet::Row> takeRows();

private:
    struct RequestNode {
        XmlPathSteps pattern;
        std::shared_ptr<const std::string> path;
        std::uint32_t limit;  // kNoLimit wraps to the largest value
        std::vector<std::size_t> children;
        std::size_t parent;
        std::size_t position;  // among the parent's children
        XmlResultSet::Row* row = nullptr;
        std::uint32_t count = 0;  // values in the current row
    };
    struct Transformation {
        XmlPathSteps pattern;
        ITransformationFunction* function;
    };

    std::size_t addNode(const XmlPathTree& tree, const XmlPathSteps& parentPattern, std::size_t parent,
                        std::size_t position);
    bool reachable() const;
    [[noreturn]] void refuse(const std::string& message) const;

    void recordAttributes(const xercesc::Attributes& attributes, std::size_t tagStart, std::size_t tagEnd);
    bool record(std::size_t node, XmlValueSpan value, XmlValueSpan outer);
    /// Makes the row of `node`, and those of its ancestors that have none, and answers it.
    XmlResultSet::Row& createRow(std::size_t node);
    void clearBelow(std::size_t node);
    bool satisfied(std::size_t node) const;
    void recordAndMaybeStop(XmlValueSpan value, XmlValueSpan outer);

    void startTransformations(std::size_t tagEnd);
    void endTransformations(const XMLCh* qualifiedName, std::size_t endOffset);

    XmlScanState& scan_;
    const char* document_;
    std::size_t length_;
    std::vector<RequestNode> nodes_;  // nodes_[0] is the root
    XmlResultSet::Row pseudoRow_;
    XmlPathSteps stopSteps_;
    std::vector<const XmlPathSteps*> patterns_;  // every pattern that may match somewhere
    // Node i of the request answers to pattern i - 1; then come the stop path and the transformations.
    std::size_t stopPattern_ = 0;
    std::size_t firstTransformationPattern_ = 0;
    std::optional<XmlPathProgress> progress_;
    bool stopWhenSatisfied_ = true;
    bool stopRequested_ = false;

    XmlTransformationTable* table_;
    std::string* output_;
    std::vector<Transformation> transformations_;
    std::size_t outputPosition_ = 0;
    std::size_t replacedDepth_ = 0;  // depth of the element whose content is replaced, 0 for none
};

}  // namespace tavo::util::xml
