#include "util/TavoException.h"

#include <utility>

namespace tavo::exception {

TavoException::TavoException(std::string message) : TavoException(kDefaultResultCode, std::move(message)) {}

TavoException::TavoException(const char* message) : TavoException(kDefaultResultCode, message) {}

TavoException::TavoException(std::int32_t resultCode, std::string message)
    : resultCode_(resultCode), message_(std::move(message)) {}

TavoException::TavoException(std::int32_t resultCode, const char* message)
    : TavoException(resultCode, std::string(message != nullptr ? message : "")) {}

const char* TavoException::what() const noexcept {
    return message_.c_str();
}

}  // namespace tavo::exception
