#pragma once

#include "comp/tavoqor2/print/formatter/Formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// A value of a closed list: printed as it stands or, when the field's local variable
/// "oberflaechenwertDrucken" is set (whatever its value) and a print data view is at hand, as the display
/// text that the view gives for it. The Kennzahl value is the value.
class EnumerationFormatter final : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

}  // namespace tavo::print2::businesslogic::formatter
