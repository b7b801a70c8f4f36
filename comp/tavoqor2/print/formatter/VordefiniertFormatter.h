#pragma once

#include "comp/tavoqor2/print/formatter/Formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// A field of a predefined type, by the type's name: a tax number ("Steuernummer") prints in the display
/// format of its federal state when the host can convert it, and as it stands otherwise; every other type
/// prints as it stands. The Kennzahl value is the value, for the short dates ("DATUM_MMJJ",
/// "DATUM_TTMMJJ") its digits. A field without a type name is logged and prints with an empty Kennzahl
/// value.
class VordefiniertFormatter final : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

}  // namespace tavo::print2::businesslogic::formatter
