/*
 * Turns the parser's events into rows of byte spans that point into the caller's buffer. The
 * constructor flattens request tree, stop path and transformation paths into one pattern list;
 * startElement and endElement then keep the current path and the pattern progress in step.
 * Attributes are recorded at the start tag, elements at the end tag, so child values arrive before
 * the match they belong to, and createRow makes missing parent rows on demand. What startElement
 * pushes, endElement must pop, possibly in a later read's handler.
 */
#include "util/xml/XmlReaderHandler.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/Convert.h"
#include "util/xml/XmlTranscoding.h"

namespace tavo::util::xml {

namespace {

constexpr std::size_t kRoot = 0;

bool isXmlSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Declarations that only constrain the document add nothing to it.
bool addsNoDefault(const XMLCh* mode) {
    static constexpr XMLCh kImplied[] = {u'#', u'I', u'M', u'P', u'L', u'I', u'E', u'D', 0};
    static constexpr XMLCh kRequired[] = {u'#', u'R', u'E', u'Q', u'U', u'I', u'R', u'E', u'D', 0};
    return mode != nullptr &&
           (xercesc::XMLString::equals(mode, kImplied) || xercesc::XMLString::equals(mode, kRequired));
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(XmlScanState& scan, const char* document, std::size_t length,
                                   const XmlPathTree& tree, std::string_view stopPath, XmlTransformationTable* table,
                                   std::string* output)
    : scan_(scan),
      document_(document),
      length_(length),
      stopSteps_(parsePathSteps(stopPath)),
      table_(table),
      output_(output) {
    addNode(tree, {}, kRoot, 0);
    nodes_[kRoot].row = &pseudoRow_;
    // Starts at 1, so that node i has pattern i - 1. The pointers are taken only after addNode has
    // finished, since growth of nodes_ would move the patterns.
    for (std::size_t i = 1; i < nodes_.size(); ++i) patterns_.push_back(&nodes_[i].pattern);
    stopPattern_ = patterns_.size();
    if (!stopSteps_.empty()) patterns_.push_back(&stopSteps_);
    firstTransformationPattern_ = patterns_.size();
    if (table_ != nullptr && output_ != nullptr) {
        for (const XmlTransformationTable::Entry& entry : table_->entries()) {
            transformations_.push_back({parsePathSteps(entry.path), entry.function});
        }
        // A second loop, because push_back in the first may move the transformations and leave
        // pointers dangling.
        for (const Transformation& transformation : transformations_) patterns_.push_back(&transformation.pattern);
    }
    // A read may begin where the previous one stopped, somewhere inside the document.
    progress_.emplace(patterns_);
    XmlPathSteps path;
    // Replays the open elements one level at a time, so that the pops in endElement find a
    // matching push for each of them.
    for (const XmlPathStep& step : scan_.currentPath) {
        path.push_back(step);
        progress_->push(path);
    }
}

std::size_t XmlReaderHandler::addNode(const XmlPathTree& tree, const XmlPathSteps& parentPattern, std::size_t parent,
                                      std::size_t position) {
    // Depth-first numbering: for a root with child a/b that has child c, the nodes are 0, 1 and 2
    // with the patterns empty, a/b and a/b/c.
    const std::size_t index = nodes_.size();
    RequestNode node;
    node.pattern = parentPattern;
    if (index != kRoot) {
        const XmlPathSteps own = parsePathSteps(tree.path());
        node.pattern.insert(node.pattern.end(), own.begin(), own.end());
    }
    node.path = std::make_shared<const std::string>(tree.path());
    node.limit = static_cast<std::uint32_t>(tree.limit());
    node.parent = parent;
    node.position = position;
    // One node without a limit can take more values, so the whole tree loses its early stop.
    if (index != kRoot && !node.pattern.empty() && tree.limit() == XmlPathTree::kNoLimit) {
        stopWhenSatisfied_ = false;
    }
    nodes_.push_back(std::move(node));
    // Copied, and nodes_ indexed anew below, because the recursion appends to nodes_ and may move
    // its elements.
    const XmlPathSteps pattern = nodes_[index].pattern;
    for (std::size_t i = 0; i < tree.children().size(); ++i) {
        const std::size_t child = addNode(tree.children()[i], pattern, index, i);
        nodes_[index].children.push_back(child);
    }
    return index;
}

std::size_t XmlReaderHandler::sourceOffset() const {
    // Xerces does not count a byte-order mark in its offsets.
    return static_cast<std::size_t>(scan_.parser->getSrcOffset()) + scan_.layout.byteOrderMarkLength();
}

void XmlReaderHandler::setDocumentLocator(const xercesc::Locator* const locator) {
    // Kept in the scan state because the parser reports it when the document starts, and a
    // continued read has a new handler.
    scan_.locator = locator;
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& exception) {
    throw exception;  // NOLINT(cert-err60-cpp): the parser's own exception type, which its callers catch.
}

void XmlReaderHandler::refuse(const std::string& message) const {
    const XercesText text = transcodeFromUtf8(message, scan_.utf8.get());
    // The same exception type as for a syntax error, so readXmlImpl reports the refusal with line
    // and column.
    if (scan_.locator != nullptr) throw xercesc::SAXParseException(text.get(), *scan_.locator);
    throw xercesc::SAXParseException(text.get(), nullptr, nullptr, 0, 0);
}

void XmlReaderHandler::attributeDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                     const XMLCh* const mode, const XMLCh* const) {
    // A defaulted attribute would be reported without standing in the tag, and recordAttributes
    // would get out of step.
    if (!addsNoDefault(mode)) refuse("Dokumenttyp mit Vorgabewert fuer ein Attribut ist nicht zulaessig");
}

void XmlReaderHandler::internalEntityDecl(const XMLCh* const, const XMLCh* const) {
    refuse("Dokumenttyp mit Entitaetsdeklaration ist nicht zulaessig");
}

void XmlReaderHandler::externalEntityDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    refuse("Dokumenttyp mit Entitaetsdeklaration ist nicht zulaessig");
}

void XmlReaderHandler::unparsedEntityDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                                          const XMLCh* const) {
    refuse("Dokumenttyp mit Entitaetsdeklaration ist nicht zulaessig");
}

