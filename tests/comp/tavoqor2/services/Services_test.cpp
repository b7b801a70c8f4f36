/*
 * Checks the small services around the processing: who owns the host context, how processing infos
 * and stored schemas are looked up, which schema version applies, and how rule set properties
 * become plugin labels. The tests share no fixture; each builds its own objects, and a fake host
 * or validator supplies settings and properties where they are read. Several of them reuse one
 * object over a few calls, so the order of the calls in a test matters.
 */
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <map>
#include <string>

#include "comp/tavoqor2/print/DruckvorlageInfo.h"
#include "comp/tavoqor2/services/BaseResolverService.h"
#include "comp/tavoqor2/services/PluginAttributes.h"
#include "comp/tavoqor2/services/ProcessingInfoService.h"
#include "tests/comp/support/FakeHost.h"
#include "tests/comp/support/FakeValidator.h"

namespace tavo::qor2 {
namespace {

TEST(BasePluginService, OwnsItsHostContextAndGivesItTwice) {
    bool deleted = false;
    // Made with new because the service takes ownership and deletes it. After the inner block the
    // pointer dangles, so from there on the flag is read and not the object.
    auto* context = new fakes::FakeHostContext(&deleted);
    {
        const ProcessingInfoService service(context);
        EXPECT_EQ(service.getHostContext(), context);
        EXPECT_EQ(service.getServiceContext(), context);
    }
    EXPECT_TRUE(deleted);

    // A service without context is allowed and answers null from both getters.
    const ProcessingInfoService withoutContext(nullptr);
    EXPECT_EQ(withoutContext.getHostContext(), nullptr);
    EXPECT_EQ(withoutContext.getServiceContext(), nullptr);
}

TEST(ProcessingInfoService, KeysKeepTheirFirstValueAndTheBetaFlagCannotChange) {
    ProcessingInfoService service(nullptr);
    service.set("allowPrinting", "true");
    service.set("allowPrinting", "false");
    // The first set of this key in the test already has no effect: it holds "false" before any
    // call, and the first value wins.
    service.set("isBetaVersion", "true");
    service.set("neu", "wert");

    const std::map<std::string, std::string> kExpected{
        {"allowPrinting", "true"}, {"isBetaVersion", "false"}, {"neu", "wert"}};
    for (const auto& [key, expected] : kExpected) {
        std::string value;
        EXPECT_TRUE(service.get(key, value)) << key;
        EXPECT_EQ(value, expected) << key;
    }
    std::string untouched = "x";
    // Keys are compared with their case, and a failed get leaves the output string as it was.
    EXPECT_FALSE(service.get("AllowPrinting", untouched));
    EXPECT_EQ(untouched, "x");
}

const unsigned char kStreamA[] = {1, 2, 3};

// Loader in the form a StoredSchema entry holds: it returns the stream and reports both sizes
// through its parameters. The sizes are plain test numbers; nothing is unpacked here.
const unsigned char* ladeA(std::int32_t& uncompressed, std::int32_t& compressed) {
    uncompressed = 10;
    compressed = 3;
    return kStreamA;
}

TEST(BaseResolverService, ResolvesStoredNamesByteForByte) {
    const StoredSchema kTable[] = {{"a.xsd", ladeA}};
    const BaseResolverService service(nullptr, kTable, 1);
    const unsigned char* stream = nullptr;
    std::int32_t uncompressed = -1;
    std::int32_t compressed = -1;
    EXPECT_TRUE(service.resolve("a.xsd", stream, uncompressed, compressed));
    EXPECT_EQ(stream, kStreamA);
    EXPECT_EQ(uncompressed, 10);
    EXPECT_EQ(compressed, 3);

    // Both are reset so that their unchanged values show that a failed lookup leaves them alone.
    // uncompressed still holds 10 from the first call, so the 0 expected below must have been
    // written by resolve.
    stream = nullptr;
    compressed = -1;
    EXPECT_FALSE(service.resolve("A.xsd", stream, uncompressed, compressed));
    EXPECT_EQ(uncompressed, 0);
    EXPECT_EQ(compressed, -1);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(service.getSchemaName(), "NN");
    std::string path = "x";
    EXPECT_FALSE(service.getSchemaPath(path));
    EXPECT_FALSE(service.getAlternativeSchemaPath(path));
    EXPECT_EQ(path, "x");
}

TEST(SchemaVersionSetting, IsEightUnlessTheHostKnowsIt) {
    fakes::FakeHost host;
    EXPECT_EQ(getSchemaVersionSetting(nullptr), 8);
    EXPECT_EQ(schemaNamespaceFor(nullptr), "Nicht unterstuetzt");
    // The calls pass a null context and still see this number, so the setting reaches them through
    // the fake host and not through the parameter.
    host.settings.numbers["schema.version"] = 11;
    EXPECT_EQ(getSchemaVersionSetting(nullptr), 11);
    EXPECT_EQ(schemaNamespaceFor(nullptr), "http://tavo.example/vindelxml/schema/v11");
    // The number 11 is still stored, but a host that offers no settings brings back the default 8.
    host.offersSettings = false;
    EXPECT_EQ(getSchemaVersionSetting(nullptr), 8);
}

TEST(PluginAttributes, TextPropertiesBecomeLabelsByTheRuleSetsKind) {
    struct Case {
        boost::any vzBasiert;
        std::map<std::string, std::string> expected;
    };
    const std::map<std::string, std::string> kCommon{
        {"Label-Information", "1.0"}, {"Datenart", "UStVA"}, {"QOR Runtime-Version", "39_0"}};
    auto with = [&](std::map<std::string, std::string> extra) {
        // insert skips keys that are already there, so an extra label would win over a common one
        // of the same name.
        extra.insert(kCommon.begin(), kCommon.end());
        return extra;
    };
    // VZbasiert has to be a bool to choose a label: true takes VZ as Veranlagungszeitraum 2021,
    // false takes AppVersion as Version 3.1. An empty any and the text "true" choose neither and
    // leave the common labels.
    const Case kCases[] = {
        {true, with({{"Veranlagungszeitraum", "2021"}})},
        {false, with({{"Version", "3.1"}})},
        {boost::any(), kCommon},
        {std::string("true"), kCommon},
    };
    for (const auto& [vzBasiert, expected] : kCases) {
        fakes::FakeValidator validator;
        // BranchUrsprung is an empty text and appears in none of the expected maps, so an empty
        // property gives no label.
        validator.properties = {{"Version", std::string("1.0")},    {"BranchUrsprung", std::string()},
                                {"Datenart", std::string("UStVA")}, {"VZ", std::string("2021")},
                                {"AppVersion", std::string("3.1")}, {"VZbasiert", vzBasiert}};
        EXPECT_EQ(buildPluginAttributes(validator), expected);
    }
}

TEST(PluginAttributes, ALabelKeepsItsFirstValueAndOtherTypesAddNothing) {
    fakes::FakeValidator validator;
    // The value 5 is an int, not a text, so the label Z is not created; A is a text, but L is
    // already taken and keeps "alt".
    validator.properties = {{"A", std::string("neu")}, {"Zahl", 5}};
    plugin2::iface::ServiceAttributes attributes{{"L", "alt"}};
    addMetaAttribute(attributes, "L", validator, "A");
    addMetaAttribute(attributes, "Z", validator, "Zahl");
    EXPECT_EQ(attributes, (plugin2::iface::ServiceAttributes{{"L", "alt"}}));
}

TEST(DruckvorlageInfo, TheTextFormIsFileNameStarVersion) {
    // Of the five members, the file name and the version 1.4 enter the text; the others leave no
    // trace in it.
    EXPECT_EQ(serialiseDruckvorlageInfo({"1.4", "UStVA", "2021", "2021_UStVA.xml", 92436}), "2021_UStVA.xml*1.4");
}

}  // namespace
}  // namespace tavo::qor2
