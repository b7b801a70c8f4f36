/*
 * Supplies constant tables from which the meta model is built: the properties of the data type,
 * the paths of its groups and an empty list of rule records. Properties and groups are
 * function-local statics, made on the first call and kept until the process ends, so the reference
 * and the span handed out stay valid. The property lookup of the meta class reads the same
 * constants.
 */
#include "generated/tavo_ustva_2021/UStVADatenart.h"

#include <string>
#include <vector>

namespace tavo_ustva_2021 {

using vindelrules_39_0::ContainerDaten;
using vindelrules_39_0::DatenartVZAppDaten;
using vindelrules_39_0::RegelDaten;

const DatenartVZAppDaten& datenart() {
    // Designated initialisers must follow the order in which the struct declares its members; an
    // entry added out of order does not compile.
    static const DatenartVZAppDaten daten{
        .vrVersion = "39.0.0",
        .dezimaltrenner = '.',
        .zweiteUebernahme = false,
        .quellDatenart = false,
        .applikationsBedingungen = {},
        .sortInfo = {},
        .datenart = "UStVA",
        .langName = "UStVA",
        .vz = 2021,
        .vzFuerDatumsErgaenzung = 2021,
        .appVersion = "",
        .anwendung = "tavo",
        .version = "1.4",
        .branchUrsprung = "",
        .vzBasiert = true,
        .maxAnzahlUSB = -1,
        .vrServletname = "generator version 9.0.0 (Build: 2020-09-24T13:24:57CEST)",
        .vrHostname = "build.tavo.example",
        .feldnamenEindeutig = false,
        .teilgenerierung = false,
        .mitOberflaeche = false,
        .jahressteuer = false,
        .qXMLRootGroupLevelAsRoot = true,
        .qXMLRootElementName = "Anmeldungssteuern",
        .qXMLSchemaSpecificationVersion = "2.0",
        .dvlNamespace = std::string(kNamespaceHost) + "/vindel/vindelanmeldung/ustva/v2021",
        .anhaengeVersion = "1",
        .anhaengeNamespace = std::string(kNamespaceHost) + "/vindel/anhaenge/simple/v1",
    };
    return daten;
}

// Only the path is given per group; the other members keep the defaults of ContainerDaten.
std::span<const ContainerDaten> container() {
    // Every group occurs once (MaxIndex 1), names no index fields and has no USB.
    static const std::vector<ContainerDaten> tabelle = {
        {.pfad = "/Anmeldungssteuern"},
        {.pfad = "/Anmeldungssteuern/DatenLieferant"},
        {.pfad = "/Anmeldungssteuern/Steuerfall"},
        {.pfad = "/Anmeldungssteuern/Steuerfall/Berater"},
        {.pfad = "/Anmeldungssteuern/Steuerfall/Mandant"},
        {.pfad = "/Anmeldungssteuern/Steuerfall/Unternehmer"},
        {.pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung"},
        {.pfad = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung"},
        {.pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung"},
        {.pfad = "/Anmeldungssteuern/ZWP"},
    };
    // The span owns nothing, so the vector behind it has to be static.
    return tabelle;
}

std::span<const RegelDaten> regeln() {
    // A span of size 0: loops over the rule records simply do nothing.
    return {};
}

}  // namespace tavo_ustva_2021
