/*
 * Gathers the schema documents of a plug-in, starting from one top schema and following the names
 * that each document mentions. collectSchemas takes the top name from the resolver's path, and
 * resolve fetches and inflates one document at a time. schemaLocations then scans the inflated
 * text for further names, which join the end of the list. The host's own two basis schemas are
 * left out of this walk and come from basisSchemas. Failures surface as HostError, and no partial
 * list is returned.
 */
#include "host/standin/Schemas.h"

#include <zlib.h>

#include <algorithm>
#include <string_view>

#include "host/standin/HostError.h"

namespace tavo::standin {

// The basis schemas as the build embeds them (host/standin/schemas/).
std::string_view embeddedTransferHeaderSchema();
std::string_view embeddedNutzdatenHeaderSchema();

namespace {

constexpr char kTransferHeaderSchema[] = "vindel11_TransferHeader.xsd";
constexpr char kNutzdatenHeaderSchema[] = "vindel11_NutzdatenHeader.xsd";

bool isBasisSchema(const std::string& name) {
    return name == kTransferHeaderSchema || name == kNutzdatenHeaderSchema;
}

// A schema file name that stays in the folder it is written to.
bool isPlainFileName(const std::string& name) {
    // Path separators of both styles are refused, so "../a.xsd" fails at its slash. The cast
    // matters where char is signed: bytes from 0x80 up, as in UTF-8 umlauts, would be negative and
    // count as control characters.
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

// Searches the text without parsing XML, so it finds just this spelling, with double quotes and no
// blanks around "=". Names can repeat; collectSchemas drops the doubles.
std::vector<std::string> schemaLocations(const std::string& schema) {
    constexpr std::string_view kAttribute = "schemaLocation=\"";
    std::vector<std::string> names;
    for (std::size_t at = schema.find(kAttribute); at != std::string::npos; at = schema.find(kAttribute, at)) {
        // Moves from the attribute to its value: for a match at 0 the value starts at 16, and with
        // a closing quote at 21 the name is the five characters between. The next search starts
        // from here, so the same match is not found again.
        at += kAttribute.size();
        const std::size_t end = schema.find('"', at);
        if (end == std::string::npos) break;
        names.push_back(schema.substr(at, end - at));
    }
    return names;
}

// The name can come from inside a schema, so it is checked before the plug-in is asked. The result
// holds its own inflated copy and does not depend on the plug-in's stream.
SchemaFile resolve(const plugin2::iface::ISchemaResolverService& resolver, const std::string& name) {
    if (!isPlainFileName(name)) throw HostError("the schema name '" + name + "' is no plain file name");
    const unsigned char* stream = nullptr;
    std::int32_t uncompressed = 0;
    std::int32_t compressed = 0;
    const bool known = callService("resolve", [&] { return resolver.resolve(name, stream, uncompressed, compressed); });
    if (!known || stream == nullptr) throw HostError("the plug-in has no schema '" + name + "'");
    return {name, inflate(stream, compressed, uncompressed)};
}

}  // namespace

std::vector<SchemaFile> basisSchemas() {
    return {{kTransferHeaderSchema, std::string(embeddedTransferHeaderSchema())},
            {kNutzdatenHeaderSchema, std::string(embeddedNutzdatenHeaderSchema())}};
}

std::string inflate(const unsigned char* stream, std::int32_t compressedSize, std::int32_t uncompressedSize) {
    // Checked before the casts below, which would turn -1 into a huge unsigned size.
    if (compressedSize < 0 || uncompressedSize < 0) throw HostError("a schema has a negative size");
    std::string content(static_cast<std::size_t>(uncompressedSize), '\0');
    // One byte more than stated, so that a stream longer than its stated size is found.
    content.push_back('\0');
    // Goes in as the room in the buffer and comes back as the bytes written. With a stated size of
    // 100 the room is 101: a stream of 101 bytes succeeds but gives the wrong length, a longer one
    // fails for lack of room, and a shorter one gives too small a length.
    auto length = static_cast<uLongf>(content.size());
    const int status =
        ::uncompress(reinterpret_cast<Bytef*>(content.data()), &length, stream, static_cast<uLong>(compressedSize));
    if (status != Z_OK || length != static_cast<uLongf>(uncompressedSize)) {
        throw HostError("a schema does not inflate to its stated size of " + std::to_string(uncompressedSize));
    }
    content.resize(length);
    return content;
}

std::vector<SchemaFile> collectSchemas(const plugin2::iface::ISchemaResolverService& resolver) {
    std::string path;
    if (!callService("getSchemaPath", [&] { return resolver.getSchemaPath(path); })) {
        throw HostError("the plug-in gives no schema path for the configured schema version");
    }
    // Either separator ends the folder part, and a path without one is taken whole. A path that
    // ends in a separator leaves an empty name, which resolve refuses.
    const std::size_t slash = path.find_last_of("/\\");
    std::vector<std::string> names{slash == std::string::npos ? path : path.substr(slash + 1)};

    std::vector<SchemaFile> schemas;
    // The list of names is both the queue and the record of what was seen. It grows inside the
    // loop, so the loop counts by index; an iterator would become invalid. If a names b and c, and
    // b names a and c, the list ends as a, b, c, so schemas that name each other do not loop
    // forever.
    for (std::size_t i = 0; i < names.size(); ++i) {
        schemas.push_back(resolve(resolver, names[i]));
        for (std::string& named : schemaLocations(schemas.back().content)) {
            if (!isBasisSchema(named) && std::find(names.begin(), names.end(), named) == names.end()) {
                names.push_back(std::move(named));
            }
        }
    }
    return schemas;
}

}  // namespace tavo::standin
