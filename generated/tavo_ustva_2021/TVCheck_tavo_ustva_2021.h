#pragma once

#include <cstdint>

#include "generated/tavo_ustva_2021/rules/Regelwerk.h"
#include "vindelrules/core/ITeilValidierungChecker.h"

namespace tavo_ustva_2021 {

class R_tavo_ustva_2021;

/// The checkers of a partial validation: for the internal number of a changed field, the rules that report
/// on it, in run order and each timed with the first of the given indices. A number that no rule reports on
/// (negative ones included) runs nothing. Each checker borrows the rule set, which must outlive it.

/// The error rules of the field, root rules first.
class TVCheckFehler_tavo_ustva_2021 : public vindelrules_39_0::ITeilValidierungChecker {
public:
    explicit TVCheckFehler_tavo_ustva_2021(const R_tavo_ustva_2021& regelsatz) : regelsatz_(regelsatz) {}
    void check(vindelrules_39_0::MainValidatorController& controller, std::int32_t feldNummer,
               const vindelrules_39_0::Indices& indices) override;

private:
    const R_tavo_ustva_2021& regelsatz_;
};

/// The hint rules of the field.
class TVCheckHinweis_tavo_ustva_2021 : public vindelrules_39_0::ITeilValidierungChecker {
public:
    explicit TVCheckHinweis_tavo_ustva_2021(const R_tavo_ustva_2021& regelsatz) : regelsatz_(regelsatz) {}
    void check(vindelrules_39_0::MainValidatorController& controller, std::int32_t feldNummer,
               const vindelrules_39_0::Indices& indices) override;

private:
    const R_tavo_ustva_2021& regelsatz_;
};

/// The error rules of the field, then its hint rules.
class TVCheckAlle_tavo_ustva_2021 : public vindelrules_39_0::ITeilValidierungChecker {
public:
    explicit TVCheckAlle_tavo_ustva_2021(const R_tavo_ustva_2021& regelsatz)
        : fehler_(regelsatz), hinweise_(regelsatz) {}
    void check(vindelrules_39_0::MainValidatorController& controller, std::int32_t feldNummer,
               const vindelrules_39_0::Indices& indices) override;

private:
    TVCheckFehler_tavo_ustva_2021 fehler_;
    TVCheckHinweis_tavo_ustva_2021 hinweise_;
};

/// The pass over the changed fields before the rules run; it runs no rule.
class TVCheckPreliminary_tavo_ustva_2021 : public vindelrules_39_0::ITeilValidierungChecker {
public:
    explicit TVCheckPreliminary_tavo_ustva_2021(const R_tavo_ustva_2021&) {}
    void check(vindelrules_39_0::MainValidatorController&, std::int32_t, const vindelrules_39_0::Indices&) override {}
};

}  // namespace tavo_ustva_2021
