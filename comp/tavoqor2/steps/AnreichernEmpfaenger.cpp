/*
 * Writes the recipient of a transfer, or a preset value, into the transfer data. A recipient that
 * is a tax office is replaced by its Land text, any other keeps its own text, and the recipient id
 * becomes "L" either way. AnreichernEmpfaenger reads the recipient from the payload,
 * formatEmpfaenger from two strings of its caller; both use landText, but only formatEmpfaenger
 * answers an empty text with a failure code.
 */
#include "comp/tavoqor2/data/Empfaenger.h"
#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/result/ProcessingContext.h"
#include "comp/tavoqor2/steps/Anreichern.h"
#include "host/api/IHostDefinitionen.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"
#include "util/Convert.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;

namespace {

constexpr char kEmpfaengerArtLand[] = "L";

// A Land number that cannot be read as an integer is looked up as 0.
std::string landText(const Empfaenger& empfaenger, const iface::IHostDefinitionen& definitionen) {
    return definitionen.getLandText(util::toIntOrDefault(empfaenger.landesnummer(), 0));
}

}  // namespace

std::int32_t AnreichernControlData::process(iface::IVorgang& vorgang, const ProcessingContext& /*context*/,
                                            ProcessingResult& /*result*/) {
    (vorgang.getTransferDaten().*setter_)(wert_);
    // Reached whatever the setter did with the value: this step has no failure code of its own.
    return code::OK;
}

std::int32_t AnreichernEmpfaenger::process(iface::IVorgang& vorgang, const ProcessingContext& context,
                                           ProcessingResult& /*result*/) {
    const auto* liste = dynamic_cast<const QORNutzdatenListe*>(vorgang.getNutzdaten());
    // dynamic_cast gives null for a missing payload as well as for one of another type; the size
    // test has to precede at(0) below.
    if (liste == nullptr || liste->size() == 0) {
        hostLog(iface::LOG_ERROR, "Es liegen keine Nutzdaten vor");
        return code::INKONSISTENTER_ZUSTAND;
    }

    const Empfaenger empfaenger = empfaengerOf(liste->at(0));
    iface::ITransferDaten& transferDaten = vorgang.getTransferDaten();
    transferDaten.setEmpfaenger(empfaenger.istFinanzamt() ? landText(empfaenger, context.getHostDefinitionen())
                                                          : empfaenger.text);
    transferDaten.setEmpfaengerId(kEmpfaengerArtLand);
    return code::OK;
}

std::int32_t formatEmpfaenger(iface::IVorgang& vorgang, const std::string& empfaenger, const std::string& empfaengerId,
                              const iface::IHostDefinitionen& definitionen) {
    const Empfaenger gelesen(empfaenger, empfaengerId);
    std::string text = gelesen.text;
    if (gelesen.istFinanzamt()) {
        text = landText(gelesen, definitionen);
        // Tested before the setters run, so an unknown Land leaves the previous recipient
        // untouched.
        if (text.empty()) return code::LAND_UNBEKANNT;
    }
    iface::ITransferDaten& transferDaten = vorgang.getTransferDaten();
    transferDaten.setEmpfaenger(text);
    transferDaten.setEmpfaengerId(kEmpfaengerArtLand);
    return code::OK;
}

}  // namespace tavo::qor2
