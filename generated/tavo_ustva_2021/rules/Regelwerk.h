#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "generated/tavo_ustva_2021/rules/Regel.h"

namespace tavo_ustva_2021 {

/// The 93 rules of the rule set and the order in which they run, built once per process (safely under
/// concurrent first use) and then only read.
///
/// A full run takes the root rules once, then for the root instance the error rules, the hint rules or both
/// (hints first). A partial run takes the rules whose error field is a changed field, in the same order.
/// To add a rule: declare it in the file of its family (RegelGruppe::fehler or ::hinweis, with its
/// condition in the language of Bedingung.h), name it at its place in one of the run lists of
/// Regelwerk.cpp, and give it a payload in the table of the rule-set test. The partial runs follow from
/// its error field. A rule that stands in no run list, or in the list of the other kind, stops the rule
/// set from being built.
class Regelwerk {
public:
    using Folge = std::vector<const Regel*>;

    static const Regelwerk& instanz();

    Regelwerk(const Regelwerk&) = delete;
    Regelwerk& operator=(const Regelwerk&) = delete;

    /// The error rules of the whole payload.
    const Folge& wurzelregeln() const noexcept { return wurzel_; }
    /// The error rules and the hint rules of the root instance.
    const Folge& fehlerregeln() const noexcept { return fehler_; }
    const Folge& hinweisregeln() const noexcept { return hinweise_; }

    /// The error rules (root rules first) or the hint rules that report on the field with that internal
    /// number, in run order; empty for any other number.
    const Folge& fehlerregelnFuer(std::int32_t feldNummer) const;
    const Folge& hinweisregelnFuer(std::int32_t feldNummer) const;

    /// Every rule, in the order of the families' declarations.
    const std::vector<Regel>& alle() const noexcept { return regeln_; }
    /// Throws std::out_of_range for a name that no rule has.
    const Regel& regel(std::string_view name) const;

private:
    Regelwerk();

    std::vector<Regel> regeln_;
    Folge wurzel_;
    Folge fehler_;
    Folge hinweise_;
    std::map<std::int32_t, Folge> fehlerNachFeld_;
    std::map<std::int32_t, Folge> hinweiseNachFeld_;
};

}  // namespace tavo_ustva_2021
