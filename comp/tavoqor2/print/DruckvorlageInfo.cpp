/*
 * Builds the text form from two members alone; data type, year and size do not enter it.
 */
#include "comp/tavoqor2/print/DruckvorlageInfo.h"

namespace tavo::qor2 {

std::string serialiseDruckvorlageInfo(const DruckvorlageInfo& info) {
    return info.dateiname + "*" + info.version;
}

}  // namespace tavo::qor2
