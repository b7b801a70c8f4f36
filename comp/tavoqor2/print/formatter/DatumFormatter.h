#pragma once

#include "comp/tavoqor2/print/formatter/Formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// A date, by the field's date format, completed with the assessment year where the value lacks it:
/// "MM" prints "03" in 2021 as "03.2021" (Kennzahl value the same); "TT.MM." prints "24.12." as
/// "24.12.2021" (Kennzahl value "2412"); "JJJJMMTT" prints "20210131" as "31.01.2021" (Kennzahl value
/// empty); any other format prints the value, with its digits as Kennzahl value.
class DatumFormatter final : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

/// A date range "TT.MM.JJJJ-TT.MM.JJJJ", printed as it stands. Its Kennzahl value is its digits; for the
/// fields whose id ends with "/0500703", "/0501903" or "/0503903" it is the part of the range within the
/// assessment year as "TTMMTTMM" instead, or "keinWert" when the range lies wholly before or after it.
class DatumBereichFormatter final : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;
};

}  // namespace tavo::print2::businesslogic::formatter
