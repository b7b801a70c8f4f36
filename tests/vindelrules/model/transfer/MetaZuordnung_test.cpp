/*
 * Checks the record of one transfer, which is built from source identifiers and targets with their
 * values and read back by key, and the comparison that decides whether a condition holds for a
 * value. The record takes over the identifiers it is given and hands out pointers to them, so the
 * first test copies each one into an RtExternalIdentifier before comparing. The second test runs a
 * table of conditions, with the value on the left of the comparison and the condition's number on
 * the right.
 */
#include "vindelrules/model/transfer/MetaZuordnung.h"

#include <gtest/gtest.h>

#include "vindelrules/core/Exceptions.h"
#include "vindelrules/core/utility/MetaZugriffe.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/transfer/IfCondition.h"

namespace vindelrules_39_0 {
namespace {

TEST(MetaZuordnung, AnswersItsFourValuesAndLendsItsIdentifiers) {
    IdentifierListe quellen;
    quellen.push_back(std::make_unique<RtExternalIdentifier>("/A/B", Indices{1, 2}, NUMBER_NONE));
    Ziele ziele;
    ziele.emplace_back(IdentifierListe(), "12,00");
    ziele.front().first.push_back(std::make_unique<RtExternalIdentifier>("/C/D", Indices{1, 1}, NUMBER_NONE));
    // Both lists are moved in because they hold unique pointers. From here on the record is the
    // owner, and the pointers read below are valid only while it lives.
    const MetaZuordnung zuordnung(std::move(quellen), std::move(ziele), false, 1);

    ASSERT_EQ(getQuelleinheit(zuordnung).size(), 1u);
    EXPECT_EQ(RtExternalIdentifier(*getQuelleinheit(zuordnung).front()), RtExternalIdentifier("/A/B", {1, 2}, -2));
    const Zieleinheit& zieleinheit = getZieleinheit(zuordnung);
    ASSERT_EQ(zieleinheit.size(), 1u);
    EXPECT_EQ(RtExternalIdentifier(*zieleinheit.front().first.front()), RtExternalIdentifier("/C/D", {1, 1}, -2));
    EXPECT_EQ(zieleinheit.front().second, "12,00");
    EXPECT_FALSE(wertAls<bool>(zuordnung, KEY_BenutzerEntscheidet));
    EXPECT_EQ(wertAls<std::int32_t>(zuordnung, KEY_GruppenIDFuerNaechsteFreie), 1);
    EXPECT_EQ(zuordnung.getSchluessel().size(), 4u);
    // A key outside the four must throw and not answer an empty value.
    EXPECT_THROW(zuordnung.getWert(KEY_Name), SchluesselNichtDefiniertException);
}

// One comparison, read as "wert art bedingung": GROESSER with "100" and "100.01" asks whether
// 100.01 is above 100.
struct BedingungsCase {
    std::int32_t art;
    const char* bedingung;
    const char* wert;
    bool erfuellt;
};

TEST(IfCondition, ComparesValuesAsExactNumbers) {
    // Numbers are compared by value, so "0" equals "0.00" and "1,5" equals "1.50" with either
    // decimal sign. Text that is no number does not satisfy GROESSER, while the unknown kind 42 is
    // satisfied.
    const BedingungsCase kCases[] = {
        {IfCondition::GLEICH, "0", "0", true},
        {IfCondition::GLEICH, "0", "0.00", true},
        {IfCondition::GLEICH, "0", "1", false},
        {IfCondition::GROESSER, "100", "100.01", true},
        {IfCondition::GROESSER, "100", "100", false},
        {IfCondition::GROESSER, "100", "keine Zahl", false},
        {IfCondition::GROESSER_GLEICH, "100", "100", true},
        {IfCondition::KLEINER, "100", "-5", true},
        {IfCondition::KLEINER_GLEICH, "1,5", "1.50", true},
        {IfCondition::UNGLEICH, "1", "2", true},
        {IfCondition::IMMER, "", "alles", true},
        {42, "1", "2", true},
    };
    for (const auto& [art, bedingung, wert, erfuellt] : kCases) {
        EXPECT_EQ(IfCondition(art, bedingung).isSatisfiedBy(wert), erfuellt) << art << " " << bedingung << " " << wert;
    }
    // A condition built without arguments holds even for an empty value, so a target without a
    // condition is not held back.
    EXPECT_TRUE(IfCondition().isSatisfiedBy(""));
}

}  // namespace
}  // namespace vindelrules_39_0
