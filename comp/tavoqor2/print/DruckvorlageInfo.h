#pragma once

#include <cstdint>
#include <string>

namespace tavo::qor2 {

/// What describes a stored print template: its version, data type, year, file name and the size of its
/// text once inflated.
struct DruckvorlageInfo {
    std::string version;
    std::string datenart;
    std::string jahr;
    std::string dateiname;
    std::int32_t unkomprimierteGroesse = 0;
};

/// The text form of the record for the registration attributes: the file name, "*", the version
/// ('2021_UStVA.xml*1.4').
std::string serialiseDruckvorlageInfo(const DruckvorlageInfo& info);

}  // namespace tavo::qor2
