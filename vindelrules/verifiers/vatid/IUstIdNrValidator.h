#pragma once

#include <string>

namespace vindelrules_39_0 {

/// The check of one country's VAT identification numbers, given without their two-letter prefix.
/// Validators are stateless and shared by every thread.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// True when the number is valid for the country. Never throws: every malformed input gives false.
    virtual bool validate(const std::string& nummer) const = 0;

    /// The two-letter country code under which the registry holds this validator, e.g. "DE".
    virtual std::string getLaenderkuerzel() const = 0;
};

}  // namespace vindelrules_39_0
