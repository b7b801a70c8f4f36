/*
 * Copies the field's value into both outputs, the returned print text and the Kennzahl value,
 * converting nothing on the way.
 */
#include "comp/tavoqor2/print/formatter/StringFormatter.h"

namespace tavo::print2::businesslogic::formatter {

std::string StringFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const std::string& wert = context.getField().getWert();
    setKennzahlWert(kennzahlWert, wert);
    return wert;
}

}  // namespace tavo::print2::businesslogic::formatter
