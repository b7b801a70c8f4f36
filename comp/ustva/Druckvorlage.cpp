/*
 * Presents the print template embedded by the build in two views: the record with its uncompressed
 * size, and the compressed stream that points to that record. Both draw on a single loader result
 * kept in a function-local static.
 */
#include "comp/ustva/Druckvorlage.h"

namespace tavo::ustva {

// The loader that the build generates from print/2021_UStVA.xml.
const unsigned char* ladeDruckvorlage(std::int32_t& uncompressedSize, std::int32_t& compressedSize);

namespace {

struct Gespeichert {
    const unsigned char* stream;
    std::int32_t unkomprimiert;
    std::int32_t komprimiert;
};

const Gespeichert& gespeichert() {
    static const Gespeichert kGespeichert = [] {
        Gespeichert vorlage{nullptr, 0, 0};
        vorlage.stream = ladeDruckvorlage(vorlage.unkomprimiert, vorlage.komprimiert);
        return vorlage;
    }();
    return kGespeichert;
}

}  // namespace

const qor2::DruckvorlageInfo& druckvorlageInfo() {
    static const qor2::DruckvorlageInfo kInfo{"1.4", "UStVA", "2021", "2021_UStVA.xml", gespeichert().unkomprimiert};
    return kInfo;
}

const GespeicherteDruckvorlage& gespeicherteDruckvorlage() {
    // Taking the record's address is sound because druckvorlageInfo() returns a static, not a
    // temporary.
    static const GespeicherteDruckvorlage kVorlage{gespeichert().stream, gespeichert().komprimiert,
                                                   &druckvorlageInfo()};
    return kVorlage;
}

}  // namespace tavo::ustva
