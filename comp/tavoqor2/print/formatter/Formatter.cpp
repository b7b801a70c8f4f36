#include "comp/tavoqor2/print/formatter/Formatter.h"

namespace tavo::print2::businesslogic::formatter {

std::string Formatter::textVariable(const FieldContext& context, std::int32_t scope, const std::string& name) {
    std::string value;
    if (const FormatStateVariables* variables = context.getState().getVariables(scope))
        variables->getStringVariable(name, value);
    return value;
}

bool Formatter::isVariableSet(const FieldContext& context, std::int32_t scope, const std::string& name) {
    const FormatStateVariables* variables = context.getState().getVariables(scope);
    return variables != nullptr && variables->isVariableSet(name);
}

}  // namespace tavo::print2::businesslogic::formatter
