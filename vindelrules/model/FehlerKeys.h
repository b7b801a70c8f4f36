/*
 * Provides the string keys that tie the report of an error to its wording. Formal checks and the
 * verifiers of predefined types have a family each, and DefaultFehlerLookup derives from both, so
 * lookup code can use the names unqualified. The verifier table in FehlerTexte.cpp repeats the
 * keys of the second family as literals and is searched by content. A key changed here must
 * therefore change there too, or its lookup throws for every code but 0. Each constant holds its
 * own name as text.
 */
#pragma once

namespace vindelrules_39_0 {

/// The keys under which formal errors are reported; a key says what is wrong, its message number (see
/// FehlerLookup.h) how it is worded. The class holds no data and marks the family.
class IFormaleFehlerConstants {
public:
    // Virtual because the lookups derive from this class: deleting one through a pointer to this
    // base is then well defined.
    virtual ~IFormaleFehlerConstants() = default;

    // Structure and characters of a value, found before its format is asked.
    static constexpr char feldLeer[] = "feldLeer";
    static constexpr char ZeichenNichtImZeichensatz[] = "ZeichenNichtImZeichensatz";
    static constexpr char fuehrendesBlank[] = "fuehrendesBlank";
    static constexpr char nachfolgendesBlank[] = "nachfolgendesBlank";
    static constexpr char wertZuLang[] = "wertZuLang";
    static constexpr char feldUnbekannt[] = "feldUnbekannt";
    static constexpr char falscheAnzahlIndices[] = "falscheAnzahlIndices";
    static constexpr char zuKleineLfdNummer[] = "zuKleineLfdNummer";
    static constexpr char zuGrosseLfdNummer[] = "zuGrosseLfdNummer";
    static constexpr char zuKleineZeile[] = "zuKleineZeile";
    static constexpr char zuGrosseZeile[] = "zuGrosseZeile";
    static constexpr char zuKleinerUsb[] = "zuKleinerUsb";
    static constexpr char zuGrosserUsb[] = "zuGrosserUsb";
    static constexpr char keinUsbAngegeben[] = "keinUsbAngegeben";
    static constexpr char usbAngegebenBeiMaxUsbNull[] = "usbAngegebenBeiMaxUsbNull";
    static constexpr char zuKleineKontextnummer[] = "zuKleineKontextnummer";
    static constexpr char zuGrosseKontextnummer[] = "zuGrosseKontextnummer";

    // Numbers.
    static constexpr char zahlHatUngueltigeZeichen[] = "zahlHatUngueltigeZeichen";
    static constexpr char zahlZuLang[] = "zahlZuLang";
    static constexpr char zahlZuKurz[] = "zahlZuKurz";
    static constexpr char zahlMitVorzeichen[] = "zahlMitVorzeichen";
    static constexpr char zahlMitPlus[] = "zahlMitPlus";
    static constexpr char zahlIstNull[] = "zahlIstNull";
    static constexpr char zahlNullEnthaeltVorzeichen[] = "zahlNullEnthaeltVorzeichen";
    static constexpr char zahlHatFuehrendeNullen[] = "zahlHatFuehrendeNullen";
    static constexpr char zahlHatDezimalTrenner[] = "zahlHatDezimalTrenner";
    static constexpr char zahlOhneDezimalTrenner[] = "zahlOhneDezimalTrenner";
    static constexpr char zahlZuvieleVorkommastellen[] = "zahlZuvieleVorkommastellen";
    static constexpr char zahlFalscheAnzahlNachkommastellen[] = "zahlFalscheAnzahlNachkommastellen";
    static constexpr char zahlZuKlein[] = "zahlZuKlein";
    static constexpr char zahlZuGross[] = "zahlZuGross";
    static constexpr char stelligkeitZuLang[] = "stelligkeitZuLang";

    // Texts and enumerations.
    static constexpr char stringFalschesMuster[] = "stringFalschesMuster";
    static constexpr char stringZuKurz[] = "stringZuKurz";
    static constexpr char stringZuLang[] = "stringZuLang";
    static constexpr char stringMitNewline[] = "stringMitNewline";

    // Flags.
    static constexpr char feldJaNeinFalsch[] = "feldJaNeinFalsch";
    // Message 50 offers only the yes value, whereas message 49 for the yes/no flag names both
    // values.
    static constexpr char feldJaFalsch[] = "feldJaFalsch";

