#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

// The year of every case is the assessment year of the data type. When the payload names an adviser, a
// client or an entrepreneur, Kz09 holds the 5-character manufacturer id alone. A payload carries one case.
namespace tavo_ustva_2021 {

void jahrUndFallRegeln(std::vector<Regel>& regeln) {
    constexpr char kMeldungJahr[] = "Das Jahr muss dem Veranlagungszeitraum entsprechen.";

    RegelGruppe voranmeldung(regeln, kVoranmeldung);
    voranmeldung.fehler("UStVA_Jahr_gleich_VZ", "110085047", "Jahr_2",
                        belegt({"Jahr_2"}) && datum("Jahr_2") != veranlagungszeitraum() && existiert({kVoranmeldung}),
                        kMeldungJahr);
    RegelGruppe dauerfrist(regeln, kDauerfrist);
    dauerfrist.fehler("Df_Jahr_gleich_VZ", "110085130", "Jahr_0",
                      belegt({"Jahr_0"}) && datum("Jahr_0") != veranlagungszeitraum() && existiert({kDauerfrist}),
                      kMeldungJahr);
    RegelGruppe sondervorauszahlung(regeln, kSondervorauszahlung);
    sondervorauszahlung.fehler(
        "Svz_Jahr_gleich_VZ", "110085131", "Jahr_1",
        belegt({"Jahr_1"}) && datum("Jahr_1") != veranlagungszeitraum() && existiert({kSondervorauszahlung}),
        kMeldungJahr);

    // A missing Kz09 has the length 0 that may be larger, which differs from 5: it reports as well.
    RegelGruppe steuerfall(regeln, kSteuerfall);
    steuerfall.fehler(
        "UStVA_Laenge_Kz09", "110085046", "Kz09_2",
        existiertEines({kBerater, kMandant, kUnternehmer}) && laenge("Kz09_2") != "5" && existiert({kVoranmeldung}),
        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
        "'$Kz09_2@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten.");
    steuerfall.fehler(
        "Df_Kz09_Laenge", "110085046", "Kz09_0",
        existiertEines({kBerater, kMandant, kUnternehmer}) && laenge("Kz09_0") != "5" && existiert({kDauerfrist}),
        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
        "'$Kz09_0@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten.");
    steuerfall.fehler("Svz_Kz09_Laenge", "110085046", "Kz09_1",
                      existiertEines({kBerater, kMandant, kUnternehmer}) && laenge("Kz09_1") != "5" &&
                          existiert({kSondervorauszahlung}),
                      "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld "
                      "'$Kz09_1@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten.");

    // No case at all reports too: the count 0 may be larger, so it may not be 1.
    steuerfall.fehler("UStVA_Df_oder_Svz", "110085099", "Steuernummer_0",
                      anzahl({kVoranmeldung, kDauerfrist, kSondervorauszahlung}) != "1",
                      "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverlängerung oder "
                      "Umsatzsteuersondervorauszahlung angegeben sein.");
}

}  // namespace tavo_ustva_2021
