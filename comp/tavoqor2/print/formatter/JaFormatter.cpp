#include "comp/tavoqor2/print/formatter/JaFormatter.h"

#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"
#include "util/StringUtils.h"

namespace tavo::print2::businesslogic::formatter {

using namespace druckvariable;

namespace {

/// The print text with the value in place of "${wert}"; the value when there is no print text.
std::string drucktext(const std::string& vorlage, const std::string& wert) {
    return vorlage.empty() ? wert : util::replaceAll(vorlage, "${wert}", wert);
}

}  // namespace

std::string JaFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const std::string& wert = context.getField().getWert();
    setKennzahlWert(kennzahlWert, wert);
    return drucktext(textVariable(context, SCOPE_GLOBAL, kTrueDrucktext), wert);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const std::string& wert = context.getField().getWert();
    setKennzahlWert(kennzahlWert, wert);
    const bool ja = wert == textVariable(context, SCOPE_LOCAL, kJaWert);
    return drucktext(textVariable(context, SCOPE_GLOBAL, ja ? kTrueDrucktext : kFalseDrucktext), wert);
}

}  // namespace tavo::print2::businesslogic::formatter
