#include "comp/tavoqor2/services/SelectListService.h"

#include <optional>
#include <vector>

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/pipeline/ResultCodes.h"
#include "comp/tavoqor2/services/SelectListWriter.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/model/MetaWert.h"

namespace tavo::qor2 {

namespace iface = plugin2::iface;
namespace vr = vindelrules_39_0;

namespace {

constexpr char kOffeneEnumeration[] = "NichtAbgeschlosseneEnumeration";

// A list of meta objects under a key; an absent list is an empty one.
template <class T>
std::vector<const T*> listeOf(const vr::IMetaEntity& entity, const char* key) {
    return vr::wertAlsOptional<std::vector<const T*>>(entity, key).value_or(std::vector<const T*>{});
}

void addIfOpenEnumeration(SelectListWriter& writer, const vr::IMetaFeld& feld, const std::string& feldkennung) {
    if (vr::wertAlsOptional<std::string>(feld, vr::KEY_Feldtyp).value_or("") != kOffeneEnumeration) return;
    writer.addAuswahlListe(feldkennung, vr::wertAls<std::vector<std::string>>(feld, vr::KEY_EnumerationWerte));
}

// A container's own fields first, then those of its sub-containers, depth first.
void collectFelder(const vr::IMetaContainer& container, std::vector<const vr::IMetaFeld*>& felder) {
    for (const vr::IMetaFeld* feld : listeOf<vr::IMetaFeld>(container, vr::KEY_FelderListe)) felder.push_back(feld);
    for (const vr::IMetaContainer* sub : listeOf<vr::IMetaContainer>(container, vr::KEY_ContainerListe))
        collectFelder(*sub, felder);
}

}  // namespace

SelectListService::SelectListService(const vr::IVRValidator& validator, iface::IHostContext* hostContext)
    : BasePluginService(hostContext), meta_(validator.getMeta()) {}

std::int32_t SelectListService::getSelectList(const std::string& feldkennung, std::string& ausgabe) {
    const ScopeTrace trace(iface::LOG_PROGRESS, "tavo::qor2::SelectListService::getSelectList");
    SelectListWriter writer(ausgabe);

    if (!feldkennung.empty()) {
        const vr::IMetaFeld* feld = vr::metaFeld(*meta_, feldkennung);
        if (feld == nullptr) {
            hostLog(iface::LOG_DETAIL, "Keine Informationen zu Feld " + feldkennung + " gefunden.");
            writer.finish();
            return code::KEINE_AUSWAHLLISTE;
        }
        addIfOpenEnumeration(writer, *feld, feldkennung);
    } else {
        const bool eindeutig = vr::wertAlsOptional<bool>(*meta_, vr::KEY_Feldnamen_Eindeutig).value_or(true);
        std::vector<const vr::IMetaFeld*> felder;
        for (const vr::IMetaContainer* container : listeOf<vr::IMetaContainer>(*meta_, vr::KEY_ContainerListe))
            collectFelder(*container, felder);

        for (const vr::IMetaFeld* feld : felder) {
            const std::optional<std::string> kennung =
                vr::wertAlsOptional<std::string>(*feld, eindeutig ? vr::KEY_Name : vr::KEY_PfadName);
            if (!kennung) {
                hostLog(iface::LOG_ERROR, "Keine Informationen zu Feld Feldkennung gefunden.");
                writer.finish();
                return code::INTERNER_FEHLER;
            }
            addIfOpenEnumeration(writer, *feld, *kennung);
        }
    }

    writer.finish();
    if (ausgabe.empty()) {
        hostLog(iface::LOG_PROGRESS, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return code::KEINE_AUSWAHLLISTE;
    }
    return code::OK;
}

}  // namespace tavo::qor2
