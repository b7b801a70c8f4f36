/*
 * Checks that DefdatenSteuernummerImpl turns the answers of a host into the interfaces of the
 * vindelrules library. Each test fills a FakeHostDefinitionen, builds the adapter on it and
 * compares both the values that come back and, in places, the arguments the host was asked with.
 * The adapter returns references to objects it refills, so a result has to be used before the same
 * question is asked again.
 */
#include "comp/tavoqor2/refdata/DefdatenSteuernummerImpl.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/comp/support/FakeHostDefinitionen.h"

using tavo::fakes::FakeHostDefinitionen;
using tavo::qor2::DefdatenSteuernummerImpl;

TEST(DefdatenSteuernummerImpl, FormatIsACopyRefilledByEveryQuestion) {
    FakeHostDefinitionen host;
    host.formate[91] = {3, 3, 0, 4, "", "/", "/", ""};
    // Four different lengths and distinct texts make a swapped field visible: 2, 4, 1 and 5 must
    // come back as Teil1, Finanzamt, Reserviert and Teil2.
    host.formate[28] = {2, 4, 1, 5, "0", "", " ", "-"};
    const DefdatenSteuernummerImpl adapter(host);

    const vindelrules_39_0::IFormatierung& bayern = adapter.getFormatierung(91);
    EXPECT_EQ(bayern.getLaengeTeil2(), 4);
    EXPECT_EQ(bayern.getTextNachFinanzamt(), "/");
    const vindelrules_39_0::IFormatierung& bw = adapter.getFormatierung(28);
    // Both references name one object, so bayern now shows the values of state 28. That is why its
    // own values are checked before the second call.
    EXPECT_EQ(&bayern, &bw);
    EXPECT_EQ(bw.getLaengeTeil1(), 2);
    EXPECT_EQ(bw.getLaengeFinanzamt(), 4);
    EXPECT_EQ(bw.getLaengeReserviert(), 1);
    EXPECT_EQ(bw.getLaengeTeil2(), 5);
    EXPECT_EQ(bw.getTextVorFinanzamt(), "0");
    EXPECT_EQ(bw.getTextNachFinanzamt(), "");
    EXPECT_EQ(bw.getTextNachTeil1(), " ");
    EXPECT_EQ(bw.getTextNachTeil2(), "-");
    EXPECT_EQ(FakeHostDefinitionen::antwortenAlive, 0);  // the host's answer objects are deleted

    // A state for which the host has no format ends in an exception, not in an empty format.
    EXPECT_THROW(adapter.getFormatierung(99), std::runtime_error);
}

TEST(DefdatenSteuernummerImpl, CheckDigitMethodPassesItsArgumentsInOrder) {
    FakeHostDefinitionen host;
    host.verfahren[91] = {"Modifiziertes 11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, {1, 2}};
    const DefdatenSteuernummerImpl adapter(host);
    const auto& verfahren = adapter.getPruefziffernverfahren(91, 9198, 123);
    // Three different numbers, so two arguments passed in the wrong order would be noticed.
    EXPECT_EQ(host.verfahrenGefragt, (std::vector<std::int32_t>{91, 9198, 123}));
    EXPECT_EQ(verfahren.getName(), "Modifiziertes 11er-Verfahren");
    EXPECT_EQ(verfahren.getFaktoren().size(), 12u);
    EXPECT_EQ(verfahren.getSummanden(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(FakeHostDefinitionen::antwortenAlive, 0);
}

TEST(DefdatenSteuernummerImpl, AddressTakesTheHostTextsInItsOrder) {
    FakeHostDefinitionen host;
    const DefdatenSteuernummerImpl adapter(host);
    const auto& adresse = adapter.getFinanzamtAdresse(198);
    EXPECT_EQ(host.adresseGefragt, "198");
    EXPECT_EQ(host.adresseOption, 0);
    EXPECT_EQ(adresse.getText1(), "Strasse 198");
    EXPECT_EQ(adresse.getText2(), "PLZ 198");
    EXPECT_EQ(adresse.getText3(), "Ort 198");
    EXPECT_EQ(adresse.getText4(), "Finanzamt");
}

TEST(DefdatenSteuernummerImpl, ExclusionsOfTheLastStateOnlyAndFlagsPassThrough) {
    FakeHostDefinitionen host;
    host.ausschlussmuster[91] = {{"9198.*", "x"}};
    host.landTexte[91] = "BY";
    host.gueltigeFinanzaemter = {9198};
    host.laenderkuerzel = {"DE"};
    const DefdatenSteuernummerImpl adapter(host);
    EXPECT_EQ(adapter.getAusschlussmuster(91).size(), 1u);
    // State 91 was asked just before and had one pattern; an empty answer for 92 shows that the
    // earlier patterns are cleared and not added to.
    EXPECT_TRUE(adapter.getAusschlussmuster(92).empty());
    EXPECT_EQ(adapter.getLandText(91), "BY");
    EXPECT_TRUE(adapter.isFinanzamtGueltig(9198));
    EXPECT_FALSE(adapter.isFinanzamtGueltig(9199));
    EXPECT_TRUE(adapter.pruefeLaenderkuerzel("DE"));
    // The comparison is case-sensitive: DE is known, de is not.
    EXPECT_FALSE(adapter.pruefeLaenderkuerzel("de"));
}
