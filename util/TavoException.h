#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace tavo::exception {

/// The utility layer's exception: a result code of the plug-in's family and a UTF-8 message.
/// Callers pass the result code on to the host unchanged.
class TavoException : public std::exception {
public:
    static constexpr std::int32_t kDefaultResultCode = 610001001;

    explicit TavoException(std::string message);
    explicit TavoException(const char* message);  // null counts as empty
    TavoException(std::int32_t resultCode, std::string message);
    TavoException(std::int32_t resultCode, const char* message);

    ~TavoException() override = default;
    const char* what() const noexcept override;

    std::int32_t resultCode() const noexcept { return resultCode_; }
    const std::string& message() const noexcept { return message_; }

private:
    std::int32_t resultCode_;
    std::string message_;
};

}  // namespace tavo::exception
