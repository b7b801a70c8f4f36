/*
 * Checks the address rules for two parties, adviser and entrepreneur, from one table of faulty and
 * correct addresses. Each row is validated once per party, and the names of the reported rules are
 * compared in order. The entrepreneur's expected names and messages are derived from the adviser's
 * by replacing the word, so the two rule sets have to stay parallel in naming, order and wording.
 */
#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>

#include "generated/tavo_ustva_2021/rules/Regelwerk.h"
#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

using namespace tavo_ustva_2021::testing;
using tavo_ustva_2021::Regelwerk;
using Namen = std::vector<std::string>;

TEST(AnschriftRegeln, EachAddressFaultGivesItsRules) {
    // The values use field names relative to the party, which lets the same row serve adviser and
    // entrepreneur. The names in regeln are the adviser's, in the order of reporting.
    struct Fall {
        const char* was;
        Werte berater;
        Namen regeln;
    };
    // A row may expect several rules: a suffix without a house number breaks both the street rule
    // and the suffix rule. The last two rows expect silence, once for a complete address and once
    // for no address.
    const Fall faelle[] = {
        {"only a telephone number", {{"Telefon", "030 1234"}}, {"Berater_Name", "Berater_Adresse"}},
        {"postcode and street with a box",
         {{"Name", "Kanzlei"},
          {"Str", "Hauptstraße"},
          {"Hausnummer", "3"},
          {"PLZ", "10115"},
          {"Ort", "Berlin"},
          {"Postfach", "1234"}},
         {"Berater_Anschrift"}},
        {"foreign postcode without country",
         {{"Name", "Kanzlei"},
          {"Str", "Rue de la Paix"},
          {"Hausnummer", "3"},
          {"AuslandsPLZ", "75002"},
          {"Ort", "Paris"}},
         {"Berater_Land"}},
        {"country with a domestic postcode",
         {{"Name", "Kanzlei"},
          {"Str", "Hauptstraße"},
          {"Hausnummer", "3"},
          {"PLZ", "10115"},
          {"Ort", "Berlin"},
          {"Land", "Frankreich"}},
         {"Berater_Anschrift", "Berater_Land_Ausland"}},
        {"box and box postcode without box town",
         {{"Name", "Kanzlei"}, {"Postfach", "1234"}, {"PostfachPLZ", "10001"}},
         {"Berater_PostfachOrt", "Berater_Postfachanschrift"}},
        {"suffix without house number",
         {{"Name", "Kanzlei"}, {"Str", "Hauptstraße"}, {"HNrZusatz", "a"}, {"PLZ", "10115"}, {"Ort", "Berlin"}},
         {"Berater_Str_Hausnummer", "Berater_Hausnummerzusatz"}},
        {"large-customer postcode with a street",
         {{"Name", "Kanzlei"}, {"Str", "Hauptstraße"}, {"Hausnummer", "3"}, {"GKPLZ", "10888"}, {"Ort", "Berlin"}},
         {"Berater_Anschrift"}},
        {"complete post-office box address",
         {{"Name", "Kanzlei"}, {"Postfach", "1234"}, {"PostfachPLZ", "10001"}, {"PostfachOrt", "Berlin"}},
         {}},
        {"no adviser at all", {}, {}},
    };
    for (const Fall& fall : faelle) {
        // Only entries under the party's path are compared, so reports on other parts of the
        // payload do not disturb the result.
        EXPECT_EQ(regeln(pruefe(berater(fall.berater)), "/Berater/"), fall.regeln) << fall.was;
        Namen unternehmerRegeln;
        // "Berater" has seven letters, so the cut leaves the underscore: "Berater_Land" becomes
        // "_Land" and then "Unternehmer_Land".
        for (const std::string& r : fall.regeln) unternehmerRegeln.push_back("Unternehmer" + r.substr(7));
        EXPECT_EQ(regeln(pruefe(unternehmer(fall.berater)), "/Unternehmer/"), unternehmerRegeln) << fall.was;
    }
}

TEST(AnschriftRegeln, EntrepreneurTextsNameTheEntrepreneur) {
    for (const auto& regel : Regelwerk::instanz().alle()) {
        // Besides choosing the adviser's rules, the prefix test is what makes the cut at position
        // 7 below valid.
        if (!regel.getName().starts_with("Berater_")) continue;
        std::string erwartet = boost::replace_all_copy(regel.getMeldung(), "Beraters", "Unternehmers");
        boost::replace_all(erwartet, "Berater", "Unternehmer");
        // Looks up the counterpart by its derived name, so an adviser rule without an entrepreneur
        // twin also shows up here.
        EXPECT_EQ(Regelwerk::instanz().regel("Unternehmer" + regel.getName().substr(7)).getMeldung(), erwartet);
    }
    // One text is spelled out in full, since the comparison in the loop would also hold if both
    // parties' messages were wrong in the same way.
    EXPECT_EQ(Regelwerk::instanz().regel("Unternehmer_Name").getMeldung(),
              "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des "
              "Unternehmers an.");
}
