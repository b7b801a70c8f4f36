/*
 * Holds the German wording of the formal errors and finds it by message number or by verifier key
 * and code. The default lookup reads one table by index and searches the other row by row. The
 * pre-filled-return lookup tries its own wording first and hands everything else to the default
 * lookup, which also rejects unknown numbers and keys. Texts leave here with their placeholders
 * still in them; the field name and the format's values are filled in afterwards. The tables are
 * compile-time constants, so calls share no state that changes.
 */
#include <array>
#include <stdexcept>
#include <string_view>

#include "vindelrules/model/FehlerLookup.h"

namespace vindelrules_39_0 {

namespace {

/// Message texts by number; number 0 is the empty text.
constexpr std::array<std::string_view, DefaultFehlerLookup::kLetzteNummer + 1> kFehlerTexte = {
    /*  0 */ "",
    /*  1 */ "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.",
    /*  2 */
    "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> "
    "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /*  3 */
    "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit "
    "genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht "
    "zulässig.",
    /*  4 */
    "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> "
    "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /*  5 */
    "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /*  6 */ "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen.",
    /*  7 */ "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.",
    /*  8 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen "
    "werden.",
    /*  9 */ "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.",
    /* 10 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen "
    "werden.",
    /* 11 */ "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten.",
    /* 12 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives "
    "Vorzeichen enthalten.",
    /* 13 */ "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.",
    /* 14 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen "
    "enthalten.",
    /* 15 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.",
    /* 16 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.",
    /* 17 */ "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.",
    /* 18 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 19 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 20 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.",
    /* 21 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.",
    /* 22 */
    "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen "
    "werden. Negative Geldbeträge sind nicht zulässig.",
    /* 23 */
    "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen "
    "werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen.",
    /* 24 */ "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.",
    /* 25 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
    "eingetragen werden.",
    /* 26 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
    "eingegeben werden.",
    /* 27 */ "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.",
    /* 28 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen "
    "enthalten.",
    /* 29 */ "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.",
    /* 30 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 31 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 32 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.",
    /* 33 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.",
    /* 34 */
    "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. "
    "Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 35 */
    "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit "
    "genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
    /* 36 */ "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.",
    /* 37 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen "
    "ohne Vorzeichen eingetragen werden.",
    /* 38 */
    "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen "
    "ohne Vorzeichen eingegeben werden.",
    /* 39 */ "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten.",
    /* 40 */
    "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives "
    "Vorzeichen enthalten.",
    /* 41 */ "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.",
    /* 42 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 43 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 44 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.",
    /* 45 */ "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.",
    /* 46 */ "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.",
    /* 47 */ "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.",
    /* 48 */ "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.",
    /* 49 */
    "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) "
    "eingetragen werden.",
    /* 50 */ "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden.",
    /* 51 */ "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>).",
    /* 52 */
    "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <dateFormat>).",
    /* 53 */ "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.",
    /* 54 */ "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.",
    /* 55 */ "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.",
    /* 56 */
    "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.",
    /* 57 */ "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.",
    /* 58 */
    "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat "
    "spezifiziert werden.",
    /* 59 */
    "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' "
    "erfolgen muss.",
    /* 60 */
    "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' "
    "erfolgen muss.",
    /* 61 */ "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.",
    /* 62 */ "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.",
    /* 63 */
    "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>).",
    /* 64 */
    "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des "
    "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>).",
    /* 65 */
    "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
    "<timeIntervalFormat>).",
    /* 66 */ "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.",
    /* 67 */ "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer.",
    /* 68 */ "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.",
    /* 69 */ "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.",
    /* 70 */ "Das Feld '$<fieldName>$' hat einen ungültigen USB.",
    /* 71 */ "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB.",
    /* 72 */ "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben.",
    /* 73 */ "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.",
    /* 74 */ "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.",
    /* 75 */ "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen.",
    /* 76 */ "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.",
    /* 77 */ "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.",
    /* 78 */
    "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht "
    "unterstützt.",
    /* 79 */ "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.",
    /* 80 */
    "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
    "<numberOfIndicesExpected> Indices erwartet.",
    /* 81 */
    "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber nur Zahlen "
    "größer 0 erlaubt.",
    /* 82 */
    "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber maximal "
    "<maxGroupIndex> erlaubt.",
    /* 83 */ "'$<fieldName>$': Das Feld muss angegeben werden.",
    /* 84 */ "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein.",
    /* 85 */ "Das Feld '$Feld$' enthält einen ungültigen Wert.",
};

/// Stands for every code other than 0 in the verifier table.
constexpr std::int32_t kJederCode = 0;

// One row of the verifier table. A key takes either a single row with kJederCode or one row for
// each of its codes; ungueltigeIBAN, for example, has four rows, 601 to 604. Nothing checks at
// compile time that a pair occurs only once, and of two equal rows only the first would ever be
// found.
struct FeldtypText {
    // Must match the constant of the same name in IFeldtypVordefiniertFehlerIds letter for letter,
    // including case. A misspelt key still compiles and shows only when the lookup of that key
    // throws.
    std::string_view key;
    // The verifier's result code, or kJederCode when one text covers every failure. The wildcard
    // can share the value 0 with "no error" because getFeldtypText answers code 0 before it looks
    // at a row. If a key with a wildcard row gets a special text for one code, that row has to
    // stand before the wildcard, since the first match wins.
    std::int32_t code;
    // Views a string literal, which lives as long as the program, so the row owns nothing. Long
    // texts are adjacent literals that the compiler joins without adding anything: the blank
    // between two words has to be inside one of them, as in "zweistelliger " followed by
    // "Prüfziffer". The field is written as '$<fieldName>$', the form that substituteFieldName
    // looks for.
    std::string_view text;
};

/// Verifier texts by key and code.
constexpr FeldtypText kFeldtypTexte[] = {
    {"ungueltigeEmail", kJederCode, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {"ungueltigeIBAN", 601,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger "
     "Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen "
     "einzugeben."},
    {"ungueltigeIBAN", 602,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "VINDEL-Verfahren nicht unterstützt."},
    {"ungueltigeIBAN", 603,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land "
     "definierten formalen Aufbau der IBAN."},
    {"ungueltigeIBAN", 604,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden "
     "Prüfziffer."},
    {"ungueltigeBIC", 101,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {"ungueltigeBIC", 102,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "VINDEL-Verfahren nicht unterstützt."},
    {"ungueltigesDatumMMJJ", kJederCode,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {"ungueltigesDatumTTMMJJ", kJederCode,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {"testIDNummer", 705,
     "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {"ungueltigeIDNummer", kJederCode, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {"ungueltigeUStIDNr", 901,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, "
     "Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine "
     "Leerzeichen und keine Umlaute sein."},
    {"ungueltigeUStIDNr", 902,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 903,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 904,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr "
     "darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {"ungueltigeUStIDNr", 905,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {"ungueltigeDeutscheUStIDNr", 1101,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "muss die UStIDNr genau 9 Ziffern enthalten."},
    {"ungueltigeDeutscheUStIDNr", 1102,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
     "besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {"ungueltigeDeutscheUStIDNr", 1103,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {"ungueltigeSteuernummer", kJederCode, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {"ungueltigesEinheitswertAktenzeichen", kJederCode,
     "Feld '$<fieldName>$': Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben."},
    {"ungueltigeBundesfinanzamtsnummer", 201,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
     "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {"ungueltigeBundesfinanzamtsnummer", 202,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird "
     "aktuell im VINDEL-Verfahren nicht unterstützt."},
    {"ungueltigesLaenderkuerzel", kJederCode,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
     "VINDEL-Verfahren nicht unterstützt."},
    {"ungueltigeBundessteuernummer", kJederCode,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {"ungueltigeVerfahrenskennung", 1201,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen "
     "Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer muss genau 11 "
     "Ziffern enthalten."},
    {"ungueltigeVerfahrenskennung", 1202,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen "
     "Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer besteht aus 11 "
     "Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {"ungueltigeVerfahrenskennung", 1203,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Die angegebene Verfahrenskennung bzw. "
     "Zulassungsnummer ist ungültig."},
    {"ungueltigeRegistrierungsnummer", 1301,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer "
     "ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."},
    {"ungueltigeRegistrierungsnummer", 1302,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer "
     "ist ungültig. Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."},
    {"ungueltigeRegistrierungsnummer", 1303,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."},
    {"ungueltigeRegistrierungsnummer", 1304,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."},
    {"ungueltigerFAMKASchluessel", 1401,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel: Der formale Aufbau des angegebenen FAMKA-Schlüssels ist "
     "ungültig. Der FAMKA-Schlüssel beginnt mit dem Präfix FK. Danach folgen 9 Ziffern."},
    {"ungueltigerFAMKASchluessel", 1402,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel: Der angegebene FAMKA-Schlüssel ist ungültig."},
    {"ungueltigerFAMKASchluesselNurNumerischerTeil", 1501,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel (nur numerischer Teil): Der formale Aufbau des angegebenen "
     "FAMKA-Schlüssels ist ungültig. Der Schlüssel muss aus genau 9 Ziffern bestehen."},
    {"ungueltigerFAMKASchluesselNurNumerischerTeil", 1502,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel (nur numerischer Teil): Die Prüfziffernberechnung zum "
     "angegebenen FAMKA-Schlüssel führt zu einer abweichenden Prüfziffer."},
};

// One replacement for a default message. Only numbers whose wording differs have a row, and each
// number has one row at most. The rows are grouped by wording rather than sorted, for example 20,
// 32 and 44 together, so the table suits a linear search but not a binary one.
struct LompText {
    // The same number as the index into kFehlerTexte. The link is by value only: if a default text
    // moves to another number, its row here has to move with it, or the pre-filled-return mode
    // would replace the wrong message.
    std::int32_t nummer;
    // Uses the same placeholders as the default text of its number: 20 keeps <minValue>, 37 keeps
    // <decimalSeparator>, and 49 keeps <trueValue> and <falseValue>. The reporter supplies values
    // for a message whichever lookup worded it, so a placeholder found only here could reach the
    // user unreplaced.
    std::string_view text;
};

/// The messages that the pre-filled-return mode words differently.
constexpr LompText kLompTexte[] = {
    {7, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."},
    {8,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen "
     "enthalten."},
    {10,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen "
     "enthalten."},
    {15, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein."},
    {16, "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein."},
    {20, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."},
    {32, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."},
    {44, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."},
    {21, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {33, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {45, "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {22, "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."},
    {23, "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."},
    {24, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten."},
    {36, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten."},
    {25,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen "
     "enthalten."},
    {26,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen "
     "enthalten."},
    {37,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen "
     "kein Vorzeichen enthalten."},
    {38,
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen "
     "kein Vorzeichen enthalten."},
    {49,
     "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) "
     "sein."},
    {50, "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein."},
};

}  // namespace

// Uses the number directly as index, so the position of a text in the table is its number: 47,
// which is Meldung::kStringZuLang, gives the text with <maxLength> still in it. A text inserted in
// the middle would shift all later numbers, including those the formats name through Meldung; new
// texts therefore belong at the end, together with a higher kLetzteNummer.
std::string DefaultFehlerLookup::getFehlerText(std::int32_t nummer) const {
    // Both bounds are needed, because operator[] of std::array does not check its index and a
    // negative number would turn into a huge one in the cast below. The array has kLetzteNummer +
    // 1 = 86 elements, so 85 is still valid and 86 throws. Raising kLetzteNummer without adding a
    // text compiles, but leaves an empty view at the end, and that number then gives an empty
    // message instead of an exception.
    if (nummer < 0 || nummer > kLetzteNummer) {
        // An unknown number is a mistake of the calling code, not of the checked value, so it is
        // raised rather than reported as a message. The text carries the number and ends with a
        // line break.
        throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(nummer) + "'\n");
    }
    // The constructor is spelled out because a string_view does not convert to std::string
    // implicitly. The caller gets a copy of its own, in which placeholders can be replaced without
    // touching the table.
    return std::string(kFehlerTexte[static_cast<std::size_t>(nummer)]);
}

// Searches the rows from the top for the key together with its code. ("ungueltigeIBAN", 603)
// passes the rows for 601 and 602 and returns the text about the layout for the country.
// ("ungueltigeEmail", 7) stops at the wildcard row. ("ungueltigeIBAN", 605) matches nothing and
// throws.
std::string DefaultFehlerLookup::getFeldtypText(const std::string& key, std::int32_t code) const {
    // Code 0 means that the verifier found nothing wrong. The test has to come before the search:
    // kJederCode is 0 as well, and a wildcard row would otherwise give a passed check an error
    // text. It also means that an unknown key goes unnoticed as long as its code is 0.
    if (code == 0) return "";
    // The scan follows the order in which the rows are written and ends at the first match. The
    // table is short and is consulted only to word an error, so it needs no index.
    for (const FeldtypText& eintrag : kFeldtypTexte) {
        // The key is compared by content, not by address, so a key built at run time is found too.
        // The inner parentheses matter because && binds more tightly than ||: without them a
        // matching code alone would do, and ("ungueltigeIBAN", 101) would return the text for a
        // BIC.
        if (eintrag.key == key && (eintrag.code == kJederCode || eintrag.code == code)) {
            // Copies the text out of the constant table, so the result does not depend on the row.
            return std::string(eintrag.text);
        }
    }
    // Reached for an unknown key and equally for a known key with a code that has no row, such as
    // testIDNummer with any code but 0 and 705. A verifier that starts to return a new code
    // therefore needs a row first, unless its key has a wildcard row. The message names both
    // parts, since either may be the cause.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + key + "' und fehlerId '" + std::to_string(code) +
                             "'\n");
}

// Lays the replacement table over the default texts. Number 7 is found here and says that values
// must not contain a sign; number 9 has no row and comes from the default table unchanged. A
// default text that is reworded needs a look at this table too, because a row here hides the
// change in the pre-filled-return mode.
std::string LompFehlerLookup::getFehlerText(std::int32_t nummer) const {
    // Since no number occurs twice, the order of the rows does not affect the result.
    for (const LompText& eintrag : kLompTexte) {
        // Returns before any range check, which is harmless while every number in the table lies
        // between 7 and 50. A row with a number above kLetzteNummer would make that number valid
        // in this mode only.
        if (eintrag.nummer == nummer) return std::string(eintrag.text);
    }
    // The class name in front switches off virtual dispatch. A plain getFehlerText(nummer) would
    // call this override again and never end. The range check of the default lookup applies here
    // too, so -1 or 86 throws in both modes.
    return DefaultFehlerLookup::getFehlerText(nummer);
}

// Replaces the wording of a single key and leaves all others to the default lookup. That key has a
// wildcard row in the default table, so both modes accept the same pairs of key and code and
// differ only in the words. A second exception could follow the same pattern.
std::string LompFehlerLookup::getFeldtypText(const std::string& key, std::int32_t code) const {
    // The code is tested as well because this branch comes before the base class's own test for 0;
    // without it a valid Bundessteuernummer would get an error text. The constant is inherited
    // from IFeldtypVordefiniertFehlerIds, and since key is a std::string, the comparison is by
    // characters and not by pointer.
    if (code != 0 && key == ungueltigeBundessteuernummer) {
        // Keeps the '$<fieldName>$' form of the tables, so that substituteFieldName puts the field
        // in here as in every other text.
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    }
    // Qualified for the same reason as in getFehlerText, to reach the base version instead of this
    // override. Code 0 arrives here for every key and yields the empty text; unknown pairs throw
    // from there.
    return DefaultFehlerLookup::getFeldtypText(key, code);
}

}  // namespace vindelrules_39_0
