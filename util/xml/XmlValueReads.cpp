#include "util/xml/XmlValueReads.h"

#include <cstdint>
#include <stdexcept>

#include "util/xml/XmlPathTree.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlTransformationTable.h"

namespace tavo::util::xml {

namespace {

constexpr std::uint32_t kFirstRow = 0;

std::runtime_error readError(const std::string& path, const std::string& message) {
    return std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + message);
}

// Reads up to the first value at the path; throws when the read failed before it was found.
XmlResultSet readFirst(const char* document, std::size_t length, const std::string& path) {
    XmlResultSet result;
    readXml(result, document, length, XmlPathTree::rootOf(XmlPathTree(path, 1)));
    if (result.hasError() && !result.hasValues(kFirstRow)) throw readError(path, result.errorMessage());
    return result;
}

}  // namespace

std::string readValue(std::string_view document, const std::string& path) {
    return readValue(document.data(), document.size(), path);
}

std::string readValue(const char* document, std::size_t length, const std::string& path) {
    const XmlResultSet result = readFirst(document, length, path);
    try {
        return result.valueAt(kFirstRow);
    } catch (const XmlResultSet::ParseException& e) {
        throw readError(path, e.what());
    }
}

std::string readRawValue(std::string_view document, const std::string& path) {
    return readRawValue(document.data(), document.size(), path);
}

std::string readRawValue(const char* document, std::size_t length, const std::string& path) {
    const XmlResultSet result = readFirst(document, length, path);
    const char* data = nullptr;
    std::size_t size = 0;
    return result.rawValue(kFirstRow, data, size) ? std::string(data, size) : std::string();
}

std::string transformXml(std::string_view document, const std::string& path, const std::string& replacement) {
    return transformXml(document.data(), document.size(), path, replacement);
}

std::string transformXml(const char* document, std::size_t length, const std::string& path,
                         const std::string& replacement) {
    std::string output;
    XmlTransformationTable table;
    table.addStatic(path, replacement);
    XmlResultSet result;
    readXmlImpl(result, document, length, XmlPathTree(), &table, &output, {}, nullptr, {});
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                                 "): " + result.errorMessage());
    }
    return output;
}

}  // namespace tavo::util::xml
