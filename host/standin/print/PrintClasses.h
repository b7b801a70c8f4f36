#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/api/BaseIntrusivePtr.h"
#include "host/api/Basic_Bedingung.h"
#include "host/api/FormatFixationExternalClass.h"
#include "host/api/IteratorAttendant.h"
#include "host/api/PrintObjects.h"
#include "host/standin/print/PageDescription.h"
#include "host/standin/print/VariableStore.h"

// The plug-in's classes that a page description names, made through the print's object factory. Each
// throws PrintFailure: kUnknownClass for a class name without allocator, kWrongClassKind for a class that is
// not of the kind its place needs.

namespace tavo::standin::print {

using AttendantList = std::vector<print2::BaseIntrusivePtr<print2::IteratorAttendant>>;

/// The attendants that the renderer component names in its variable benutzeKomponenten, in that order,
/// each configured with its component. None without a renderer component. A name without component is
/// kPageDescriptionUnreadable.
AttendantList createAttendants(const PageDescription& description, const print2::ObjectFactory& factory);

/// The description's fixation; null when it names none.
print2::BaseIntrusivePtr<print2::FormatFixationExternalClass> createFixation(const PageDescription& description,
                                                                             const print2::ObjectFactory& factory);

/// The conditions of a description's alternatives: the engine's own, and one object of each condition class
/// that the factory makes, created when the set is.
class ConditionSet {
public:
    /// Throws PrintFailure kUnknownCondition for a condition that neither the engine nor the factory knows,
    /// and kWrongClassKind for a class that is no Basic_Bedingung.
    ConditionSet(const PageDescription& description, const print2::ObjectFactory& factory);

    /// Whether the alternative holds, with `nicht` applied. `variables` is the store of the element being
    /// rendered.
    bool holds(const Alternative& alternative, print2::FormatState& state, const VariableStore& variables) const;

private:
    std::map<std::string, print2::BaseIntrusivePtr<print2::Basic_Bedingung>> conditions_;
};

}  // namespace tavo::standin::print
