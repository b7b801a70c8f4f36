/*
 * Answers lookups over the rows matched in an XML document and builds nested result sets from
 * them. A path goes through indexOf to a row index, rowAt turns that index into a row or null, and
 * the accessors turn null into an empty, false or kNoResults answer, so callers may ask for
 * unknown paths. Values stay undecoded spans until value, valueAt or values is called. Rows and
 * transcoder sit behind shared pointers, so copies and child sets read the same data.
 */
#include "util/xml/XmlResultSet.h"

#include <utility>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "util/xml/XmlValueDecoding.h"

namespace tavo::util::xml {

namespace {

constexpr XMLSize_t kDocumentTranscoderBlockSize = 128;

// Result sets without rows get an empty vector, not a null pointer, because rows(), indexOf and
// rowAt dereference rows_ unchecked.
std::shared_ptr<const std::vector<XmlResultSet::Row>> noRows() {
    return std::make_shared<const std::vector<XmlResultSet::Row>>();
}

XmlResultSet::Transcoder makeTranscoder(const std::string& encodingName) {
    xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
    xercesc::XMLTranscoder* transcoder = xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        encodingName.c_str(), code, kDocumentTranscoderBlockSize, xercesc::XMLPlatformUtils::fgMemoryManager);
    // Deleting a null pointer does nothing, so one branch covers both a missing transcoder and one
    // that came with an error code.
    if (transcoder == nullptr || code != xercesc::XMLTransService::Ok) {
        delete transcoder;
        return nullptr;
    }
    return XmlResultSet::Transcoder(transcoder);
}

std::string transcoderMissing(const std::string& encodingName) {
    return "Konnte Transcoder fuer \"" + encodingName + "\" nicht initialisieren";
}

}  // namespace

XmlResultSet::XmlResultSet() : rows_(noRows()) {}

XmlResultSet::XmlResultSet(std::int32_t errorCode, std::string message, bool encodingDeclared)
    : rows_(noRows()), message_(std::move(message)), errorCode_(errorCode), encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::vector<Row> rows, const std::string& encodingName, bool encodingDeclared)
    : XmlResultSet(kNoError, "", std::move(rows), encodingName, encodingDeclared) {}

XmlResultSet::XmlResultSet(std::int32_t errorCode, std::string message, std::vector<Row> rows,
                           const std::string& encodingName, bool encodingDeclared)
    : rows_(std::make_shared<const std::vector<Row>>(std::move(rows))),
      message_(std::move(message)),
      errorCode_(errorCode),
      encoding_(makeTranscoder(encodingName)),
      encodingDeclared_(encodingDeclared) {
    // An earlier error keeps its code and message: with kNotWellFormed and an unknown encoding,
    // the caller still sees kNotWellFormed while encoding_ is null. The rows stay in both cases.
    if (!encoding_ && errorCode_ == kNoError) {
        errorCode_ = kEncodingError;
        message_ = transcoderMissing(encodingName);
    }
}

// Used for child sets: errorCode_ and message_ keep their defaults, so a child reports no error
// even if its parent does.
XmlResultSet::XmlResultSet(std::shared_ptr<const std::vector<Row>> rows, Transcoder encoding, bool encodingDeclared)
    : rows_(std::move(rows)), encoding_(std::move(encoding)), encodingDeclared_(encodingDeclared) {}

std::uint32_t XmlResultSet::indexOf(std::string_view path) const {
    const std::vector<Row>& all = *rows_;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A row whose path is unset is skipped before the comparison, so not even an empty search
        // path finds it. With duplicate paths the lowest index wins.
        if (all[i].path && *all[i].path == path) return static_cast<std::uint32_t>(i);
    }
    return npos;
}

// The one bounds check behind the index-based accessors. npos from a failed indexOf lands here too
// and gives null, being past the end. The pointer is valid only while the shared rows live.
const XmlResultSet::Row* XmlResultSet::rowAt(std::uint32_t index) const {
    return index < rows_->size() ? &(*rows_)[index] : nullptr;
}

