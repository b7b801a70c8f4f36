#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace tavo::util {

/// A four-part version number: major, minor, third and fourth. A parse keeps every number it
/// finds, but only the first four take part in comparison and text form.
class Version {
public:
    /// Four parts 0, not valid.
    Version();
    /// Parses the text (see parse).
    explicit Version(const std::string& text);
    explicit Version(const char* text);
    /// The four parts, not valid: validity is a property of a parsed text.
    Version(std::int16_t major, std::int16_t minor, std::int16_t third, std::int16_t fourth);
    virtual ~Version() = default;

    // Copied, never moved: a moved-from version would lose the four parts that it promises.
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;

    /// Replaces the parts by the runs of digits in the text; every other byte separates, so
    /// "33.2.4.0", "33, 2, 4, 0" and "R33-2-4-0" are the same version. A run above 32767 ends the
    /// parse. Missing parts become 0. Returns whether at least four numbers were found.
    bool parse(const std::string& text);

    bool isValid() const { return valid_; }
    /// At least four parts.
    const std::vector<std::int16_t>& parts() const { return parts_; }

    /// -1, 0 or 1, by the first four parts in order.
    int compare(const Version& other) const;

    /// "33, 2, 4, 0"; the empty text when all four parts are 0.
    std::string toString() const;

    void setMajor(std::int16_t value) { parts_[0] = value; }
    void setMinor(std::int16_t value) { parts_[1] = value; }
    void setThird(std::int16_t value) { parts_[2] = value; }
    void setFourth(std::int16_t value) { parts_[3] = value; }

    friend bool operator==(const Version& a, const Version& b) { return a.compare(b) == 0; }
    friend bool operator!=(const Version& a, const Version& b) { return a.compare(b) != 0; }
    friend bool operator<(const Version& a, const Version& b) { return a.compare(b) < 0; }
    friend bool operator<=(const Version& a, const Version& b) { return a.compare(b) <= 0; }
    friend bool operator>(const Version& a, const Version& b) { return a.compare(b) > 0; }
    friend bool operator>=(const Version& a, const Version& b) { return a.compare(b) >= 0; }

private:
    static constexpr std::size_t kComparedParts = 4;

    bool valid_ = false;
    std::vector<std::int16_t> parts_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

/// The version of the interface between host and plug-in that this build implements: "33.0.0.0".
std::string interfaceVersionString();
/// The file version of this build.
std::unique_ptr<Version> fileVersion();
/// The product version of this build.
std::unique_ptr<Version> productVersion();

}  // namespace tavo::util
