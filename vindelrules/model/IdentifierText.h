#pragma once

#include <string>

namespace vindelrules_39_0 {

class IIdentifier;

/// The shared text form of an identifier, as error texts and dumps show it: "/[" number "]" (nothing between
/// the brackets for NUMBER_NONE), then "/" and each path part with its index in brackets. A middle part shows
/// its index only when there is one index per part, else "[]"; the last part always shows the last index.
/// A leading "/" of the path is not a part. So /A/B/C with number 7 and indices 1, 3 is /[7]/A[1]/B[]/C[3].
/// An identifier without indices shows empty brackets.
std::string identifierText(const IIdentifier& feld);

}  // namespace vindelrules_39_0
