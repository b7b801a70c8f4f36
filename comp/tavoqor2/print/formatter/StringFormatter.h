#pragma once

#include "comp/tavoqor2/print/formatter/Formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// Free text: the value as it stands, and the same as Kennzahl value. "Gmbh & Co" prints "Gmbh & Co".
class StringFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

/// The formatter of field formats that have none of their own; it prints as StringFormatter does.
class DefaultFormatter final : public StringFormatter {};

}  // namespace tavo::print2::businesslogic::formatter
