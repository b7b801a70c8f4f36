/*
 * Exercises the payload of a declaration case, its qXML variant and a read-only wrapper around
 * such data. The header accessors are shortcuts to values under fixed paths, so what a setter
 * stores can be read with getWert() and the matching identifier; the two variants use different
 * paths. The wrapper takes existing data and a meta model: reads reach the data, except that a
 * group is answered with "x", and the writes tried here throw.
 */
#include "comp/tavoqor2/data/QORErklDaten.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "comp/tavoqor2/data/QOREErklDaten.h"
#include "comp/tavoqor2/data/QORErklDatenWrapper.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeMeta.h"

using tavo::qor2::QOREErklDaten;
using tavo::qor2::QORErklDaten;
using tavo::qor2::QORErklDatenWrapper;
using tavo::qor2::QORIdentifier;
using Indices = QORIdentifier::Indices;

TEST(QORErklDaten, VorsatzAccessorsUseTheirPaths) {
    QORErklDaten daten;
    EXPECT_EQ(daten.getStNr(), "");
    daten.setStNr("1234");
    daten.setAbsOrt("Kiel");
    EXPECT_EQ(daten.getWert(QORIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", Indices{1, 1})), "1234");
    EXPECT_EQ(daten.getWert(QORIdentifier("/Vorsatzdat/Vorsatzdaten/AbsOrt", Indices{1, 1})), "Kiel");
    // This variant prints the short form, made of the last path part and the indices, whereas the
    // qXML variant below prints the full location.
    EXPECT_EQ(daten.toString(QORIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", Indices{1, 1})), "StNr/1.1");

    QOREErklDaten qxml;
    qxml.setUnterfallart("10");
    EXPECT_EQ(qxml.getWert(QORIdentifier("/Vorsatz/Unterfallart", Indices{1, 1})), "10");
    EXPECT_EQ(qxml.toString(QORIdentifier("/Vorsatz/StNr", Indices{1, 1})), "/Vorsatz[1]/StNr[1]");
}

TEST(QOREErklDaten, TaxNumberComesFromTheOrdnungsbegriffUnlessTheKindIsExactlyS) {
    struct Case {
        std::string ordNrArt;
        std::string stNr;
    };
    // Both numbers are stored in each case, so the answer shows the choice alone. The comparison
    // minds the case: "s" is treated like an empty kind and leads to the Ordnungsbegriff.
    const Case kCases[] = {{"S", "aus StNr"}, {"s", "aus Ordnungsbegriff"}, {"", "aus Ordnungsbegriff"}};
    for (const auto& [ordNrArt, stNr] : kCases) {
        QOREErklDaten daten;
        daten.setOrdNrArt(ordNrArt);
        daten.setStNr("aus StNr");
        daten.setWert(QORIdentifier("/Vorsatz/Ordnungsbegriff", Indices{1, 1}), "aus Ordnungsbegriff");
        EXPECT_EQ(daten.getStNr(), stNr) << ordNrArt;
    }
}

TEST(QORErklDaten, PrivateKennnummerIsStoredOnce) {
    QORErklDaten daten;
    const QORIdentifier feld("/E/Feld", Indices{1, 2});
    EXPECT_EQ(daten.getPrivateKennnummer(feld), "");
    daten.setPrivateKennnummer(feld, "K1");
    try {
        // A copy of the identifier is the same key, so the second Kennnummer is refused even
        // though the object differs. The try block is there because the message has to be
        // compared, with the path in it.
        daten.setPrivateKennnummer(QORIdentifier(feld), "K2");
        FAIL();
    } catch (const tavo::qor2::PrivateKennnummerFehler& e) {
        EXPECT_STREQ(e.what(), "Unter /E/Feld ist bereits eine private Kennnummer hinterlegt worden");
    }
    // The refused call must not have replaced the first entry.
    EXPECT_EQ(daten.getPrivateKennnummer(feld), "K1");

    // Unlike the Kennnummer, further values add up under one key: "b" joins "a", which gives a
    // count of 2.
    daten.addWeiterenWert(feld, "a");
    daten.addWeiterenWert(feld, "b");
    EXPECT_EQ(daten.getWeitereWerte().count(feld), 2u);
}

TEST(QORErklDatenWrapper, ReadsThroughAndAnswersGroupsWithX) {
    tavo::fakes::FakeMeta meta;
    // Only /E/Gruppe is made known as a container. /E/Feld stays unknown to the meta model, and
    // its value is still read through.
    meta.container("/E/Gruppe");
    QORErklDaten daten;
    daten.setNutzdatenTicket("T1");
    // A text is stored for the group on purpose, so that the "x" below can only come from the
    // wrapper and not from the data.
    daten.setWert(QORIdentifier("/E/Gruppe", Indices{1, 1}), "gespeichert");
    daten.setWert(QORIdentifier("/E/Feld", Indices{1, 1}), "wert");
    daten.setPrivateKennnummer(QORIdentifier("/E/Feld", Indices{1, 1}), "K");
    daten.setAbsName("Muster");

    const QORErklDatenWrapper wrapper(daten, meta);
    EXPECT_EQ(wrapper.getWert(QORIdentifier("/E/Gruppe", Indices{1, 1})), "x");
    EXPECT_EQ(wrapper.getWert(QORIdentifier("/E/Feld", Indices{1, 1})), "wert");
    EXPECT_EQ(wrapper.getAbsName(), "Muster");
    EXPECT_EQ(wrapper.getPrivateKennnummer(QORIdentifier("/E/Feld", Indices{1, 1})), "K");
    // The cast makes the call go through the interface, which has to deliver the ticket of the
    // wrapped data too.
    EXPECT_EQ(static_cast<const tavo::plugin2::iface::INutzdatenblock&>(wrapper).getNutzdatenTicket(), "T1");
    EXPECT_TRUE(wrapper.iterator()->hasNext());
    EXPECT_EQ(wrapper.toStringWrapped(QORIdentifier("/E/Feld", Indices{1, 1})), "Feld/1.1");
}

TEST(QORErklDatenWrapper, RefusesEveryWrite) {
    tavo::fakes::FakeMeta meta;
    // The data is const: wrapping it needs read access only, which fits the refusal of writes.
    const QORErklDaten daten;
    QORErklDatenWrapper wrapper(daten, meta);
    try {
        wrapper.setWert(QORIdentifier("/E/Feld", Indices{1}), "v");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die Methode 'addWert()' wird vom QORErklDatenWrapper nicht unterstuetzt");
    }
    // The named header setters are refused like the general setWert(), so they offer no way round
    // it.
    EXPECT_THROW(wrapper.setStNr("1"), std::runtime_error);
}

TEST(QORErklDaten, DumpsAnnounceTheirKind) {
    tavo::fakes::FakeHost host;
    QORErklDaten().dump();
    QOREErklDaten().dump();
    // at(2) picks the texts of level 2, where each variant announces itself under its own class
    // name.
    EXPECT_EQ(host.logger.at(2),
              (std::vector<std::string>{"QORErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten",
                                        "QOREErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive "
                                        "Vorsatzdaten"}));
    // Both objects are empty, so each dump adds a single line at level 1.
    EXPECT_EQ(host.logger.at(1).size(), 2u);
}
