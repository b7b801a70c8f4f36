#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLTranscoder;
XERCES_CPP_NAMESPACE_END

namespace tavo::util::xml {

/// Bytes of the caller's document buffer; valid while that buffer lives unchanged.
struct XmlValueSpan {
    const char* data = nullptr;
    std::size_t length = 0;

    std::string_view view() const { return {data, length}; }
};

/// Prefix to namespace URI; the default namespace is under the empty prefix.
using XmlNamespaceMap = std::map<std::string, std::string>;

/// What reading a document for a request tree found: one row per child of the request node whose
/// matches this result set describes, in the order of the children, or an error code and message.
/// Callers test hasError first; an error does not by itself empty the rows. A path that never
/// matched is no error: its values are empty and its row has no path.
///
/// Values point into the document buffer that was read, so the caller keeps that buffer alive and
/// unchanged while it uses this result set or any taken out of it. The result set is read-only
/// once filled; copies and child result sets share its rows and its document encoding.
/// The document encoding is a Xerces transcoder: a result set must not outlive Xerces's termination.
class XmlResultSet {
public:
    static constexpr std::uint32_t npos = 0xFFFFFFFF;

    static constexpr std::int32_t kNoError = 0;
    static constexpr std::int32_t kEncodingError = 1;
    static constexpr std::int32_t kParserError = 2;
    static constexpr std::int32_t kNotWellFormed = 3;
    static constexpr std::int32_t kHandlerError = 4;
    static constexpr std::int32_t kNoResults = 5;

    /// A value that cannot be decoded; path() names the value when the caller's access gave one.
    class ParseException : public std::runtime_error {
    public:
        ParseException(const std::string& message, std::string path)
            : std::runtime_error(message), path_(std::move(path)) {}
        const std::string& path() const { return path_; }

    private:
        std::string path_;
    };

    /// The matches of one request node. Values, namespace maps and outer spans are aligned by
    /// match; a node with children has one child result set per match as well.
    struct Row {
        std::shared_ptr<const std::string> path;  // the node's own path text; unset until it matched
        std::vector<XmlValueSpan> values;         // element content or attribute value
        std::vector<XmlNamespaceMap> namespaces;  // declarations made on the matched element
        std::vector<XmlValueSpan> outerSpans;     // start tag to end tag; empty for attributes
        std::vector<std::vector<Row>> children;
    };

    using Transcoder = std::shared_ptr<XERCES_CPP_NAMESPACE::XMLTranscoder>;

    XmlResultSet();
    XmlResultSet(std::int32_t errorCode, std::string message, bool encodingDeclared);
    /// Creates the document encoding; sets kEncodingError when no transcoder exists for the name.
    XmlResultSet(std::vector<Row> rows, const std::string& encodingName, bool encodingDeclared);
    /// As above, but an error code other than kNoError stays when the encoding cannot be created.
    XmlResultSet(std::int32_t errorCode, std::string message, std::vector<Row> rows, const std::string& encodingName,
                 bool encodingDeclared);

    bool hasError() const { return errorCode_ != kNoError; }
    std::int32_t errorCode() const { return errorCode_; }
    const std::string& errorMessage() const { return message_; }
    bool encodingDeclared() const { return encodingDeclared_; }
    const std::vector<Row>& rows() const { return *rows_; }

    /// The first row whose path text equals `path` byte for byte, or npos.
    std::uint32_t indexOf(std::string_view path) const;

    bool hasValues(std::uint32_t index) const;
    bool hasValues(std::string_view path) const { return hasValues(indexOf(path)); }
    std::size_t valueCount(std::uint32_t index) const;
    std::size_t valueCount(std::string_view path) const { return valueCount(indexOf(path)); }

    /// The first value, decoded; empty when there is none.
    /// Throw ParseException (value: with `path`; valueAt: with the row's path; values: without).
    std::string value(std::string_view path) const;
    std::string valueAt(std::uint32_t index) const;
    std::vector<std::string> values(std::uint32_t index) const;
    std::vector<std::string> values(std::string_view path) const { return values(indexOf(path)); }

    /// The first value as it stands in the document; false, outputs untouched, when there is none.
    bool rawValue(std::uint32_t index, const char*& data, std::size_t& length) const;
    bool rawValue(std::string_view path, const char*& data, std::size_t& length) const {
        return rawValue(indexOf(path), data, length);
    }
    std::vector<XmlValueSpan> rawValues(std::uint32_t index) const;
    std::vector<XmlValueSpan> rawValues(std::string_view path) const { return rawValues(indexOf(path)); }
    bool outerSpan(std::uint32_t index, std::size_t valueIndex, const char*& data, std::size_t& length) const;

    std::vector<XmlNamespaceMap> namespaces(std::uint32_t index) const;
    std::vector<XmlNamespaceMap> namespaces(std::string_view path) const { return namespaces(indexOf(path)); }

    /// The result set of the row's first match; kNoResults "No results" when there is none.
    XmlResultSet subResult(std::uint32_t index) const;
    XmlResultSet subResult(std::string_view path) const { return subResult(indexOf(path)); }
    std::vector<XmlResultSet> subResults(std::uint32_t index) const;
    std::vector<XmlResultSet> subResults(std::string_view path) const { return subResults(indexOf(path)); }

private:
    XmlResultSet(std::shared_ptr<const std::vector<Row>> rows, Transcoder encoding, bool encodingDeclared);

    const Row* rowAt(std::uint32_t index) const;
    XmlResultSet childAt(const Row& row, std::size_t match) const;

    std::shared_ptr<const std::vector<Row>> rows_;
    std::string message_;
    std::int32_t errorCode_ = kNoError;
    Transcoder encoding_;
    bool encodingDeclared_ = false;
};

}  // namespace tavo::util::xml
