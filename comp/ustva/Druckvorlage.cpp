#include "comp/ustva/Druckvorlage.h"

namespace tavo::ustva {

const qor2::DruckvorlageInfo& druckvorlageInfo() {
    static const qor2::DruckvorlageInfo kInfo{"1.4", "UStVA", "2021", "2021_UStVA.xml", 92436};
    return kInfo;
}

}  // namespace tavo::ustva
