#pragma once

#include <string>

#include "comp/tavoqor2/services/BaseResolverService.h"

namespace tavo::ustva::az2021 {

/// The file name of the transfer document's top schema.
inline constexpr char kTransferSchema[] = "vindel11_UStA_202101_extern.xsd";

/// The stored schemas of UStVA 2021: the transfer document, its payload element and the payload itself.
/// The top schema's path is given only when the configured schema version is 11.
class SchemaResolverService : public qor2::BaseResolverService {
public:
    explicit SchemaResolverService(plugin2::iface::IHostContext* hostContext);

    /// "./vindel11_UStA_202101_extern.xsd" for schema version 11; false, `path` untouched, otherwise.
    bool getSchemaPath(std::string& path) const override;
    /// "VindelAnmeldung_V3.10".
    std::string getSchemaName() const override;
};

}  // namespace tavo::ustva::az2021
