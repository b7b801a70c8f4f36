#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/DataSetServiceTAVODataImpl.h"
#include "host/api/FormatFixationExternalClass.h"
#include "host/api/FormatState.h"
#include "host/api/SimplyTypedMap.h"

namespace tavo::plugin2::iface {
class IHostDefinitionen;
class IPrintDaten;
class ITransferDaten;
}  // namespace tavo::plugin2::iface

namespace tavo::print2::businesslogic {

/// The field ids of a sender block with a structured address.
struct Anschriftfelder {
    std::string bezeichnung, vorname, name, str, hausnummer, hNrZusatz, plz, ort, land, auslandsPlz, postfach,
        postfachPlz, postfachOrt, gkPlz, telefon, email;
};

/// The field ids of a sender block of plain fields.
struct Absenderfelder {
    std::string name, strasse, plz, ort, telefon, email;
};

/// How exportAbsenderAusBasispfad lays out a sender block.
enum class AbsenderLayout { Anschrift, Einfach };

/// Computes the print variables that every print template of the plug-in reads: the facts of the submission
/// (test case, signature, operating and print mode, program version, transfer time, hash code), the
/// taxpayers' names, the tax office, the sender blocks, the period and tax number, and the field variables
/// that the template lists. A data-type fixation creates one per print and calls it; the engine never does.
///
/// Every operation logs what it misses and goes on, except `run`, `checkSteuerfall` and
/// `exportOperatingMode`, which end the print with a PrintException when the engine offers no data.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    /// The variables of the submission, in a fixed order; the required export variable names are not
    /// examined.
    void run(FormatState& state, const std::vector<std::string>& requiredExportVariables,
             SimplyTypedMap& inputVariables, SimplyTypedMap& exportVariables) override;

    /// `variable` = the template's tax-number prefix + the tax number in its state's format; false, with an
    /// error line, when the host cannot convert it.
    virtual bool exportSteuernummer(const plugin2::iface::IHostDefinitionen* definitionen,
                                    const std::string& steuernummer, const SimplyTypedMap& inputVariables,
                                    SimplyTypedMap& exportVariables, const std::string& variable);
    /// A sender block whose field ids are the names below a base path ("/A/B" and "Name" give "/A/B/Name"),
    /// exported by `layout` as exportAbsender or exportAbsenderWerte does; the answer is theirs (true for
    /// the plain layout).
    virtual bool exportAbsenderAusBasispfad(FormatState& state, const SimplyTypedMap& inputVariables,
                                            SimplyTypedMap& exportVariables, std::int32_t block,
                                            const std::string& ueberschrift, const std::string& basispfad,
                                            const Anschriftfelder& namen, AbsenderLayout layout);
    /// Sender block `block` from a structured address; false, writing nothing, when the data holds neither
    /// its Bezeichnung nor its Name.
    virtual bool exportAbsender(FormatState& state, const SimplyTypedMap& inputVariables,
                                SimplyTypedMap& exportVariables, std::int32_t block, const std::string& ueberschrift,
                                const Anschriftfelder& felder);
    /// `variable` = the period named by its code ("41" is "1. Kalendervierteljahr", empty the whole year) and
    /// the year. Throws boost::bad_lexical_cast for a code that is no whole number.
    virtual bool exportZeitraum(SimplyTypedMap& exportVariables, const std::string& variable, const std::string& jahr,
                                const std::string& zeitraum);
    /// Whether the submission counts as signed. Throws PrintException without a view.
    virtual bool checkSteuerfall(const plugin2::iface::IPrintDaten* printDaten);
    /// The document type (a global variable, which print conditions read) and the texts of the description
    /// and signature line that go with it.
    virtual void exportDokumentTyp(FormatStateVariables& globalVariables, SimplyTypedMap& exportVariables,
                                   const std::string& typ, const std::string& beschreibung,
                                   const std::string& unterschriftlinie);
    /// The taxpayers' names from the fields that the template names.
    virtual void exportSteuernamen(const DataSetServiceTAVODataImpl& service, const SimplyTypedMap& inputVariables,
                                   SimplyTypedMap& exportVariables);
    /// The operating mode ("server", "client", "unbekannt") from the engine's number, unless already set.
    /// Throws PrintException without a data-set service.
    virtual void exportOperatingMode(FormatState& state, FormatStateVariables& globalVariables);
    /// The footer text and the program-version line.
    virtual void exportProgrammversion(const plugin2::iface::IPrintDaten& printDaten,
                                       const FormatStateVariables& globalVariables,
                                       const SimplyTypedMap& inputVariables, SimplyTypedMap& exportVariables);
    /// Hooks for the operating mode; they do nothing here.
    virtual void setzeClientBetrieb(FormatStateVariables& globalVariables);
    virtual void setzeServerBetrieb(FormatStateVariables& globalVariables);
    /// The host's four-part version without its last part: "33, 2, 4, 0" gives "33.2.4".
    virtual std::string formatVersion(const std::string& version);
    /// The name without a leading "check".
    virtual std::string stripCheckPrefix(const std::string& name);
    /// The hash code, when not empty.
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap& exportVariables);
    /// The transfer date and time, when the transfer data hold a readable time stamp.
    virtual void exportUebermittlungszeitpunkt(const plugin2::iface::IPrintDaten* printDaten,
                                               SimplyTypedMap& exportVariables);
    /// In the debug print mode, one export variable per data field `variable`.1, .2, ...: named by the
    /// field's property `variable`, holding the field's value.
    virtual void exportDebugVariablen(FormatState& state, SimplyTypedMap& exportVariables, const std::string& variable);
    /// Whether the print counts as signed, unless the engine already says so.
    virtual void exportSigniert(FormatStateVariables& globalVariables, const plugin2::iface::IPrintDaten* printDaten);
    /// The Testmerker and whether it makes the submission a test case.
    virtual void exportTestmerker(const DataSetServiceTAVODataImpl& service, SimplyTypedMap& exportVariables);
    /// The print mode's name and the hint that the pages carry for it.
    virtual void exportDruckmodus(std::int32_t druckmodus, SimplyTypedMap& exportVariables);
    /// The fields of the comma-separated id list in the input variable `listVariable`, each under the
    /// template's prefix followed by its id.
    virtual void exportFeldvariable(FormatState& state, const SimplyTypedMap& inputVariables,
                                    SimplyTypedMap& exportVariables, const std::string& listVariable, bool optional);

    /// Sender block `block` from plain fields.
    void exportAbsenderWerte(FormatState& state, const SimplyTypedMap& inputVariables, SimplyTypedMap& exportVariables,
                             std::int32_t block, const std::string& ueberschrift, const Absenderfelder& felder);
    /// The name of the tax office that receives the block, or its number when the host does not know it.
    void exportFinanzamtName(const plugin2::iface::IPrintDaten* printDaten, SimplyTypedMap& exportVariables);
    /// The output file name: year, data type and tax number, "_Preview" for a preview, ".pdf".
    void exportOutputFilename(const plugin2::iface::ITransferDaten& transferDaten, const std::string& jahr,
                              const std::string& steuernummer, SimplyTypedMap& exportVariables);
};

}  // namespace tavo::print2::businesslogic
