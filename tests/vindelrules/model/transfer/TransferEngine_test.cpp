// The value transfer engine, run through the source data type's "ZuordnungEinfuelldaten".
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vindelrules/model/transfer/TestDefinition.h"
#include "tests/vindelrules/support/Protokolle.h"
#include "vindelrules/core/utility/MetaZugriffe.h"
#include "vindelrules/model/MetaWert.h"

namespace vindelrules_39_0 {
namespace {

using testing::ziel;
using W = Wiederholungsart;

/// One proposal as the test reads it: the first target identifier and the value.
struct Vorschlag {
    RtExternalIdentifier feld;
    std::string wert;
    bool operator==(const Vorschlag&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and prints failed comparisons as
// "path=value" instead of raw bytes.
void PrintTo(const Vorschlag& vorschlag, std::ostream* os) {
    *os << testing::zeige(vorschlag.feld) << "=" << vorschlag.wert;
}

// Copies the identifiers, so the result does not depend on pointers lent by the assignment. Each
// target must name at least one identifier, since only the first is read.
std::vector<Vorschlag> vorschlaege(const IMetaZuordnung& zuordnung) {
    std::vector<Vorschlag> ergebnis;
    for (const auto& [felder, wert] : getZieleinheit(zuordnung))
        ergebnis.push_back({RtExternalIdentifier(*felder.front()), wert});
    return ergebnis;
}

// The identifier lists own the objects, and the value maps and the request refer to them by
// address. They are members so that those addresses stay valid through the whole test, including
// while answers are examined.
class TransferEngineTest : public ::testing::Test {
protected:
    /// Source values by path; the target holds nothing unless a test says so.
    ZuordnungsGruppen einfuellen() {
        // The parameter maps are built afresh for each call, from the identifiers owned by the
        // fixture. The answer is a list of groups, each a list of proposals.
        IdentifierWerte q;
        for (const auto& identifier : quellIds_) q.emplace(identifier.get(), quellWerte_.at(identifier.get()));
        IdentifierWerte z;
        for (const auto& identifier : zielIds_) z.emplace(identifier.get(), zielWerte_.at(identifier.get()));
        return boost::any_cast<ZuordnungsGruppen>(u_.quelle->getWertParams(KEY_ZuordnungEinfuelldaten, {q, z}));
    }
    void quelle(const std::string& pfad, Indices indices, const std::string& wert) {
        // The identifier is stored first because the address of the stored object is the key of
        // its value; einfuellen() looks the value up by the same address.
        quellIds_.push_back(std::make_unique<RtExternalIdentifier>(pfad, std::move(indices), NUMBER_NONE));
        quellWerte_[quellIds_.back().get()] = wert;
    }
    void zielWert(const std::string& pfad, Indices indices, const std::string& wert) {
        zielIds_.push_back(std::make_unique<RtExternalIdentifier>(pfad, std::move(indices), NUMBER_NONE));
        zielWerte_[zielIds_.back().get()] = wert;
    }
    // The definition is already attached to the source data type, so a rule added here counts from
    // the next request on.
    void regel(TransferRuleDaten daten) { u_.definition->regeln.emplace_back(std::move(daten)); }

    testing::Uebernahme u_;
    std::vector<std::unique_ptr<IIdentifier>> quellIds_;
    std::vector<std::unique_ptr<IIdentifier>> zielIds_;
    std::map<const IIdentifier*, std::string> quellWerte_;
    std::map<const IIdentifier*, std::string> zielWerte_;
};

// Groups 1 and 2 each make a proposal for both targets. Group 3 is allowed by the definition but
// has no source values, so it makes none.
TEST_F(TransferEngineTest, JoinsSourcesWithABlankAndCutsToTheTargetLength) {
    quelle("/Anm/Pos/PosText", {1, 1, 1}, "Haus");
    quelle("/Anm/Pos/PosWert", {1, 1, 1}, "12");
    quelle("/Anm/Pos/PosText", {1, 2, 1}, "Hof");
    // The text "null" counts as no value: group 2 gives "Hof" with no blank after it.
    quelle("/Anm/Pos/PosWert", {1, 2, 1}, "null");
    TransferRuleDaten daten = u_.regel(1);
    daten.quellTeile = {"PosText[1,1,1];PosWert[1,1,1]"};
    daten.wiederholungsarten = {W::JE_GRUPPE};
    // Positions count from zero, so 1 means the second index, the one that differs between the
    // source groups.
    daten.gruppenPositionen = {1};
    // The index -1 is a placeholder that is replaced by the fill number of the definition, so
    // Name[-1,1] becomes (4,1). Key 7 must also occur among the groups below for this part to be
    // used.
    daten.zielTeile[7] = {{{ziel("Name[-1,1]"), ziel("UebText[1,1]")}, true}};
    regel(std::move(daten));
    // Key 7 serves the source groups 1, 2 and 3; the 4 behind them is the fill number.
    u_.definition->gruppen = {{{7, {1, 2, 3}}}, 4};

    const ZuordnungsGruppen gruppen = einfuellen();
    ASSERT_EQ(gruppen.size(), 1u);
    ASSERT_EQ(gruppen[0].size(), 2u);
    // Both targets start from the same text, but UebText holds three characters and cuts "Haus 12"
    // to "Hau".
    EXPECT_EQ(vorschlaege(*gruppen[0][0]),
              (std::vector<Vorschlag>{{{"Name", {4, 1}, -2}, "Haus 12"}, {{"UebText", {1, 1}, -2}, "Hau"}}));
    EXPECT_EQ(vorschlaege(*gruppen[0][1]),
              (std::vector<Vorschlag>{{{"Name", {4, 1}, -2}, "Hof"}, {{"UebText", {1, 1}, -2}, "Hof"}}));
    // The number is that of the source group, not the position in the list, which is 1 here.
    EXPECT_EQ(wertAls<std::int32_t>(*gruppen[0][1], KEY_GruppenIDFuerNaechsteFreie), 2);
    EXPECT_TRUE(wertAls<bool>(*gruppen[0][1], KEY_BenutzerEntscheidet));
    // PosWert is still listed as a source of group 2, although its "null" added nothing to the
    // text.
    EXPECT_EQ(RtExternalIdentifier(*getQuelleinheit(*gruppen[0][1]).back()),
              RtExternalIdentifier("PosWert", {1, 2, 1}, -2));
}

// Group 1 passes both filters: 12 is above 10 and differs from the 7 in the target. Group 2 has no
// source value, and group 3 is stopped by both filters.
TEST_F(TransferEngineTest, SingleSourcesAreConvertedAndConditionsAndOnlyChangesLeaveGroupsEmpty) {
    quelle("/Anm/Pos/PosWert", {1, 1, 1}, "12");
    quelle("/Anm/Pos/PosWert", {1, 3, 1}, "7");
    // The value already held by the target is what the target marked nurAenderungen is compared
    // with.
    zielWert("/Ueb/UebGanz", {1, 1}, "7");
    TransferRuleDaten daten = u_.regel(1);
    daten.quellTeile = {"PosWert[1,1,1]"};
    daten.wiederholungsarten = {W::JE_GRUPPE};
    daten.gruppenPositionen = {1};
    TransferTarget nurGross = ziel("UebGeld[1,1]");
    nurGross.bedingung = IfCondition(IfCondition::GROESSER, "10");
    TransferTarget nurNeu = ziel("UebGanz[1,1]");
    nurNeu.nurAenderungen = true;
    daten.zielTeile[1] = {{{nurGross, nurNeu}, false}};
    regel(std::move(daten));
    u_.definition->gruppen = {{{1, {1, 2, 3}}}, 1};

    const ZuordnungsGruppen gruppen = einfuellen();
    ASSERT_EQ(gruppen.size(), 1u);
    // Group 3 proposes "" for UebGeld (7 is not above 10) and nothing for UebGanz, which holds 7 already.
    ASSERT_EQ(gruppen[0].size(), 1u);
    // The same 12 is written as "12,00" for one target and "12" for the other: the format follows
    // the target field, not the source.
    EXPECT_EQ(vorschlaege(*gruppen[0][0]),
              (std::vector<Vorschlag>{{{"UebGeld", {1, 1}, -2}, "12,00"}, {{"UebGanz", {1, 1}, -2}, "12"}}));
}

// Key 1 adds groups 1 and 2 to 12 + 3 = 15, key 2 brings 7, and the two parts merge into a single
// proposal of 22.
TEST_F(TransferEngineTest, SummingPartsMergeIntoOneProposalAndUnusedGroupsAreDropped) {
    quelle("/Anm/Pos/PosWert", {1, 1, 1}, "12");
    quelle("/Anm/Pos/PosWert", {1, 2, 1}, "3");
    quelle("/Anm/Pos/PosWert", {1, 3, 1}, "7");
    TransferRuleDaten daten = u_.regel(1);
    daten.quellTeile = {"PosWert[1,1,1]"};
    daten.wiederholungsarten = {W::SUMME};
    daten.gruppenPositionen = {1};
    for (const std::int32_t schluessel : {1, 2, 3}) daten.zielTeile[schluessel] = {{{ziel("UebGeld[1,1]")}, true}};
    regel(std::move(daten));
    // Key 3 names groups that the source does not use: its instance makes nothing.
    u_.definition->gruppen = {{{1, {1, 2}}, {2, {3}}, {3, {5}}}, 1};

    const ZuordnungsGruppen gruppen = einfuellen();
    ASSERT_EQ(gruppen.size(), 1u);
    ASSERT_EQ(gruppen[0].size(), 1u);
    const IMetaZuordnung& summe = *gruppen[0][0];
    EXPECT_EQ(vorschlaege(summe), (std::vector<Vorschlag>{{{"UebGeld", {1, 1}, -2}, "22,00"}}));
    // The merged proposal keeps the sources of both parts, so all three amounts can be traced.
    EXPECT_EQ(getQuelleinheit(summe).size(), 3u);
    EXPECT_FALSE(wertAls<bool>(summe, KEY_BenutzerEntscheidet));
    // The merged proposal is filed under group 1, where the first part began.
    EXPECT_EQ(wertAls<std::int32_t>(summe, KEY_GruppenIDFuerNaechsteFreie), 1);
}

// Group 1 counts in both parts: 12 + 3 = 15 and 12 + 7 = 19 make 34. Merging must also remove the
// second sum from the shared group, or two proposals would remain.
TEST_F(TransferEngineTest, SumsFiledInOneGroupMergeWithoutLeavingACopy) {
    quelle("/Anm/Pos/PosWert", {1, 1, 1}, "12");
    quelle("/Anm/Pos/PosWert", {1, 2, 1}, "3");
    quelle("/Anm/Pos/PosWert", {1, 3, 1}, "7");
    TransferRuleDaten daten = u_.regel(1);
    daten.quellTeile = {"PosWert[1,1,1]"};
    daten.wiederholungsarten = {W::SUMME};
    daten.gruppenPositionen = {1};
    for (const std::int32_t schluessel : {1, 2}) daten.zielTeile[schluessel] = {{{ziel("UebGeld[1,1]")}, true}};
    regel(std::move(daten));
    // Both instances start at group 1, so both sums are filed there.
    u_.definition->gruppen = {{{1, {1, 2}}, {2, {1, 3}}}, 1};

    const ZuordnungsGruppen gruppen = einfuellen();
    ASSERT_EQ(gruppen.size(), 1u);
    ASSERT_EQ(gruppen[0].size(), 1u);
    EXPECT_EQ(vorschlaege(*gruppen[0][0]), (std::vector<Vorschlag>{{{"UebGeld", {1, 1}, -2}, "34,00"}}));
    // Group 1 fed both sums but is listed once, giving three sources and not four.
    EXPECT_EQ(getQuelleinheit(*gruppen[0][0]).size(), 3u);
}

// Group 2 has its own text "Hof", yet it never appears: a copying part takes its value from the
// first group.
TEST_F(TransferEngineTest, CopiedPartsRepeatTheFirstGroupsTargetsOrEmptyThem) {
    quelle("/Anm/Pos/PosText", {1, 1, 1}, "Haus");
    quelle("/Anm/Pos/PosText", {1, 2, 1}, "Hof");
    // Both rules go into one request and differ only in the flag, so their answers stand side by
    // side as groups 0 and 1.
    for (const bool kopieren : {true, false}) {
        TransferRuleDaten daten = u_.regel(kopieren ? 1 : 2);
        daten.quellTeile = {"PosText[1,1,1]"};
        daten.wiederholungsarten = {W::KOPIE};
        daten.gruppenPositionen = {1};
        daten.kopieren = kopieren;
        daten.zielTeile[1] = {{{ziel("Name[1,1]")}, false}};
        regel(std::move(daten));
    }
    u_.definition->gruppen = {{{1, {1, 2}}}, 1};

    const ZuordnungsGruppen gruppen = einfuellen();
    ASSERT_EQ(gruppen.size(), 2u);
    ASSERT_EQ(gruppen[0].size(), 2u);
    EXPECT_EQ(vorschlaege(*gruppen[0][1]), (std::vector<Vorschlag>{{{"Name", {1, 1}, -2}, "Haus"}}));
    // The copy carries the value of group 1 but the number of group 2.
    EXPECT_EQ(wertAls<std::int32_t>(*gruppen[0][1], KEY_GruppenIDFuerNaechsteFreie), 2);
    // With copying off, group 2 ends up without a proposal and is dropped, so only the first
    // remains.
    ASSERT_EQ(gruppen[1].size(), 1u);
    EXPECT_EQ(vorschlaege(*gruppen[1][0]), (std::vector<Vorschlag>{{{"Name", {1, 1}, -2}, "Haus"}}));
}

TEST_F(TransferEngineTest, FailuresLeaveNothingBehind) {
    quelle("/Anm/Pos/PosWert", {1, 1, 1}, "12");
    TransferRuleDaten daten = u_.regel(1);
    daten.quellTeile = {"PosWert[1,1,1]"};
    // The repeat kind 7 is not known to the engine. That shows only when the rule is run, so the
    // exception comes from the request and not from adding the rule.
    daten.wiederholungsarten = {7};
    daten.gruppenPositionen = {1};
    daten.zielTeile[1] = {{{ziel("UebGeld[1,1]")}, false}};
    regel(std::move(daten));
    u_.definition->gruppen = {{{1, {1}}}, 1};
    try {
        einfuellen();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Wiederholungsart 7");
    }

    // A value that does not convert fails the request, unless its target ignores conversion errors.
    u_.definition->regeln.clear();
    TransferRuleDaten falsch = u_.regel(2);
    falsch.quellTeile = {"PosWert[1,1,1]"};
    falsch.wiederholungsarten = {W::EINMAL};
    falsch.gruppenPositionen = {1};
    // The source value 12 cannot be converted by the kind FOLGE_JAHR, so one bad target is enough
    // to end the whole request.
    falsch.zielTeile[1] = {{{ziel("UebGeld[1,1]", Konvertierungsart::FOLGE_JAHR)}, false}};
    regel(std::move(falsch));
    EXPECT_THROW(einfuellen(), std::runtime_error);
    // The failing rule has to go first, or the next request would throw because of it again.
    u_.definition->regeln.clear();
    TransferRuleDaten nachsichtig = u_.regel(3);
    nachsichtig.quellTeile = {"PosWert[1,1,1]"};
    nachsichtig.wiederholungsarten = {W::EINMAL};
    nachsichtig.gruppenPositionen = {1};
    TransferTarget ignoriert = ziel("UebGeld[1,1]", Konvertierungsart::FOLGE_JAHR);
    ignoriert.ignoriereKonvertierungsfehler = true;
    nachsichtig.zielTeile[1] = {{{ignoriert}, false}};
    regel(std::move(nachsichtig));
    // The ignored error makes no proposal, and a rule without proposals leaves no empty group in
    // the answer.
    EXPECT_TRUE(einfuellen().empty());
}

// The target data type has the same fields but is no source, so it must refuse the key even with
// correct parameters.
TEST_F(TransferEngineTest, ParametersAndTheSourceDataTypeAreChecked) {
    const auto meldung = [&](const IMetaDatenartVZApp& meta, const std::vector<boost::any>& parameter) {
        try {
            meta.getWertParams(KEY_ZuordnungEinfuelldaten, parameter);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("kein Fehler");
    };
    // An empty map is a valid parameter and means that there are no values; only an empty
    // boost::any is refused.
    const IdentifierWerte leer;
    EXPECT_EQ(meldung(*u_.quelle, {leer}), "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    EXPECT_EQ(meldung(*u_.quelle, {boost::any(), leer}),
              "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder enthalten und darf "
              "nicht empty sein.");
    EXPECT_EQ(meldung(*u_.quelle, {leer, std::string("x")}),
              "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, "
              "std::string> sein.");
    EXPECT_EQ(meldung(*u_.quelle, {leer, leer}), "kein Fehler");
    EXPECT_EQ(meldung(*u_.zielart, {leer, leer}),
              "Der Schluessel 'ZuordnungEinfuelldaten' darf nur fuer Quelldatenarten und nur auf den "
              "Quelldatenartmetadaten aufgerufen werden.");
    // The source data type learns its target from the attached definition, so the pointer must
    // lead to the very same object.
    EXPECT_EQ(boost::any_cast<const IMetaDatenartVZApp*>(u_.quelle->getWert(KEY_ZielDatenart)), u_.zielart.get());
}

}  // namespace
}  // namespace vindelrules_39_0
