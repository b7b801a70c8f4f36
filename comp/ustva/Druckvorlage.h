#pragma once

#include <cstdint>

#include "comp/tavoqor2/print/DruckvorlageInfo.h"

namespace tavo::ustva {

/// The record of this plug-in's stored print template, "2021_UStVA.xml" version 1.4, with the size of the
/// template as the build stored it.
const qor2::DruckvorlageInfo& druckvorlageInfo();

/// A print template stored in the library: its zlib stream, the stream's size in bytes and its record.
/// Borrowed: the stream and the record must outlive every user.
struct GespeicherteDruckvorlage {
    const unsigned char* stream = nullptr;
    std::int32_t komprimierteGroesse = 0;
    const qor2::DruckvorlageInfo* info = nullptr;
};

/// This plug-in's stored print template, print/2021_UStVA.xml as the build compressed it.
const GespeicherteDruckvorlage& gespeicherteDruckvorlage();

}  // namespace tavo::ustva
