// The sorting of repeated groups, asked of the data type as "SortedData".
#include "vindelrules/model/sorting/StandardSorter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/core/FakeMetaDaten.h"
#include "tests/vindelrules/support/Protokolle.h"
#include "tests/vindelrules/support/TestDatenart.h"
#include "vindelrules/model/MetaKeys.h"

namespace vindelrules_39_0 {
namespace {

using testing::baueTestDatenart;
using testing::TestDaten;

/// The entries of a data set as "path(indices)=value", in its order.
std::vector<std::string> eintraege(const IDaten& daten) {
    std::vector<std::string> texte;
    // A fresh iterator already stands on the first entry, so hasNext() is asked before reading and
    // next() moves on only afterwards.
    for (auto it = daten.iterator(); it->hasNext(); it->next()) {
        texte.push_back(testing::zeige(it->getIdentifier()) + "=" + it->getWert());
    }
    return texte;
}

// Sends data through the keyed interface of the data type, the way a caller would, instead of
// building the sorter by hand. The result and log members are passed as the second and third
// parameter.
class SortedDataTest : public ::testing::Test {
protected:
    /// Sorts a data set handed over to the data type; the answer belongs to the test.
    std::unique_ptr<const IDaten> sortiere(const MetaDatenartVZApp& meta, std::unique_ptr<TestDaten> daten) {
        // The parameter list can only carry a raw pointer, so the test gives up ownership here and
        // takes it back from the answer.
        IDaten* uebergeben = daten.release();
        // boost::any remembers the exact static type and any_cast does no derived-to-base
        // conversion. Hence the casts to IErgebnis* and const ILogger*, and the variable of type
        // IDaten* for the data.
        const boost::any antwort = meta.getWertParams(
            KEY_SortedData, {uebergeben, static_cast<IErgebnis*>(&ergebnis_), static_cast<const ILogger*>(&log_)});
        // The answer is held as exactly const IDaten*; another pointer type would throw here. If
        // the input itself comes back, this becomes its sole owner, so it is still freed once.
        return std::unique_ptr<const IDaten>(boost::any_cast<const IDaten*>(antwort));
    }

