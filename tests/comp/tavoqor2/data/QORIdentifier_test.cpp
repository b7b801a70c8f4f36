/*
 * Exercises the identifier of a field: a path, a list of indices and a number that together form
 * the key of a value. The tests cover its texts, its order, the different ways to construct it and
 * the lookup of a path by field name in a meta model. An identifier without indices can be made by
 * counting slashes in a path that has none, but the checking constructors and assign() reject it.
 */
#include "comp/tavoqor2/data/QORIdentifier.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>

#include "tests/comp/support/FakeMeta.h"
#include "vindelrules/model/MetaKeys.h"

using tavo::qor2::QORIdentifier;
using Indices = QORIdentifier::Indices;

namespace {

const std::string kName = "/Anmeldungssteuern/Steuerfall/Berater/Name";

}  // namespace

TEST(QORIdentifier, LocationTextFillsMissingMiddleIndicesWithStars) {
    struct Case {
        std::string path;
        Indices indices;
        std::string text;
    };
    // Parts take the indices from the left, the last part takes the last index, and the parts
    // between get a star: {1, 2} on four parts gives [1], [*], [*], [2], and a lone {3} goes to
    // the last part. With {4, 5, 6} on two parts the 5 drops out. A negative index prints as 0
    // before the last part, but unchanged at the end, as {-5, -2} shows.
    const Case kCases[] = {
        {kName, {1, 1, 1, 2}, "/Anmeldungssteuern[1]/Steuerfall[1]/Berater[1]/Name[2]"},
        {kName, {3}, "/Anmeldungssteuern[*]/Steuerfall[*]/Berater[*]/Name[3]"},
        {kName, {1, 2}, "/Anmeldungssteuern[1]/Steuerfall[*]/Berater[*]/Name[2]"},
        {"/a/b", {4, 5, 6}, "/a[4]/b[6]"},  // surplus indices are not printed
        {"/a/b", {-5, -2}, "/a[0]/b[-2]"},
        {"vorne/a/b", {1, 2, 3}, "/a[1]/b[3]"},  // the text starts at the first "/"
        {"ohneSchraegstrich", {1}, ""},
    };
    for (const auto& [path, indices, text] : kCases) EXPECT_EQ(QORIdentifier(path, indices).toString(), text) << path;
}

TEST(QORIdentifier, KeyOrderIsPathThenNumberThenIndices) {
    // -2 is the number an identifier has when none is given, so it sorts before the numbered one
    // with the same path and indices. Iterators of a QORDaten block follow this order, so a change
    // here changes what they deliver first.
    const QORIdentifier ohneNummer("/a", {1}, -2);
    const QORIdentifier mitNummer("/a", {1}, 1);
    EXPECT_TRUE(ohneNummer < mitNummer);
    EXPECT_FALSE(ohneNummer == mitNummer);

    // Where one index list begins the other, the shorter comes first; otherwise the first
    // differing index decides by its numeric value, so -1 comes before 0.
    EXPECT_TRUE(QORIdentifier("/a", Indices{1}) < QORIdentifier("/a", Indices{1, 1}));
    EXPECT_TRUE(QORIdentifier("/a", Indices{1, -1}) < QORIdentifier("/a", Indices{1, 0}));
    // The path is compared before the indices, so the 9 against the 1 plays no part.
    EXPECT_TRUE(QORIdentifier("/a", Indices{9}) < QORIdentifier("/a/b", Indices{1}));  // a prefix first
    EXPECT_TRUE(QORIdentifier("/Z", Indices{1}) < QORIdentifier("/a", Indices{1}));    // bytes, not case
    EXPECT_TRUE(QORIdentifier("/a", Indices{1, 2}) == QORIdentifier("/a", Indices{1, 2}));
}

TEST(QORIdentifier, RefusesIdentifiersWithoutIndex) {
    EXPECT_THROW(QORIdentifier("/a", Indices{}), std::invalid_argument);
    const QORIdentifier ohne("/a", true);  // counting slashes makes its own indices and does not check
    EXPECT_EQ(ohne.getIndices(), Indices{1});
    // No slash to count, hence no index. This is the way the test gets an invalid identifier to
    // hand on.
    const QORIdentifier leer("a", true);
    EXPECT_TRUE(leer.getIndices().empty());
    EXPECT_EQ(leer.toString(), "");
    // The cast selects the constructor for the interface, which checks the indices. Without it the
    // plain copy constructor would be chosen.
    EXPECT_THROW(QORIdentifier{static_cast<const vindelrules_39_0::IIdentifier&>(leer)}, std::invalid_argument);

    QORIdentifier ziel("/b", Indices{2});
    // The check comes before the change: after the exception the target still has its own name.
    EXPECT_THROW(ziel.assign(leer), std::invalid_argument);
    EXPECT_EQ(ziel.getName(), "/b");
}

