#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace tavo::plugin2::iface {
class ITransferDaten;
class IVorgang;
}  // namespace tavo::plugin2::iface

namespace tavo::qor2 {

class ProcessingContext;
class ProcessingResult;
class QORDaten;

/// The answer of a step without children to `isA`: 1 when the name is that of the step's dynamic class
/// (as the language's type information gives it), else 0.
template <class Step>
std::int32_t isOfType(const Step& step, const std::string& typeName) {
    return typeName == typeid(step).name() ? 1 : 0;
}

/// A step that works on the whole request. A failure code ends its pipeline; errors and hints do not.
class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;

    virtual std::int32_t process(plugin2::iface::IVorgang& vorgang, const ProcessingContext& context,
                                 ProcessingResult& result) = 0;

    /// The number of steps in the tree below this one (itself included) whose dynamic type name is
    /// `typeName`. Steps that own children add theirs.
    virtual std::int32_t isA(const std::string& typeName) const { return isOfType(*this, typeName); }
};

/// A step that works on one payload block; the block loop runs it for every block in turn.
class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;

    virtual std::int32_t process(plugin2::iface::ITransferDaten& transferDaten, QORDaten& block,
                                 const ProcessingContext& context, ProcessingResult& result) = 0;

    virtual std::int32_t isA(const std::string& typeName) const { return isOfType(*this, typeName); }
};

/// A comparison of a further payload block with the first one of a submission.
class INutzdatenComparison {
public:
    virtual ~INutzdatenComparison() = default;

    virtual std::int32_t compare(const ProcessingContext& context, const QORDaten& first, const QORDaten& other) = 0;

    virtual std::int32_t isA(const std::string& typeName) const { return isOfType(*this, typeName); }
};

}  // namespace tavo::qor2
