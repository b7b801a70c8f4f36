#pragma once

#include "comp/tavoqor2/print/DruckvorlageInfo.h"

namespace tavo::ustva {

/// The record of this plug-in's stored print template, "2021_UStVA.xml" version 1.4.
const qor2::DruckvorlageInfo& druckvorlageInfo();

}  // namespace tavo::ustva
