#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace tavo::print2 {

/// The failure that a print class reports to the print engine, which ends the print of the block with it.
/// It names the source file and line where it was raised, for the engine's log.
class PrintException : public std::runtime_error {
public:
    PrintException(const std::string& message, std::string sourceFile, std::int32_t line)
        : std::runtime_error(message), sourceFile_(std::move(sourceFile)), line_(line) {}

    const std::string& getSourceFile() const { return sourceFile_; }
    std::int32_t getLine() const { return line_; }

private:
    std::string sourceFile_;
    std::int32_t line_;
};

}  // namespace tavo::print2
