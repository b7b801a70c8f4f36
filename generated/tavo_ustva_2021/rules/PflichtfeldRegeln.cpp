/*
 * Appends to the caller's list one rule for each required field, grouped by the place where the
 * field stands: the root, the data supplier and the three cases. Nothing is checked here. Each
 * call only builds a Regel, whose condition is evaluated later by Regel::pruefe, and each rule
 * reports on the same field that it tests. The names must agree with the run lists in
 * Regelwerk.cpp: its constructor throws when a rule declared here is in no list or a listed name
 * has no rule, so a rule added, renamed or removed here needs the same change there.
 */
#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

// A required field reports when it has no value. The fields of every payload need nothing else; the fields
// of a case only when the payload carries that case. A formally invalid value is neither filled nor empty,
// so it gets its formal error alone.
namespace tavo_ustva_2021 {

void pflichtfeldRegeln(std::vector<Regel>& regeln) {
    RegelGruppe wurzel(regeln, kAnmeldungssteuern);
    wurzel.fehler("Erstellungsdatum_Pflichtfeld", "110085074", "Erstellungsdatum", alleLeer({"Erstellungsdatum"}),
                  "Das Erstellungsdatum ist ein Pflichtfeld.");

    RegelGruppe lieferant(regeln, kDatenLieferant);
    // The placeholder carries one "@1" per path level, so the supplier's fields have three and the
    // fields of the cases below have four. A rule moved to a group at another depth needs its
    // message adjusted too.
    lieferant.fehler("Name_Pflichtfeld", "110085075", "Name_0", alleLeer({"Name_0"}),
                     "Bitte machen Sie Angaben im Feld '$Name_0@-2@1@1@1$'.");
    lieferant.fehler("Strasse_Pflichtfeld", "110085076", "Strasse", alleLeer({"Strasse"}),
                     "Bitte machen Sie Angaben im Feld '$Strasse@-2@1@1@1$'.");
    lieferant.fehler("PLZ_Pflichtfeld", "110085077", "PLZ_0", alleLeer({"PLZ_0"}),
                     "Bitte machen Sie Angaben im Feld '$PLZ_0@-2@1@1@1$'.");
    lieferant.fehler("Ort_Pflichtfeld", "110085078", "Ort_0", alleLeer({"Ort_0"}),
                     "Bitte machen Sie Angaben im Feld '$Ort_0@-2@1@1@1$'.");

    RegelGruppe voranmeldung(regeln, kVoranmeldung);
    // An absent case has empty fields as well, so alleLeer alone would also hold there: a payload
    // with only a Dauerfrist would get all five errors of this group.
    voranmeldung.fehler("UStVA_Zeitraum_Pflichtfeld", "110085037", "Zeitraum",
                        alleLeer({"Zeitraum"}) && existiert({kVoranmeldung}),
                        "Bitte machen Sie Angaben zum Anmeldungszeitraum.");
    // The id does not identify a rule: 110085048 is used again for Jahr_0 and Jahr_1, as 110085044
    // and 110085045 are for the other cases. What tells the reports apart is the field.
    voranmeldung.fehler("UStVA_Jahr_Pflichtfeld", "110085048", "Jahr_2",
                        alleLeer({"Jahr_2"}) && existiert({kVoranmeldung}),
                        "Bitte machen Sie Angaben im Feld '$Jahr_2@-2@1@1@1@1$'.");
    voranmeldung.fehler("UStVA_Steuernummer_Pflichtfeld", "110085044", "Steuernummer_2",
                        alleLeer({"Steuernummer_2"}) && existiert({kVoranmeldung}),
                        "Bitte machen Sie Angaben im Feld '$Steuernummer_2@-2@1@1@1@1$'.");
    voranmeldung.fehler("UStVA_Kz09_Pflichtfeld", "110085045", "Kz09_2",
                        alleLeer({"Kz09_2"}) && existiert({kVoranmeldung}), "Die Kennziffer 09 ist ein Pflichtfeld.");
    voranmeldung.fehler("UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064", "Kz83",
                        alleLeer({"Kz83"}) && existiert({kVoranmeldung}),
                        "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'.");

    RegelGruppe dauerfrist(regeln, kDauerfrist);
    // The first name is the unique one that the run list uses, the second ends the path. This rule
    // and its counterpart for Steuernummer_1 both have paths ending in
    // "/Steuernummer_Pflichtfeld", while a shared first name would make the lookup by name find
    // only one of them.
    dauerfrist.fehler({"Steuernummer_Pflichtfeld_0", "Steuernummer_Pflichtfeld"}, "110085044", "Steuernummer_0",
                      alleLeer({"Steuernummer_0"}) && existiert({kDauerfrist}),
                      "Bitte machen Sie Angaben im Feld '$Steuernummer_0@-2@1@1@1@1$'.");
    dauerfrist.fehler("Df_Kz09_Pflichtfeld", "110085045", "Kz09_0", alleLeer({"Kz09_0"}) && existiert({kDauerfrist}),
                      "Die Kennziffer 09 ist ein Pflichtfeld.");
    dauerfrist.fehler("Df_Jahr_Pflichtfeld", "110085048", "Jahr_0", alleLeer({"Jahr_0"}) && existiert({kDauerfrist}),
                      "Bitte machen Sie Angaben im Feld '$Jahr_0@-2@1@1@1@1$'.");

    RegelGruppe sondervorauszahlung(regeln, kSondervorauszahlung);
    sondervorauszahlung.fehler({"Steuernummer_Pflichtfeld_1", "Steuernummer_Pflichtfeld"}, "110085044",
                               "Steuernummer_1", alleLeer({"Steuernummer_1"}) && existiert({kSondervorauszahlung}),
                               "Bitte machen Sie Angaben im Feld '$Steuernummer_1@-2@1@1@1@1$'.");
    sondervorauszahlung.fehler("Svz_Kz09_Pflichtfeld", "110085045", "Kz09_1",
                               alleLeer({"Kz09_1"}) && existiert({kSondervorauszahlung}),
                               "Die Kennziffer 09 ist ein Pflichtfeld.");
    // An empty Kz38 is not taken as zero: the message asks for an explicit 0 where there is no
    // amount.
    sondervorauszahlung.fehler("Svz_Kz38_Pflichtfeld", "110085143", "Kz38",
                               alleLeer({"Kz38"}) && existiert({kSondervorauszahlung}),
                               "Bitte machen Sie Angaben im Feld '$Kz38@-2@1@1@1@1$' (gegebenenfalls 0,-).");
    sondervorauszahlung.fehler("Svz_Jahr_Pflichtfeld", "110085048", "Jahr_1",
                               alleLeer({"Jahr_1"}) && existiert({kSondervorauszahlung}),
                               "Bitte machen Sie Angaben im Feld '$Jahr_1@-2@1@1@1@1$'.");
}

}  // namespace tavo_ustva_2021
