#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

// Which rules run, in which order and with which timing index: full runs by rule kind, and partial runs by
// the changed field.

using namespace tavo_ustva_2021::testing;
using vindelrules_39_0::ValidierungsModus;
using Namen = std::vector<std::string>;

namespace {

const Namen kWurzel{
    "Erstellungsdatum_Pflichtfeld(0)",
    "Name_Pflichtfeld(0)",
    "Strasse_Pflichtfeld(0)",
    "PLZ_Pflichtfeld(0)",
    "Ort_Pflichtfeld(0)",
    "UStVA_Df_oder_Svz(0)",
};

const Namen kFehler{
    "UStVA_Laenge_Kz09",
    "Df_Kz09_Laenge",
    "Svz_Kz09_Laenge",
    "Berater_Name",
    "Berater_Adresse",
    "Berater_Anschrift",
    "Berater_Ort",
    "Berater_PostfachOrt",
    "Berater_PLZ",
    "Berater_Land",
    "Berater_Land_Ausland",
    "Berater_Postfachanschrift",
    "Berater_Hausnummerzusatz",
    "Unternehmer_Name",
    "Unternehmer_Adresse",
    "Unternehmer_Anschrift",
    "Unternehmer_Ort",
    "Unternehmer_PostfachOrt",
    "Unternehmer_PLZ",
    "Unternehmer_Land",
    "Unternehmer_Land_Ausland",
    "Unternehmer_Postfachanschrift",
    "Unternehmer_Hausnummerzusatz",
    "UStVA_Zeitraum_Pflichtfeld",
    "UStVA_Jahr_Pflichtfeld",
    "UStVA_Jahr_gleich_VZ",
    "UStVA_Steuernummer_Pflichtfeld",
    "UStVA_Kz09_Pflichtfeld",
    "UStVA_Kz23_Begr_Gemeinsam",
    "UStVA_Kz35_36_Gemeinsam",
    "UStVA_Kz46_47_Gemeinsam",
    "UStVA_Kz73_74_Gemeinsam",
    "UStVA_Kz76_80_Gemeinsam",
    "UStVA_Kz83_Gesamtsaldo_Pflichtfeld",
    "UStVA_Kz84_85_Gemeinsam",
    "UStVA_Kz95_98_Gemeinsam",
    "UStVA_Kz94_96_Gemeinsam",
    "Steuernummer_Pflichtfeld_0",
    "Df_Kz09_Pflichtfeld",
    "Df_Jahr_gleich_VZ",
    "Df_Jahr_Pflichtfeld",
    "Df_Kz23_Begr_Gemeinsam",
    "Steuernummer_Pflichtfeld_1",
    "Svz_Kz09_Pflichtfeld",
    "Svz_Kz38_Pflichtfeld",
    "Svz_Jahr_gleich_VZ",
    "Svz_Jahr_Pflichtfeld",
    "Svz_Kz23_Begr_Gemeinsam",
};

const Namen kHinweise{
    "Berater_Str_Hausnummer",
    "Unternehmer_Str_Hausnummer",
    "UStVA_Zeitraum_Zukunft",
    "UStVA_Zeitraum_nicht_beendet",
    "UStVA_Kz23_Hinweis",
    "UStVA_Kz41_Nullwertangabe_Hinweis",
    "UStVA_Kz44_Nullwertangabe_Hinweis",
    "UStVA_Kz49_Nullwertangabe_Hinweis",
    "UStVA_Kz43_Nullwertangabe_Hinweis",
    "UStVA_Kz48_Nullwertangabe_Hinweis",
    "UStVA_Kz86_Nullwertangabe_Hinweis",
    "UStVA_Kz35_Nullwertangabe_Hinweis",
    "UStVA_Kz77_Nullwertangabe_Hinweis",
    "UStVA_Kz76_Nullwertangabe_Hinweis",
    "UStVA_Kz91_Nullwertangabe_Hinweis",
    "UStVA_Kz89_Nullwertangabe_Hinweis",
    "UStVA_Kz93_Nullwertangabe_Hinweis",
    "UStVA_Kz95_Nullwertangabe_Hinweis",
    "UStVA_Kz94_Nullwertangabe_Hinweis",
    "UStVA_Kz42_Nullwertangabe_Hinweis",
    "UStVA_Kz60_Nullwertangabe_Hinweis",
    "UStVA_Kz21_Nullwertangabe_Hinweis",
    "UStVA_Kz45_Nullwertangabe_Hinweis",
    "UStVA_Kz46_Nullwertangabe_Hinweis",
    "UStVA_Kz73_Nullwertangabe_Hinweis",
    "UStVA_Kz84_Nullwertangabe_Hinweis",
    "UStVA_Kz61_Nullwertangabe_Hinweis",
    "UStVA_Kz62_Nullwertangabe_Hinweis",
    "UStVA_Kz67_Nullwertangabe_Hinweis",
    "UStVA_Kz63_Nullwertangabe_Hinweis",
    "UStVA_Kz64_Nullwertangabe_Hinweis",
    "UStVA_Kz59_Nullwertangabe_Hinweis",
    "UStVA_Kz65_Nullwertangabe_Hinweis",
    "UStVA_Kz69_Nullwertangabe_Hinweis",
    "UStVA_Kz39_Nullwertangabe_Hinweis",
    "UStVA_Kz50_Nullwertangabe_Hinweis",
    "UStVA_Kz37_Nullwertangabe_Hinweis",
    "Df_Kz23_Hinweis",
    "Svz_Kz23_Hinweis",
};

Namen folge(std::initializer_list<const Namen*> teile) {
    Namen alle;
    for (const Namen* teil : teile) alle.insert(alle.end(), teil->begin(), teil->end());
    return alle;
}

Namen gelaufen(const Werte& werte, std::int32_t regelart) {
    const vindelrules_39_0::DatenImpl daten = nutzdaten(werte);
    Ergebnisse ergebnisse;
    const Protokoll protokoll(false, true);
    validator().checkAll(&daten, {}, &ergebnisse, modus(regelart), &protokoll);
    return protokoll.gelaufen();
}

Namen teilweiseGelaufen(const std::string& feld, std::int32_t regelart) {
    const Protokoll protokoll(false, true);
    pruefeTeil(voranmeldung(), {feld}, regelart, protokoll);
    return protokoll.gelaufen();
}

}  // namespace

