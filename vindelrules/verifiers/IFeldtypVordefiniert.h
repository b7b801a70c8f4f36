#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

class IDefdatenSteuernummer;

/// The result of a conversion: (value, message). An empty message means success and the value is the
/// converted one; a non-empty message means failure and the value is the input unchanged.
using Konvertierung = std::pair<std::string, std::string>;

/// The verifier of one predefined field type. Verifiers are process-wide, shared by every thread, and never
/// report by themselves: they answer a code, which the format turns into a formal error.
/// The host reference data may be null; each verifier documents what it then does.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// 0 for a valid value, else the verifier's code of the defect.
    virtual std::int32_t verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;

    /// Display form to internal form.
    virtual Konvertierung convertToInternal(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;

    /// Internal form to display form.
    virtual Konvertierung convertToDisplay(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;
};

/// Base of the verifiers whose values have one form only: both conversions give the value unchanged.
class NichtKonvertierenderVerifier : public IFeldtypVordefiniert {
public:
    Konvertierung convertToInternal(const std::string& wert, const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
    Konvertierung convertToDisplay(const std::string& wert, const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
};

}  // namespace vindelrules_39_0