bool XmlResultSet::hasValues(std::uint32_t index) const {
    return valueCount(index) > 0;
}

std::size_t XmlResultSet::valueCount(std::uint32_t index) const {
    const Row* row = rowAt(index);
    return row ? row->values.size() : 0;
}

std::string XmlResultSet::value(std::string_view path) const {
    const Row* row = rowAt(indexOf(path));
    if (!row || row->values.empty()) return {};
    try {
        return decodeXmlValue(row->values.front().view());
    } catch (const ParseException& e) {
        // decodeXmlValue receives only the bytes, so the exception is raised again with the same
        // message and the path the caller asked for.
        throw ParseException(e.what(), std::string(path));
    }
}

std::string XmlResultSet::valueAt(std::uint32_t index) const {
    const Row* row = rowAt(index);
    if (!row || row->values.empty()) return {};
    try {
        return decodeXmlValue(row->values.front().view());
    } catch (const ParseException& e) {
        throw ParseException(e.what(), row->path ? *row->path : std::string());
    }
}

// Decodes in match order. One value that cannot be decoded ends the call with its exception, and
// the values decoded before it are lost.
std::vector<std::string> XmlResultSet::values(std::uint32_t index) const {
    std::vector<std::string> decoded;
    const Row* row = rowAt(index);
    if (!row) return decoded;
    decoded.reserve(row->values.size());
    for (const XmlValueSpan& span : row->values) decoded.push_back(decodeXmlValue(span.view()));
    return decoded;
}

bool XmlResultSet::rawValue(std::uint32_t index, const char*& data, std::size_t& length) const {
    const Row* row = rowAt(index);
    if (!row || row->values.empty()) return false;
    data = row->values.front().data;
    length = row->values.front().length;
    return true;
}

std::vector<XmlValueSpan> XmlResultSet::rawValues(std::uint32_t index) const {
    const Row* row = rowAt(index);
    return row ? row->values : std::vector<XmlValueSpan>();
}

bool XmlResultSet::outerSpan(std::uint32_t index, std::size_t valueIndex, const char*& data,
                             std::size_t& length) const {
    const Row* row = rowAt(index);
    // The test is against outerSpans, not values: an attribute row has values but no outer spans,
    // so it gives false even for valueIndex 0.
    if (!row || valueIndex >= row->outerSpans.size()) return false;
    data = row->outerSpans[valueIndex].data;
    length = row->outerSpans[valueIndex].length;
    return true;
}

std::vector<XmlNamespaceMap> XmlResultSet::namespaces(std::uint32_t index) const {
    const Row* row = rowAt(index);
    return row ? row->namespaces : std::vector<XmlNamespaceMap>();
}

// Uses the aliasing form of shared_ptr: it points at one nested vector but shares ownership of the
// whole row tree, so a small child keeps all of it in memory. The row must belong to rows_ and
// match must be below children.size(); neither is checked.
XmlResultSet XmlResultSet::childAt(const Row& row, std::size_t match) const {
    // The child shares the rows of this result set, which stay unchanged once filled.
    return XmlResultSet(std::shared_ptr<const std::vector<Row>>(rows_, &row.children[match]), encoding_,
                        encodingDeclared_);
}

XmlResultSet XmlResultSet::subResult(std::uint32_t index) const {
    const Row* row = rowAt(index);
    if (!row || row->children.empty()) return XmlResultSet(kNoResults, "No results", encodingDeclared_);
    return childAt(*row, 0);
}

// Gives one child set per match, in match order. Without matches the list is empty, whereas
// subResult returns a set carrying kNoResults.
std::vector<XmlResultSet> XmlResultSet::subResults(std::uint32_t index) const {
    std::vector<XmlResultSet> results;
    const Row* row = rowAt(index);
    if (!row) return results;
    results.reserve(row->children.size());
    for (std::size_t match = 0; match < row->children.size(); ++match) results.push_back(childAt(*row, match));
    return results;
}

}  // namespace tavo::util::xml
