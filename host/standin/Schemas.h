#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/ISchemaResolverService.h"

namespace tavo::standin {

/// One schema document by its file name.
struct SchemaFile {
    std::string name;
    std::string content;
};

/// The host's basis schemas of the transfer header and the payload header, which the plug-ins' transfer
/// schemas include by these file names.
std::vector<SchemaFile> basisSchemas();

/// Inflates a zlib stream that must give exactly `uncompressedSize` bytes; throws HostError otherwise.
std::string inflate(const unsigned char* stream, std::int32_t compressedSize, std::int32_t uncompressedSize);

/// The schemas of a plug-in, inflated: the top schema of its schema path, then every schema that one of
/// them names as a schemaLocation, in the order first named, each once. Names of the host's basis schemas
/// are not asked for; they come with `basisSchemas`. Throws HostError when the resolver has no schema path,
/// does not know a named schema, or a name is no plain file name.
std::vector<SchemaFile> collectSchemas(const plugin2::iface::ISchemaResolverService& resolver);

}  // namespace tavo::standin
