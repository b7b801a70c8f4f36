#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "comp/tavoqor2/services/BasePluginService.h"
#include "host/api/ISchemaResolverService.h"

namespace tavo::qor2 {

/// A stored schema: its file name and the function that gives the address of its zlib stream, setting
/// the uncompressed and the compressed size.
struct StoredSchema {
    const char* dateiname;
    const unsigned char* (*laden)(std::int32_t& uncompressedSize, std::int32_t& compressedSize);
};

/// The schema resolver over a table of stored schemas, which it borrows: the table must live as long
/// as the library. Has no schema path and answers "NN" as its schema name; a data type's resolver says more.
class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    BaseResolverService(plugin2::iface::IHostContext* hostContext, const StoredSchema* schemas, std::size_t count)
        : BasePluginService(hostContext), schemas_(schemas), count_(count) {}

    bool getSchemaPath(std::string& /*path*/) const override { return false; }
    bool getAlternativeSchemaPath(std::string& /*path*/) const override { return false; }
    /// The first stored schema whose file name equals the name byte for byte.
    bool resolve(const std::string& fileName, const unsigned char*& stream, std::int32_t& uncompressedSize,
                 std::int32_t& compressedSize) const override;
    std::string getSchemaName() const override { return "NN"; }
    std::string getSchemaBeschreibung() const override { return {}; }

private:
    const StoredSchema* schemas_;
    std::size_t count_;
};

/// The schema version from the host settings; 8 when the host does not know it.
std::int32_t getSchemaVersionSetting(plugin2::iface::IHostContext* hostContext);

/// The namespace of the transfer document schema of a schema version: known for version 11 only,
/// "Nicht unterstuetzt" for every other.
std::string schemaNamespaceFor(std::int32_t schemaVersion);

/// The namespace of the configured schema version.
std::string schemaNamespaceFor(plugin2::iface::IHostContext* hostContext);

}  // namespace tavo::qor2
