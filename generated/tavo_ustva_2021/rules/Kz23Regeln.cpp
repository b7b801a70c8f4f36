#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

// Every case has a mark Kz23 ("further or deviating information follows") and its text. Given alone, either
// is an error; given together, a hint tells that the tax office will examine them. A case that is absent
// has neither, so these rules need no test of the group.
namespace tavo_ustva_2021 {

void kz23Regeln(std::vector<Regel>& regeln) {
    constexpr char kHinweis[] =
        "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung ist nur zu "
        "machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte "
        "berücksichtigt werden sollen.";

    RegelGruppe voranmeldung(regeln, kVoranmeldung);
    voranmeldung.fehler("UStVA_Kz23_Begr_Gemeinsam", "11085137", "Kz23_2",
                        uneinheitlich({"Kz23_2", "Kz23_Begruendung_2"}),
                        "Es wurde im Feld $Kz23_2@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben "
                        "oder Sachverhalte zu berücksichtigen sind. Im Feld $Kz23_Begruendung_2@-2@1@1@1@1$ wurden "
                        "jedoch keine Angaben gemacht oder umgekehrt.");
    voranmeldung.hinweis("UStVA_Kz23_Hinweis", "110085049", "Kz23_2", belegt({"Kz23_2", "Kz23_Begruendung_2"}),
                         kHinweis);

    RegelGruppe dauerfrist(regeln, kDauerfrist);
    dauerfrist.fehler("Df_Kz23_Begr_Gemeinsam", "11085137", "Kz23_0", uneinheitlich({"Kz23_0", "Kz23_Begruendung_0"}),
                      "Es wurde im Feld $Kz23_0@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben "
                      "oder Sachverhalte zu berücksichtigen sind. Im Feld $Kz23_Begruendung_0@-2@1@1@1@1$ wurden "
                      "jedoch keine Angaben gemacht oder umgekehrt.");
    dauerfrist.hinweis("Df_Kz23_Hinweis", "110085049", "Kz23_0", belegt({"Kz23_0", "Kz23_Begruendung_0"}), kHinweis);

    RegelGruppe sondervorauszahlung(regeln, kSondervorauszahlung);
    sondervorauszahlung.fehler("Svz_Kz23_Begr_Gemeinsam", "11085137", "Kz23_1",
                               uneinheitlich({"Kz23_1", "Kz23_Begruendung_1"}),
                               "Es wurde im Feld $Kz23_1@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende "
                               "Angaben oder Sachverhalte zu berücksichtigen sind. Im Feld "
                               "$Kz23_Begruendung_1@-2@1@1@1@1$ wurden jedoch keine Angaben gemacht oder umgekehrt.");
    sondervorauszahlung.hinweis("Svz_Kz23_Hinweis", "110085049", "Kz23_1", belegt({"Kz23_1", "Kz23_Begruendung_1"}),
                                kHinweis);
}

}  // namespace tavo_ustva_2021