TEST(Laeufe, RootRulesFirstThenHintsBeforeErrors) {
    EXPECT_EQ(gelaufen(voranmeldung(), ValidierungsModus::FEHLER), folge({&kWurzel, &kFehler}));
    EXPECT_EQ(gelaufen(voranmeldung(), ValidierungsModus::HINWEIS), kHinweise);
    EXPECT_EQ(gelaufen(voranmeldung(), ValidierungsModus::ALLE), folge({&kWurzel, &kHinweise, &kFehler}));
}

TEST(Laeufe, WithoutTheRootGroupOnlyTheRootRulesRun) {
    EXPECT_EQ(gelaufen({}, ValidierungsModus::FEHLER), kWurzel);
    EXPECT_EQ(gelaufen({}, ValidierungsModus::HINWEIS), Namen{});
    EXPECT_EQ(pruefe({}, ValidierungsModus::FEHLER),
              (std::vector<Eintrag>{
                  {true, "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", "110085074",
                   "/Anmeldungssteuern/Erstellungsdatum(-2,1,1)", "Das Erstellungsdatum ist ein Pflichtfeld."},
                  {true, "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld", "110085075",
                   "/Anmeldungssteuern/DatenLieferant/Name(-2,1,1,1)",
                   "Bitte machen Sie Angaben im Feld '$/[]/Anmeldungssteuern[1]/DatenLieferant[1]/Name[1]$'."},
                  {true, "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld", "110085076",
                   "/Anmeldungssteuern/DatenLieferant/Strasse(-2,1,1,1)",
                   "Bitte machen Sie Angaben im Feld '$/[]/Anmeldungssteuern[1]/DatenLieferant[1]/Strasse[1]$'."},
                  {true, "/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld", "110085077",
                   "/Anmeldungssteuern/DatenLieferant/PLZ(-2,1,1,1)",
                   "Bitte machen Sie Angaben im Feld '$/[]/Anmeldungssteuern[1]/DatenLieferant[1]/PLZ[1]$'."},
                  {true, "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld", "110085078",
                   "/Anmeldungssteuern/DatenLieferant/Ort(-2,1,1,1)",
                   "Bitte machen Sie Angaben im Feld '$/[]/Anmeldungssteuern[1]/DatenLieferant[1]/Ort[1]$'."},
                  {true, "/Anmeldungssteuern/Steuerfall/UStVA_Df_oder_Svz", "110085099",
                   "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer(-2,1,1,1,1)",
                   "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung oder "
                   "Umsatzsteuersondervorauszahlung angegeben sein."},
              }));
}

