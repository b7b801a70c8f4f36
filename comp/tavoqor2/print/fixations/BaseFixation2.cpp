#include "comp/tavoqor2/print/fixations/BaseFixation2.h"

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"
#include "host/api/IPrintDaten.h"
#include "host/api/ITransferDaten.h"
#include "host/api/PrintException.h"
#include "host/api/PrintVariables.h"
#include "util/Convert.h"
#include "util/StringUtils.h"
#include "util/TavoDate.h"

namespace tavo::print2::businesslogic {

namespace iface = plugin2::iface;
using namespace druckvariable;
using qor2::hostLog;

namespace {

constexpr char kQuelle[] = "comp/tavoqor2/print/fixations/BaseFixation2.cpp";

/// The transfer data behind a view; null without view or data.
const iface::ITransferDaten* transferDatenOf(const iface::IPrintDaten* printDaten) {
    return printDaten == nullptr ? nullptr : printDaten->getTransferDaten();
}

/// The print mode of the global variables; PRINT_MODE_UNSET when it is missing.
std::int32_t druckmodusOf(const FormatStateVariables& globalVariables) {
    std::int32_t druckmodus = PRINT_MODE_UNSET;
    globalVariables.getIntVariable(getTAVOPRINT2_CONTEXT_PRINT_MODE(), druckmodus);
    return druckmodus;
}

std::string textOf(const FormatStateVariables& variables, const std::string& name) {
    std::string value;
    variables.getStringVariable(name, value);
    return value;
}

}  // namespace

void BaseFixation2::run(FormatState& state, const std::vector<std::string>& requiredExportVariables,
                        SimplyTypedMap& inputVariables, SimplyTypedMap& exportVariables) {
    (void)requiredExportVariables;
    DataSetServiceTAVODataImpl* service = nullptr;
    if (!getDataSetService(state, service))
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", kQuelle, __LINE__);
    const iface::IPrintDaten* printDaten = service->getPrintDaten();
    const iface::ITransferDaten* transferDaten = transferDatenOf(printDaten);
    if (transferDaten == nullptr)
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine TAVOData Anbindung? Klasse nicht funktionsfaehig - "
            "BaseFixation wird abgebrochen",
            kQuelle, __LINE__);
    FormatStateVariables* globalVariables = nullptr;
    if (!getVariables(state, SCOPE_GLOBAL, globalVariables))
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", kQuelle, __LINE__);

    exportSigniert(*globalVariables, printDaten);
    exportTestmerker(*service, exportVariables);
    exportOperatingMode(state, *globalVariables);
    exportProgrammversion(*printDaten, *globalVariables, inputVariables, exportVariables);
    exportHashcode(transferDaten->getHashcode(), exportVariables);
    exportUebermittlungszeitpunkt(printDaten, exportVariables);
    exportFeldvariable(state, inputVariables, exportVariables, kFeldvariablenFeldids, false);
    exportFeldvariable(state, inputVariables, exportVariables, kFeldvariablenFeldidsOptional, true);
    exportDebugVariablen(state, exportVariables, kTavoPrintDebugVariable);
    exportDruckmodus(druckmodusOf(*globalVariables), exportVariables);
    exportVariables.setStringVariable(kExportIstErsteSeiteDruck, transferDaten->isErsteSeiteDruck() ? "1" : "0");
    exportVariables.setStringVariable(kExportCopyright, "");
}

