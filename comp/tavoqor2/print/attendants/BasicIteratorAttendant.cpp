#include "comp/tavoqor2/print/attendants/BasicIteratorAttendant.h"

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/FieldContext.h"
#include "comp/tavoqor2/print/attendants/AttendantLookups.h"
#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"
#include "comp/tavoqor2/print/formatter/FormatterRegistry.h"
#include "host/api/PrintVariables.h"

namespace tavo::print2 {

namespace iface = plugin2::iface;
using namespace businesslogic::druckvariable;
using qor2::hostLog;

namespace {

/// The space before the first field of a block when the template does not give one.
constexpr char kStandardAbstand[] = "5";
/// The Sachbereich key of every field: the payload has one Sachbereich per field.
constexpr char kSachbereichSchluessel[] = "99";

constexpr char kKeinLokalerBereich[] = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

void logVariable(const std::string& name, const std::string& value) {
    hostLog(iface::LOG_DETAIL, "\t" + name + "\t:\t" + value);
}

}  // namespace

void BasicIteratorAttendant::markiereBlockanfang(FormatState& state) {
    FormatStateVariables* local = state.getVariables(SCOPE_LOCAL);
    if (local == nullptr) {
        hostLog(iface::LOG_ERROR, kKeinLokalerBereich);
        return;
    }
    local->setIntVariable(kSetzeAbstandVorErstemFeld, 1);
}

void BasicIteratorAttendant::processField(FormatState& state, FormatTemplateInstanceAbstract& instance,
                                          DataField& field) {
    fillContext(state, instance, field);
}

void BasicIteratorAttendant::exportVordruck(FormatState& state, FormatTemplateInstanceAbstract& instance,
                                            std::int32_t formNumber) {
    FormatStateVariables* local = nullptr;
    if (!findVariableStoreForAttendant(state, SCOPE_LOCAL, local)) return;
    local->setStringVariable(kVordrucknr, std::to_string(formNumber));
    local->setStringVariable(kVordruckName, instance.getTemplate());
}

void BasicIteratorAttendant::setAktuellerUsb(FormatState& state, std::int32_t untersachbereich) {
    FormatStateVariables* local = nullptr;
    if (!findVariableStoreForAttendant(state, SCOPE_LOCAL, local)) return;
    local->setStringVariable(kUsbAktuell, std::to_string(untersachbereich));
}

void BasicIteratorAttendant::setAktuellerMzi(FormatState& state, std::int32_t mehrfachzeilenindex) {
    FormatStateVariables* local = nullptr;
    if (!findVariableStoreForAttendant(state, SCOPE_LOCAL, local)) return;
    local->setStringVariable(kMziAktuell, std::to_string(mehrfachzeilenindex));
    local->setIntVariable(kSetzeAbstandVorErstemFeld, 1);
}

void BasicIteratorAttendant::fillContext(FormatState& state, FormatTemplateInstanceAbstract& instance,
                                         DataField& field) {
    (void)instance;
    FormatStateVariables* local = state.getVariables(SCOPE_LOCAL);
    if (local == nullptr) {
        hostLog(iface::LOG_ERROR, kKeinLokalerBereich);
        return;
    }
    const std::string& id = field.getId();
    hostLog(iface::LOG_DETAIL, "Befuellung des Contexts mit Context-ID=" + std::to_string(local->getContextId()) +
                                   "mit Werten aus Feld mit Kennung = " + id);

    std::int32_t ersterImBlock = 0;
    if (local->getIntVariable(kSetzeAbstandVorErstemFeld, ersterImBlock) && ersterImBlock == 1) {
        std::string abstand;
        if (!local->getStringVariable(kZeilenabstandErstesFeld, abstand)) {
            hostLog(iface::LOG_DETAIL,
                    std::string("Abstandswert nicht als Variable '") + kZeilenabstandErstesFeld +
                        "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: " + kStandardAbstand);
            abstand = kStandardAbstand;
        }
        local->setStringVariable(kHaruPlatzDavor, abstand);
        // The mark belongs to the block, which encloses the field's own store; clearing it there keeps the
        // block's further fields from getting the space too. Without an enclosing store the field's own
        // store is the block's.
        FormatStateVariables* block = state.getEnclosingVariables(SCOPE_LOCAL);
        (block != nullptr ? block : local)->setIntVariable(kSetzeAbstandVorErstemFeld, 0);
    }

    local->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), kSachbereichSchluessel);
    if (field.hasSachbereich()) {
        local->setStringVariable(getPrintOutput_VAR_FIELD_SB(), field.getSachbereich());
        logVariable(getPrintOutput_VAR_FIELD_SB(), field.getSachbereich());
    } else {
        hostLog(iface::LOG_DETAIL, "Kein Sachbereich fuer Feld mit ID=" + id + " gesetzt");
    }

    std::string wert;
    std::string kennzahlWert;
    formatiereFeldwert(state, field, wert, kennzahlWert);
    local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), wert);

    if (field.hasKennzahl()) {
        local->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
        logVariable(getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
        local->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlWert);
    } else {
        hostLog(iface::LOG_DETAIL, "Keine Kennzahl fuer Feld mit ID=" + id + " gesetzt");
    }
}

void BasicIteratorAttendant::formatiereFeldwert(FormatState& state, const DataField& field, std::string& wert,
                                                std::string& kennzahlWert) {
    using businesslogic::formatter::FieldContext;
    using businesslogic::formatter::FormatterRegistry;
    const auto& formatter = FormatterRegistry::instance().find(field.getFeldformat());

    std::string veranlagungszeitraum;
    FormatStateVariables* local = nullptr;
    if (findVariableStoreForAttendant(state, SCOPE_LOCAL, local))
        local->getStringVariable(kVeranlagungszeitraum, veranlagungszeitraum);

    iface::IPrintDaten* printDaten = nullptr;
    DataSetServiceTAVODataImpl* service = nullptr;
    if (findDataSetServiceForAttendant(state, service))
        printDaten = service->getPrintDaten();
    else
        hostLog(iface::LOG_ERROR, "DataSetService nicht gefunden - wird ignoriert");

    const FieldContext context(field, state, veranlagungszeitraum, printDaten);
    wert = formatter.format(context, &kennzahlWert);
}

}  // namespace tavo::print2
