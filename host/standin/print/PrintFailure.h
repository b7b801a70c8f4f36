#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tavo::standin::print {

/// Ends the print of one block inside the engine: createPdf logs the message as an error line and answers
/// the code, one of those in PrintEngineCodes.h. It never leaves the engine.
class PrintFailure : public std::runtime_error {
public:
    PrintFailure(std::int32_t code, const std::string& message) : std::runtime_error(message), code_(code) {}

    std::int32_t code() const { return code_; }

private:
    std::int32_t code_;
};

}  // namespace tavo::standin::print