bool XmlReaderHandler::reachable() const {
    return progress_->anyViable(scan_.currentPath);
}

void XmlReaderHandler::startElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const,
                                    const xercesc::Attributes& attributes) {
    if (scan_.depth() >= kMaxDepth) {
        refuse("Die XML-Daten sind tiefer als " + tavo::util::toString(static_cast<unsigned>(kMaxDepth)) +
               " Ebenen verschachtelt");
    }
    if (scan_.skippedDepth > 0) {
        // Only the nesting is counted, so that endElement can tell where the skipped subtree
        // closes.
        ++scan_.skippedDepth;
        return;
    }
    std::string name =
        transcodeToUtf8(localName, std::nullopt, scan_.utf8.get(), TranscodeFailure::AsciiOrQuestionMark);
    // Positions count from 1 per local name under the same parent: a, b, a give 1, 1, 2. Elements
    // about to be skipped are counted too, or later siblings would get wrong indexes.
    const std::int32_t position = ++scan_.siblingCounts.back()[name];
    scan_.currentPath.push_back({std::move(name), position, XmlPathStepKind::Element});
    progress_->push(scan_.currentPath);
    if (!reachable()) {
        // Undoes both pushes; this element becomes level 1 of a skipped subtree and gets no entry
        // in the other stacks.
        progress_->pop();
        scan_.currentPath.pop_back();
        ++scan_.skippedDepth;
        return;
    }
    scan_.siblingCounts.emplace_back();

    const std::size_t tagEnd = sourceOffset();
    const std::string_view scanned(document_, tagEnd);
    const std::size_t unit = scan_.layout.unitWidth();
    // The step may begin before the tag, so the search moves on to its '<' in whole units, two
    // bytes each in UTF-16.
    std::size_t tagStart = scan_.offsetBeforeStep;
    while (tagStart < tagEnd && scan_.layout.unitAt(scanned, tagStart) != u'<') tagStart += unit;
    tagStart = std::min(tagStart, tagEnd);
    scan_.openElements.push_back({tagEnd, tagStart});

    // The stop element's own attributes are not recorded, but its stack entries are made all the
    // same, because its end tag still has to pop them.
    if (!stopSteps_.empty() && progress_->match(stopPattern_, scan_.currentPath) == XmlPathMatch::Match) {
        stopRequested_ = true;
    } else {
        recordAttributes(attributes, tagStart, tagEnd);
    }
    // Prefix mappings arrive before startElement, so this element's own are in the map that was on
    // top until now; the new map collects those of its children.
    scan_.namespaces.emplace_back();
    if (output_ != nullptr && !stopRequested_) startTransformations(tagEnd);
}

void XmlReaderHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qualifiedName) {
    if (scan_.skippedDepth > 0) {
        --scan_.skippedDepth;
        return;
    }
    const XmlOpenElement element = scan_.openElements.back();
    const std::size_t endOffset = sourceOffset();
    scan_.namespaces.pop_back();
    // With a start tag from 3 to 6 and one byte of content, the end tag's step begins at 7, so the
    // value is 6 to 7. An empty-element tag from 3 to 7 ends in the step that began at 3, before
    // its content start, which gives length 0.
    const std::size_t contentEnd = scan_.offsetBeforeStep;
    const XmlValueSpan value{document_ + element.contentStart,
                             contentEnd > element.contentStart ? contentEnd - element.contentStart : 0};
    const XmlValueSpan outer{document_ + element.tagStart, endOffset - element.tagStart};
    // Must run while this element is still on the path and in the progress, as must
    // endTransformations below.
    recordAndMaybeStop(value, outer);
    scan_.openElements.pop_back();
    if (output_ != nullptr) endTransformations(qualifiedName, endOffset);
    progress_->pop();
    scan_.currentPath.pop_back();
    scan_.siblingCounts.pop_back();
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    // Mappings of a skipped subtree's top element come before startElement begins the skip and end
    // after endElement has closed it, so both calls get past this test and cancel out.
    if (scan_.skippedDepth > 0) return;
    scan_.namespaces
        .back()[transcodeToUtf8(prefix, std::nullopt, scan_.utf8.get(), TranscodeFailure::AsciiOrQuestionMark)] =
        transcodeToUtf8(uri, std::nullopt, scan_.utf8.get(), TranscodeFailure::AsciiOrQuestionMark);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
    if (scan_.skippedDepth > 0) return;
    scan_.namespaces.back().erase(
        transcodeToUtf8(prefix, std::nullopt, scan_.utf8.get(), TranscodeFailure::AsciiOrQuestionMark));
}

void XmlReaderHandler::recordAttributes(const xercesc::Attributes& attributes, std::size_t tagStart,
                                        std::size_t tagEnd) {
    const XMLSize_t count = attributes.getLength();
    if (count == 0) return;
    // The parser reports the attributes in the order of the start tag, namespace declarations
    // included; their values are cut from the tag as written, never beyond its end, unit by unit of
    // the document's encoding.
    const std::string_view tag(document_ + tagStart, tagEnd - tagStart);
    const XmlByteLayout& layout = scan_.layout;
    const std::size_t unit = layout.unitWidth();
    const auto at = [&](std::size_t position) { return layout.unitAt(tag, position); };
    std::size_t pos = unit;
    while (pos < tag.size() && !isXmlSpace(at(pos)) && at(pos) != u'>') pos += unit;
    for (XMLSize_t i = 0; i < count; ++i) {
        while (pos < tag.size() && isXmlSpace(at(pos))) pos += unit;
        while (pos < tag.size() && at(pos) != u'=' && !isXmlSpace(at(pos))) pos += unit;
        std::size_t open = pos;
        while (open < tag.size() && at(open) != u'"' && at(open) != u'\'') open += unit;
        // No further quoted value in the tag: the remaining attributes are left out.
        if (open >= tag.size()) return;
        std::size_t close = open + unit;
        while (close < tag.size() && at(close) != at(open)) close += unit;
        if (close >= tag.size()) return;
        pos = close + unit;

        std::string name = transcodeToUtf8(attributes.getLocalName(i), std::nullopt, scan_.utf8.get(),
                                           TranscodeFailure::AsciiOrQuestionMark);
        scan_.currentPath.push_back({std::move(name), XmlPathStep::kAnyIndex, XmlPathStepKind::Attribute});
        progress_->push(scan_.currentPath);
        // With quotes at 5 and 7 the value starts at 6 and has 7 - 5 - 1 = 1 byte; in UTF-16 they
        // stand at 10 and 14, which gives 14 - 10 - 2 = 2 bytes. Attributes get an empty outer
        // span.
        recordAndMaybeStop({tag.data() + open + unit, close - open - unit}, {});
        progress_->pop();
        scan_.currentPath.pop_back();
        if (stopRequested_) return;
    }
}

