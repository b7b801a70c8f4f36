#include <string_view>
#include <vector>

#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

// The period of an advance return against today, the date of the run's mode: a month "01" to "12" or a
// quarter "41" to "44" of the year in Jahr_2. Today never changes within a run.
namespace tavo_ustva_2021 {

namespace {

/// One period code and the part of today it is measured against: the month (1 to 12) or the quarter (1 to 4).
struct Zeitraum {
    const char* code;
    bool quartal;
    const char* nummer;
};

constexpr Zeitraum kZeitraeume[] = {
    {"41", true, "1"},  {"42", true, "2"},   {"43", true, "3"},   {"44", true, "4"},
    {"01", false, "1"}, {"02", false, "2"},  {"03", false, "3"},  {"04", false, "4"},
    {"05", false, "5"}, {"06", false, "6"},  {"07", false, "7"},  {"08", false, "8"},
    {"09", false, "9"}, {"10", false, "10"}, {"11", false, "11"}, {"12", false, "12"},
};

Zahl heutigerTeil(const Zeitraum& zeitraum) {
    return zeitraum.quartal ? quartal(heute()) : monat(heute());
}

/// The period is a month or quarter of today's year that today has not yet reached. The first month and
/// quarter are always reached.
Bedingung spaeterImJahr() {
    std::vector<Bedingung> zeitraeume;
    for (const Zeitraum& zeitraum : kZeitraeume) {
        if (std::string_view(zeitraum.nummer) == "1") continue;
        zeitraeume.push_back(text("Zeitraum") == zeitraum.code && heutigerTeil(zeitraum) < zeitraum.nummer);
    }
    return eineVon(std::move(zeitraeume));
}

/// The period is today's month or today's quarter.
Bedingung laufend() {
    std::vector<Bedingung> zeitraeume;
    for (const Zeitraum& zeitraum : kZeitraeume) {
        zeitraeume.push_back(text("Zeitraum") == zeitraum.code && heutigerTeil(zeitraum) == zeitraum.nummer);
    }
    return eineVon(std::move(zeitraeume));
}

Bedingung zeitraumAngegeben() {
    return existiert({kVoranmeldung}) && belegt({"Jahr_2"}) && belegt({"Zeitraum"});
}

}  // namespace

void zeitraumRegeln(std::vector<Regel>& regeln) {
    const Zahl jahrDerAnmeldung = jahr(datum("Jahr_2"));
    const Zahl diesesJahr = jahr(heute());

    RegelGruppe voranmeldung(regeln, kVoranmeldung);
    voranmeldung.hinweis(
        "UStVA_Zeitraum_Zukunft", "11085134", "Zeitraum",
        zeitraumAngegeben() && (jahrDerAnmeldung > diesesJahr || (jahrDerAnmeldung == diesesJahr && spaeterImJahr())),
        "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht "
        "für die Zukunft angemeldet werden. Bitte prüfen Sie Ihre Eingabe.");
    voranmeldung.hinweis("UStVA_Zeitraum_nicht_beendet", "11085136", "Zeitraum",
                         zeitraumAngegeben() && jahrDerAnmeldung == diesesJahr && laufend(),
                         "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.");
}

}  // namespace tavo_ustva_2021
