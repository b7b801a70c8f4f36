#include "host/standin/Schemas.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/standin/HostError.h"

namespace {

using tavo::standin::HostError;

std::vector<unsigned char> compressed(const std::string& text) {
    uLongf length = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> stream(length);
    compress(stream.data(), &length, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    stream.resize(length);
    return stream;
}

// A resolver over named schema texts, compressed on construction; `schemaPath` is its top schema.
class TableResolver : public tavo::plugin2::iface::ISchemaResolverService {
public:
    TableResolver(std::string schemaPath, const std::map<std::string, std::string>& schemas)
        : schemaPath_(std::move(schemaPath)) {
        for (const auto& [name, text] : schemas) streams_[name] = {compressed(text), text.size()};
    }

    bool getSchemaPath(std::string& path) const override {
        if (schemaPath_.empty()) return false;
        path = schemaPath_;
        return true;
    }
    bool getAlternativeSchemaPath(std::string&) const override { return false; }
    bool resolve(const std::string& fileName, const unsigned char*& stream, std::int32_t& uncompressedSize,
                 std::int32_t& compressedSize) const override {
        uncompressedSize = 0;
        const auto found = streams_.find(fileName);
        if (found == streams_.end()) return false;
        stream = found->second.first.data();
        uncompressedSize = static_cast<std::int32_t>(found->second.second);
        compressedSize = static_cast<std::int32_t>(found->second.first.size());
        return true;
    }
    std::string getSchemaName() const override { return "Test"; }
    std::string getSchemaBeschreibung() const override { return ""; }
    tavo::plugin2::iface::IHostContext* getHostContext() const override { return nullptr; }
    tavo::plugin2::iface::IHostContext* getServiceContext() const override { return nullptr; }

private:
    std::string schemaPath_;
    std::map<std::string, std::pair<std::vector<unsigned char>, std::size_t>> streams_;
};

std::vector<std::string> namesOf(const std::vector<tavo::standin::SchemaFile>& schemas) {
    std::vector<std::string> names;
    for (const auto& schema : schemas) names.push_back(schema.name);
    return names;
}

TEST(Schemas, CollectsEveryNamedSchemaOnceButTheHostsOwn) {
    const TableResolver resolver(
        "./top.xsd",
        {{"top.xsd", R"(<include schemaLocation="vindel11_TransferHeader.xsd"/><include schemaLocation="a.xsd"/>)"
                     R"(<import schemaLocation="b.xsd"/>)"},
         {"a.xsd", R"(<import schemaLocation="b.xsd"/>)"},
         {"b.xsd", R"(<include schemaLocation="vindel11_NutzdatenHeader.xsd"/><import schemaLocation="top.xsd"/>)"}});
    const auto schemas = tavo::standin::collectSchemas(resolver);
    EXPECT_EQ(namesOf(schemas), (std::vector<std::string>{"top.xsd", "a.xsd", "b.xsd"}));
    EXPECT_EQ(schemas[1].content, R"(<import schemaLocation="b.xsd"/>)");
    EXPECT_EQ(namesOf(tavo::standin::basisSchemas()),
              (std::vector<std::string>{"vindel11_TransferHeader.xsd", "vindel11_NutzdatenHeader.xsd"}));
    for (const auto& basis : tavo::standin::basisSchemas())
        EXPECT_NE(basis.content.find("<xs:schema"), std::string::npos);
}

TEST(Schemas, RefusesMissingSchemasAndNamesThatLeaveTheFolder) {
    EXPECT_THROW(tavo::standin::collectSchemas(TableResolver("", {})), HostError);
    EXPECT_THROW(tavo::standin::collectSchemas(TableResolver("top.xsd", {})), HostError);
    for (const char* name : {"../boese.xsd", "sub/boese.xsd", "..", "C:boese.xsd"}) {
        const TableResolver resolver(
            "top.xsd", {{"top.xsd", std::string("<import schemaLocation=\"") + name + "\"/>"}, {name, "boese"}});
        EXPECT_THROW(tavo::standin::collectSchemas(resolver), HostError) << name;
    }
}

TEST(Schemas, InflatesToExactlyTheStatedSize) {
    const auto stream = compressed("<xs:schema/>");
    const auto size = static_cast<std::int32_t>(stream.size());
    EXPECT_EQ(tavo::standin::inflate(stream.data(), size, 12), "<xs:schema/>");
    EXPECT_THROW(tavo::standin::inflate(stream.data(), size, 11), HostError);
    EXPECT_THROW(tavo::standin::inflate(stream.data(), size, 13), HostError);
    EXPECT_THROW(tavo::standin::inflate(stream.data(), size - 2, 12), HostError);
}

}  // namespace
