#pragma once

#include <string>

#include "vindelrules/xml/ISteuerungsInformation.h"

namespace tavo::qor2 {

/// Receives the control information of one payload from the payload reader: its kind ("art"), its version
/// and the version of its attachments. All three are empty until set.
class QorSteuerungsInformation : public vindelrules_39_0::ISteuerungsInformation {
public:
    std::string getArt() const override { return art_; }
    std::string getVersion() const override { return version_; }
    void setArt(std::string art) override { art_ = std::move(art); }
    void setVersion(std::string version) override { version_ = std::move(version); }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion_; }
    void setAnhaengeVersion(std::string version) override { anhaengeVersion_ = std::move(version); }

private:
    std::string art_;
    std::string version_;
    std::string anhaengeVersion_;
};

}  // namespace tavo::qor2
