// The parts of BaseFixation2 that describe the return: its period, tax number, document type and file name.
#include <array>

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/fixations/BaseFixation2.h"
#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"
#include "host/api/IHostDefinitionen.h"
#include "host/api/ITransferDaten.h"
#include "util/Convert.h"

namespace tavo::print2::businesslogic {

namespace iface = plugin2::iface;
using namespace druckvariable;
using qor2::hostLog;

namespace {

struct Zeitraum {
    std::int32_t code;
    const char* text;
};

constexpr std::array<Zeitraum, 17> kZeitraeume = {{{1, "Januar"},
                                                   {2, "Februar"},
                                                   {3, "März"},
                                                   {4, "April"},
                                                   {5, "Mai"},
                                                   {6, "Juni"},
                                                   {7, "Juli"},
                                                   {8, "August"},
                                                   {9, "September"},
                                                   {10, "Oktober"},
                                                   {11, "November"},
                                                   {12, "Dezember"},
                                                   {19, "Kalenderjahr"},
                                                   {41, "1. Kalendervierteljahr"},
                                                   {42, "2. Kalendervierteljahr"},
                                                   {43, "3. Kalendervierteljahr"},
                                                   {44, "4. Kalendervierteljahr"}}};

}  // namespace

bool BaseFixation2::exportZeitraum(SimplyTypedMap& exportVariables, const std::string& variable,
                                   const std::string& jahr, const std::string& zeitraum) {
    std::string text;
    if (zeitraum.empty()) {
        text = "Kalenderjahr";
    } else {
        const std::int32_t code = util::toInt(zeitraum);
        for (const Zeitraum& z : kZeitraeume)
            if (z.code == code) text = z.text;
        if (text.empty())
            hostLog(iface::LOG_ERROR,
                    "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + zeitraum + " - wird ignoriert");
    }
    exportVariables.setStringVariable(variable, text + " " + jahr);
    return true;
}

bool BaseFixation2::exportSteuernummer(const iface::IHostDefinitionen* definitionen, const std::string& steuernummer,
                                       const SimplyTypedMap& inputVariables, SimplyTypedMap& exportVariables,
                                       const std::string& variable) {
    std::string landesformat;
    if (definitionen == nullptr || definitionen->konvertiereSteuernummer(steuernummer, landesformat) != 0) {
        hostLog(iface::LOG_ERROR, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    std::string prefix;
    inputVariables.getStringVariable(kPrefixSteuernummer, prefix);
    exportVariables.setStringVariable(variable, prefix + landesformat);
    return true;
}

void BaseFixation2::exportDokumentTyp(FormatStateVariables& globalVariables, SimplyTypedMap& exportVariables,
                                      const std::string& typ, const std::string& beschreibung,
                                      const std::string& unterschriftlinie) {
    globalVariables.setStringVariable(kExportDokumentTyp, typ);
    exportVariables.setStringVariable(kExportBlockBeschreibung, beschreibung);
    exportVariables.setStringVariable(kExportBlockUnterschriftlinie, unterschriftlinie);
}

void BaseFixation2::exportOutputFilename(const iface::ITransferDaten& transferDaten, const std::string& jahr,
                                         const std::string& steuernummer, SimplyTypedMap& exportVariables) {
    exportVariables.setStringVariable(kOutputFilename, jahr + transferDaten.getDatenart() + steuernummer +
                                                           (transferDaten.isVorschau() ? "_Preview" : "") + ".pdf");
}

}  // namespace tavo::print2::businesslogic
