#pragma once

#include "comp/tavoqor2/print/formatter/Formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// A yes field: the global text "k_true_drucktext", in which "${wert}" stands for the value, or the value
/// itself when that text is missing or empty. The Kennzahl value is the value.
class JaFormatter final : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

/// A yes/no field: the value is yes when it equals the field's local variable "jaWert" (without one, only the
/// empty value is yes), and prints as the global text "k_true_drucktext" or "k_false_drucktext" with
/// "${wert}" standing for the value, or as the value itself when that text is missing or empty. The Kennzahl
/// value is the value.
class JaNeinFormatter final : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

}  // namespace tavo::print2::businesslogic::formatter
