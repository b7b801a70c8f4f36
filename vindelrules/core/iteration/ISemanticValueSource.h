#pragma once

#include <string>
#include <vector>

namespace vindelrules_39_0 {

/// Supplies the values that the semantic level of an index range walks when the range was made for a state
/// without a semantic value of its own. A source is borrowed by the ranges that name it.
class ISemanticValueSource {
public:
    virtual ~ISemanticValueSource() = default;

    virtual std::vector<std::string> semanticValues() const = 0;
};

}  // namespace vindelrules_39_0
