#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavo::util::xml {

/// The first value at the path, decoded; empty when the path does not occur. The scan ends at
/// that value, so a fault later in the document goes unnoticed.
/// Throws std::runtime_error when the document cannot be read up to the value, or the value
/// cannot be decoded.
std::string readValue(std::string_view document, const std::string& path);
std::string readValue(const char* document, std::size_t length, const std::string& path);

/// The first value at the path as it stands in the document; empty when the path does not occur.
/// Throws std::runtime_error when the document cannot be read up to the value.
std::string readRawValue(std::string_view document, const std::string& path);
std::string readRawValue(const char* document, std::size_t length, const std::string& path);

/// A copy of the document in which the content of every element matching the path is the
/// replacement; everything else stays byte for byte. Matches inside a replaced element are not
/// looked at. Throws std::runtime_error when the document cannot be read.
std::string transformXml(std::string_view document, const std::string& path, const std::string& replacement);
std::string transformXml(const char* document, std::size_t length, const std::string& path,
                         const std::string& replacement);

}  // namespace tavo::util::xml
