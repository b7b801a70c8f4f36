#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tavo::test {

/// The repository's root: TAVO_SOURCE_DIR, which CTest sets, or else the folder two levels above this file.
inline std::filesystem::path sourceRoot() {
    const char* root = std::getenv("TAVO_SOURCE_DIR");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(__FILE__).parent_path() / "../..";
}

/// The bytes of a file of the repository, given by its path from the root. Throws std::runtime_error when the
/// file cannot be read, so that a test never runs on missing data.
inline std::string readSourceFile(const std::filesystem::path& relativePath) {
    std::ifstream in(sourceRoot() / relativePath, std::ios::binary);
    if (!in) throw std::runtime_error("Testdaten fehlen: " + relativePath.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tavo::test