TEST(QORIdentifier, ConstructorsWithoutIndicesMakeTheirOwn) {
    // With true each slash gives an index of 1, three here. With false the list is {1, 1} even for
    // this path of three parts.
    EXPECT_EQ(QORIdentifier("/x/y/z", true).getIndices(), (Indices{1, 1, 1}));
    EXPECT_EQ(QORIdentifier("/x/y/z", false).getIndices(), (Indices{1, 1}));
    // The cast picks the pointer constructor. A null source is no error there but gives an empty
    // name with the default indices and number.
    const QORIdentifier fromNull(static_cast<const vindelrules_39_0::IIdentifier*>(nullptr));
    EXPECT_EQ(fromNull.getName(), "");
    EXPECT_EQ(fromNull.getIndices(), (Indices{1, 1}));
    EXPECT_EQ(fromNull.getNumber(), -2);
    const QORIdentifier copy(static_cast<const vindelrules_39_0::IIdentifier*>(&fromNull));
    EXPECT_EQ(copy, fromNull);
}

TEST(QORIdentifier, ShortAndPartTexts) {
    EXPECT_EQ(QORIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", Indices{1, 1}).toShortString(), "StNr/1.1");
    // The short text shows the first and the last index only, so the 3 of {2, 3, 4} is left out.
    // The number follows after @, and the line above shows that the default number adds nothing.
    EXPECT_EQ(QORIdentifier("/a/Kz", Indices{2, 3, 4}, 7).toShortString(), "Kz/2.4@7");
    EXPECT_EQ(QORIdentifier(kName, Indices{1}).lastPathPart(), "Name");
    EXPECT_EQ(QORIdentifier("Name", Indices{1}).lastPathPart(), "Name");
    EXPECT_EQ(QORIdentifier(kName, Indices{1}).firstPathPart(), "Anmeldungssteuern");
    // The first part ends at a second slash; a path with a single part has none and gives an empty
    // text.
    EXPECT_EQ(QORIdentifier("/Anmeldungssteuern", Indices{1}).firstPathPart(), "");
}

TEST(QORIdentifier, PrintSideSharesTheValuesAndHasTheDefaultContext) {
    const QORIdentifier id("/a/b", Indices{1, 2}, 5);
    // The same object serves as print identifier, so no conversion is needed and the values are
    // those of id. The context is the addition of this side.
    const tavo::plugin2::iface::IPrintIdentifier& print = id;
    EXPECT_EQ(print.getName(), "/a/b");
    EXPECT_EQ(print.getIndices(), (Indices{1, 2}));
    EXPECT_EQ(print.getNumber(), 5);
    EXPECT_EQ(print.getContext(), "DEFAULT");
    const auto clone = id.clone();
    EXPECT_TRUE(id.equals(*clone));
}

TEST(GetFeldPfad, FindsThePathOrNamesTheFaultInItsMessage) {
    tavo::fakes::FakeMeta meta;
    meta.feld("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09");
    EXPECT_EQ(tavo::qor2::getFeldPfad("Kz09", meta), "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09");
    // The indices are made from the path that was found, one for each of its four parts, not from
    // the short field name.
    EXPECT_EQ(QORIdentifier::fromFeldname("Kz09", meta).getIndices(), (Indices{1, 1, 1, 1}));

    // The message has two layers: the general statement with the field name, then the text of the
    // underlying error after the colon.
    try {
        tavo::qor2::getFeldPfad("Kz99", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Kz99\" vor: "
                     "Meta-Informationen zum Feld \"Kz99\" koennen nicht geladen werden");
    }

    // The field is known, but its path entry is overwritten with a number where a text is
    // expected, which leads to the second kind of message.
    meta.feld("/a/Kz10").werte.werte[vindelrules_39_0::KEY_PfadName] = 10;
    try {
        tavo::qor2::getFeldPfad("Kz10", meta);
        FAIL();
    } catch (const std::runtime_error& e) {
        // rfind() with start 0 finds the text only at the very beginning, so this tests the prefix
        // and leaves open what follows the colon.
        EXPECT_EQ(std::string(e.what()).rfind("Meta-Informationen zum Feld \"Kz10\" liegen nicht im richtigen Format "
                                              "vor: ",
                                              0),
                  0u)
            << e.what();
    }
}
