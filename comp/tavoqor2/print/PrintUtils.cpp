#include "comp/tavoqor2/print/PrintUtils.h"

#include <zlib.h>

#include <memory>
#include <optional>
#include <utility>

#include "comp/tavoqor2/hostaccess/SettingKeys.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/HostFactories.h"
#include "util/FileSystem.h"
#include "util/Path.h"

namespace tavo::qor2::PrintUtils {

namespace iface = plugin2::iface;

namespace {

// The template setting as text, empty when the host does not know it; nothing when the host has no settings.
std::optional<std::string> readTemplateSetting(iface::IHostContext* hostContext) {
    std::string text;
    const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_SETTINGS);
    if (factory == nullptr)
        hostLog(iface::LOG_ERROR, "Factory fuer TAVO-Einstellungen koennen nicht instanziiert werden");
    const iface::ISettings* settings = iface::fromFactory<iface::FACTORY_SETTINGS>(factory, hostContext);
    if (settings == nullptr) {
        hostLog(iface::LOG_ERROR, "Kann Objekt fuer TAVO-Einstellungen nicht instanziieren");
        return std::nullopt;
    }
    if (settings->getString(setting::DRUCK_VORLAGE, text) != iface::SETTING_KNOWN)
        hostLog(iface::LOG_ERROR, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    return text;
}

// Replaces `text` by the content of the file it names, when it names a file that is no directory.
void readTemplateFile(iface::IHostContext* hostContext, std::string& text) {
    const std::unique_ptr<iface::IFileSystemObject> file(iface::fromFactory<iface::FACTORY_FILE_SYSTEM>(
        iface::getFactoryFuncById(iface::FACTORY_FILE_SYSTEM), hostContext));
    if (!file) {
        hostLog(iface::LOG_ERROR, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    file->setPath(text);
    if (util::fileStatus(util::Path(file->getPath())) != util::FileStatus::File) return;
    hostLog(iface::LOG_PROGRESS,
            "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
            "Dateipfad.");
    if (!file->readFile(text))
        hostLog(iface::LOG_ERROR, "Die Druckvorlage \"" + file->getPath() + "\" konnte nicht gelesen werden");
}

bool inflateStoredTemplate(const unsigned char* stream, std::int32_t compressedSize, const DruckvorlageInfo& info,
                           std::string& description) {
    int result = Z_DATA_ERROR;
    if (stream != nullptr && compressedSize > 0 && info.unkomprimierteGroesse > 0) {
        description.resize(static_cast<std::size_t>(info.unkomprimierteGroesse));
        uLongf size = static_cast<uLongf>(description.size());
        result =
            uncompress(reinterpret_cast<Bytef*>(description.data()), &size, stream, static_cast<uLong>(compressedSize));
        description.resize(size);
    }
    if (result == Z_OK) return true;
    // A text of zero bytes must not reach the engine as if it were a template.
    description.clear();
    hostLog(iface::LOG_ERROR, "Die gespeicherte Druckvorlage " + info.dateiname +
                                  " konnte nicht entpackt werden, zlib-Code " + std::to_string(result));
    return false;
}

}  // namespace

bool getPageDescription(iface::IHostContext* hostContext, const unsigned char* stream, std::int32_t compressedSize,
                        const DruckvorlageInfo& info, std::string& description) {
    description.clear();
    if (std::optional<std::string> setting = readTemplateSetting(hostContext)) {
        description = std::move(*setting);
        if (description.find("<?xml") == std::string::npos) readTemplateFile(hostContext, description);
    }
    if (!description.empty()) {
        hostLog(iface::LOG_PROGRESS, "tavo::qor2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    return inflateStoredTemplate(stream, compressedSize, info, description);
}

}  // namespace tavo::qor2::PrintUtils
