#include "util/Version.h"

#include <boost/lexical_cast.hpp>
#include <locale>
#include <ostream>
#include <sstream>

namespace tavo::util {
namespace {

constexpr const char* kInterfaceVersion = "33.0.0.0";
constexpr const char* kFileVersion = "2020, 11, 8, 4";
constexpr const char* kProductVersion = "33, 2, 4, 0";

}  // namespace

Version::Version() : parts_(kComparedParts, 0) {}

Version::Version(const std::string& text) {
    parse(text);
}

Version::Version(const char* text) {
    parse(text == nullptr ? std::string() : std::string(text));
}

Version::Version(std::int16_t major, std::int16_t minor, std::int16_t third, std::int16_t fourth)
    : parts_{major, minor, third, fourth} {}

bool Version::parse(const std::string& text) {
    parts_.clear();
    std::string run;
    // Returns false when the run does not fit 16 bits, which ends the parse.
    const auto flush = [this, &run] {
        if (run.empty()) return true;
        try {
            parts_.push_back(boost::lexical_cast<std::int16_t>(run));
        } catch (const boost::bad_lexical_cast&) {
            return false;
        }
        run.clear();
        return true;
    };
    bool complete = true;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            run.push_back(c);
        } else if (!flush()) {
            complete = false;
            break;
        }
    }
    if (complete) flush();
    valid_ = parts_.size() >= kComparedParts;
    if (parts_.size() < kComparedParts) parts_.resize(kComparedParts, 0);
    return valid_;
}

int Version::compare(const Version& other) const {
    for (std::size_t i = 0; i < kComparedParts; ++i) {
        if (parts_[i] != other.parts_[i]) return parts_[i] < other.parts_[i] ? -1 : 1;
    }
    return 0;
}

std::string Version::toString() const {
    if (parts_[0] == 0 && parts_[1] == 0 && parts_[2] == 0 && parts_[3] == 0) return {};
    std::ostringstream out;
    out.exceptions(std::ios_base::badbit);
    out.imbue(std::locale::classic());
    out << parts_[0] << ", " << parts_[1] << ", " << parts_[2] << ", " << parts_[3];
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}

std::string interfaceVersionString() {
    return kInterfaceVersion;
}

std::unique_ptr<Version> fileVersion() {
    return std::make_unique<Version>(kFileVersion);
}

std::unique_ptr<Version> productVersion() {
    return std::make_unique<Version>(kProductVersion);
}

}  // namespace tavo::util
