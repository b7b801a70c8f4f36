#pragma once

#include <cstdint>
#include <string>

namespace tavo::plugin2::iface {

class IHostContext;
class IHostDefinitionen;
class IMeldungstexte;
class IPrintEngine;
class IVorgang;

/// The data-processing service of a plug-in (service type 2): reads a submission into payload blocks,
/// checks and enriches them, and prints them. Created by the plug-in's factory export over a host context
/// that it owns; the host owns the service and destroys it through this destructor.
/// Every operation answers a result code: 0 success, 610001002 errors found, 610001003 only hints, anything
/// else a failure.
class IVindelDataProcessingService {
public:
    virtual ~IVindelDataProcessingService() = default;

    /// Reads the transfer document of the request and hands the payload list to the request.
    /// `reserved` is not read.
    virtual std::int32_t read(IVorgang& vorgang, std::int32_t reserved) = 0;

    /// Operations of the host interface that a plug-in may leave unsupported (610001018).
    virtual std::int32_t transform(IVorgang& vorgang, std::int32_t modus) = 0;
    virtual std::int32_t transformXml(IVorgang& vorgang, const std::string& eingabe, std::string& ausgabe) = 0;

    /// Processes the payload list that `read` handed to the request. `ergebnisXml` comes in with the entries
    /// of an earlier result XML (or empty) and goes out as the new result XML when the code is a success
    /// code; otherwise it is left as it came. `zusatzAusgabe` receives a further text.
    virtual std::int32_t process(IVorgang& vorgang, IHostDefinitionen& definitionen, IMeldungstexte& meldungstexte,
                                 std::string& ergebnisXml, std::string& zusatzAusgabe) = 0;

    /// Prints every payload block of the request through the host's print engine.
    virtual std::int32_t print(IVorgang& vorgang, IHostDefinitionen& definitionen, IPrintEngine& engine) = 0;

    /// The host context the service was created with, still owned by the service (both give the same).
    virtual IHostContext* getHostContext() const = 0;
    virtual IHostContext* getServiceContext() const = 0;
};

}  // namespace tavo::plugin2::iface
