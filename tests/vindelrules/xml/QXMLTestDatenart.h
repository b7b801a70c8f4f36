#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vindelrules/model/formats/FormatDaten.h"
#include "vindelrules/model/meta/FormatVerweise.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"

namespace vindelrules_39_0::test {

inline constexpr FormatDatenString kFreitext{};

/// A data type of the given groups (parents first) and text fields, in table order; the fields named in
/// `transient` are transient. Field unique names are F0, F1, ...
inline std::unique_ptr<MetaDatenartVZApp> baueDatenart(const DatenartVZAppDaten& daten,
                                                       const std::vector<std::string>& gruppen,
                                                       const std::vector<std::string>& felder,
                                                       const std::set<std::string>& transient = {}) {
    std::vector<ContainerDaten> container;
    for (const std::string& pfad : gruppen) container.push_back({.pfad = pfad, .maxIndex = 99});
    std::vector<FeldDaten> feldDaten;
    for (const std::string& pfad : felder) {
        const auto nr = static_cast<std::int32_t>(feldDaten.size());
        feldDaten.push_back({.interneNr = nr,
                             .uniqueName = "F" + std::to_string(nr),
                             .pfad = pfad,
                             .maxZeile = 99,
                             .format = formatVon(kFreitext),
                             .transientField = transient.contains(pfad)});
    }
    return std::make_unique<MetaDatenartVZApp>(daten, feldDaten, std::vector<RegelDaten>{}, container);
}

/// The qXML settings of a data type in the form of UStVA 2021, with root element `wurzel`.
inline DatenartVZAppDaten qxmlDaten(const std::string& wurzel) {
    DatenartVZAppDaten daten;
    daten.vrVersion = "39.0.0";
    daten.datenart = "Test";
    daten.anwendung = "tavo";
    daten.appVersion = "3";
    daten.vz = 2021;
    daten.vzFuerDatumsErgaenzung = 2021;
    daten.vzBasiert = true;
    daten.qXMLRootGroupLevelAsRoot = true;
    daten.qXMLRootElementName = wurzel;
    daten.qXMLSchemaSpecificationVersion = "2.0";
    daten.dvlNamespace = "http://tavo.example/test/v2021";
    daten.anhaengeVersion = "1";
    daten.anhaengeNamespace = "http://tavo.example/anhaenge/v1";
    return daten;
}

}  // namespace vindelrules_39_0::test
