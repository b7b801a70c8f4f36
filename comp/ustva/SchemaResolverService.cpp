/*
 * Hands the base resolver a fixed table that pairs each stored schema's file name with its
 * generated loader, and answers which schema is the top one. The path depends on the configured
 * schema version, the schema name does not.
 */
#include "comp/ustva/SchemaResolverService.h"

#include <cstdint>
#include <iterator>

namespace tavo::ustva::az2021 {

// The loaders that the build generates from the files in schemas/.
const unsigned char* ladeTransferSchema(std::int32_t& uncompressedSize, std::int32_t& compressedSize);
const unsigned char* ladeNutzdatenSchema(std::int32_t& uncompressedSize, std::int32_t& compressedSize);
const unsigned char* ladeUStVASchema(std::int32_t& uncompressedSize, std::int32_t& compressedSize);

namespace {

constexpr std::int32_t kSchemaVersion = 11;

// The table lives at namespace scope, so it outlasts each resolver whose base class is given it.
constexpr qor2::StoredSchema kSchemas[] = {
    {kTransferSchema, ladeTransferSchema},
    {"UStVA-2021-Nutzdaten.xsd", ladeNutzdatenSchema},
    {"UStVA-2021.xsd", ladeUStVASchema},
};

}  // namespace

SchemaResolverService::SchemaResolverService(plugin2::iface::IHostContext* hostContext)
    : BaseResolverService(hostContext, kSchemas, std::size(kSchemas)) {}

bool SchemaResolverService::getSchemaPath(std::string& path) const {
    if (qor2::getSchemaVersionSetting(getHostContext()) != kSchemaVersion) return false;
    // Built from the constant that also names the first table entry, so the path and the stored
    // file name cannot drift apart.
    path = std::string("./") + kTransferSchema;
    return true;
}

std::string SchemaResolverService::getSchemaName() const {
    return "VindelAnmeldung_V3.10";
}

}  // namespace tavo::ustva::az2021
