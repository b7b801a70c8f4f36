#pragma once

// A tiny data type of its own for the runtime tests, built through the real meta model, with what UStVA
// lacks: USB numbers, repeated groups, lines and a group with an index field. Field names are not unique.
//
//   /Kopf               once, no USB
//     Name    /Kopf/Name         text, at most 20 characters
//     Art     /Kopf/Art          closed enumeration "A", "B"
//     Frei    /Kopf/Frei         text that is not checked at all
//     Datum   /Kopf/Datum        date yyyyMMdd
//     IdNr    /Kopf/IdNr         tax identification number; 01234567888 is a test number
//   /Anm                forms 1 and 2, USB numbers 1 to 3
//     Betrag  /Anm/Betrag        number with sign
//     UsbNr   /Anm/UsbNr         number; with `mitUsbIndexFeld` the USB index field of /Anm
//     /Anm/Pos          repeats 5 times
//       PosText  /Anm/Pos/PosText   text, line breaks allowed
//       PosWert  /Anm/Pos/PosWert   number, lines 1 to 3
//     /Anm/Land         repeats 4 times, index field LandKz
//       LandKz     /Anm/Land/LandKz     closed enumeration "DE", "AT", "CH", "FR"; substitute value "DE"
//       LandBetrag /Anm/Land/LandBetrag number
//
// Legal characters: printable ASCII, tab and line feed, the German umlauts and sharp s.
//
// With `mitUebernahmeFeldern` a further root group holds one field of each kind that a value transfer
// converts between:
//   /Ueb                once, no USB
//     UebText     /Ueb/UebText       text, at most 3 characters
//     UebGeld     /Ueb/UebGeld       money with cents, two places
//     UebGanz     /Ueb/UebGanz       whole number with sign, up to two places when given
//     UebDatum    /Ueb/UebDatum      date yyyyMMdd
//     UebJahr     /Ueb/UebJahr       date yyyy
//     UebBereich  /Ueb/UebBereich    date range ddMMyyyy-ddMMyyyy
//     UebJa       /Ueb/UebJa         yes ("X")
//     UebJaNein   /Ueb/UebJaNein     yes/no ("J", "N")
//     UebEnum     /Ueb/UebEnum       closed enumeration "1", "2"
//     UebIdNr     /Ueb/UebIdNr       tax identification number

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/DatenImpl.h"
#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/formats/FormatFactory.h"
#include "vindelrules/model/meta/MetaDaten.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"

