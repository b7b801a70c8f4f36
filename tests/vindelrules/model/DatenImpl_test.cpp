/*
 * Checks the text form of field identifiers, the store of field values and the record of results
 * that refer to such fields. The text form lists the path segments with their indices and makes
 * the store's content easy to compare. The store keeps the first value set for an identifier and
 * iterates in key order, while the result record keeps the order of the calls.
 */
#include "vindelrules/model/DatenImpl.h"

#include <gtest/gtest.h>

#include "vindelrules/model/ErgebnisFacade.h"
#include "vindelrules/model/IdentifierText.h"

using namespace vindelrules_39_0;

TEST(IdentifierText, SharedTextForm) {
    struct Fall {
        RtExternalIdentifier feld;
        const char* text;
    };
    // The first bracket holds the number given after the indices and is empty for NUMBER_NONE,
    // which is not the same as 0. A leading slash makes no difference. With too few indices the
    // last one still goes to the last segment: {1, 3} on A/B/C gives A[1], B[] and C[3].
    const Fall faelle[] = {
        {{"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", {1, 1, 1, 1}, NUMBER_NONE},
         "/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz81[1]"},
        {{"Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", {1, 1, 1, 1}, NUMBER_NONE},
         "/[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz81[1]"},
        {{"Gruppe/Feld", {1, 2}, 5}, "/[5]/Gruppe[1]/Feld[2]"},
        {{"A/B/C", {1, 3}, 7}, "/[7]/A[1]/B[]/C[3]"},
        {{"A/B/C", {1, 2, 3}, 7}, "/[7]/A[1]/B[2]/C[3]"},
        {{"Feld", {3}, NUMBER_NONE}, "/[]/Feld[3]"},
        {{"Feld", {3}, 0}, "/[0]/Feld[3]"},
        {{"Feld", {}, NUMBER_NONE}, "/[]/Feld[]"},
    };
    for (const auto& [feld, text] : faelle) EXPECT_EQ(identifierText(feld), text) << feld.getName();
    EXPECT_EQ(DatenImpl().toString(faelle[2].feld), "/[5]/Gruppe[1]/Feld[2]");
}

TEST(DatenImpl, KeepsTheFirstValueAndIteratesInKeyOrder) {
    DatenImpl daten;
    const RtExternalIdentifier kz81("/A/Kz81", {1, 1}, NUMBER_NONE);
    EXPECT_EQ(daten.getWert(kz81), "");

    daten.setWert(RtExternalIdentifier("/A/Kz83", {1, 1}, NUMBER_NONE), "3");
    daten.setWert(kz81, "1");
    // A new object with the same content is the same key, and the stored "1" is kept.
    daten.setWert(RtExternalIdentifier("/A/Kz81", {1, 1}, NUMBER_NONE), "2");
    daten.setWert(RtExternalIdentifier("/A/Kz81", {1, 2}, NUMBER_NONE), "4");
    EXPECT_EQ(daten.getWert(kz81), "1");

    std::vector<std::string> gelesen;
    // The iterator starts on the first entry, so next comes after the reads.
    for (const auto it = daten.iterator(); it->hasNext(); it->next()) {
        gelesen.push_back(identifierText(it->getIdentifier()) + "=" + it->getWert());
    }
    EXPECT_EQ(gelesen, (std::vector<std::string>{"/[]/A[1]/Kz81[1]=1", "/[]/A[1]/Kz81[2]=4", "/[]/A[1]/Kz83[1]=3"}));
}

TEST(ErgebnisFacade, RecordsInOrderAndCountsByCategory) {
    ErgebnisFacade ergebnis;
    const RtExternalIdentifier feld("/A/Kz81", {1, 1}, NUMBER_NONE);
    ergebnis.fehler("formalePruefung", "zahlZuLang", &feld, "zu lang", ART_WERTFEHLER, {&feld}, {}, {});
    ergebnis.hinweis("Regel", "110", &feld, "Hinweis", ART_WERTFEHLER, {}, {}, {});
    ergebnis.fehler("Regel", "111", nullptr, "ohne Feld", ART_AUSLASSUNGSFEHLER, {}, {}, {});

    // The count goes by category and takes in the error and the hint alike; the name in the next
    // line matches no record and does not narrow it.
    EXPECT_EQ(ergebnis.anzahl(ART_WERTFEHLER), 2);
    EXPECT_EQ(ergebnis.anzahl("gibtEsNicht", ART_WERTFEHLER), 2);
    EXPECT_EQ(ergebnis.anzahl(ART_AUSLASSUNGSFEHLER), 1);

    const auto eintraege = ergebnis.getEintraege();
    ASSERT_EQ(eintraege.size(), 3u);
    EXPECT_EQ(eintraege[0].id, "zahlZuLang");
    EXPECT_EQ(eintraege[0].art, ErgebnisFacade::ART_FEHLER);
    EXPECT_EQ(eintraege[0].feld.getName(), "/A/Kz81");
    EXPECT_EQ(eintraege[1].art, ErgebnisFacade::ART_HINWEIS);
    EXPECT_EQ(eintraege[1].regelName, "Regel");
    EXPECT_EQ(eintraege[2].text, "ohne Feld");
}
