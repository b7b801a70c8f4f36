#include "comp/tavoqor2/services/ProcessingInfoService.h"

#include "util/Convert.h"

namespace tavo::qor2 {

namespace {

constexpr char kIsBetaVersion[] = "isBetaVersion";

}  // namespace

ProcessingInfoService::ProcessingInfoService(plugin2::iface::IHostContext* hostContext)
    : BasePluginService(hostContext) {
    entries_.emplace(kIsBetaVersion, util::toString(false));
}

bool ProcessingInfoService::get(const std::string& key, std::string& value) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return false;
    value = entry->second;
    return true;
}

void ProcessingInfoService::set(const std::string& key, const std::string& value) {
    if (key == kIsBetaVersion) return;
    entries_.emplace(key, value);
}

}  // namespace tavo::qor2
