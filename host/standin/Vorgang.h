#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api/INutzdaten.h"
#include "host/api/IVorgang.h"
#include "host/standin/TransferDaten.h"

namespace tavo::standin {

/// The request object of one submission: its document, its transfer data, and the payload list and data
/// part that the plug-in hands over while it reads.
class Vorgang : public plugin2::iface::IVorgang {
public:
    Vorgang(std::string transferXml, TransferDaten transferDaten)
        : transferXml_(std::move(transferXml)), transferDaten_(std::move(transferDaten)) {}

    const std::string& getTransferXml() const override { return transferXml_; }
    TransferDaten& getTransferDaten() override { return transferDaten_; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten) override {
        nutzdaten_ = std::move(nutzdaten);
    }
    void setDatenTeil(std::string_view datenTeil) override { datenTeil_ = datenTeil; }

    /// The raw data part handed over by the plug-in; empty until then.
    std::string_view datenTeil() const { return datenTeil_; }

private:
    const std::string transferXml_;
    TransferDaten transferDaten_;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten_;
    std::string_view datenTeil_;
};

}  // namespace tavo::standin