void XmlReaderHandler::recordAndMaybeStop(XmlValueSpan value, XmlValueSpan outer) {
    if (record(kRoot, value, outer) && stopWhenSatisfied_ && satisfied(kRoot)) stopRequested_ = true;
}

bool XmlReaderHandler::record(std::size_t node, XmlValueSpan value, XmlValueSpan outer) {
    bool recorded = false;
    for (const std::size_t child : nodes_[node].children) {
        RequestNode& request = nodes_[child];
        const XmlPathMatch match = progress_->match(child - 1, scan_.currentPath);
        // A full node also shuts out its children, since the walk reaches them only through it.
        if (match == XmlPathMatch::None || request.count >= request.limit) continue;
        if (match == XmlPathMatch::Inside) {
            recorded = record(child, value, outer) || recorded;
            continue;
        }
        XmlResultSet::Row& row = request.row != nullptr ? *request.row : createRow(child);
        row.values.push_back(value);
        row.namespaces.push_back(scan_.namespaces.back());
        row.outerSpans.push_back(outer);
        ++request.count;
        if (!request.children.empty()) {
            // A set of child rows exists already if a child was found inside this match; otherwise
            // an empty one is added, so that children[i] belongs to values[i].
            if (row.children.size() < row.values.size()) row.children.emplace_back(request.children.size());
            // Forgetting the row sends the next child value through createRow, which finds the
            // same row again but opens a new set of child rows. Counts below restart, so a child's
            // limit applies per parent match.
            request.row = nullptr;
            for (const std::size_t grandChild : request.children) clearBelow(grandChild);
        }
        recorded = true;
    }
    return recorded;
}

XmlResultSet::Row& XmlReaderHandler::createRow(std::size_t node) {
    RequestNode& request = nodes_[node];
    RequestNode& parent = nodes_[request.parent];
    // The root always has its row, which ends the climb; a parent made just now gets its first set of rows.
    const bool parentIsNew = parent.row == nullptr;
    XmlResultSet::Row& parentRow = parentIsNew ? createRow(request.parent) : *parent.row;
    // Rows live in vectors that are sized once, so the pointers to them stay valid.
    if (parentIsNew || parentRow.children.empty()) parentRow.children.emplace_back(parent.children.size());
    // The position equals the index addChild returned, so rows keep the tree's order whatever
    // comes first in the document.
    XmlResultSet::Row& row = parentRow.children.back()[request.position];
    row.path = request.path;
    request.row = &row;
    return row;
}

void XmlReaderHandler::clearBelow(std::size_t node) {
    // Only the pointer is dropped; the row and its values stay in the result.
    nodes_[node].row = nullptr;
    nodes_[node].count = 0;
    for (const std::size_t child : nodes_[node].children) clearBelow(child);
}

bool XmlReaderHandler::satisfied(std::size_t node) const {
    const RequestNode& request = nodes_[node];
    // Nodes below the top level are not asked: once their ancestor is full, record no longer
    // reaches them.
    if (node != kRoot) return request.count >= request.limit;
    return std::all_of(request.children.begin(), request.children.end(),
                       [this](std::size_t child) { return satisfied(child); });
}

std::vector<XmlResultSet::Row> XmlReaderHandler::takeRows() {
    // No set of rows exists until the first value is recorded. After that there is exactly one,
    // with a row for each top-level node, matched or not.
    if (pseudoRow_.children.empty()) return {};
    return std::move(pseudoRow_.children.front());
}

}  // namespace tavo::util::xml
