#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

// The tax base and the tax of one line of the return are given together or not at all. Only presence
// counts: two amounts of any value, 0 included, satisfy a pair. The error stands on the tax base, whichever
// of the two is missing.
namespace tavo_ustva_2021 {

void betragspaarRegeln(std::vector<Regel>& regeln) {
    RegelGruppe voranmeldung(regeln, kVoranmeldung);
    voranmeldung.fehler("UStVA_Kz35_36_Gemeinsam", "110085065", "Kz35",
                        uneinheitlich({"Kz35", "Kz36"}) && existiert({kVoranmeldung}),
                        "Die Felder '$Kz35@-2@1@1@1@1$' und '$Kz36@-2@1@1@1@1$' sind gemeinsam einzugeben.");
    voranmeldung.fehler("UStVA_Kz46_47_Gemeinsam", "110085066", "Kz46",
                        uneinheitlich({"Kz46", "Kz47"}) && existiert({kVoranmeldung}),
                        "Die Felder '$Kz46@-2@1@1@1@1$' und '$Kz47@-2@1@1@1@1$' sind gemeinsam einzugeben.");
    voranmeldung.fehler("UStVA_Kz73_74_Gemeinsam", "110085068", "Kz73",
                        uneinheitlich({"Kz73", "Kz74"}) && existiert({kVoranmeldung}),
                        "Die Felder '$Kz73@-2@1@1@1@1$' und '$Kz74@-2@1@1@1@1$' sind gemeinsam einzugeben.");
    voranmeldung.fehler("UStVA_Kz76_80_Gemeinsam", "110085069", "Kz76",
                        uneinheitlich({"Kz76", "Kz80"}) && existiert({kVoranmeldung}),
                        "Die Felder '$Kz76@-2@1@1@1@1$' und '$Kz80@-2@1@1@1@1$' sind gemeinsam einzugeben.");
    voranmeldung.fehler("UStVA_Kz84_85_Gemeinsam", "110085072", "Kz84",
                        uneinheitlich({"Kz84", "Kz85"}) && existiert({kVoranmeldung}),
                        "Die Felder '$Kz84@-2@1@1@1@1$' und '$Kz85@-2@1@1@1@1$' sind gemeinsam einzugeben.");
    voranmeldung.fehler("UStVA_Kz94_96_Gemeinsam", "110085071", "Kz94",
                        uneinheitlich({"Kz94", "Kz96"}) && existiert({kVoranmeldung}),
                        "Die Felder '$Kz94@-2@1@1@1@1$' und '$Kz96@-2@1@1@1@1$' sind gemeinsam einzugeben.");
    voranmeldung.fehler("UStVA_Kz95_98_Gemeinsam", "110085070", "Kz95",
                        uneinheitlich({"Kz95", "Kz98"}) && existiert({kVoranmeldung}),
                        "Die Felder '$Kz95@-2@1@1@1@1$' und '$Kz98@-2@1@1@1@1$' sind gemeinsam einzugeben.");
}

}  // namespace tavo_ustva_2021