TEST(Laeufe, PartialRunsTakeTheRulesOfTheChangedField) {
    struct Fall {
        const char* feld;
        std::int32_t regelart;
        Namen regeln;
    };
    const Fall faelle[] = {
        {"Steuerfall/Berater/Str", ValidierungsModus::FEHLER, {"Berater_Adresse", "Berater_Anschrift"}},
        {"Steuerfall/Berater/Str",
         ValidierungsModus::ALLE,
         {"Berater_Adresse", "Berater_Anschrift", "Berater_Str_Hausnummer"}},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Kz38", ValidierungsModus::HINWEIS, {}},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Kz38", ValidierungsModus::FEHLER, {"Svz_Kz38_Pflichtfeld"}},
        {"Steuerfall/Umsatzsteuervoranmeldung/Zeitraum",
         ValidierungsModus::ALLE,
         {"UStVA_Zeitraum_Pflichtfeld", "UStVA_Zeitraum_Zukunft", "UStVA_Zeitraum_nicht_beendet"}},
        {"Steuerfall/Dauerfristverlaengerung/Steuernummer",
         ValidierungsModus::FEHLER,
         {"UStVA_Df_oder_Svz", "Steuernummer_Pflichtfeld_0"}},
        {"Steuerfall/Umsatzsteuervoranmeldung/Kz09",
         ValidierungsModus::FEHLER,
         {"UStVA_Laenge_Kz09", "UStVA_Kz09_Pflichtfeld"}},
        // No rule reports on these fields; the last one has the highest internal number.
        {"DatenLieferant/Telefon", ValidierungsModus::ALLE, {}},
        {"ZWP/Transferaufgabe", ValidierungsModus::ALLE, {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(teilweiseGelaufen(fall.feld, fall.regelart), fall.regeln) << fall.feld << " " << fall.regelart;
    }
}

TEST(Laeufe, PartialRunReportsOnlyForTheChangedFields) {
    // A missing Kz83 and Kz35 without Kz36: the check after a change of the pair reports the pair alone.
    const Werte werte = mit(voranmeldung(), {{"Steuerfall/Umsatzsteuervoranmeldung/Kz35", "100"},
                                             {"Steuerfall/Umsatzsteuervoranmeldung/Kz83", ""}});
    const Protokoll protokoll;
    const auto ids = [&](const std::vector<std::string>& felder) {
        std::vector<std::string> result;
        for (const Eintrag& e : pruefeTeil(werte, felder, ValidierungsModus::FEHLER, protokoll)) {
            result.push_back(e.id);
        }
        return result;
    };
    EXPECT_EQ(ids({"Steuerfall/Umsatzsteuervoranmeldung/Kz35", "Steuerfall/Umsatzsteuervoranmeldung/Kz36"}),
              std::vector<std::string>{"110085065"});
}
