#pragma once

#include <memory>
#include <vector>

#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/meta/FormatVerweise.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"

namespace vindelrules_39_0::test {

// A tiny data type with two roots and repeated groups:
//   /Auftrag                      root, MaxUSB 3, USB index field /Auftrag/Nr
//     Datum, Nr                   Datum mandatory by the tables at first index 0
//     /Auftrag/Posten             up to 5 instances, index field "Art" (by name)
//       Art, Betrag               Betrag up to 3 lines, Kennzahl by Art
//       /Auftrag/Posten/Detail    MaxIndex 0: no index of its own
//         Flag                    yes/no
//   /Kunde                        root, index field "/Kunde/Code" (by path)
//     Code, Name, Stnr            Name mandatory on the form at first index 2
inline constexpr FormatDatenDatum kDatum{.muster = "yyyyMMdd", .jahrPruefung = true, .teilBekanntArt = 0};
inline constexpr FormatDatenString kText10{
    .minLaengeGeprueft = -1, .maxLaengeGeprueft = 10, .minLaenge = 1, .maxLaenge = 10};
inline constexpr const char* kArten[] = {"A", "BB", "CCC", nullptr};
inline constexpr const char* kKategorieNamen[] = {"Gruppe", nullptr};
inline constexpr const char* kKategorieWerte[] = {"eins", "zwei", "drei", nullptr};
inline constexpr FormatDatenEnumeration kArt{.fehlertext = "",
                                             .werte = kArten,
                                             .oberflaechenwerte = nullptr,
                                             .kategorieNamen = kKategorieNamen,
                                             .kategorieWerte = kKategorieWerte,
                                             .sValue = ""};
inline constexpr FormatDatenZahl kBetrag{.vorzeichen = true,
                                         .vorkommastellen = 5,
                                         .nachkommastellen = 2,
                                         .maxNachkommastellen = 2,
                                         .maxLaengeGeprueft = 9,
                                         .maxLaenge = 9,
                                         .betragsArt = 1};
inline constexpr FormatDatenJaNein kFlag{.wahr = "J", .falsch = "Nein"};
inline constexpr FormatDatenVordefiniert kStnr{.minLaenge = 13, .maxLaenge = 13, .typName = "Steuernummer"};

inline DatenartVZAppDaten miniDaten() {
    DatenartVZAppDaten daten;
    daten.vrVersion = "39.0.0";
    daten.dezimaltrenner = ',';
    daten.datenart = "Mini";
    daten.langName = "Mini-Datenart";
    daten.vz = 2020;
    daten.vzFuerDatumsErgaenzung = 2020;
    daten.appVersion = "7";
    daten.anwendung = "tavo";
    daten.vzBasiert = true;
    daten.maxAnzahlUSB = 3;
    daten.sortInfo = {{"/Auftrag/Posten", {{"Art", SortOrder::ASCENDING}}},
                      {"/Auftrag/Posten", {{"Betrag", SortOrder::DESCENDING}}}};
    return daten;
}

inline std::vector<ContainerDaten> miniContainer() {
    return {
        {.pfad = "/Auftrag", .maxIndex = 1, .indexFelder = "", .maxUSB = 3, .usbIndexFeld = "/Auftrag/Nr"},
        {.pfad = "/Auftrag/Posten", .maxIndex = 5, .indexFelder = "Art"},
        {.pfad = "/Auftrag/Posten/Detail", .maxIndex = 0},
        {.pfad = "/Kunde", .indexFelder = "/Kunde/Code"},
    };
}

inline std::vector<FeldDaten> miniFelder() {
    std::vector<FeldDaten> felder(8);
    felder[0] = {.interneNr = 0,
                 .vordruckPflichtIndizes = {0},
                 .pflichtIndizes = {0},
                 .uniqueName = "Datum",
                 .pfad = "/Auftrag/Datum",
                 .pflichtfeld = true,
                 .format = formatVon(kDatum)};
    felder[1] = {.interneNr = 1, .uniqueName = "Nr", .pfad = "/Auftrag/Nr", .format = formatVon(kText10)};
    felder[2] = {.interneNr = 2, .uniqueName = "Art", .pfad = "/Auftrag/Posten/Art", .format = formatVon(kArt)};
    felder[3] = {.interneNr = 3,
                 .uniqueName = "Betrag",
                 .pfad = "/Auftrag/Posten/Betrag",
                 .maxZeile = 3,
                 .format = formatVon(kBetrag),
                 .indexFieldRequired4SbKzQuery = "/Auftrag/Posten/Art",
                 .sbKzRepetition1 = Indices{2},
                 .sbKz = {{.indexMuster = {1, 1}, .sachbereich = "S", .kennzahl = "K-A"},
                          {.indexMuster = {2, 1}, .sachbereich = "S", .kennzahl = "K-BB"}}};
    felder[4] = {
        .interneNr = 4, .uniqueName = "Flag", .pfad = "/Auftrag/Posten/Detail/Flag", .format = formatVon(kFlag)};
    felder[5] = {.interneNr = 5,
                 .uniqueName = "Code",
                 .pfad = "/Kunde/Code",
                 .format = formatVon(kText10),
                 .explicitlyMandatory = true,
                 .indexField = true};
    felder[6] = {.interneNr = 6,
                 .vordruckPflichtIndizes = {2},
                 .uniqueName = "Name_K",
                 .pfad = "/Kunde/Name",
                 .format = formatVon(kText10)};
    felder[7] = {.interneNr = 7, .uniqueName = "Stnr", .pfad = "/Kunde/Stnr", .format = formatVon(kStnr)};
    return felder;
}

inline std::vector<RegelDaten> miniRegeln() {
    static const RefFeldDaten kArtReferenz{.interneNr = 2, .indizes = "1,1", .nummer = 1};
    return {{.name = "Betrag_Positiv",
             .pfad = "/Auftrag/Posten/Betrag_Positiv",
             .fehlercode = "100",
             .fehlertext = "Der Betrag muss positiv sein.",
             .regelart = "FEHLER",
             .refFelder = {{.interneNr = 3, .indizes = "1,x,3", .nummer = 1},
                           {.interneNr = 99, .indizes = "1"},
                           {.interneNr = 3, .indizes = "1,2,1", .verschachtelt = &kArtReferenz}},
             .fehlerfeld = "/Auftrag/Posten/Betrag"}};
}

inline std::unique_ptr<MetaDatenartVZApp> baueMini(std::vector<FeldDaten> felder = miniFelder(),
                                                   std::vector<ContainerDaten> container = miniContainer()) {
    return std::make_unique<MetaDatenartVZApp>(miniDaten(), felder, miniRegeln(), container);
}

}  // namespace vindelrules_39_0::test
