/*
 * Prepares the variables that the print template reads for one payload block. It publishes the
 * plug-in's name and version, lets the shared base fixation do its part, fills up to three sender
 * slots, and then looks for the return that the payload holds. That return's year, period and tax
 * number feed the last exports, including the output file name, so the search has to come before
 * them. Without the data set service or its print data the run ends early.
 */
#include "comp/ustva/print/UStVAVorbereitung.h"

#include <cstdint>

#include "comp/tavoqor2/data/QORIdentifier.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/fixations/BaseFixation2.h"
#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"
#include "host/api/IPrintDaten.h"

namespace tavo::ustva {

namespace iface = plugin2::iface;
using namespace print2::businesslogic::druckvariable;
using print2::businesslogic::Absenderfelder;
using print2::businesslogic::Anschriftfelder;
using print2::businesslogic::BaseFixation2;

namespace {

// The plug-in as the print's footer names it, the version in the host's four-part form.
constexpr char kPluginName[] = "mivren";
// The same text is reported to the host in initialise(), as a separate literal; the two must be
// changed together.
constexpr char kPluginVersion[] = "33, 2, 4, 0";

constexpr char kDatenlieferant[] = "/Anmeldungssteuern/DatenLieferant/";
constexpr char kUnternehmer[] = "/Anmeldungssteuern/Steuerfall/Unternehmer/";
constexpr char kBerater[] = "/Anmeldungssteuern/Steuerfall/Berater/";
constexpr char kSteuerfall[] = "/Anmeldungssteuern/Steuerfall/";

// The paths are matched to the fields of Absenderfelder by position, so their order must not
// change.
Absenderfelder datenlieferant() {
    const std::string p = kDatenlieferant;
    return {p + "Name", p + "Strasse", p + "PLZ", p + "Ort", p + "Telefon", p + "Email"};
}

// Also matched by position. The prefix must end in a slash: ".../Unternehmer/" and "PLZ" give
// ".../Unternehmer/PLZ".
Anschriftfelder anschrift(const std::string& p) {
    return {p + "Bezeichnung", p + "Vorname", p + "Name",    p + "Str",         p + "Hausnummer", p + "HNrZusatz",
            p + "PLZ",         p + "Ort",     p + "Land",    p + "AuslandsPLZ", p + "Postfach",   p + "PostfachPLZ",
            p + "PostfachOrt", p + "GKPLZ",   p + "Telefon", p + "Email"};
}

/// A return of the payload with the kind code that the template chooses its heading by. The advance
/// return comes first: a payload that holds it besides another one prints as an advance return.
struct Anmeldung {
    const char* container;
    const char* unterfallart;
};
// Two kinds share "57", so the exported code alone does not tell them apart.
constexpr Anmeldung kAnmeldungen[] = {
    {"Umsatzsteuervoranmeldung", "58"},
    {"Dauerfristverlaengerung", "57"},
    {"Umsatzsteuersondervorauszahlung", "57"},
};

// The outcome of the lookup is dropped, so callers cannot tell a missing variable from an empty
// one.
std::string inputText(const print2::SimplyTypedMap& inputVariables, const std::string& name) {
    std::string value;
    inputVariables.getStringVariable(name, value);
    return value;
}

std::string wertOf(const iface::IPrintDaten& printDaten, const std::string& pfad) {
    return printDaten.getWert(qor2::QORIdentifier(pfad, true));
}

}  // namespace

void UStVAVorbereitung::run(print2::FormatState& state, const std::vector<std::string>& requiredExportVariables,
                            print2::SimplyTypedMap& inputVariables, print2::SimplyTypedMap& exportVariables) {
    print2::DataSetServiceTAVODataImpl* service = nullptr;
    if (!getDataSetService(state, service)) return;
    print2::FormatStateVariables* globalVariables = nullptr;
    // Missing global variables are tolerated: plug-in name and version stay unset and the run goes
    // on.
    if (getVariables(state, print2::SCOPE_GLOBAL, globalVariables)) {
        globalVariables->setStringVariable(kTavoPrintPluginName, kPluginName);
        globalVariables->setStringVariable(kTavoPrintPluginVersion, kPluginVersion);
    }
    const iface::IPrintDaten* printDaten = service->getPrintDaten();
    // Has to precede the code below, which dereferences the pointer without a further check.
    if (printDaten == nullptr) {
        qor2::hostLog(iface::LOG_ERROR, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
        return;
    }

    BaseFixation2 base;
    base.run(state, requiredExportVariables, inputVariables, exportVariables);
    base.exportSteuernamen(*service, inputVariables, exportVariables);
    base.exportFinanzamtName(printDaten, exportVariables);

    base.exportAbsenderWerte(state, inputVariables, exportVariables, 1,
                             inputText(inputVariables, kAbsenderDatenlieferantUeberschrift), datenlieferant());
    // The result tells whether slot 2 is taken: the adviser goes to slot 3 if so, otherwise to
    // slot 2.
    const bool unternehmer =
        base.exportAbsender(state, inputVariables, exportVariables, 2,
                            inputText(inputVariables, kAbsenderUnternehmerUeberschrift), anschrift(kUnternehmer));
    // Without the entrepreneur's block the adviser moves up, so that the page shows no gap.
    base.exportAbsender(state, inputVariables, exportVariables, unternehmer ? 3 : 2,
                        inputText(inputVariables, kAbsenderBeraterUeberschrift), anschrift(kBerater));

    std::string unterfallart, jahr, zeitraum, steuernummer;
    bool gefunden = false;
    for (const auto& [container, code] : kAnmeldungen) {
        const std::string pfad = std::string(kSteuerfall) + container + "/";
        // The year decides whether a return counts as present. With just a Dauerfristverlaengerung
        // for 2021, the first pass finds no year and moves on, the second takes period, tax number
        // and code "57", and the break keeps the third pass from overwriting the year.
        jahr = wertOf(*printDaten, pfad + "Jahr");
        if (jahr.empty()) continue;
        zeitraum = wertOf(*printDaten, pfad + "Zeitraum");
        steuernummer = wertOf(*printDaten, pfad + "Steuernummer");
        unterfallart = code;
        gefunden = true;
        break;
    }
    // Logged but not fatal: the year is empty from the last pass and the other texts were never
    // filled, so the exports below still run, with empty values.
    if (!gefunden) qor2::hostLog(iface::LOG_ERROR, "Weder UStVA, UStDfV noch UStSV");

    // Both variables receive the same code.
    exportVariables.setStringVariable(kExportUnterfallart, unterfallart);
    exportVariables.setStringVariable(kExportAnmeldetyp, unterfallart);
    base.exportZeitraum(exportVariables, kExportAnmeldungszeitraum, jahr, zeitraum);
    base.exportSteuernummer(printDaten->getDruckParameter(), steuernummer, inputVariables, exportVariables,
                            kExportSteuernummer);
    base.exportOutputFilename(*printDaten->getTransferDaten(), jahr, steuernummer, exportVariables);
}

}  // namespace tavo::ustva
