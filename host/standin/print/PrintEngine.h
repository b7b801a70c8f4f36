#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/api/IPrintEngine.h"
#include "host/standin/print/PageWriter.h"

namespace tavo::standin::print {

/// The stand-in host's print engine: renders one PDF per call from the page description, creating the
/// fixation, the attendants and the conditions that it names through the plug-in's object factory. The PDF
/// goes to the print data's getPdfDateiname and nowhere else. createPdf answers 0 or a code of
/// PrintEngineCodes.h, with an error line in the host log that says what failed; it never throws.
class PrintEngine final : public plugin2::iface::IPrintEngine {
public:
    using WriterFactory = std::function<std::unique_ptr<PageWriter>()>;

    /// Lays out each PDF with the host's libharu writer.
    PrintEngine();
    /// Lays out each PDF with a new writer from `makeWriter`.
    explicit PrintEngine(WriterFactory makeWriter);

    std::int32_t createPdf(plugin2::iface::IVorgang& vorgang, plugin2::iface::IPrintDaten& daten,
                           const print2::ObjectFactory& factory, const std::string& pageDescription, bool severalBlocks,
                           std::int32_t reserved1, std::int32_t reserved2) override;

private:
    void print(plugin2::iface::IVorgang& vorgang, plugin2::iface::IPrintDaten& daten,
               const print2::ObjectFactory& factory, const std::string& pageDescription);

    WriterFactory makeWriter_;
};

/// The version of the engine that the print variable tavo.print.tavoPrintVersion carries, in the host's
/// four-part form.
inline constexpr char kPrintEngineVersion[] = "1, 0, 0, 0";

}  // namespace tavo::standin::print
