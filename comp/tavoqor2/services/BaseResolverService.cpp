#include "comp/tavoqor2/services/BaseResolverService.h"

#include "comp/tavoqor2/hostaccess/HostObjects.h"
#include "comp/tavoqor2/hostaccess/SettingKeys.h"

namespace tavo::qor2 {

namespace {

constexpr std::int32_t kDefaultSchemaVersion = 8;
constexpr std::int32_t kSchemaVersion11 = 11;

}  // namespace

bool BaseResolverService::resolve(const std::string& fileName, const unsigned char*& stream,
                                  std::int32_t& uncompressedSize, std::int32_t& compressedSize) const {
    uncompressedSize = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        if (fileName == schemas_[i].dateiname) {
            stream = schemas_[i].laden(uncompressedSize, compressedSize);
            return true;
        }
    }
    return false;
}

std::int32_t getSchemaVersionSetting(plugin2::iface::IHostContext* hostContext) {
    std::int32_t version = kDefaultSchemaVersion;
    if (const plugin2::iface::ISettings* settings = getSettings(hostContext)) {
        std::int32_t value = 0;
        if (settings->getInt(setting::SCHEMA_VERSION, value) == plugin2::iface::SETTING_KNOWN) version = value;
    }
    return version;
}

std::string schemaNamespaceFor(std::int32_t schemaVersion) {
    return schemaVersion == kSchemaVersion11 ? "http://tavo.example/vindelxml/schema/v11" : "Nicht unterstuetzt";
}

std::string schemaNamespaceFor(plugin2::iface::IHostContext* hostContext) {
    return schemaNamespaceFor(getSchemaVersionSetting(hostContext));
}

}  // namespace tavo::qor2
