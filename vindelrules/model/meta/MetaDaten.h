#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/model/SortInfo.h"

namespace vindelrules_39_0 {

// The records from which a data type's meta model is built (MetaDatenartVZApp). A rule set keeps them as
// constant tables; the model copies what it needs, so the records may go once the model stands. Members
// that rarely vary have defaults, so that a table names only what differs.

/// The Sachbereich and Kennzahl of a field for one pattern of indices: the i-th entry of `indexMuster` is
/// the index of the i-th repeating level (-1 where the level does not repeat).
struct SbKzDaten {
    std::vector<std::int32_t> indexMuster{-1, -1, -1, -1, -1};
    std::string sachbereich{};
    std::string kennzahl{};
};

/// A field's format as the format factory takes it: the kind number and a record of that kind's layout.
struct FormatVerweis {
    std::int32_t art = -1;
    const void* daten = nullptr;
};

/// One field of the data type.
struct FeldDaten {
    std::int32_t interneNr = 0;
    /// The first indices at which the field is mandatory on the form of its root group; empty: nowhere.
    Indices vordruckPflichtIndizes{};
    /// The first indices at which the field is mandatory; empty: nowhere.
    Indices pflichtIndizes{};
    std::string uniqueName{};
    std::string pfad{};
    std::int32_t maxZeile = 1;
    /// The field enters the data type's list of mandatory fields.
    bool pflichtfeld = false;
    FormatVerweis format;
    std::string formatKennzeichen{};
    std::string sonderdruck{};
    std::string eingefuegtKennzeichen{};
    bool ersteSeiteFeld = false;
    std::string vordruckZeilennummer{};
    bool globalesFeld = false;
    bool transientField = false;
    std::string druckText{};
    std::string oberflaechenText{};
    bool explicitlyMandatory = false;
    /// The path of the field whose value selects the Sachbereich and Kennzahl; empty for none.
    std::string indexFieldRequired4SbKzQuery{};
    bool indexField = false;
    /// The levels whose index the Sachbereich/Kennzahl lookup takes as 1; absent when the field has none.
    std::optional<Indices> sbKzRepetition1{};
    std::vector<SbKzDaten> sbKz{};
};

/// One group of the payload. Parents come before their children.
struct ContainerDaten {
    std::string pfad{};
    /// The largest index of the group; 0: the group has no index of its own.
    std::int32_t maxIndex = 1;
    /// The group's index fields, names or paths separated by ",".
    std::string indexFelder{};
    /// The largest USB of a root group; -1 for none.
    std::int32_t maxUSB = -1;
    /// The path of a root group's USB index field; empty for none.
    std::string usbIndexFeld{};
};

/// A field that a rule refers to. `indizes` holds decimal numbers separated by ","; a part that is no number
/// is left out. The semantic index is `semantischerIndex`, else the identifier of `verschachtelt`.
struct RefFeldDaten {
    std::int32_t interneNr = 0;
    std::string indizes{};
    std::int32_t nummer = NUMBER_NONE;
    std::string semantischerIndex{};
    const RefFeldDaten* verschachtelt = nullptr;
};

/// One plausibility rule.
struct RegelDaten {
    std::string name{};
    std::string pfad{};
    std::string fehlercode{};
    std::string fehlertext{};
    std::string regelart{};
    std::vector<RefFeldDaten> refFelder{};
    std::string fehlerfeld{};
};

/// The sort keys of one group.
struct SortInfoDaten {
    std::string gruppe{};
    std::vector<std::pair<std::string, SortOrder>> felder{};
};

/// The properties of the data type itself.
struct DatenartVZAppDaten {
    std::string vrVersion{};
    char dezimaltrenner = ',';
    bool zweiteUebernahme = false;
    bool quellDatenart = false;
    std::vector<std::string> applikationsBedingungen{};
    std::vector<SortInfoDaten> sortInfo{};
    std::string datenart{};
    std::string langName{};
    /// The assessment year for "VZ"; 0: none.
    std::int32_t vz = 0;
    /// The year whose 1 January completes dates.
    std::int32_t vzFuerDatumsErgaenzung = 0;
    std::string appVersion{};
    std::string anwendung{};
    std::string version{};
    std::string branchUrsprung{};
    bool vzBasiert = false;
    /// -1: none.
    std::int32_t maxAnzahlUSB = -1;
    std::string vrServletname{};
    std::string vrHostname{};
    bool feldnamenEindeutig = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
    bool qXMLRootGroupLevelAsRoot = false;
    std::string qXMLRootElementName{};
    std::string qXMLSchemaSpecificationVersion{};
    std::string dvlNamespace{};
    std::string anhaengeVersion{};
    std::string anhaengeNamespace{};
};

}  // namespace vindelrules_39_0
