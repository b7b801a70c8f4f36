#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/TransService.hpp>

#include "util/xml/XmlByteLayout.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlResultSet.h"

namespace tavo::util::xml {

/// Offsets of an element being read, in bytes from the start of the document.
struct XmlOpenElement {
    std::size_t contentStart;  // just after the start tag
    std::size_t tagStart;      // where the step that delivered the start tag began
};

/// Everything of a scan that survives from one read of a document to the next: the parser in the
/// middle of its progressive scan, and where in the document it stands. Only the reader uses it.
struct XmlScanState {
    XmlScanState();
    ~XmlScanState();
    XmlScanState(const XmlScanState&) = delete;
    XmlScanState& operator=(const XmlScanState&) = delete;

    std::shared_ptr<xercesc::XMLTranscoder> utf8;  // null when Xerces has no UTF-8 transcoder
    // The input outlives the parser, which reads from it until the scan ends.
    std::unique_ptr<xercesc::MemBufInputSource> input;
    std::unique_ptr<xercesc::SAX2XMLReader> parser;
    xercesc::XMLPScanToken token;
    const xercesc::Locator* locator = nullptr;

    std::size_t offsetBeforeStep = 0;
    XmlByteLayout layout;

    std::vector<std::map<std::string, std::int32_t>> siblingCounts;  // one per open element, and the document
    XmlPathSteps currentPath;
    std::vector<XmlOpenElement> openElements;
    std::vector<XmlNamespaceMap> namespaces;
    // Elements below one that no pattern can reach are only counted, not looked at.
    std::size_t skippedDepth = 0;

    std::string declaredEncoding;
    bool encodingDeclared = false;
    bool moreToScan = true;

    std::size_t depth() const { return currentPath.size() + skippedDepth; }
};

}  // namespace tavo::util::xml
