/*
 * Sets up the state a scan starts from: one map each for sibling counts and namespaces before any
 * element is open, and a UTF-8 transcoder that stays null if Xerces reports an error.
 */
#include "util/xml/XmlScanState.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace tavo::util::xml {

namespace {

constexpr XMLSize_t kUtf8TranscoderBlockSize = 4096;

}  // namespace

XmlScanState::XmlScanState() : siblingCounts(1), namespaces(1) {
    xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
    xercesc::XMLTranscoder* transcoder = xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        "UTF-8", code, kUtf8TranscoderBlockSize, xercesc::XMLPlatformUtils::fgMemoryManager);
    if (code == xercesc::XMLTransService::Ok) {
        utf8.reset(transcoder);
    } else {
        delete transcoder;
    }
}

XmlScanState::~XmlScanState() = default;

}  // namespace tavo::util::xml