    // PosWert decides first and PosText only breaks ties, in the opposite direction. With 20/c and
    // 20/d the d therefore comes before the c.
    std::unique_ptr<MetaDatenartVZApp> sortierend_ = baueTestDatenart(
        {.sortInfo = {{"/Anm/Pos", {{"PosWert", SortOrder::ASCENDING}, {"PosText", SortOrder::DESCENDING}}}}});
    testing::ErgebnisProtokoll ergebnis_;
    testing::LogProtokoll log_;
};

// The second index is the instance of the group. Old instances 2, 5, 4, 1 and 3 become 1 to 5, and
// every field of an instance gets the same new index.
TEST_F(SortedDataTest, InstancesAreReorderedAndRenumberedWithTheirFields) {
    auto daten = std::make_unique<TestDaten>();
    // The last argument is the number that the expected texts show in square brackets. Betrag lies
    // outside the sorted group and must keep its indices.
    daten->mit("/Anm/Betrag", {1, 1}, "5", 1)
        .mit("/Anm/Pos/PosWert", {1, 1, 1}, "30", 1)
        .mit("/Anm/Pos/PosText", {1, 1, 1}, "a", 1)
        .mit("/Anm/Pos/PosWert", {1, 2, 1}, "10", 1)
        .mit("/Anm/Pos/PosWert", {1, 2, 2}, "99", 1)
        .mit("/Anm/Pos/PosText", {1, 2, 1}, "b", 1)
        .mit("/Anm/Pos/PosText", {1, 3, 1}, "ohne Wert", 1)
        .mit("/Anm/Pos/PosWert", {1, 4, 1}, "20", 1)
        .mit("/Anm/Pos/PosText", {1, 4, 1}, "c", 1)
        .mit("/Anm/Pos/PosWert", {1, 5, 1}, "20", 1)
        .mit("/Anm/Pos/PosText", {1, 5, 1}, "d", 1);
    const auto sortiert = sortiere(*sortierend_, std::move(daten));

    // An empty list shows that the formal check passed. Otherwise the input would come back
    // unsorted and the comparison below would fail for another reason.
    EXPECT_TRUE(ergebnis_.berichte.empty());
    // 10 first, keeping its second row; the two 20s by PosText descending; 30; the one without PosWert last.
    // Every value keeps its number.
    EXPECT_EQ(eintraege(*sortiert), (std::vector<std::string>{
                                        "/Anm/Betrag[1](1,1)=5",
                                        "/Anm/Pos/PosText[1](1,1,1)=b",
                                        "/Anm/Pos/PosText[1](1,2,1)=d",
                                        "/Anm/Pos/PosText[1](1,3,1)=c",
                                        "/Anm/Pos/PosText[1](1,4,1)=a",
                                        "/Anm/Pos/PosText[1](1,5,1)=ohne Wert",
                                        "/Anm/Pos/PosWert[1](1,1,1)=10",
                                        "/Anm/Pos/PosWert[1](1,1,2)=99",
                                        "/Anm/Pos/PosWert[1](1,2,1)=20",
                                        "/Anm/Pos/PosWert[1](1,3,1)=20",
                                        "/Anm/Pos/PosWert[1](1,4,1)=30",
                                    }));
}

// In both cases the very object handed in must come back, so addresses are compared and not
// contents.
TEST_F(SortedDataTest, DataStaysAsItIsWithoutSortKeysOrWithFormalErrors) {
    const auto ohneSortierung = baueTestDatenart();
    auto daten = std::make_unique<TestDaten>();
    daten->mit("/Anm/Pos/PosWert", {1, 1, 1}, "abc");
    // The address is noted before the move, because daten is null afterwards.
    const TestDaten* gegeben = daten.get();
    const auto unveraendert = sortiere(*ohneSortierung, std::move(daten));
    EXPECT_EQ(unveraendert.get(), gegeben);
    // The value "abc" is reported in the second half of this test but not here: without sort keys
    // the data is not even checked.
    EXPECT_TRUE(ergebnis_.berichte.empty());

    auto fehlerhaft = std::make_unique<TestDaten>();
    // Instance 2 is entered before instance 1 and holds the value that is not a number. One such
    // value is enough to leave the whole data set as it was.
    fehlerhaft->mit("/Anm/Pos/PosWert", {1, 2, 1}, "abc", 1).mit("/Anm/Pos/PosWert", {1, 1, 1}, "3", 1);
    const TestDaten* fehlerhaftGegeben = fehlerhaft.get();
    const auto zurueck = sortiere(*sortierend_, std::move(fehlerhaft));
    EXPECT_EQ(zurueck.get(), fehlerhaftGegeben);
    // ASSERT stops the test when nothing was reported, so that the access to the first report
    // below cannot run past the end.
    ASSERT_EQ(ergebnis_.berichte.size(), 1u);
    EXPECT_EQ(ergebnis_.berichte[0].regel, "formalePruefung");
}

// Calls the sorter directly with its formal check switched off, to reach the errors that arise
// while the groups are being rebuilt.
TEST_F(SortedDataTest, EntitiesOutsideTheDataTypeFailTheSorting) {
    // The data can live on the stack here, since the direct call takes a reference and no
    // ownership changes hands.
    TestDaten daten;
    daten.mit("/Anm/Pos/PosWert", {1, 1, 1}, "3");
    daten.mit("/Anm/Fehlt", {1, 1}, "x");
    // The formal check would report the unknown field first; a sorter that skips it meets the entity.
    class OhnePruefung : public StandardSorter {
    public:
        using StandardSorter::StandardSorter;

    protected:
        bool istSortierbar(const SortInfo&, const IDaten&, IErgebnis&, const ILogger*) const override { return true; }
    };
    const OhnePruefung sorter(sortierend_->getValidierungsSicht());
    try {
        // The logger is null in all direct calls of this test, so sorting has to work without one.
        sorter.sortiere(daten, ergebnis_, nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Entity '/Anm/Fehlt' was not found in the generated code.");
    }
    TestDaten falscheIndizes;
    // PosWert needs three indices, as in the entries above. With two its instance and row cannot
    // both be told, and the sorter throws.
    falscheIndizes.mit("/Anm/Pos/PosWert", {1, 1}, "3");
    EXPECT_THROW(sorter.sortiere(falscheIndizes, ergebnis_, nullptr), std::runtime_error);

    // A field directly below the root has no group instance to hold it.
    fakes::FakeMetaDaten flach;
    // The fake knows the field by this path, so the lookup succeeds and the error comes from the
    // missing group, not from an unknown entity.
    flach.felder["Solo"].pfad = "/Solo";
    TestDaten solo;
    solo.mit("/Solo", {1}, "x");
    try {
        OhnePruefung(flach).sortiere(solo, ergebnis_, nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Field '/Solo' lies in no group.");
    }

    // A group's own entry joins the instance that its fields made and moves with it.
    TestDaten mitGruppe;
    // The group's own entry has two indices, one fewer than its fields, and belongs to instance 1.
    // PosWert 1 sorts before 9, so old instance 2 becomes 1 and "erste" moves to (1,2) together
    // with the 9.
    mitGruppe.mit("/Anm/Pos", {1, 1}, "erste")
        .mit("/Anm/Pos/PosWert", {1, 1, 1}, "9")
        .mit("/Anm/Pos/PosWert", {1, 2, 1}, "1");
    EXPECT_EQ(eintraege(*sorter.sortiere(mitGruppe, ergebnis_, nullptr)),
              (std::vector<std::string>{"/Anm/Pos[-2](1,2)=erste", "/Anm/Pos/PosWert[-2](1,1,1)=1",
                                        "/Anm/Pos/PosWert[-2](1,2,1)=9"}));
}

// Each call spoils one parameter and expects the message for just that position.
TEST_F(SortedDataTest, ParametersAreChecked) {
    TestDaten daten;
    // Typed null pointers pass a pure type check, so these cases prove that null is refused as
    // well.
    IDaten* keineDaten = nullptr;
    IErgebnis* keinErgebnis = nullptr;
    // Only std::runtime_error is turned into text. A boost::bad_any_cast is not one, so it would
    // escape and fail the test: wrong types must be answered with a proper message.
    const auto meldung = [&](const std::vector<boost::any>& parameter) {
        try {
            sortierend_->getWertParams(KEY_SortedData, parameter);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("kein Fehler");
    };
    EXPECT_EQ(meldung({static_cast<IDaten*>(&daten)}),
              "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an "
              "optional Logger can be specified.");
    EXPECT_EQ(meldung({keineDaten, static_cast<IErgebnis*>(&ergebnis_)}),
              "The first parameter for sorting must be the data to sort (IDaten*).");
    EXPECT_EQ(meldung({static_cast<IDaten*>(&daten), keinErgebnis}),
              "The second parameter for sorting must be an IErgebnis* taking possible errors.");
    // The logger may be left out, but a third parameter that is present must have the right type;
    // an int does not.
    EXPECT_EQ(meldung({static_cast<IDaten*>(&daten), static_cast<IErgebnis*>(&ergebnis_), 1}),
              "The third parameter for sorting must be a logger (ILogger*).");
    // The key cannot be asked without parameters either.
    EXPECT_THROW(sortierend_->getWert(KEY_SortedData), std::runtime_error);
}

}  // namespace
}  // namespace vindelrules_39_0
