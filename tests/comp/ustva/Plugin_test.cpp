#include "comp/ustva/Plugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/api/IPluginHost.h"
#include "host/api/IProcessingInfoService.h"
#include "host/api/ISchemaResolverService.h"
#include "host/api/ISelectListService.h"
#include "host/api/IVindelDataProcessingService.h"
#include "tests/comp/support/FakeHost.h"

namespace tavo::ustva {
namespace {

namespace iface = plugin2::iface;

struct Registration {
    std::int32_t type;
    std::string factory;
    std::string plugin;
    iface::ServiceAttributes attributes;
};

class FakePluginHost : public iface::IPluginHost {
public:
    void setVersionInformation(const std::string& product, const std::string& file,
                               const std::string& interface) override {
        versions = {product, file, interface};
    }
    void registerService(std::int32_t type, const std::string& factory, const std::string& plugin,
                         const iface::ServiceAttributes& attributes) override {
        registrations.push_back({type, factory, plugin, attributes});
    }

    std::vector<std::string> versions;
    std::vector<Registration> registrations;
};

TEST(Plugin, InitialisationReportsVersionsAndRegistersFourServicesInOrder) {
    FakePluginHost host;
    initialise(host);

    EXPECT_EQ(host.versions, (std::vector<std::string>{"33, 2, 4, 0", "2020, 11, 8, 4", "33.0.0.0"}));
    const iface::ServiceAttributes kAttributes{{"Datenart", "UStVA"},
                                               {"Label-Information", "1.4"},
                                               {"QOR Runtime-Version", "39_0"},
                                               {"Veranlagungszeitraum", "2021"}};
    iface::ServiceAttributes withTemplate = kAttributes;
    withTemplate["Druckvorlage-Information"] = "2021_UStVA.xml*1.4";

    ASSERT_EQ(host.registrations.size(), 4U);
    const std::vector<std::pair<std::int32_t, std::string>> kExpected{
        {1, "tavo_plugin_get_selectlistservice_ustva"},
        {4, "tavo_plugin_get_processinginformation_service_ustva"},
        {7, "tavo_plugin_get_schema_resolver_service_ustva"},
        {2, "tavo_plugin_get_dataprocessing_service_ustva"}};
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        const Registration& registration = host.registrations[i];
        EXPECT_EQ(registration.type, kExpected[i].first);
        EXPECT_EQ(registration.factory, kExpected[i].second);
        EXPECT_EQ(registration.plugin, "UStVA_2021");
        EXPECT_EQ(registration.attributes, i == 3 ? withTemplate : kAttributes) << registration.factory;
    }
}

TEST(Plugin, OffersTheDataProcessingTypeOnly) {
    std::vector<std::int32_t> types;
    appendTypes(types);
    EXPECT_EQ(types, std::vector<std::int32_t>{2});
}

TEST(Plugin, TheProcessingInformationDescribesTheDataType) {
    const std::unique_ptr<iface::IProcessingInfoService> service(createProcessingInfoService(nullptr));
    const std::vector<std::pair<std::string, std::string>> kEntries{{"verfahren", "VindelAnmeldung"},
                                                                    {"datenArt", "UStVA"},
                                                                    {"allowNonAuthenticatedTransmission", "false"},
                                                                    {"allowAuthenticatedTransmission", "true"},
                                                                    {"allowPrinting", "true"},
                                                                    {"validateXmlFull", "true"},
                                                                    {"isBetaVersion", "false"}};
    for (const auto& [key, expected] : kEntries) {
        std::string value;
        EXPECT_TRUE(service->get(key, value)) << key;
        EXPECT_EQ(value, expected) << key;
    }
    service->set("allowPrinting", "false");
    std::string value;
    service->get("allowPrinting", value);
    EXPECT_EQ(value, "true");
    EXPECT_FALSE(service->get("DatenArt", value));
}

TEST(Plugin, EveryFactoryHandsOverAServiceThatOwnsItsContext) {
    bool dp = false, pi = false, sr = false, sl = false;
    auto* dpContext = new fakes::FakeHostContext(&dp);
    auto* slContext = new fakes::FakeHostContext(&sl);
    {
        const std::unique_ptr<iface::IVindelDataProcessingService> dataProcessing(
            createDataProcessingService(dpContext));
        const std::unique_ptr<iface::IProcessingInfoService> info(
            createProcessingInfoService(new fakes::FakeHostContext(&pi)));
        const std::unique_ptr<iface::ISchemaResolverService> resolver(
            createSchemaResolverService(new fakes::FakeHostContext(&sr)));
        const std::unique_ptr<iface::ISelectListService> selectList(createSelectListService(slContext));
        EXPECT_EQ(dataProcessing->getHostContext(), dpContext);
        EXPECT_EQ(selectList->getServiceContext(), slContext);
        EXPECT_FALSE(dp || pi || sr || sl);
    }
    EXPECT_TRUE(dp && pi && sr && sl);
}

}  // namespace
}  // namespace tavo::ustva