bool BaseFixation2::checkSteuerfall(const iface::IPrintDaten* printDaten) {
    const iface::ITransferDaten* transferDaten = transferDatenOf(printDaten);
    if (transferDaten == nullptr) {
        hostLog(iface::LOG_ERROR, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", kQuelle, __LINE__);
    }
    hostLog(iface::LOG_DETAIL, "Steuerfall Versandart: " + transferDaten->getVersandart());
    return transferDaten->isSigniert();
}

void BaseFixation2::exportSigniert(FormatStateVariables& globalVariables, const iface::IPrintDaten* printDaten) {
    // The verdict is this class's own, whatever a derived fixation makes of checkSteuerfall.
    const bool signiert = BaseFixation2::checkSteuerfall(printDaten);
    std::string bisher;
    if (globalVariables.getStringVariable(kExportIstSigniert, bisher)) {
        hostLog(iface::LOG_DETAIL, "Ausdruck gilt bereits als signiert: " + bisher);
        return;
    }
    hostLog(iface::LOG_DETAIL, "Steuerfall Versandart: " + transferDatenOf(printDaten)->getVersandart());
    globalVariables.setStringVariable(kExportIstSigniert, signiert ? "ja" : "nein");
    hostLog(iface::LOG_DETAIL, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestmerker(const DataSetServiceTAVODataImpl& service, SimplyTypedMap& exportVariables) {
    const iface::ITransferDaten* transferDaten = transferDatenOf(service.getPrintDaten());
    if (transferDaten == nullptr) return;
    const std::string& testmerker = transferDaten->getTestmerker();
    exportVariables.setStringVariable(kDatensatzTestmerker, testmerker);
    hostLog(iface::LOG_DETAIL, "Testmerker: " + testmerker);
    hostLog(iface::LOG_DETAIL, "Hersteller: " + transferDaten->getHerstellerId());
    const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    hostLog(iface::LOG_DETAIL, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exportVariables.setStringVariable(kExportIstTestfall, testfall ? "ja" : "nein");
}

void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& globalVariables) {
    DataSetServiceTAVODataImpl* service = nullptr;
    if (!getDataSetService(state, service))
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", kQuelle,
                             __LINE__);
    if (globalVariables.isVariableSet(kExportBetriebsmodus)) return;
    if (!globalVariables.isVariableSet(kTavoBetriebsmodus)) {
        hostLog(iface::LOG_WARNING, std::string("Betriebsmodus per Variable ") + kTavoBetriebsmodus +
                                        " NICHT angegeben - Annahme: Client - Betrieb");
        globalVariables.setStringVariable(kExportBetriebsmodus, "client");
        setzeClientBetrieb(globalVariables);
        return;
    }
    std::int32_t nummer = 0;
    std::string text;
    if (globalVariables.getStringVariable(kTavoBetriebsmodus, text))
        nummer = util::toIntOrDefault(text, 0);
    else
        globalVariables.getIntVariable(kTavoBetriebsmodus, nummer);
    std::string betriebsmodus = "unbekannt";
    if (nummer == 1) {
        betriebsmodus = "server";
        setzeServerBetrieb(globalVariables);
    } else if (nummer == 2) {
        betriebsmodus = "client";
        setzeClientBetrieb(globalVariables);
    } else {
        hostLog(iface::LOG_ERROR, "Unbekannter Betriebsmodus von tavoprint: " + util::toString(nummer));
    }
    globalVariables.setStringVariable(kExportBetriebsmodus, betriebsmodus);
    hostLog(iface::LOG_DETAIL, "TAVOPrint Betriebsmodus: " + betriebsmodus);
}

void BaseFixation2::setzeClientBetrieb(FormatStateVariables& globalVariables) {
    (void)globalVariables;
}

void BaseFixation2::setzeServerBetrieb(FormatStateVariables& globalVariables) {
    (void)globalVariables;
}

void BaseFixation2::exportProgrammversion(const iface::IPrintDaten& printDaten,
                                          const FormatStateVariables& globalVariables,
                                          const SimplyTypedMap& inputVariables, SimplyTypedMap& exportVariables) {
    (void)inputVariables;
    if (const iface::ITransferDaten* transferDaten = printDaten.getTransferDaten();
        transferDaten != nullptr && !transferDaten->getFusszeile().empty())
        exportVariables.setStringVariable(kExportFusstext, transferDaten->getFusszeile());
    exportVariables.setStringVariable(
        kExportProgrammversion, "gedruckt mit TAVO-Print " + formatVersion(textOf(globalVariables, kTavoPrintVersion)) +
                                    "/" + stripCheckPrefix(textOf(globalVariables, kTavoPrintPluginName)) + " " +
                                    formatVersion(textOf(globalVariables, kTavoPrintPluginVersion)));
}

std::string BaseFixation2::formatVersion(const std::string& version) {
    const std::string ohneLetztenTeil = util::substringBeforeLast(version, ",");
    return util::removeChars(util::replaceAll(ohneLetztenTeil, ",", "."), " ");
}

std::string BaseFixation2::stripCheckPrefix(const std::string& name) {
    return util::startsWith(name, "check") ? name.substr(5) : name;
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap& exportVariables) {
    if (!hashcode.empty()) exportVariables.setStringVariable(kExportHashcode, hashcode);
}

void BaseFixation2::exportUebermittlungszeitpunkt(const iface::IPrintDaten* printDaten,
                                                  SimplyTypedMap& exportVariables) {
    const iface::ITransferDaten* transferDaten = transferDatenOf(printDaten);
    if (transferDaten == nullptr) {
        hostLog(iface::LOG_ERROR, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string& zeitstempel = transferDaten->getTransferZeitstempel();
    if (zeitstempel.empty()) {
        hostLog(iface::LOG_DETAIL, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    util::TavoDate zeitpunkt;
    if (!util::TavoDate::parseCompact(zeitstempel, zeitpunkt)) return;
    const std::string datum = zeitpunkt.format("%d.%m.%Y");
    const std::string zeit = zeitpunkt.format("%H:%M:%S");
    if (!datum.empty()) exportVariables.setStringVariable(kExportUebermittlungDatum, datum);
    if (!zeit.empty()) exportVariables.setStringVariable(kExportUebermittlungZeit, zeit);
}

void BaseFixation2::exportFeldvariable(FormatState& state, const SimplyTypedMap& inputVariables,
                                       SimplyTypedMap& exportVariables, const std::string& listVariable,
                                       bool optional) {
    std::string liste;
    if (!inputVariables.getStringVariable(listVariable, liste)) return;
    std::string prefix;
    inputVariables.getStringVariable(kPrefixFeldvariablen, prefix);
    std::vector<std::string> feldids;
    PrintUtil_splitStringX(liste, ",", feldids);
    for (const std::string& feldid : feldids)
        exportDataField(state, feldid, exportVariables, prefix + feldid, optional, "");
}

void BaseFixation2::exportDebugVariablen(FormatState& state, SimplyTypedMap& exportVariables,
                                         const std::string& variable) {
    DataSetServiceTAVODataImpl* service = nullptr;
    FormatStateVariables* globalVariables = nullptr;
    if (!getDataSetService(state, service) || !getVariables(state, SCOPE_GLOBAL, globalVariables)) return;
    if (service->getPrintDaten() == nullptr) {
        hostLog(iface::LOG_ERROR,
                "Keine Steuerfalldaten vorhanden. Besteht eine TAVOData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    if (druckmodusOf(*globalVariables) != PRINT_MODE_DEBUG) {
        hostLog(iface::LOG_DETAIL,
                "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich "
                "ist!");
        return;
    }
    for (std::int32_t i = 1;; ++i) {
        const DataField* field = service->getDataField(variable + "." + util::toString(i));
        if (field == nullptr) return;
        const auto* itemField = dynamic_cast<const DataItemDataField*>(field);
        const AbstractDataItem* item = itemField == nullptr ? nullptr : itemField->getDataItem();
        if (item == nullptr) {
            hostLog(iface::LOG_ERROR,
                    "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
                    "Data API benutzt werden!");
            continue;
        }
        const DataItemProperty* name = item->findProperty(variable);
        if (name == nullptr) {
            hostLog(iface::LOG_ERROR, "Bei Feld mit ID >" + field->getId() + "< ist die Eigenschaft >" + variable +
                                          "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
            continue;
        }
        exportVariables.setStringVariable(name->text, field->getWert());
    }
}

void BaseFixation2::exportDruckmodus(std::int32_t druckmodus, SimplyTypedMap& exportVariables) {
    std::string name, hinweis;
    switch (druckmodus) {
        case PRINT_MODE_DEBUG:
            name = "DEBUG", hinweis = "*** Debugversion ***";
            break;
        case PRINT_MODE_PREVIEW:
            name = "PREVIEW", hinweis = "*** Entwurf ***";
            break;
        case PRINT_MODE_LIVE:
            name = "LIVE", hinweis = " ";
            break;
        case PRINT_MODE_UNSET:
            name = "UNKNOWN", hinweis = "Unbekannter Druckmodus";
            hostLog(iface::LOG_ERROR, hinweis);
            break;
        default:
            name = "UNGUELTIG", hinweis = "Ungueltiger Druckmodus";
            hostLog(iface::LOG_ERROR, hinweis);
            break;
    }
    exportVariables.setStringVariable(kExportDruckmodus, name);
    exportVariables.setStringVariable(kExportDruckmodusHinweis, hinweis);
}

}  // namespace tavo::print2::businesslogic
