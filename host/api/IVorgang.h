#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavo::plugin2::iface {

class INutzdaten;
class ITransferDaten;

/// The host's request object of one submission, handed to the read, process and print operations of the
/// data-processing service. It outlives each of those calls and keeps the payload list between them.
class IVorgang {
public:
    virtual ~IVorgang() = default;

    /// The transfer document as one text; it stays unchanged while the request lives.
    virtual const std::string& getTransferXml() const = 0;

    /// The transfer data of the submission, owned by the request.
    virtual ITransferDaten& getTransferDaten() = 0;

    /// The payload list handed over by `setNutzdaten`, still owned by the request; null when there is none.
    virtual INutzdaten* getNutzdaten() = 0;

    /// Hands the payload list to the request, which owns it from now on and drops any earlier one.
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;

    /// The raw text of the "DatenTeil" element; the view points into the text of `getTransferXml`.
    virtual void setDatenTeil(std::string_view datenTeil) = 0;
};

}  // namespace tavo::plugin2::iface
