// Each input is a transfer document, checked the way the host checks one: read and then process by a new
// data-processing service. Whatever the input holds, the service must answer with a code; a crash, an
// exception that leaves it, or a success whose result XML is not well-formed is a fault and stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "comp/ustva/Plugin.h"
#include "host/api/IHostLogger.h"
#include "host/api/IVindelDataProcessingService.h"
#include "host/standin/HostContext.h"
#include "host/standin/HostSettings.h"
#include "host/standin/StreamLogger.h"
#include "host/standin/Submission.h"

namespace {

namespace iface = tavo::plugin2::iface;

// The host log of a run would drown the fuzzer's own output; the lines are made all the same.
class SilentLogger : public iface::IHostLogger {
public:
    void log(std::int32_t /*level*/, const std::string& /*text*/) override {}
};

// A parse that checks only well-formedness: no validation, no DTD, no entity of the outside world.
bool isWellFormed(const std::string& xml) {
    using xercesc::XMLUni;
    const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    xercesc::DefaultHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    const xercesc::MemBufInputSource input(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "result");
    try {
        parser->parse(input);
    } catch (...) {
        return false;
    }
    return parser->getErrorCount() == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The host initialises Xerces once for the process, before any plug-in runs.
    xercesc::XMLPlatformUtils::Initialize();
    static SilentLogger logger;
    static tavo::standin::LoggerInstallation installation(logger);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavo::standin::HostSettings settings;
    const std::unique_ptr<iface::IVindelDataProcessingService> service(
        tavo::ustva::createDataProcessingService(new tavo::standin::HostContext(settings)));
    const tavo::standin::CheckResult result =
        tavo::standin::check(*service, std::string(reinterpret_cast<const char*>(data), size), {});
    if (tavo::standin::isSuccessCode(result.code) && !isWellFormed(result.ergebnisXml)) {
        std::fprintf(stderr, "code %d with a result XML that is not well-formed:\n%s\n", result.code,
                     result.ergebnisXml.c_str());
        std::abort();
    }
    return 0;
}
