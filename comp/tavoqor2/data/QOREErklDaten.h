#pragma once

#include <array>
#include <string>

#include "comp/tavoqor2/data/QORErklDaten.h"

namespace tavo::qor2 {

/// Declaration data of a qXML payload, whose Vorsatz lies under "/Vorsatz". Its `toString` is the location
/// text of an identifier without prefix. The tax number of its Vorsatz is "/Vorsatz/StNr" only when
/// "/Vorsatz/OrdNrArt" is exactly "S", else the "/Vorsatz/Ordnungsbegriff".
class QOREErklDaten : public QORErklDaten {
public:
    QOREErklDaten();

    std::string toString(const vindelrules_39_0::IIdentifier& feld) const override;
    void dump() const override;
    std::string getStNr() const override;

protected:
    const QORIdentifier& vorsatzIdentifier(Vorsatz feld) const override;

private:
    std::array<QORIdentifier, kVorsatzFelder> vorsatz_;
    QORIdentifier ordnungsbegriff_;
};

}  // namespace tavo::qor2
