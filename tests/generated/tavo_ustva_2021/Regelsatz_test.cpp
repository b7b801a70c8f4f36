/*
 * Runs the rule set over hand-made payloads and compares what it reports. pruefe() takes a payload
 * and returns a list of Eintrag, each with the rule path, the id and the field of one report. The
 * table in ausloeser() ties a payload to the report it must cause; the second test runs each row,
 * and the third compares the table's rule paths with those of Regelwerk, so a rule added there
 * without a row here fails. The first test shows that the three basic payloads cause no report by
 * themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generated/tavo_ustva_2021/rules/Regelwerk.h"
#include "tests/generated/tavo_ustva_2021/support/Pruefung.h"

// Each of the 93 rules fires on a payload made for it, with its id and on its field; the valid returns of
// the three cases pass in silence.

using namespace tavo_ustva_2021::testing;
using tavo_ustva_2021::Regelwerk;

namespace {

// One row of the table: a payload and the single report expected from it. Rows are filled by
// position, so the order of the members must match the order in the braces; the first three are
// all plain text, and the compiler would not notice if two were swapped. Both paths leave out the
// common root, which the tests put in front before comparing. The pointers refer to string
// literals and therefore stay valid for the whole run.
struct Ausloeser {
    /// The rule path below "/Anmeldungssteuern/".
    const char* regel;
    // Not a key for the rule, since several rules share one id. 110085044, for example, is
    // expected from the Steuernummer_Pflichtfeld rules of Umsatzsteuervoranmeldung,
    // Dauerfristverlaengerung and Umsatzsteuersondervorauszahlung alike. Only the rule path tells
    // such rows apart. The ids also differ in length, as 11085137 has eight digits and 110085037
    // has nine, so they must be entered digit for digit.
    const char* id;
    /// The reported field below "/Anmeldungssteuern/", with number and indices.
    const char* feld;
    // The payload only has to make its own rule fire exactly once; reports from other rules are
    // ignored. That matters for rows such as Berater_Hausnummerzusatz, whose address has a street
    // but no house number, the same combination that the row for Berater_Str_Hausnummer uses as
    // its trigger. The row holds its own Werte, built once together with the table.
    Werte werte;
};

// Hands out the shared table. The address rows come in two parallel sets, Berater and Unternehmer,
// with the same values and with ids that differ by 21, such as 110085144 and 110085165 for the
// missing name; a change to one set usually belongs in the other. A foreign postcode without a
// country triggers the Land rule, a domestic postcode with a country triggers Land_Ausland, and
// both are reported on Land. Giving a street address and a Postfach together triggers Anschrift,
// reported on Str.
const std::vector<Ausloeser>& ausloeser() {
    // Built on the first call and then reused, so both tests that walk the table see the same
    // rows. Rules on joint fields report a fixed member of the pair, whichever one is given: Kz47
    // alone is reported on Kz46, and Kz80 alone on Kz76. Zero-value rows for such pairs therefore
    // set both members, as with Kz35 at 0 and Kz36 at 0.00, so that neither stands alone.
    // Mandatory rows take a value away with ohne() or set it to an empty text.
    static const std::vector<Ausloeser> faelle{
        {"Erstellungsdatum_Pflichtfeld", "110085074", "Erstellungsdatum(-2,1,1)", ohne("Erstellungsdatum")},
        {"DatenLieferant/Name_Pflichtfeld", "110085075", "DatenLieferant/Name(-2,1,1,1)", ohne("DatenLieferant/Name")},
        {"DatenLieferant/Strasse_Pflichtfeld", "110085076", "DatenLieferant/Strasse(-2,1,1,1)",
         ohne("DatenLieferant/Strasse")},
        {"DatenLieferant/PLZ_Pflichtfeld", "110085077", "DatenLieferant/PLZ(-2,1,1,1)", ohne("DatenLieferant/PLZ")},
        {"DatenLieferant/Ort_Pflichtfeld", "110085078", "DatenLieferant/Ort(-2,1,1,1)", ohne("DatenLieferant/Ort")},
        {"Steuerfall/UStVA_Df_oder_Svz", "110085099", "Steuerfall/Dauerfristverlaengerung/Steuernummer(-2,1,1,1,1)",
         mit(voranmeldung(), {{kDf + std::string("Jahr"), "2021"}})},
        {"Steuerfall/UStVA_Laenge_Kz09", "110085046", "Steuerfall/Umsatzsteuervoranmeldung/Kz09(-2,1,1,1,1)",
         ustva({{"Kz09", "12345*a*b*c*d*e"}})},
        {"Steuerfall/Df_Kz09_Laenge", "110085046", "Steuerfall/Dauerfristverlaengerung/Kz09(-2,1,1,1,1)",
         df({{"Kz09", "12345*a*b*c*d*e"}})},
        {"Steuerfall/Svz_Kz09_Laenge", "110085046", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz09(-2,1,1,1,1)",
         svz({{"Kz09", "12345*a*b*c*d*e"}})},
        {"Steuerfall/Berater/Berater_Name", "110085144", "Steuerfall/Berater/Name(-2,1,1,1,1)",
         berater({{"Str", "Hauptstraße"}, {"Hausnummer", "3"}, {"PLZ", "10115"}, {"Ort", "Berlin"}})},
        {"Steuerfall/Berater/Berater_Adresse", "110085145", "Steuerfall/Berater/Str(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"}})},
        {"Steuerfall/Berater/Berater_Anschrift", "110085147", "Steuerfall/Berater/Str(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"},
                  {"Str", "Hauptstraße"},
                  {"Hausnummer", "3"},
                  {"PLZ", "10115"},
                  {"Ort", "Berlin"},
                  {"Postfach", "1234"}})},
        {"Steuerfall/Berater/Berater_Ort", "110085149", "Steuerfall/Berater/Ort(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"}, {"Str", "Hauptstraße"}, {"Hausnummer", "3"}, {"PLZ", "10115"}})},
        {"Steuerfall/Berater/Berater_PostfachOrt", "110085151", "Steuerfall/Berater/PostfachOrt(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"}, {"Postfach", "1234"}, {"PostfachPLZ", "10001"}})},
        {"Steuerfall/Berater/Berater_PLZ", "110085153", "Steuerfall/Berater/PLZ(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"}, {"Str", "Hauptstraße"}, {"Hausnummer", "3"}, {"Ort", "Berlin"}})},
        {"Steuerfall/Berater/Berater_Land", "110085155", "Steuerfall/Berater/Land(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"},
                  {"Str", "Rue de la Paix"},
                  {"Hausnummer", "3"},
                  {"AuslandsPLZ", "75002"},
                  {"Ort", "Paris"}})},
        {"Steuerfall/Berater/Berater_Land_Ausland", "110085157", "Steuerfall/Berater/Land(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"},
                  {"Str", "Hauptstraße"},
                  {"Hausnummer", "3"},
                  {"PLZ", "10115"},
                  {"Ort", "Berlin"},
                  {"Land", "Deutschland"}})},
        {"Steuerfall/Berater/Berater_Postfachanschrift", "110085159", "Steuerfall/Berater/Postfach(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"}, {"Postfach", "1234"}, {"PostfachOrt", "Berlin"}})},
        {"Steuerfall/Berater/Berater_Hausnummerzusatz", "110085161", "Steuerfall/Berater/HNrZusatz(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"},
                  {"Str", "Hauptstraße"},
                  {"HNrZusatz", "a"},
                  {"PLZ", "10115"},
                  {"Ort", "Berlin"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Name", "110085165", "Steuerfall/Unternehmer/Name(-2,1,1,1,1)",
         unternehmer({{"Str", "Hauptstraße"}, {"Hausnummer", "3"}, {"PLZ", "10115"}, {"Ort", "Berlin"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Adresse", "110085166", "Steuerfall/Unternehmer/Str(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Anschrift", "110085168", "Steuerfall/Unternehmer/Str(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"},
                      {"Str", "Hauptstraße"},
                      {"Hausnummer", "3"},
                      {"PLZ", "10115"},
                      {"Ort", "Berlin"},
                      {"Postfach", "1234"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Ort", "110085170", "Steuerfall/Unternehmer/Ort(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"}, {"Str", "Hauptstraße"}, {"Hausnummer", "3"}, {"PLZ", "10115"}})},
        {"Steuerfall/Unternehmer/Unternehmer_PostfachOrt", "110085172",
         "Steuerfall/Unternehmer/PostfachOrt(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"}, {"Postfach", "1234"}, {"PostfachPLZ", "10001"}})},
        {"Steuerfall/Unternehmer/Unternehmer_PLZ", "110085174", "Steuerfall/Unternehmer/PLZ(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"}, {"Str", "Hauptstraße"}, {"Hausnummer", "3"}, {"Ort", "Berlin"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Land", "110085176", "Steuerfall/Unternehmer/Land(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"},
                      {"Str", "Rue de la Paix"},
                      {"Hausnummer", "3"},
                      {"AuslandsPLZ", "75002"},
                      {"Ort", "Paris"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Land_Ausland", "110085178", "Steuerfall/Unternehmer/Land(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"},
                      {"Str", "Hauptstraße"},
                      {"Hausnummer", "3"},
                      {"PLZ", "10115"},
                      {"Ort", "Berlin"},
                      {"Land", "Deutschland"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Postfachanschrift", "110085180",
         "Steuerfall/Unternehmer/Postfach(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"}, {"Postfach", "1234"}, {"PostfachOrt", "Berlin"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Hausnummerzusatz", "110085182",
         "Steuerfall/Unternehmer/HNrZusatz(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"},
                      {"Str", "Hauptstraße"},
                      {"HNrZusatz", "a"},
                      {"PLZ", "10115"},
                      {"Ort", "Berlin"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Zeitraum_Pflichtfeld", "110085037",
         "Steuerfall/Umsatzsteuervoranmeldung/Zeitraum(-2,1,1,1,1)", ustva({{"Zeitraum", ""}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Jahr_Pflichtfeld", "110085048",
         "Steuerfall/Umsatzsteuervoranmeldung/Jahr(-2,1,1,1,1)", ustva({{"Jahr", ""}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Jahr_gleich_VZ", "110085047",
         "Steuerfall/Umsatzsteuervoranmeldung/Jahr(-2,1,1,1,1)", ustva({{"Jahr", "2020"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Steuernummer_Pflichtfeld", "110085044",
         "Steuerfall/Umsatzsteuervoranmeldung/Steuernummer(-2,1,1,1,1)", ustva({{"Steuernummer", ""}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz09_Pflichtfeld", "110085045",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz09(-2,1,1,1,1)", ustva({{"Kz09", ""}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz23_Begr_Gemeinsam", "11085137",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz23(-2,1,1,1,1)", ustva({{"Kz23", "1"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz35_36_Gemeinsam", "110085065",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz35(-2,1,1,1,1)", ustva({{"Kz35", "100"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz46_47_Gemeinsam", "110085066",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz46(-2,1,1,1,1)", ustva({{"Kz47", "19.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz73_74_Gemeinsam", "110085068",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz73(-2,1,1,1,1)", ustva({{"Kz73", "100"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz76_80_Gemeinsam", "110085069",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz76(-2,1,1,1,1)", ustva({{"Kz80", "19.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz83(-2,1,1,1,1)", ustva({{"Kz83", ""}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz84_85_Gemeinsam", "110085072",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz84(-2,1,1,1,1)", ustva({{"Kz84", "100"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz95_98_Gemeinsam", "110085070",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz95(-2,1,1,1,1)", ustva({{"Kz95", "100"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz94_96_Gemeinsam", "110085071",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz94(-2,1,1,1,1)", ustva({{"Kz96", "19.00"}})},
        {"Steuerfall/Dauerfristverlaengerung/Steuernummer_Pflichtfeld", "110085044",
         "Steuerfall/Dauerfristverlaengerung/Steuernummer(-2,1,1,1,1)", df({{"Steuernummer", ""}})},
        {"Steuerfall/Dauerfristverlaengerung/Df_Kz09_Pflichtfeld", "110085045",
         "Steuerfall/Dauerfristverlaengerung/Kz09(-2,1,1,1,1)", df({{"Kz09", ""}})},
        {"Steuerfall/Dauerfristverlaengerung/Df_Jahr_gleich_VZ", "110085130",
         "Steuerfall/Dauerfristverlaengerung/Jahr(-2,1,1,1,1)", df({{"Jahr", "2020"}})},
        {"Steuerfall/Dauerfristverlaengerung/Df_Jahr_Pflichtfeld", "110085048",
         "Steuerfall/Dauerfristverlaengerung/Jahr(-2,1,1,1,1)", df({{"Jahr", ""}})},
        {"Steuerfall/Dauerfristverlaengerung/Df_Kz23_Begr_Gemeinsam", "11085137",
         "Steuerfall/Dauerfristverlaengerung/Kz23(-2,1,1,1,1)", df({{"Kz23_Begruendung", "Siehe Anlage"}})},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer_Pflichtfeld", "110085044",
         "Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer(-2,1,1,1,1)", svz({{"Steuernummer", ""}})},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz09_Pflichtfeld", "110085045",
         "Steuerfall/Umsatzsteuersondervorauszahlung/Kz09(-2,1,1,1,1)", svz({{"Kz09", ""}})},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz38_Pflichtfeld", "110085143",
         "Steuerfall/Umsatzsteuersondervorauszahlung/Kz38(-2,1,1,1,1)", svz({{"Kz38", ""}})},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Jahr_gleich_VZ", "110085131",
         "Steuerfall/Umsatzsteuersondervorauszahlung/Jahr(-2,1,1,1,1)", svz({{"Jahr", "2022"}})},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Jahr_Pflichtfeld", "110085048",
         "Steuerfall/Umsatzsteuersondervorauszahlung/Jahr(-2,1,1,1,1)", svz({{"Jahr", ""}})},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz23_Begr_Gemeinsam", "11085137",
         "Steuerfall/Umsatzsteuersondervorauszahlung/Kz23(-2,1,1,1,1)", svz({{"Kz23", "1"}})},
        {"Steuerfall/Berater/Berater_Str_Hausnummer", "110085163", "Steuerfall/Berater/Str(-2,1,1,1,1)",
         berater({{"Name", "Steuerkanzlei"}, {"Str", "Hauptstraße"}, {"PLZ", "10115"}, {"Ort", "Berlin"}})},
        {"Steuerfall/Unternehmer/Unternehmer_Str_Hausnummer", "110085184", "Steuerfall/Unternehmer/Str(-2,1,1,1,1)",
         unternehmer({{"Name", "Steuerkanzlei"}, {"Str", "Hauptstraße"}, {"PLZ", "10115"}, {"Ort", "Berlin"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Zeitraum_Zukunft", "11085134",
         "Steuerfall/Umsatzsteuervoranmeldung/Zeitraum(-2,1,1,1,1)", ustva({{"Zeitraum", "06"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Zeitraum_nicht_beendet", "11085136",
         "Steuerfall/Umsatzsteuervoranmeldung/Zeitraum(-2,1,1,1,1)", ustva({{"Zeitraum", "05"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz23_Hinweis", "110085049",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz23(-2,1,1,1,1)",
         ustva({{"Kz23", "1"}, {"Kz23_Begruendung", "Siehe Anlage"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz41_Nullwertangabe_Hinweis", "110085186",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz41(-2,1,1,1,1)", ustva({{"Kz41", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz44_Nullwertangabe_Hinweis", "110085187",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz44(-2,1,1,1,1)", ustva({{"Kz44", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz49_Nullwertangabe_Hinweis", "110085188",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz49(-2,1,1,1,1)", ustva({{"Kz49", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz43_Nullwertangabe_Hinweis", "110085189",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz43(-2,1,1,1,1)", ustva({{"Kz43", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz48_Nullwertangabe_Hinweis", "110085190",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz48(-2,1,1,1,1)", ustva({{"Kz48", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz86_Nullwertangabe_Hinweis", "110085191",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz86(-2,1,1,1,1)", ustva({{"Kz86", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz35_Nullwertangabe_Hinweis", "110085192",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz35(-2,1,1,1,1)", ustva({{"Kz35", "0"}, {"Kz36", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz77_Nullwertangabe_Hinweis", "110085193",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz77(-2,1,1,1,1)", ustva({{"Kz77", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz76_Nullwertangabe_Hinweis", "110085194",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz76(-2,1,1,1,1)", ustva({{"Kz76", "0"}, {"Kz80", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz91_Nullwertangabe_Hinweis", "110085195",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz91(-2,1,1,1,1)", ustva({{"Kz91", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz89_Nullwertangabe_Hinweis", "110085196",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz89(-2,1,1,1,1)", ustva({{"Kz89", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz93_Nullwertangabe_Hinweis", "110085197",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz93(-2,1,1,1,1)", ustva({{"Kz93", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz95_Nullwertangabe_Hinweis", "110085198",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz95(-2,1,1,1,1)", ustva({{"Kz95", "0"}, {"Kz98", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz94_Nullwertangabe_Hinweis", "110085199",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz94(-2,1,1,1,1)", ustva({{"Kz94", "0"}, {"Kz96", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz42_Nullwertangabe_Hinweis", "110085200",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz42(-2,1,1,1,1)", ustva({{"Kz42", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz60_Nullwertangabe_Hinweis", "110085201",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz60(-2,1,1,1,1)", ustva({{"Kz60", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz21_Nullwertangabe_Hinweis", "110085202",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz21(-2,1,1,1,1)", ustva({{"Kz21", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz45_Nullwertangabe_Hinweis", "110085203",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz45(-2,1,1,1,1)", ustva({{"Kz45", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz46_Nullwertangabe_Hinweis", "110085204",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz46(-2,1,1,1,1)", ustva({{"Kz46", "0"}, {"Kz47", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz73_Nullwertangabe_Hinweis", "110085205",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz73(-2,1,1,1,1)", ustva({{"Kz73", "0"}, {"Kz74", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz84_Nullwertangabe_Hinweis", "110085206",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz84(-2,1,1,1,1)", ustva({{"Kz84", "0"}, {"Kz85", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz61_Nullwertangabe_Hinweis", "110085207",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz61(-2,1,1,1,1)", ustva({{"Kz61", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz62_Nullwertangabe_Hinweis", "110085208",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz62(-2,1,1,1,1)", ustva({{"Kz62", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz67_Nullwertangabe_Hinweis", "110085209",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz67(-2,1,1,1,1)", ustva({{"Kz67", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz63_Nullwertangabe_Hinweis", "110085210",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz63(-2,1,1,1,1)", ustva({{"Kz63", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz64_Nullwertangabe_Hinweis", "110085211",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz64(-2,1,1,1,1)", ustva({{"Kz64", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz59_Nullwertangabe_Hinweis", "110085212",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz59(-2,1,1,1,1)", ustva({{"Kz59", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz65_Nullwertangabe_Hinweis", "110085213",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz65(-2,1,1,1,1)", ustva({{"Kz65", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz69_Nullwertangabe_Hinweis", "110085214",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz69(-2,1,1,1,1)", ustva({{"Kz69", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz39_Nullwertangabe_Hinweis", "110085215",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz39(-2,1,1,1,1)", ustva({{"Kz39", "0.00"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz50_Nullwertangabe_Hinweis", "110085216",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz50(-2,1,1,1,1)", ustva({{"Kz50", "0"}})},
        {"Steuerfall/Umsatzsteuervoranmeldung/UStVA_Kz37_Nullwertangabe_Hinweis", "110085217",
         "Steuerfall/Umsatzsteuervoranmeldung/Kz37(-2,1,1,1,1)", ustva({{"Kz37", "0.00"}})},
        {"Steuerfall/Dauerfristverlaengerung/Df_Kz23_Hinweis", "110085049",
         "Steuerfall/Dauerfristverlaengerung/Kz23(-2,1,1,1,1)",
         df({{"Kz23", "1"}, {"Kz23_Begruendung", "Siehe Anlage"}})},
        {"Steuerfall/Umsatzsteuersondervorauszahlung/Svz_Kz23_Hinweis", "110085049",
         "Steuerfall/Umsatzsteuersondervorauszahlung/Kz23(-2,1,1,1,1)",
         svz({{"Kz23", "1"}, {"Kz23_Begruendung", "Siehe Anlage"}})},
    };
    // The static vector lives until the program ends, so callers may keep references to its rows.
    // The tests do not depend on the order of the rows, and a new one can go anywhere in the list.
    return faelle;
}

}  // namespace

// Guards the starting point of the other payloads. The row for UStVA_Df_oder_Svz, for example,
// takes voranmeldung() and adds only a Jahr for Dauerfristverlaengerung; its report can be put
// down to that one addition because the unchanged payload is silent. If this test fails, look here
// first, before the rows of the table.
TEST(Regelsatz, ValidReturnsOfTheThreeCasesPassInSilence) {
    for (const Werte& werte : {voranmeldung(), dauerfristverlaengerung(), sondervorauszahlung()}) {
        // An empty list means no report of any sort, so hints such as the Nullwertangabe rules
        // must keep quiet as well, not just the mandatory checks. Comparing with an empty vector
        // instead of asking empty() lets a failure show the entries that were reported.
        EXPECT_EQ(pruefe(werte), std::vector<Eintrag>{});
    }
}

// Works row by row: run the payload, keep the reports of the row's own rule, then compare their
// number, id and field. Some fields are reported although the payload never touched them.
// UStVA_Df_oder_Svz, for instance, adds Jahr but is reported on Steuernummer, so the expected
// field has to come from the rule and not from the changed value.
TEST(Regelsatz, EveryRuleFiresOnceWithItsIdAndField) {
    for (const Ausloeser& fall : ausloeser()) {
        const std::string regel = std::string("/Anmeldungssteuern/") + fall.regel;
        std::vector<Eintrag> treffer;
        for (const Eintrag& e : pruefe(fall.werte)) {
            // Filters by the full rule path, because a payload may set off further rules and
            // because ids are shared. Without the filter, the count below would depend on rules
            // that the row is not about.
            if (e.regel == regel) treffer.push_back(e);
        }
        // Exactly one hit is required, so a rule that stays silent fails just like one that
        // reports twice for the same payload. It has to be an ASSERT, since treffer[0] must not be
        // read from an empty list. A failure leaves the whole test, so the rows after it are not
        // run until this one is mended; the rule path in the message tells which row it was.
        ASSERT_EQ(treffer.size(), 1u) << regel;
        EXPECT_EQ(treffer[0].id, fall.id) << regel;
        // The field is compared as one text, including the brackets. They hold the number first
        // and then one index for each level of the path, with the root counted: Erstellungsdatum
        // has two levels and ends in (-2,1,1), DatenLieferant/Name has three and ends in
        // (-2,1,1,1), and Kz41 has four and ends in (-2,1,1,1,1).
        EXPECT_EQ(treffer[0].feld, std::string("/Anmeldungssteuern/") + fall.feld) << regel;
    }
}

// Keeps the table and the rule set in step in both directions. A rule without a row is missing
// from getestet, and a row whose rule was renamed or removed is missing from alle; either one
// makes the sets unequal. Whether the rows really fire is left to the test above, as no payload is
// run here.
TEST(Regelsatz, TheTableCoversEveryRule) {
    std::set<std::string> getestet;
    // The root is put in front because getPfad() below yields full paths. Two rows for the same
    // rule fall together in the set, so a rule may have more than one payload without upsetting
    // the comparison.
    for (const Ausloeser& fall : ausloeser()) getestet.insert(std::string("/Anmeldungssteuern/") + fall.regel);
    std::set<std::string> alle;
    for (const auto& regel : Regelwerk::instanz().alle()) alle.insert(regel.getPfad());
    EXPECT_EQ(getestet, alle);
    // Catches a change that the comparison cannot see: if a rule and its row were dropped
    // together, the sets would still be equal, but the count would fall to 92. Whoever adds or
    // removes a rule on purpose has to adjust this number too.
    EXPECT_EQ(alle.size(), 93u);
}
