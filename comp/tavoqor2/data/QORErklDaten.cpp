/*
 * Looks up and stores the texts that a declaration keeps beside its block values, and says where
 * its Vorsatz fields lie. The inherited accessors turn a field into an identifier through the
 * virtual vorsatzIdentifier and pass that to getWert or setWert, so a subclass can move the
 * Vorsatz by overriding one method. Private Kennnummern and further texts are kept in maps of
 * their own, keyed by copies of the identifiers.
 */
#include "comp/tavoqor2/data/QORErklDaten.h"

#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostLogger.h"

namespace tavo::qor2 {

namespace vr = vindelrules_39_0;

QORErklDaten::QORErklDaten() : QORDaten(std::string()) {}

std::string QORErklDaten::toString(const vr::IIdentifier& feld) const {
    return QORIdentifier::toShortString(feld);
}

void QORErklDaten::dump() const {
    hostLog(plugin2::iface::LOG_PROGRESS,
            "QORErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QORDaten::dump();
}

std::string QORErklDaten::getPrivateKennnummer(const vr::IIdentifier& feld) const {
    // The lookup compares path, number and indices, so the same path with another index is another
    // field. Making the key throws std::invalid_argument when the identifier has no index.
    const auto entry = privateKennnummern_.find(QORIdentifier(feld));
    return entry == privateKennnummern_.end() ? std::string() : entry->second;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the text is moved into the map, which the check misses.
void QORErklDaten::setPrivateKennnummer(const vr::IIdentifier& feld, std::string kennnummer) {
    // try_emplace leaves an existing entry untouched and reports false, so the first Kennnummer is
    // still stored when the exception leaves.
    if (!privateKennnummern_.try_emplace(QORIdentifier(feld), std::move(kennnummer)).second)
        throw PrivateKennnummerFehler("Unter " + feld.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
}

void QORErklDaten::addWeiterenWert(const vr::IIdentifier& feld, std::string text) {
    weitereWerte_.emplace(QORIdentifier(feld), std::move(text));
}

const QORIdentifier& QORErklDaten::vorsatzIdentifier(Vorsatz feld) const {
    // Built on the first call and shared by all objects afterwards. The order must be that of the
    // enum Vorsatz, since the field's number is the array index: Vorsatz::OrdNrArt is 1 and gives
    // the second path.
    static const std::array<QORIdentifier, kVorsatzFelder> kPfade = {
        vorsatzPfad("/Vorsatzdat/Vorsatzdaten/unterfallart"), vorsatzPfad("/Vorsatzdat/Vorsatzdaten/ordNrArt"),
        vorsatzPfad("/Vorsatzdat/Vorsatzdaten/vorgang"),      vorsatzPfad("/Vorsatzdat/Vorsatzdaten/StNr"),
        vorsatzPfad("/Vorsatzdat/Vorsatzdaten/ID"),           vorsatzPfad("/Vorsatzdat/Vorsatzdaten/IDEhefrau"),
        vorsatzPfad("/Vorsatzdat/Vorsatzdaten/Zeitraum"),     vorsatzPfad("/Vorsatzdat/Vorsatzdaten/Erstelldatum"),
        vorsatzPfad("/Vorsatzdat/Vorsatzdaten/Erstellzeit"),  vorsatzPfad("/Vorsatzdat/Vorsatzdaten/AbsName"),
        vorsatzPfad("/Vorsatzdat/Vorsatzdaten/AbsStr"),       vorsatzPfad("/Vorsatzdat/Vorsatzdaten/AbsPlz"),
        vorsatzPfad("/Vorsatzdat/Vorsatzdaten/AbsOrt"),
    };
    return kPfade[static_cast<std::size_t>(feld)];
}

}  // namespace tavo::qor2
