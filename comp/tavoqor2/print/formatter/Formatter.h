#pragma once

#include <cstdint>
#include <string>

#include "comp/tavoqor2/print/FieldContext.h"
#include "host/api/PrintObjects.h"

namespace tavo::print2::businesslogic::formatter {

/// Turns the value of one printed field into the text that the page shows, and into the Kennzahl value that
/// the template prints beside the Kennzahl. Formatters hold no state, so one object serves every field and
/// print; `format` may be called from any thread.
class Formatter : public BaseObject {
public:
    /// The printed text of the context's field. `kennzahlWert` may be null; when it is not, the formatter
    /// writes the Kennzahl value there or, where its rules say so, leaves it untouched.
    virtual std::string format(const FieldContext& context, std::string* kennzahlWert) const = 0;

protected:
    /// The text variable `name` of a scope (SCOPE_GLOBAL, SCOPE_LOCAL); empty when the store or the variable
    /// is missing.
    static std::string textVariable(const FieldContext& context, std::int32_t scope, const std::string& name);
    /// Whether the variable `name` of a scope is set, whatever its type; false without the store.
    static bool isVariableSet(const FieldContext& context, std::int32_t scope, const std::string& name);
    /// Writes `wert` to `kennzahlWert` unless that is null.
    static void setKennzahlWert(std::string* kennzahlWert, const std::string& wert) {
        if (kennzahlWert != nullptr) *kennzahlWert = wert;
    }
};

}  // namespace tavo::print2::businesslogic::formatter
