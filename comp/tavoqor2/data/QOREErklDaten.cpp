/*
 * Places the Vorsatz of qXML declaration data under "/Vorsatz" by building its identifiers once
 * per object and handing them to the inherited accessors through vorsatzIdentifier. The values
 * themselves stay in the block and are read with getWert.
 */
#include "comp/tavoqor2/data/QOREErklDaten.h"

#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostLogger.h"

namespace tavo::qor2 {

// The array must follow the order of the enum Vorsatz, because vorsatzIdentifier picks by
// position: Vorsatz::StNr has the value 3 and takes the fourth path. A left-out entry would still
// compile and leave an identifier with the path "" at the end.
QOREErklDaten::QOREErklDaten()
    : vorsatz_{vorsatzPfad("/Vorsatz/Unterfallart"), vorsatzPfad("/Vorsatz/OrdNrArt"),
               vorsatzPfad("/Vorsatz/Vorgang"),      vorsatzPfad("/Vorsatz/StNr"),
               vorsatzPfad("/Vorsatz/ID"),           vorsatzPfad("/Vorsatz/IDEhefrau"),
               vorsatzPfad("/Vorsatz/Zeitraum"),     vorsatzPfad("/Vorsatz/Erstelldatum"),
               vorsatzPfad("/Vorsatz/Erstellzeit"),  vorsatzPfad("/Vorsatz/AbsName"),
               vorsatzPfad("/Vorsatz/AbsStr"),       vorsatzPfad("/Vorsatz/AbsPlz"),
               vorsatzPfad("/Vorsatz/AbsOrt")},
      ordnungsbegriff_(vorsatzPfad("/Vorsatz/Ordnungsbegriff")) {}

std::string QOREErklDaten::toString(const vindelrules_39_0::IIdentifier& feld) const {
    return QORIdentifier::toString(feld);
}

void QOREErklDaten::dump() const {
    hostLog(plugin2::iface::LOG_PROGRESS,
            "QOREErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QORDaten::dump();  // NOLINT(bugprone-parent-virtual-call): this first line replaces that of QORErklDaten.
}

// The ordnungsbegriff_ read here is this class's identifier of a block value, not the text of the
// same name that getOrdnungsbegriff returns from the base class.
std::string QOREErklDaten::getStNr() const {
    return getOrdNrArt() == "S" ? getVorsatz(Vorsatz::StNr) : getWert(ordnungsbegriff_);
}

const QORIdentifier& QOREErklDaten::vorsatzIdentifier(Vorsatz feld) const {
    return vorsatz_[static_cast<std::size_t>(feld)];
}

}  // namespace tavo::qor2
