#pragma once

#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {

/// Base of the runtime's own failures: the message plus the data type it concerns.
/// `jahrOderVersion` is the assessment year of a year-based data type, else its application version.
class VindelRulesException : public std::runtime_error {
public:
    VindelRulesException(std::string anwendung, std::string jahrOderVersion, std::string datenart,
                         const std::string& message);

    virtual std::string getMessage() const { return what(); }

    const std::string& anwendung() const noexcept { return anwendung_; }
    const std::string& jahrOderVersion() const noexcept { return jahrOderVersion_; }
    const std::string& datenart() const noexcept { return datenart_; }

private:
    std::string anwendung_;
    std::string jahrOderVersion_;
    std::string datenart_;
};

/// Raised when an application condition that a rule names is missing or fails.
class ValidatorException : public VindelRulesException {
public:
    using VindelRulesException::VindelRulesException;
};

/// Raised by the payload reader for a payload that cannot be read.
class XMLException : public VindelRulesException {
public:
    using VindelRulesException::VindelRulesException;
};

/// Raised where a rational number without a valid value must give an integer.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// Carries the message of another standard exception.
    explicit DivisionByZero(const std::exception& other) : std::runtime_error(other.what()) {}
};

/// A stored value that does not convert to or from its display form.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IMetaEntity;

/// A keyed lookup of the meta model with a key that the object does not allow. It names the key and the
/// store that refused it; the store is borrowed and valid only as long as the meta model lives.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const IMetaEntity* speicher);

    const std::string& schluessel() const noexcept { return schluessel_; }
    const IMetaEntity* speicher() const noexcept { return speicher_; }

private:
    std::string schluessel_;
    const IMetaEntity* speicher_;
};

}  // namespace vindelrules_39_0
