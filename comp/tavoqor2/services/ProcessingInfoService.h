#pragma once

#include <map>
#include <string>

#include "comp/tavoqor2/services/BasePluginService.h"
#include "host/api/IProcessingInfoService.h"

namespace tavo::qor2 {

/// Facts about the data type as texts, sorted by key. It starts with "isBetaVersion" = "false", which
/// cannot be changed; every other key keeps the first value it is given.
class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(plugin2::iface::IHostContext* hostContext);

    bool get(const std::string& key, std::string& value) const override;
    void set(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace tavo::qor2
