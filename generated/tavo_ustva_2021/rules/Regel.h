#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generated/tavo_ustva_2021/rules/Bedingung.h"
#include "vindelrules/core/iteration/IndexRange.h"

namespace vindelrules_39_0 {
class MainValidatorController;
}

namespace tavo_ustva_2021 {

/// Whether a rule reports an error or a hint.
enum class Regelart : std::int32_t { Fehler = 0, Hinweis = 1 };

/// One plausibility rule: where it stands, what it checks and what it reports. Built once per process and
/// then only read, by any number of runs at once.
///
/// The rule reads the single instance of its fields and groups: its loop runs over one state, that of its
/// error field (NUMBER_NONE, then index 1 on every level), so it reports at most once per run.
class Regel {
public:
    /// `pfad` is the rule path under which it is announced and reported ("/Anmeldungssteuern/Steuerfall/
    /// Berater/Berater_Name"), `name` the name under which the runners time it and by which they find it.
    Regel(std::string name, std::string pfad, Regelart art, std::string id, std::string fehlerFeld, Bedingung bedingung,
          std::string meldung);

    const std::string& getName() const noexcept { return name_; }
    const std::string& getPfad() const noexcept { return pfad_; }
    Regelart getArt() const noexcept { return art_; }
    const std::string& getId() const noexcept { return id_; }
    const std::string& getFehlerFeld() const noexcept { return fehlerFeld_; }
    const std::string& getMeldung() const noexcept { return meldung_; }
    /// The loop state at which the rule evaluates and reports.
    const vindelrules_39_0::Indices& getBereich() const noexcept { return bereich_.from(); }

    /// Runs the rule once: announces it, evaluates the condition for each state of its domain and reports
    /// its message for each state where it holds. A std::runtime_error while it evaluates or reports ends the
    /// rule with its evaluation error, at the domain's first state; every other exception leaves it.
    void pruefe(vindelrules_39_0::MainValidatorController& controller) const;

private:
    std::string name_;
    std::string pfad_;
    Regelart art_;
    std::string id_;
    std::string fehlerFeld_;
    Bedingung bedingung_;
    std::string meldung_;
    vindelrules_39_0::IndexRange bereich_;
};

/// The name of a rule, and the last part of its path when that differs: two rules that stand in different
/// groups may share the last part of their paths but not their names. A plain name converts implicitly, so
/// that a declaration names its rule by a literal.
struct Regelname {
    Regelname(const char* n) : name(n), pfadTeil(n) {}
    Regelname(const char* n, const char* teil) : name(n), pfadTeil(teil) {}

    std::string_view name;
    std::string_view pfadTeil;
};

/// Declares the rules that stand in one group: each rule's path is the group's path, "/" and its name.
///
///   RegelGruppe voranmeldung(regeln, kVoranmeldung);
///   voranmeldung.fehler("UStVA_Kz35_36_Gemeinsam", "110085065", "Kz35",
///                       uneinheitlich({"Kz35", "Kz36"}) && existiert({kVoranmeldung}),
///                       "Die Felder '$Kz35@-2@1@1@1@1$' und '$Kz36@-2@1@1@1@1$' sind gemeinsam einzugeben.");
///
/// A message names a field by "$" + unique name + "@-2" + "@1" per path level + "$"; the run replaces it by
/// the field's location.
class RegelGruppe {
public:
    RegelGruppe(std::vector<Regel>& regeln, std::string_view pfad) : regeln_(regeln), pfad_(pfad) {}

    void fehler(Regelname name, std::string_view id, std::string_view fehlerFeld, Bedingung bedingung,
                std::string_view meldung);
    void hinweis(Regelname name, std::string_view id, std::string_view fehlerFeld, Bedingung bedingung,
                 std::string_view meldung);

private:
    void neu(Regelname name, Regelart art, std::string_view id, std::string_view fehlerFeld, Bedingung bedingung,
             std::string_view meldung);

    std::vector<Regel>& regeln_;
    std::string_view pfad_;
};

}  // namespace tavo_ustva_2021