    // Dates and date ranges.
    static constexpr char datumFormatFalsch[] = "datumFormatFalsch";
    static constexpr char datumFalsch[] = "datumFalsch";
    static constexpr char datumBereichTrennerFehlt[] = "datumBereichTrennerFehlt";
    static constexpr char datumBereichFormatFalsch[] = "datumBereichFormatFalsch";
    static constexpr char datumBereichNichtGueltig[] = "datumBereichNichtGueltig";
    static constexpr char datumBereichDatumFalsch[] = "datumBereichDatumFalsch";

    /// Not a key but the rule name of every formal report.
    static constexpr char formalePruefung[] = "formalePruefung";

    // Members of the family that no check of this runtime reports.
    static constexpr char pflichtFeldPruefung[] = "pflichtFeldPruefung";
    static constexpr char pflichtFeldNichtVorhanden[] = "pflichtFeldNichtVorhanden";
    static constexpr char wertNurLeerzeichen[] = "wertNurLeerzeichen";
    static constexpr char datumBereichAnfangVor1960[] = "datumBereichAnfangVor1960";
    static constexpr char datumBereichEndeNachVZPlusEins[] = "datumBereichEndeNachVZPlusEins";
    static constexpr char datumBereichUmfasstMehrAlsEinJahr[] = "datumBereichUmfasstMehrAlsEinJahr";
    static constexpr char datumBereichEndeVorAnfang[] = "datumBereichEndeVorAnfang";
    static constexpr char mandatoryField[] = "mandatoryField";
    static constexpr char uniqueIndex[] = "uniqueIndex";
};

/// The keys under which the verifiers of predefined types have their codes reported. The class holds no
/// data and marks the family.
class IFeldtypVordefiniertFehlerIds {
public:
    // Needed in addition to the destructor of the other family, since a virtual destructor in one
    // base does not cover deletion through the other.
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // One text serves every code except 0, so the verifier's code does not show in the message.
    static constexpr char ungueltigeEmail[] = "ungueltigeEmail";
    // Has a single text for every non-zero code, even for 705, the code under which testIDNummer
    // has its text.
    static constexpr char ungueltigeIDNummer[] = "ungueltigeIDNummer";
    /// A test identification number: an excused error, not a hard one.
    static constexpr char testIDNummer[] = "testIDNummer";
    static constexpr char ungueltigeSteuernummer[] = "ungueltigeSteuernummer";
    static constexpr char ungueltigesEinheitswertAktenzeichen[] = "ungueltigesEinheitswertAktenzeichen";
    // Has texts for codes 201 (form) and 202 (unknown or unsupported number); another non-zero
    // code makes the lookup throw.
    static constexpr char ungueltigeBundesfinanzamtsnummer[] = "ungueltigeBundesfinanzamtsnummer";
    static constexpr char ungueltigesLaenderkuerzel[] = "ungueltigesLaenderkuerzel";
    // Has texts for codes 901 to 905. Codes 902 to 904 word the length rules and 905 an invalid
    // number.
    static constexpr char ungueltigeUStIDNr[] = "ungueltigeUStIDNr";
    // Has texts for codes 601 to 604, in the order structure, country code, layout for the
    // country, check digits.
    static constexpr char ungueltigeIBAN[] = "ungueltigeIBAN";
    // Has texts for codes 101 (form) and 102 (country code) only.
    static constexpr char ungueltigeBIC[] = "ungueltigeBIC";
    static constexpr char ungueltigesDatumMMJJ[] = "ungueltigesDatumMMJJ";
    static constexpr char ungueltigesDatumTTMMJJ[] = "ungueltigesDatumTTMMJJ";
    // The one verifier key that the pre-filled-return lookup words differently; any non-zero code
    // selects the text.
    static constexpr char ungueltigeBundessteuernummer[] = "ungueltigeBundessteuernummer";
    // Has its own codes, 1101 to 1103; the codes 901 to 905 of ungueltigeUStIDNr find no text
    // under this key.
    static constexpr char ungueltigeDeutscheUStIDNr[] = "ungueltigeDeutscheUStIDNr";
    // Has texts for codes 1201 to 1203: length, first digit, invalid number.
    static constexpr char ungueltigeVerfahrenskennung[] = "ungueltigeVerfahrenskennung";
    // Has texts for codes 1301 to 1304; the last two read the same, so the message does not tell
    // them apart.
    static constexpr char ungueltigeRegistrierungsnummer[] = "ungueltigeRegistrierungsnummer";
    static constexpr char ungueltigerFAMKASchluessel[] = "ungueltigerFAMKASchluessel";
    static constexpr char ungueltigerFAMKASchluesselNurNumerischerTeil[] =
        "ungueltigerFAMKASchluesselNurNumerischerTeil";
};

}  // namespace vindelrules_39_0
