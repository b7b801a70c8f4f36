/*
 * Exercises a payload block as a map from identifier to text, and the list that owns several such
 * blocks. Values go in through setWert() or insertIfAbsent() and come out by key, as a whole map
 * or through iterators that follow the key order. Dumps write to the log of the current FakeHost,
 * so a test that compares log lines makes its host before it dumps.
 */
#include "comp/tavoqor2/data/QORDaten.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "comp/tavoqor2/data/QORNutzdatenListe.h"
#include "tests/comp/support/FakeHost.h"

using tavo::fakes::FakeHost;
using tavo::fakes::LogLine;
using tavo::qor2::QORDaten;
using tavo::qor2::QORIdentifier;
using tavo::qor2::QORNutzdatenListe;
using Indices = QORIdentifier::Indices;

namespace {

const std::string kPrefix2 = "/Vindel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]";
const QORIdentifier kKz09("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09", Indices{1, 1, 1, 1});

}  // namespace

TEST(QORDaten, StoresOneValuePerEqualIdentifier) {
    QORDaten block(kPrefix2);
    // Reading a missing key yields an empty text and does not create the entry, so contains() is
    // what tells a missing value from a stored empty one.
    EXPECT_EQ(block.getWert(kKz09), "");
    EXPECT_FALSE(block.contains(kKz09));

    block.setWert(kKz09, "erst");
    // A copied identifier is an equal key, so this overwrites the first value and the size stays
    // 1.
    block.setWert(QORIdentifier(kKz09), "dann");
    EXPECT_EQ(block.getWert(kKz09), "dann");
    EXPECT_EQ(block.getWerte().size(), 1u);

    // kKz09 has the number -2 because none was given; with 3 the same path and indices form a
    // second key.
    const QORIdentifier mitNummer(kKz09.getName(), kKz09.getIndices(), 3);
    EXPECT_FALSE(block.contains(mitNummer));  // the number is part of the key
    block.setWert(mitNummer, "");
    EXPECT_TRUE(block.contains(mitNummer));  // an empty value is still a value
    EXPECT_EQ(block.getWerte().size(), 2u);

    // The result says whether the value went in; on false the stored "dann" is left alone.
    EXPECT_FALSE(block.insertIfAbsent(kKz09, "nicht"));
    EXPECT_EQ(block.getWert(kKz09), "dann");
    EXPECT_TRUE(block.insertIfAbsent(QORIdentifier("/x", Indices{1}), "neu"));

    // "a" has no slash, so counting slashes gives an identifier without indices. Reads refuse it
    // as well as writes, instead of reporting it as missing.
    EXPECT_THROW(block.getWert(QORIdentifier("a", true)), std::invalid_argument);
    EXPECT_THROW(block.setWert(QORIdentifier("a", true), "v"), std::invalid_argument);
}

TEST(QORDaten, ToStringPutsThePrefixBeforeTheLocation) {
    const QORDaten block(kPrefix2);
    // The prefix is put in front unchanged with the indices it already has; only the parts of
    // kKz09 get theirs from {1, 1, 1, 1}.
    EXPECT_EQ(block.toString(kKz09),
              "/Vindel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/Anmeldungssteuern[1]/Steuerfall[1]/"
              "Umsatzsteuervoranmeldung[1]/Kz09[1]");
}

TEST(QORDaten, IteratorsWalkTheValuesInKeyOrder) {
    QORDaten block;
    EXPECT_FALSE(block.iterator()->hasNext());

    // Inserted against the key order on purpose: the path decides first, then the index, so /b[1]
    // comes last although it went in first.
    block.setWert(QORIdentifier("/b", Indices{1}), "2");
    block.setWert(QORIdentifier("/a", Indices{2}), "1b");
    block.setWert(QORIdentifier("/a", Indices{1}), "1a");
    std::vector<std::string> seen;
    // hasNext() asks whether the iterator stands on an entry and next() moves past it, so the
    // getters must be called before next().
    for (auto it = block.iterator(); it->hasNext(); it->next())
        seen.push_back(QORIdentifier::toString(it->getIdentifier()) + "=" + it->getWert());
    EXPECT_EQ(seen, (std::vector<std::string>{"/a[1]=1a", "/a[2]=1b", "/b[1]=2"}));

    auto print = block.createPrintIterator();
    ASSERT_TRUE(print->hasNext());
    EXPECT_EQ(print->getIdentifier().getName(), "/a");
    EXPECT_EQ(print->getIdentifier().getContext(), "DEFAULT");
}

TEST(QORDaten, EqualityComparesValuesAndHeaderButNotTheAdditionalTexts) {
    QORDaten a("p"), b("p");
    a.setWert(kKz09, "1");
    b.setWert(kKz09, "1");
    // Set in a alone, and the blocks still compare equal; the differing Empfaenger below is what
    // ends the equality.
    a.addZusatzInfo("nur in a");
    a.setAnhaengeVersion("3");
    EXPECT_TRUE(a == b);
    b.setEmpfaenger("9198");
    EXPECT_FALSE(a == b);
}

TEST(QORDaten, DumpListsIdentifiersWithoutValues) {
    FakeHost host;
    QORDaten block;
    block.dump();
    block.setWert(kKz09, "geheim");
    block.dump();
    // The empty block gives its count line only, the filled one a count line and one line per
    // field. "geheim" must not turn up in any of them.
    const std::vector<LogLine> expected = {
        {1, "QORDaten  Nutzdaten mit 0 Feldern."},
        {1, "QORDaten  Nutzdaten mit 1 Feldern."},
        {1,
         "QORDaten  /Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09 (1, 1, 1, 1), Usb: -2, "
         "Index Lieferung: DEFAULT"}};
    EXPECT_EQ(host.logger.lines, expected);
}

TEST(QORNutzdatenListe, OwnsItsBlocksInOrderAndDumpsThem) {
    FakeHost host;
    auto liste = QORNutzdatenListe::create();
    liste->add(std::make_unique<QORDaten>("eins"));
    liste->add(std::make_unique<QORDaten>("zwei"));
    EXPECT_EQ(liste->size(), 2);
    EXPECT_EQ(liste->at(1).getPrefix(), "zwei");
    // With two blocks the valid positions are 0 and 1, and a position on either side throws.
    EXPECT_THROW(liste->at(2), std::out_of_range);
    EXPECT_THROW(liste->at(-1), std::out_of_range);

    liste->dump();
    // The dump numbers the blocks from 1 while at() counts from 0. Its heading has level 2, the
    // lines below it level 1.
    const std::vector<LogLine> expected = {{2, "QORNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen:"},
                                           {1, "QORNutzdatenListe  - 1. Nutzdatensatz:"},
                                           {1, "QORDaten  Nutzdaten mit 0 Feldern."},
                                           {1, "QORNutzdatenListe  - 2. Nutzdatensatz:"},
                                           {1, "QORDaten  Nutzdaten mit 0 Feldern."}};
    EXPECT_EQ(host.logger.lines, expected);
}

TEST(ContainsFirstPathPart, LooksAtTheFirstGroupOfEveryPath) {
    QORDaten block;
    // Two parts are needed to tell the groups apart: the first one matches, while "Steuerfall" is
    // present in the path but not in first place.
    block.setWert(QORIdentifier("/Anmeldungssteuern/Steuerfall", Indices{1, 1}), "x");
    EXPECT_TRUE(tavo::qor2::containsFirstPathPart(block, "Anmeldungssteuern"));
    EXPECT_FALSE(tavo::qor2::containsFirstPathPart(block, "Steuerfall"));
}
