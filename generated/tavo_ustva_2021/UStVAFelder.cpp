// The 116 fields of UStVA 2021, in the order of their internal numbers, and their screen and print texts.
#include "generated/tavo_ustva_2021/UStVAFelder.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "generated/tavo_ustva_2021/UStVAFormate.h"
#include "vindelrules/model/meta/FormatVerweise.h"

namespace tavo_ustva_2021 {

using namespace formate;
using vindelrules_39_0::FeldDaten;
using vindelrules_39_0::FormatVerweis;
using vindelrules_39_0::formatVon;
using vindelrules_39_0::SbKzDaten;

namespace {

// One field: its internal number, unique name, path below the root, format, inserted-field mark,
// line of the paper form and Kennzahl ("" for a field without one).
struct Feld {
    // The number ties this table to the rule set: a partial check finds the rules of a field under
    // it. Here it equals the position of the row, from 0 for Erstellungsdatum to 115 for
    // Transferaufgabe, but the build copies it from this column and does not count rows. It also
    // decides whether a field is mandatory, so renumbering a row can change more than its order.
    std::int32_t nr;
    // The key by which a label finds its field, so it has to be unique and spelled the same in the
    // label list. A path ending that occurs in several groups gets a numbered suffix: PLZ is PLZ_0
    // for DatenLieferant, PLZ_1 for Berater and PLZ_2 for Unternehmer. The suffix does not follow
    // the row order, since Jahr_2 is field 49 while Jahr_0 and Jahr_1 are fields 101 and 106, so
    // look it up instead of deriving it.
    const char* uniqueName;
    // Written without the root and without a leading slash, because kWurzel supplies both. The
    // part before the last slash names a group listed in container(): "Steuerfall/Berater/Ort"
    // lies in "/Anmeldungssteuern/Steuerfall/Berater". Erstellungsdatum has no slash and so
    // belongs to the root group itself.
    const char* pfad;
    // Rows share formats, so a change to one format definition affects every row that names it;
    // kSteuernummer, for example, serves fields 51, 102 and 107. As the table is constexpr, the
    // reference has to be a constant expression too.
    FormatVerweis format;
    // Copied as it stands; no code here branches on it. The rows use "E", "S", "J" and the empty
    // text, and fields of the same Kennzahl can differ: Kz09_2 has "E", while Kz09_0 and Kz09_1
    // have the empty text.
    const char* eingefuegt;
    // Kept as text and not unique. A base and its tax can share a line, as Kz35 and Kz36 do with
    // "22", and the same line can recur in another group, as "34" does at Kz89 and Kz23_0. A "0"
    // is passed on like any other value.
    const char* zeile;
    // Must not be null, because the build reads its first character to see whether there is a
    // Kennzahl. It carries no leading zero, so Kz09_0 has "9". It does not identify a field by
    // itself: "23" belongs to Kz23_2, Kz23_0 and Kz23_1, which lie in three different groups.
    const char* kennzahl;
};

// The Sachbereich of every Kennzahl of the return.
constexpr char kSachbereich[] = "11";
// The closing slash is part of the constant, so a row's path can be appended directly. The name
// between the slashes has to agree with the root group in container() and with
// qXMLRootElementName, which spell the same element.
constexpr char kWurzel[] = "/Anmeldungssteuern/";
// Fields 0 to 4 are mandatory: by the tables and on the form of the root group, at any first index.
constexpr std::int32_t kLetztesPflichtfeld = 4;

constexpr Feld kFelder[] = {
    {0, "Erstellungsdatum", "Erstellungsdatum", formatVon(kDatum), "E", "0", ""},
    {1, "Name_0", "DatenLieferant/Name", formatVon(kText45), "E", "0", ""},
    {2, "Strasse", "DatenLieferant/Strasse", formatVon(kText30), "E", "0", ""},
    {3, "PLZ_0", "DatenLieferant/PLZ", formatVon(kText12), "E", "0", ""},
    {4, "Ort_0", "DatenLieferant/Ort", formatVon(kText30), "E", "0", ""},
    {5, "Telefon_0", "DatenLieferant/Telefon", formatVon(kText20), "E", "0", ""},
    {6, "Email_0", "DatenLieferant/Email", formatVon(kText70), "E", "0", ""},
    {7, "Bezeichnung_0", "Steuerfall/Berater/Bezeichnung", formatVon(kText50), "", "0", ""},
    {8, "Name_1", "Steuerfall/Berater/Name", formatVon(kText60), "", "0", ""},
    {9, "Vorname_0", "Steuerfall/Berater/Vorname", formatVon(kText30), "", "0", ""},
    {10, "Namensvorsatz_0", "Steuerfall/Berater/Namensvorsatz", formatVon(kText20), "", "0", ""},
    {11, "Namenszusatz_0", "Steuerfall/Berater/Namenszusatz", formatVon(kText20), "", "0", ""},
    {12, "Str_0", "Steuerfall/Berater/Str", formatVon(kText33), "", "0", ""},
    {13, "Hausnummer_0", "Steuerfall/Berater/Hausnummer", formatVon(kHausnummer), "", "0", ""},
    {14, "HNrZusatz_0", "Steuerfall/Berater/HNrZusatz", formatVon(kText15), "", "0", ""},
    {15, "AnschriftenZusatz_0", "Steuerfall/Berater/AnschriftenZusatz", formatVon(kText40), "", "0", ""},
    {16, "Ort_1", "Steuerfall/Berater/Ort", formatVon(kText34), "", "0", ""},
    {17, "PLZ_1", "Steuerfall/Berater/PLZ", formatVon(kPostleitzahl), "", "0", ""},
    {18, "AuslandsPLZ_0", "Steuerfall/Berater/AuslandsPLZ", formatVon(kText13), "", "0", ""},
    {19, "Land_0", "Steuerfall/Berater/Land", formatVon(kText20), "", "0", ""},
    {20, "PostfachOrt_0", "Steuerfall/Berater/PostfachOrt", formatVon(kText34), "", "0", ""},
    {21, "Postfach_0", "Steuerfall/Berater/Postfach", formatVon(kText10), "", "0", ""},
    {22, "PostfachPLZ_0", "Steuerfall/Berater/PostfachPLZ", formatVon(kPostleitzahl), "", "0", ""},
    {23, "GKPLZ_0", "Steuerfall/Berater/GKPLZ", formatVon(kPostleitzahl), "", "0", ""},
    {24, "Telefon_1", "Steuerfall/Berater/Telefon", formatVon(kText20), "", "0", ""},
    {25, "Email_1", "Steuerfall/Berater/Email", formatVon(kText70), "", "0", ""},
    {26, "Name_2", "Steuerfall/Mandant/Name", formatVon(kText60), "E", "0", ""},
    {27, "Vorname_1", "Steuerfall/Mandant/Vorname", formatVon(kText30), "E", "0", ""},
    {28, "MandantenNr", "Steuerfall/Mandant/MandantenNr", formatVon(kText60), "E", "0", ""},
    {29, "Bearbeiterkennzeichen", "Steuerfall/Mandant/Bearbeiterkennzeichen", formatVon(kText20), "E", "0", ""},
    {30, "Bezeichnung_1", "Steuerfall/Unternehmer/Bezeichnung", formatVon(kText50), "", "0", ""},
    {31, "Name_3", "Steuerfall/Unternehmer/Name", formatVon(kText60), "", "0", ""},
    {32, "Vorname_2", "Steuerfall/Unternehmer/Vorname", formatVon(kText30), "", "0", ""},
    {33, "Namensvorsatz_1", "Steuerfall/Unternehmer/Namensvorsatz", formatVon(kText20), "", "0", ""},
    {34, "Namenszusatz_1", "Steuerfall/Unternehmer/Namenszusatz", formatVon(kText20), "", "0", ""},
    {35, "Str_1", "Steuerfall/Unternehmer/Str", formatVon(kText33), "", "0", ""},
    {36, "Hausnummer_1", "Steuerfall/Unternehmer/Hausnummer", formatVon(kHausnummer), "", "0", ""},
    {37, "HNrZusatz_1", "Steuerfall/Unternehmer/HNrZusatz", formatVon(kText15), "", "0", ""},
    {38, "AnschriftenZusatz_1", "Steuerfall/Unternehmer/AnschriftenZusatz", formatVon(kText40), "", "0", ""},
    {39, "Ort_2", "Steuerfall/Unternehmer/Ort", formatVon(kText34), "", "0", ""},
    {40, "PLZ_2", "Steuerfall/Unternehmer/PLZ", formatVon(kPostleitzahl), "", "0", ""},
    {41, "AuslandsPLZ_1", "Steuerfall/Unternehmer/AuslandsPLZ", formatVon(kText13), "", "0", ""},
    {42, "Land_1", "Steuerfall/Unternehmer/Land", formatVon(kText20), "", "0", ""},
    {43, "PostfachOrt_1", "Steuerfall/Unternehmer/PostfachOrt", formatVon(kText34), "", "0", ""},
    {44, "Postfach_1", "Steuerfall/Unternehmer/Postfach", formatVon(kText10), "", "0", ""},
    {45, "PostfachPLZ_1", "Steuerfall/Unternehmer/PostfachPLZ", formatVon(kPostleitzahl), "", "0", ""},
    {46, "GKPLZ_1", "Steuerfall/Unternehmer/GKPLZ", formatVon(kPostleitzahl), "", "0", ""},
    {47, "Telefon_2", "Steuerfall/Unternehmer/Telefon", formatVon(kText20), "", "0", ""},
    {48, "Email_2", "Steuerfall/Unternehmer/Email", formatVon(kText70), "", "0", ""},
    {49, "Jahr_2", "Steuerfall/Umsatzsteuervoranmeldung/Jahr", formatVon(kJahr), "", "0", ""},
    {50, "Zeitraum", "Steuerfall/Umsatzsteuervoranmeldung/Zeitraum", formatVon(kZeitraum), "", "0", ""},
    {51, "Steuernummer_2", "Steuerfall/Umsatzsteuervoranmeldung/Steuernummer", formatVon(kSteuernummer), "", "0", ""},
    {52, "Kz09_2", "Steuerfall/Umsatzsteuervoranmeldung/Kz09", formatVon(kKz09), "E", "0", "9"},
    {53, "Kz10_1", "Steuerfall/Umsatzsteuervoranmeldung/Kz10", formatVon(kJa), "S", "14", "10"},
    {54, "Kz21", "Steuerfall/Umsatzsteuervoranmeldung/Kz21", formatVon(kGeldOhneCent), "", "50", "21"},
    {55, "Kz22", "Steuerfall/Umsatzsteuervoranmeldung/Kz22", formatVon(kJa), "S", "15", "22"},
    {56, "Kz23_2", "Steuerfall/Umsatzsteuervoranmeldung/Kz23", formatVon(kJa), "", "82", "23"},
    {57, "Kz23_Begruendung_2", "Steuerfall/Umsatzsteuervoranmeldung/Kz23_Begruendung", formatVon(kText180), "", "83",
     ""},
    {58, "Kz26_1", "Steuerfall/Umsatzsteuervoranmeldung/Kz26", formatVon(kJa), "", "80", "26"},
    {59, "Kz29_1", "Steuerfall/Umsatzsteuervoranmeldung/Kz29", formatVon(kJa), "", "78", "29"},
    {60, "Kz35", "Steuerfall/Umsatzsteuervoranmeldung/Kz35", formatVon(kGeldOhneCent), "", "22", "35"},
    {61, "Kz36", "Steuerfall/Umsatzsteuervoranmeldung/Kz36", formatVon(kGeldMitCent), "", "22", "36"},
    {62, "Kz37", "Steuerfall/Umsatzsteuervoranmeldung/Kz37", formatVon(kGeldMitCentOhneVorzeichen), "", "74", "37"},
    {63, "Kz39", "Steuerfall/Umsatzsteuervoranmeldung/Kz39", formatVon(kGeldMitCentOhneVorzeichen), "", "67", "39"},
    {64, "Kz41", "Steuerfall/Umsatzsteuervoranmeldung/Kz41", formatVon(kGeldOhneCent), "", "26", "41"},
    {65, "Kz42", "Steuerfall/Umsatzsteuervoranmeldung/Kz42", formatVon(kGeldOhneCent), "", "48", "42"},
    {66, "Kz43", "Steuerfall/Umsatzsteuervoranmeldung/Kz43", formatVon(kGeldOhneCent), "", "29", "43"},
    {67, "Kz44", "Steuerfall/Umsatzsteuervoranmeldung/Kz44", formatVon(kGeldOhneCent), "", "27", "44"},
    {68, "Kz45", "Steuerfall/Umsatzsteuervoranmeldung/Kz45", formatVon(kGeldOhneCent), "", "51", "45"},
    {69, "Kz46", "Steuerfall/Umsatzsteuervoranmeldung/Kz46", formatVon(kGeldOhneCent), "", "40", "46"},
    {70, "Kz47", "Steuerfall/Umsatzsteuervoranmeldung/Kz47", formatVon(kGeldMitCent), "", "40", "47"},
    {71, "Kz48", "Steuerfall/Umsatzsteuervoranmeldung/Kz48", formatVon(kGeldOhneCent), "", "30", "48"},
    {72, "Kz49", "Steuerfall/Umsatzsteuervoranmeldung/Kz49", formatVon(kGeldOhneCent), "", "28", "49"},
    {73, "Kz50", "Steuerfall/Umsatzsteuervoranmeldung/Kz50", formatVon(kGeldOhneCentOhneVorzeichen), "", "73", "50"},
    {74, "Kz59", "Steuerfall/Umsatzsteuervoranmeldung/Kz59", formatVon(kGeldMitCent), "", "60", "59"},
    {75, "Kz60", "Steuerfall/Umsatzsteuervoranmeldung/Kz60", formatVon(kGeldOhneCent), "", "49", "60"},
    {76, "Kz61", "Steuerfall/Umsatzsteuervoranmeldung/Kz61", formatVon(kGeldMitCent), "", "56", "61"},
    {77, "Kz62", "Steuerfall/Umsatzsteuervoranmeldung/Kz62", formatVon(kGeldMitCent), "", "57", "62"},
    {78, "Kz63", "Steuerfall/Umsatzsteuervoranmeldung/Kz63", formatVon(kGeldMitCent), "", "59", "63"},
    {79, "Kz64", "Steuerfall/Umsatzsteuervoranmeldung/Kz64", formatVon(kGeldMitCent), "", "61", "64"},
    {80, "Kz65", "Steuerfall/Umsatzsteuervoranmeldung/Kz65", formatVon(kGeldMitCent), "", "64", "65"},
    {81, "Kz66", "Steuerfall/Umsatzsteuervoranmeldung/Kz66", formatVon(kGeldMitCent), "", "55", "66"},
    {82, "Kz67", "Steuerfall/Umsatzsteuervoranmeldung/Kz67", formatVon(kGeldMitCent), "", "58", "67"},
    {83, "Kz69", "Steuerfall/Umsatzsteuervoranmeldung/Kz69", formatVon(kGeldMitCent), "", "65", "69"},
    {84, "Kz73", "Steuerfall/Umsatzsteuervoranmeldung/Kz73", formatVon(kGeldOhneCent), "", "41", "73"},
    {85, "Kz74", "Steuerfall/Umsatzsteuervoranmeldung/Kz74", formatVon(kGeldMitCent), "", "41", "74"},
    {86, "Kz76", "Steuerfall/Umsatzsteuervoranmeldung/Kz76", formatVon(kGeldOhneCent), "", "24", "76"},
    {87, "Kz77", "Steuerfall/Umsatzsteuervoranmeldung/Kz77", formatVon(kGeldOhneCent), "", "23", "77"},
    {88, "Kz80", "Steuerfall/Umsatzsteuervoranmeldung/Kz80", formatVon(kGeldMitCent), "", "24", "80"},
    {89, "Kz81", "Steuerfall/Umsatzsteuervoranmeldung/Kz81", formatVon(kGeldOhneCent), "", "20", "81"},
    {90, "Kz83", "Steuerfall/Umsatzsteuervoranmeldung/Kz83", formatVon(kGeldMitCent), "", "68", "83"},
    {91, "Kz84", "Steuerfall/Umsatzsteuervoranmeldung/Kz84", formatVon(kGeldOhneCent), "", "42", "84"},
    {92, "Kz85", "Steuerfall/Umsatzsteuervoranmeldung/Kz85", formatVon(kGeldMitCent), "", "42", "85"},
    {93, "Kz86", "Steuerfall/Umsatzsteuervoranmeldung/Kz86", formatVon(kGeldOhneCent), "", "21", "86"},
    {94, "Kz89", "Steuerfall/Umsatzsteuervoranmeldung/Kz89", formatVon(kGeldOhneCent), "", "34", "89"},
    {95, "Kz91", "Steuerfall/Umsatzsteuervoranmeldung/Kz91", formatVon(kGeldOhneCent), "", "33", "91"},
    {96, "Kz93", "Steuerfall/Umsatzsteuervoranmeldung/Kz93", formatVon(kGeldOhneCent), "", "35", "93"},
    {97, "Kz94", "Steuerfall/Umsatzsteuervoranmeldung/Kz94", formatVon(kGeldOhneCent), "", "37", "94"},
    {98, "Kz95", "Steuerfall/Umsatzsteuervoranmeldung/Kz95", formatVon(kGeldOhneCent), "", "36", "95"},
    {99, "Kz96", "Steuerfall/Umsatzsteuervoranmeldung/Kz96", formatVon(kGeldMitCent), "", "37", "96"},
    {100, "Kz98", "Steuerfall/Umsatzsteuervoranmeldung/Kz98", formatVon(kGeldMitCent), "", "36", "98"},
    {101, "Jahr_0", "Steuerfall/Dauerfristverlaengerung/Jahr", formatVon(kJahr), "", "0", ""},
    {102, "Steuernummer_0", "Steuerfall/Dauerfristverlaengerung/Steuernummer", formatVon(kSteuernummer), "", "0", ""},
    {103, "Kz09_0", "Steuerfall/Dauerfristverlaengerung/Kz09", formatVon(kKz09), "", "5", "9"},
    {104, "Kz23_0", "Steuerfall/Dauerfristverlaengerung/Kz23", formatVon(kJa), "", "34", "23"},
    {105, "Kz23_Begruendung_0", "Steuerfall/Dauerfristverlaengerung/Kz23_Begruendung", formatVon(kText180), "", "35",
     ""},
    {106, "Jahr_1", "Steuerfall/Umsatzsteuersondervorauszahlung/Jahr", formatVon(kJahr), "", "0", ""},
    {107, "Steuernummer_1", "Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer", formatVon(kSteuernummer), "",
     "0", ""},
    {108, "Kz09_1", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz09", formatVon(kKz09), "", "5", "9"},
    {109, "Kz10_0", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz10", formatVon(kJa), "", "22", "10"},
    {110, "Kz23_1", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz23", formatVon(kJa), "", "34", "23"},
    {111, "Kz23_Begruendung_1", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz23_Begruendung", formatVon(kText180), "",
     "35", ""},
    {112, "Kz26_0", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz26", formatVon(kJa), "", "31", "26"},
    {113, "Kz29_0", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz29", formatVon(kJa), "", "28", "29"},
    {114, "Kz38", "Steuerfall/Umsatzsteuersondervorauszahlung/Kz38", formatVon(kGeldOhneCentOhneVorzeichen), "", "25",
     "38"},
    {115, "Transferaufgabe", "ZWP/Transferaufgabe", formatVon(kText89), "J", "0", ""},
};

// The screen text of each field that has one; the print text differs where it is given.
struct Beschriftung {
    // Unique names from kFelder, not paths. They are not checked against the table: a name that
    // matches no row lands in the lookup, is never asked for, and raises no error.
    std::vector<std::string> felder;
    std::string text;
    // The default initialiser lets an entry leave this out. Empty means that print uses the screen
    // text, not that nothing is printed.
    std::string druckText{};
};

// Fields that read alike share one entry, so their wording is changed in one place: Kz81 and Kz89
// both show "zum Steuersatz von 19 Prozent". Kz29_1 and Kz29_0 have entries of their own although
// their screen texts match, because only the print text of Kz29_0 ends with a full stop. A field
// may also be absent from the list, as Name_0 and Kz09_0 are, and then gets no text.
const std::vector<Beschriftung>& beschriftungen() {
    static const std::vector<Beschriftung> liste = {
        {{"Bezeichnung_0", "Bezeichnung_1"}, "Bezeichnung"},
        {{"Name_1", "Name_3"}, "Name"},
        {{"Vorname_0", "Vorname_2"}, "Vorname"},
        {{"Namensvorsatz_0", "Namensvorsatz_1"}, "Namensvorsatz"},
        {{"Namenszusatz_0", "Namenszusatz_1"}, "Namenszusatz"},
        {{"Str_0", "Str_1"}, "Straße"},
        {{"Hausnummer_0", "Hausnummer_1"}, "Hausnummer"},
        {{"HNrZusatz_0", "HNrZusatz_1"}, "Hausnummernzusatz"},
        {{"AnschriftenZusatz_0", "AnschriftenZusatz_1"}, "Anschriftenzusatz"},
        {{"Ort_1", "Ort_2"}, "Ort"},
        {{"PLZ_1", "PLZ_2"}, "Postleitzahl"},
        {{"AuslandsPLZ_0", "AuslandsPLZ_1"}, "Postleitzahl (Ausland)"},
        {{"Land_0", "Land_1"}, "Land", "Land (falls Anschrift im Ausland)"},
        {{"PostfachOrt_0", "PostfachOrt_1"}, "Ort (Postfach)"},
        {{"Postfach_0", "Postfach_1"}, "Postfach"},
        {{"PostfachPLZ_0", "PostfachPLZ_1"}, "Postfachpostleitzahl"},
        {{"GKPLZ_0", "GKPLZ_1"}, "Großkundenpostleitzahl"},
        {{"Telefon_1", "Telefon_2"}, "Telefon"},
        {{"Email_1", "Email_2"}, "E-Mail"},
        {{"Jahr_2", "Jahr_0", "Jahr_1"}, "Jahr"},
        {{"Zeitraum"}, "Zeitraum"},
        {{"Steuernummer_2", "Steuernummer_0", "Steuernummer_1"}, "Steuernummer"},
        {{"Kz10_1", "Kz10_0"}, "Berichtigte Anmeldung"},
        {{"Kz21"}, "Nicht steuerbare sonstige Leistungen gemäß § 18b Satz 1 Nummer 2 UStG"},
        {{"Kz22"}, "Belege"},
        {{"Kz23_2", "Kz23_0", "Kz23_1"},
         "Über die Angaben in der Steueranmeldung hinaus sind weitere oder abweichende Angaben oder Sachverhalte zu "
         "berücksichtigen",
         "Über die Angaben in der Steueranmeldung hinaus sind weitere oder abweichende Angaben oder Sachverhalte zu "
         "berücksichtigen."},
        {{"Kz23_Begruendung_2", "Kz23_Begruendung_0", "Kz23_Begruendung_1"}, "Ergänzende Angaben zur Steueranmeldung"},
        {{"Kz26_1", "Kz26_0"},
         "Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen "
         "Voranmeldungszeitraum widerrufen. Ein gegebenenfalls verbleibender Restbetrag ist gesondert zu entrichten.",
         "Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel wegen Verrechnungswünschen) für diesen "
         "Voranmeldungszeitraum widerrufen (falls ja, bitte eine \"1\" eintragen). Ein gegebenenfalls verbleibender "
         "Restbetrag ist gesondert zu entrichten."},
        {{"Kz29_1"},
         "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten.",
         "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (falls ja, bitte eine \"1\" "
         "eintragen)"},
        {{"Kz35", "Kz95"}, "zu anderen Steuersätzen (Bemessungsgrundlage)"},
        {{"Kz36", "Kz98"}, "zu anderen Steuersätzen (Steuer)"},
        {{"Kz37"},
         "Minderung der abziehbaren Vorsteuerbeträge (in der Zeile 55 aus Rechnungen von anderen Unternehmen (§ 15 "
         "Absatz 1 Satz 1 Nummer 1 UStG) sowie in den Zeilen 59 und 60 enthalten)"},
        {{"Kz39"},
         "Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung (in der Regel nur in der letzten "
         "Voranmeldung des Besteuerungszeitraums auszufüllen)"},
        {{"Kz41"},
         "Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) an Abnehmer mit "
         "Umsatzsteuer-Identifikationsnummer"},
        {{"Kz42"}, "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgeschäften (§ 25b UStG)"},
        {{"Kz43"},
         "Weitere steuerfreie Umsätze mit Vorsteuerabzug (zum Beispiel Ausfuhrlieferungen, Umsätze nach § 4 Nummer 2 "
         "bis 7 UStG)"},
        {{"Kz44"},
         "Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer Fahrzeuge an Abnehmer ohne "
         "Umsatzsteuer-Identifikationsnummer"},
        {{"Kz45"}, "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)"},
        {{"Kz46"},
         "Sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ "
         "13b Absatz 1 UStG) (Bemessungsgrundlage)"},
        {{"Kz47"},
         "Sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (§ "
         "13b Absatz 1 UStG) (Steuer)"},
        {{"Kz48"}, "Steuerfreie Umsätze ohne Vorsteuerabzug (zum Beispiel Umsätze nach § 4 Nummer 8 bis 29 UStG)"},
        {{"Kz49"},
         "Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer Fahrzeuge außerhalb eines "
         "Unternehmens (§ 2a UStG)"},
        {{"Kz50"}, "Minderung der Bemessungsgrundlage (in den Zeilen 20 bis 24 enthalten)"},
        {{"Kz59"},
         "Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a "
         "UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 Absatz 4a UStG)"},
        {{"Kz60"},
         "Steuerpflichtige Umsätze des leistenden Unternehmers, für die der Leistungsempfänger die Steuer nach § 13b "
         "Absatz 5 UStG schuldet"},
        {{"Kz61"},
         "Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Absatz 1 Satz 1 Nummer 3 "
         "UStG)"},
        {{"Kz62"}, "Entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 Nummer 2 UStG)"},
        {{"Kz63"}, "Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§§ 23 und 23a UStG)"},
        {{"Kz64"}, "Berichtigung des Vorsteuerabzugs (§ 15a UStG)"},
        {{"Kz65"},
         "Steuer infolge des Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen und ähnlichem "
         "wegen Steuersatzänderung"},
        {{"Kz66"},
         "Vorsteuerbeträge aus Rechnungen von anderen Unternehmern (§ 15 Absatz 1 Satz 1 Nummer 1 UStG),  aus "
         "Leistungen im Sinne des § 13a Absatz 1 Nummer 6 UStG (§ 15 Absatz 1 Satz 1 Nummer 5 UStG) und aus "
         "innergemeinschaftlichen Dreiecksgeschäften (§ 25b Absatz 5 UStG)"},
        {{"Kz67"}, "Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 UStG)"},
        {{"Kz69"},
         "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, die "
         "nach § 6a Absatz 4 Satz 2, § 17 Absatz 1 Satz 7, § 25b Absatz 2 UStG oder von einem Auslagerer oder "
         "Lagerhalter nach § 13a Absatz 1 Nummer 6 UStG geschuldet werden"},
        {{"Kz73"}, "Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG) (Bemessungsgrundlage)"},
        {{"Kz74"}, "Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 UStG) (Steuer)"},
        {{"Kz76"},
         "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und "
         "alkoholische Flüssigkeiten, zum Beispiel Wein) (Bemessungsgrundlage)"},
        {{"Kz77"},
         "Lieferungen land- und forstwirtschaftlicher Betriebe nach § 24 UStG an Abnehmer mit "
         "Umsatzsteuer-Identifikationsnummer"},
        {{"Kz80"},
         "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Sägewerkserzeugnisse, Getränke und "
         "alkoholische Flüssigkeiten, zum Beispiel Wein) (Steuer)"},
        {{"Kz81", "Kz89"}, "zum Steuersatz von 19 Prozent"},
        {{"Kz83"}, "Verbleibende Umsatzsteuer-Vorauszahlung beziehungsweise verbleibender Überschuss"},
        {{"Kz84"}, "Andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) (Bemessungsgrundlage)"},
        {{"Kz85"}, "Andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) (Steuer)"},
        {{"Kz86", "Kz93"}, "zum Steuersatz von 7 Prozent"},
        {{"Kz91"},
         "Steuerfreie innergemeinschaftliche Erwerbe von bestimmten Gegenständen und Anlagegold (§§ 4b und 25c UStG)"},
        {{"Kz94"},
         "neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
         "allgemeinen Steuersatz (Bemessungsgrundlage)"},
        {{"Kz96"},
         "neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum "
         "allgemeinen Steuersatz (Steuer)"},
        {{"Kz29_0"},
         "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten.",
         "Verrechnung des Erstattungsbetrags erwünscht / Erstattungsbetrag ist abgetreten (falls ja, bitte eine \"1\" "
         "eintragen)."},
        {{"Kz38"},
         "Davon 1/11 = Sondervorauszahlung 2021",
         "Summe der verbleibenden Umsatzsteuer-Vorauszahlungen zuzüglich der zu berücksichtigenden Sondervorauszahlung "
         "für das Kalenderjahr 2020; davon 1/11 = Sondervorauszahlung 2021"},
        {{"Transferaufgabe"}, "Transferaufgabe"},
    };
    // Returned by reference to the static list, so the addresses of its entries stay the same from
    // call to call; baueFelder depends on that.
    return liste;
}

// Turns the compact rows into full records in two passes: it first indexes the labels by field
// name, then walks kFelder once and joins each row with its label. Records are appended as the
// rows come, so the result keeps the order of the table. Every call repeats the whole work, which
// is why felder() stores the result.
std::vector<FeldDaten> baueFelder() {
    // Holds pointers instead of texts, so several names can lead to one shared entry. They point
    // into the static list of beschriftungen() and stay valid after the loop that fills the map;
    // the map itself is needed only during the build.
    std::map<std::string, const Beschriftung*> texte;
    for (const Beschriftung& beschriftung : beschriftungen()) {
        // emplace leaves an existing key alone, so if a name were listed twice, the earlier entry
        // would win and the later one would be ignored without notice. The entry for Kz26_1 and
        // Kz26_0 yields two keys with the same pointer.
        for (const std::string& feld : beschriftung.felder) texte.emplace(feld, &beschriftung);
    }
    std::vector<FeldDaten> felder;
    for (const Feld& feld : kFelder) {
        // A new record for each row: the mandatory marks, texts and Kennzahl below are set only
        // under conditions, and a reused record would carry them over from the previous field.
        FeldDaten daten;
        daten.interneNr = feld.nr;
        daten.uniqueName = feld.uniqueName;
        // The conversion to std::string is needed because two character pointers cannot be joined
        // with +. For field 17 the result is "/Anmeldungssteuern/" plus "Steuerfall/Berater/PLZ",
        // that is "/Anmeldungssteuern/Steuerfall/Berater/PLZ".
        daten.pfad = std::string(kWurzel) + feld.pfad;
        daten.format = feld.format;
        daten.eingefuegtKennzeichen = feld.eingefuegt;
        daten.vordruckZeilennummer = feld.zeile;
        // The test goes by the internal number, not by a mark in the row, so the mandatory fields
        // have to stay one block that starts at 0. Ort_0 with number 4 still passes; Telefon_0
        // with number 5 does not. Another mandatory field further down the table would need a
        // condition of its own.
        if (feld.nr <= kLetztesPflichtfeld) {
            // The form's indices, the table's indices and the plain flag are separate members, set
            // together here so that they agree; whoever changes one has to change the others.
            daten.vordruckPflichtIndizes = {0};
            daten.pflichtIndizes = {0};
            daten.pflichtfeld = true;
        }
        // A field without a label is no error: both text members then keep their defaults, as for
        // MandantenNr. The lookup compares whole names, so "Name_1" finds a label while "Name_2"
        // does not.
        if (const auto text = texte.find(feld.uniqueName); text != texte.end()) {
            daten.oberflaechenText = text->second->text;
            // Land_0 has a print text of its own, so it shows "Land" on the screen and "Land
            // (falls Anschrift im Ausland)" in print. PLZ_1 has none and uses "Postleitzahl" for
            // both. The fallback is resolved here, so readers of the record need not know about
            // it.
            daten.druckText = text->second->druckText.empty() ? text->second->text : text->second->druckText;
        }
        // The first character tells the cases apart: "9" of Kz09_0 gives one entry with
        // Sachbereich "11" and Kennzahl "9", while the empty text of Kz23_Begruendung_0 leaves
        // sbKz at its default. Without the test, fields such as Name_0 would get an entry with an
        // empty Kennzahl.
        if (*feld.kennzahl != '\0') daten.sbKz = {SbKzDaten{.sachbereich = kSachbereich, .kennzahl = feld.kennzahl}};
        // The record is not used again in this pass, so its strings and lists can be moved instead
        // of copied.
        felder.push_back(std::move(daten));
    }
    return felder;
}

}  // namespace

// The way in for the meta model's constructor, which passes this span on together with the data
// type, the rules and the groups. The elements are const, so a caller that needs a changed record
// has to copy it.
std::span<const FeldDaten> felder() {
    // Built on the first call and only once; concurrent first callers wait for it. If the build
    // throws, for instance for lack of memory, nothing is kept and the next call starts again.
    static const std::vector<FeldDaten> tabelle = baueFelder();
    // The span only views the vector. It stays valid because the static vector lives until the
    // process ends and is never changed after the build; with a local vector it would dangle on
    // return.
    return tabelle;
}

}  // namespace tavo_ustva_2021
