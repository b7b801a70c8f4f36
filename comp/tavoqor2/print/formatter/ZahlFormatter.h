#pragma once

#include <string>
#include <string_view>

#include "comp/tavoqor2/print/formatter/Formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// Numbers and amounts in German notation, by the field's number format:
/// "ha/a/m" splits an area into hectares, ares and square metres ("12345" prints "1/23/45");
/// "JJJJ" is a year, printed as it stands without a Kennzahl value;
/// any other number gets "," for "." and "." between groups of thousands, and a field of two decimal places
/// whose value holds none reads the value in hundredths ("123456" prints "1.234,56").
/// The Kennzahl value is the printed text. An empty value of a field whose decimal places are not 2 throws
/// std::out_of_range.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kennzahlWert) const override;

    /// Every "." replaced by ",".
    static std::string punktZuKomma(std::string_view text);
    /// A number text with exactly two decimals behind ","; a text without "," at the third position from its
    /// end counts in hundredths. A leading sign stays in front: "5" gives "0,05", "-5" gives "-0,05",
    /// "1234,56" stays.
    static std::string formatZweiNachkommastellen(std::string_view text);
    /// Hectares, ares and square metres of an area in square metres, at least "0/00/00" wide: "7" gives
    /// "0/00/07", "1234567" gives "123/45/67".
    static std::string formatHaAM(std::string_view text);
};

/// Amounts with cents; printed as numbers are.
class GeldMitCentFormatter final : public ZahlFormatter {};

/// Amounts in whole euros; printed as numbers are.
class GeldOhneCentFormatter final : public ZahlFormatter {};

}  // namespace tavo::print2::businesslogic::formatter
