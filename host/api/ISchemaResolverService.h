#pragma once

#include <cstdint>
#include <string>

namespace tavo::plugin2::iface {

class IHostContext;

/// The schema resolver service of a plug-in (service type 7): the XML schemas of the transfer document and
/// its payload, stored compressed (zlib) in the plug-in. Ownership as for every service.
class ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;

    /// True and the path of the top schema when the configured schema version selects it; false and `path`
    /// untouched otherwise.
    virtual bool getSchemaPath(std::string& path) const = 0;

    /// A second schema path; false and `path` untouched when the plug-in has none.
    virtual bool getAlternativeSchemaPath(std::string& path) const = 0;

    /// The stored schema of a file name: true with the address of its zlib stream (valid as long as the
    /// plug-in is loaded), its uncompressed and its compressed size. False for an unknown name, with the
    /// uncompressed size 0 and the other two arguments untouched.
    virtual bool resolve(const std::string& fileName, const unsigned char*& stream, std::int32_t& uncompressedSize,
                         std::int32_t& compressedSize) const = 0;

    /// The name of the schema version of the data type.
    virtual std::string getSchemaName() const = 0;

    /// A further description of the schemas; may be empty.
    virtual std::string getSchemaBeschreibung() const = 0;

    /// The host context the service was created with, still owned by the service (both give the same).
    virtual IHostContext* getHostContext() const = 0;
    virtual IHostContext* getServiceContext() const = 0;
};

}  // namespace tavo::plugin2::iface
