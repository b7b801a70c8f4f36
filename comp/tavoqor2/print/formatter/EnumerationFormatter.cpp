#include "comp/tavoqor2/print/formatter/EnumerationFormatter.h"

#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"

namespace tavo::print2::businesslogic::formatter {

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const DataField& field = context.getField();
    const std::string& wert = field.getWert();
    setKennzahlWert(kennzahlWert, wert);
    const plugin2::iface::IPrintDaten* printDaten = context.getPrintDaten();
    if (printDaten != nullptr && isVariableSet(context, SCOPE_LOCAL, druckvariable::kOberflaechenwertDrucken))
        return printDaten->getEnumerationText(field.getId(), wert);
    return wert;
}

}  // namespace tavo::print2::businesslogic::formatter