namespace vindelrules_39_0::testing {

struct TestDatenartOptionen {
    /// /Anm names UsbNr as its USB index field: the value of UsbNr is the USB of its form.
    bool mitUsbIndexFeld = false;
    /// A second form /Abg (forms 1 and 2, USB numbers 1 to 3) with the one field AbgNr, /Abg/UsbNr, which is
    /// its USB index field when `mitUsbIndexFeld` is set.
    bool mitZweitemUsbFormular = false;
    /// The root group /Ueb with a field of each kind that a value transfer converts between.
    bool mitUebernahmeFeldern = false;
    /// The data type's decimal separator.
    char dezimaltrenner = ',';
    /// The tables mark the data type as a source of value transfers.
    bool quellDatenart = false;
    /// The sort keys of the repeated groups.
    std::vector<SortInfoDaten> sortInfo{};
};

namespace testdatenart {

inline const FormatDatenString kName{.maxLaengeGeprueft = 20, .maxLaenge = 20};
inline const FormatDatenString kText{.zeilenumbruch = true};
inline const FormatDatenString kFrei{.noValueValidation = true};
inline constexpr const char* kArtWerte[] = {"A", "B", nullptr};
inline const FormatDatenEnumeration kArt{.fehlertext = "", .werte = kArtWerte};
inline constexpr const char* kLandWerte[] = {"DE", "AT", "CH", "FR", nullptr};
inline const FormatDatenEnumeration kLand{.fehlertext = "", .werte = kLandWerte, .sValue = "DE"};
inline const FormatDatenDatum kDatum{.muster = "yyyyMMdd"};
inline const FormatDatenZahl kMitVorzeichen{.vorzeichen = true};
inline const FormatDatenZahl kOhneVorzeichen{};
inline const FormatDatenVordefiniert kIdNr{.typName = "IDNr"};
inline const FormatDatenString kUebText{.maxLaengeGeprueft = 3, .maxLaenge = 3};
inline const FormatDatenZahl kUebGeld{
    .vorzeichen = true, .nachkommastellen = 2, .maxNachkommastellen = 2, .betragsArt = 1};
inline const FormatDatenZahl kUebGanz{.vorzeichen = true, .maxNachkommastellen = 2};
inline const FormatDatenDatum kUebJahr{.muster = "yyyy"};
inline const FormatDatenDatumBereich kUebBereich{.muster = "ddMMyyyy", .trenner = "-"};
inline const FormatDatenJa kUebJa{.wahr = "X"};
inline const FormatDatenJaNein kUebJaNein{.wahr = "J", .falsch = "N"};
inline constexpr const char* kUebEnumWerte[] = {"1", "2", nullptr};
inline const FormatDatenEnumeration kUebEnum{.fehlertext = "", .werte = kUebEnumWerte};

inline FormatVerweis format(std::int32_t art, const void* daten) {
    return FormatVerweis{art, daten};
}

}  // namespace testdatenart

/// Builds the data type. The model stays valid as long as the returned object lives.
inline std::unique_ptr<MetaDatenartVZApp> baueTestDatenart(const TestDatenartOptionen& optionen = {}) {
    using namespace testdatenart;
    namespace art = FormatRecordArt;
    const DatenartVZAppDaten datenart{.vrVersion = "39_0",
                                      .dezimaltrenner = optionen.dezimaltrenner,
                                      .quellDatenart = optionen.quellDatenart,
                                      .sortInfo = optionen.sortInfo,
                                      .datenart = "TestArt",
                                      .langName = "Testdatenart",
                                      .vz = 2021,
                                      .vzFuerDatumsErgaenzung = 2021,
                                      .anwendung = "Testanwendung",
                                      .version = "7",
                                      .vzBasiert = true,
                                      .maxAnzahlUSB = 3};
    std::vector<ContainerDaten> container{
        {.pfad = "/Kopf"},
        {.pfad = "/Anm", .maxIndex = 2, .maxUSB = 3, .usbIndexFeld = optionen.mitUsbIndexFeld ? "/Anm/UsbNr" : ""},
        {.pfad = "/Anm/Pos", .maxIndex = 5},
        {.pfad = "/Anm/Land", .maxIndex = 4, .indexFelder = "LandKz"},
    };
    std::int32_t nummer = 0;
    const auto feld = [&nummer](const char* name, const char* pfad, FormatVerweis verweis, std::int32_t maxZeile = 1) {
        return FeldDaten{
            .interneNr = ++nummer, .uniqueName = name, .pfad = pfad, .maxZeile = maxZeile, .format = verweis};
    };
    std::vector<FeldDaten> felder{
        feld("Name", "/Kopf/Name", format(art::kString, &kName)),
        feld("Art", "/Kopf/Art", format(art::kEnumeration, &kArt)),
        feld("Frei", "/Kopf/Frei", format(art::kString, &kFrei)),
        feld("Datum", "/Kopf/Datum", format(art::kDatum, &kDatum)),
        feld("IdNr", "/Kopf/IdNr", format(art::kVordefiniert, &kIdNr)),
        feld("Betrag", "/Anm/Betrag", format(art::kZahl, &kMitVorzeichen)),
        feld("UsbNr", "/Anm/UsbNr", format(art::kZahl, &kOhneVorzeichen)),
        feld("PosText", "/Anm/Pos/PosText", format(art::kString, &kText)),
        feld("PosWert", "/Anm/Pos/PosWert", format(art::kZahl, &kOhneVorzeichen), 3),
        feld("LandKz", "/Anm/Land/LandKz", format(art::kEnumeration, &kLand)),
        feld("LandBetrag", "/Anm/Land/LandBetrag", format(art::kZahl, &kMitVorzeichen)),
    };
    felder[9].indexField = true;
    if (optionen.mitZweitemUsbFormular) {
        container.push_back(
            {.pfad = "/Abg", .maxIndex = 2, .maxUSB = 3, .usbIndexFeld = optionen.mitUsbIndexFeld ? "/Abg/UsbNr" : ""});
        felder.push_back(feld("AbgNr", "/Abg/UsbNr", format(art::kZahl, &kOhneVorzeichen)));
    }
    if (optionen.mitUebernahmeFeldern) {
        container.push_back({.pfad = "/Ueb"});
        for (FeldDaten uebernahme : {
                 feld("UebText", "/Ueb/UebText", format(art::kString, &kUebText)),
                 feld("UebGeld", "/Ueb/UebGeld", format(art::kZahl, &kUebGeld)),
                 feld("UebGanz", "/Ueb/UebGanz", format(art::kZahl, &kUebGanz)),
                 feld("UebDatum", "/Ueb/UebDatum", format(art::kDatum, &kDatum)),
                 feld("UebJahr", "/Ueb/UebJahr", format(art::kDatum, &kUebJahr)),
                 feld("UebBereich", "/Ueb/UebBereich", format(art::kDatumBereich, &kUebBereich)),
                 feld("UebJa", "/Ueb/UebJa", format(art::kJa, &kUebJa)),
                 feld("UebJaNein", "/Ueb/UebJaNein", format(art::kJaNein, &kUebJaNein)),
                 feld("UebEnum", "/Ueb/UebEnum", format(art::kEnumeration, &kUebEnum)),
                 feld("UebIdNr", "/Ueb/UebIdNr", format(art::kVordefiniert, &kIdNr)),
             }) {
            felder.push_back(std::move(uebernahme));
        }
    }
    auto meta = std::make_unique<MetaDatenartVZApp>(datenart, felder, std::vector<RegelDaten>{}, container);

    ErlaubteZeichen zeichen;
    for (char16_t c = 0x20; c < 0x7F; ++c) zeichen.insert(c);
    for (const char16_t c : {u'\t', u'\n', u'ä', u'ö', u'ü', u'Ä', u'Ö', u'Ü', u'ß'}) zeichen.insert(c);
    meta->getValidierungsSicht().setErlaubteZeichen(zeichen);
    return meta;
}

/// A data set of the test data type, filled by path.
class TestDaten : public DatenImpl {
public:
    /// Stores a value; without a number the identifier carries none.
    TestDaten& mit(const std::string& pfad, Indices indices, const std::string& wert,
                   std::int32_t nummer = NUMBER_NONE) {
        setWert(RtExternalIdentifier(pfad, std::move(indices), nummer), wert);
        return *this;
    }
};

}  // namespace vindelrules_39_0::testing
