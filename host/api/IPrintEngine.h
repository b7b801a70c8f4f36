#pragma once

#include <cstdint>
#include <string>

namespace tavo::print2 {
class ObjectFactory;
}

namespace tavo::plugin2::iface {

class IPrintDaten;
class IVorgang;

/// The host's print engine, handed to the print operation of the data-processing service.
class IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Renders the PDF of one payload block from the page description. The engine creates the classes that
    /// the description names through `factory`. `severalBlocks` tells whether the submission has more than
    /// one block; the last two arguments are 0. Answers 0 on success, otherwise an error code.
    virtual std::int32_t createPdf(IVorgang& vorgang, IPrintDaten& daten, const print2::ObjectFactory& factory,
                                   const std::string& pageDescription, bool severalBlocks, std::int32_t reserved1,
                                   std::int32_t reserved2) = 0;
};

}  // namespace tavo::plugin2::iface
