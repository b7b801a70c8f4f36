#pragma once

#include "host/api/ITransferDaten.h"
#include "vindelrules/core/IApplikationsBed.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/model/IDaten.h"

namespace tavo::qor2 {

class ProcessingContext;

/// Base of the plug-in's application conditions: before every validation run the rule validator bridge
/// gives each condition the request's transfer data, the block, the processing context and the result sink
/// of that run, which the condition test may read. All four are borrowed for the run and null before it.
class QorApplikationsbedingung : public vindelrules_39_0::IApplikationsBed {
public:
    void init(const plugin2::iface::ITransferDaten* transferDaten, const vindelrules_39_0::IDaten* daten,
              const ProcessingContext* kontext, vindelrules_39_0::IErgebnis* ergebnis) {
        transferDaten_ = transferDaten;
        daten_ = daten;
        kontext_ = kontext;
        ergebnis_ = ergebnis;
    }

    const plugin2::iface::ITransferDaten* getTransferDaten() const { return transferDaten_; }
    const vindelrules_39_0::IDaten* getDaten() const { return daten_; }
    const ProcessingContext* getKontext() const { return kontext_; }
    vindelrules_39_0::IErgebnis* getErgebnis() const { return ergebnis_; }

private:
    const plugin2::iface::ITransferDaten* transferDaten_ = nullptr;
    const vindelrules_39_0::IDaten* daten_ = nullptr;
    const ProcessingContext* kontext_ = nullptr;
    vindelrules_39_0::IErgebnis* ergebnis_ = nullptr;
};

}  // namespace tavo::qor2
