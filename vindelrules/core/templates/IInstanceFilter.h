#pragma once

namespace vindelrules_39_0 {

class IterationState;

/// Narrows a walk over the instances of a template: each complete iteration state is offered, and only
/// those accepted are walked. A filter is borrowed by the templates and ranges that name it.
class IInstanceFilter {
public:
    virtual ~IInstanceFilter() = default;

    virtual bool accepts(const IterationState& state) const = 0;
};

}  // namespace vindelrules_39_0
