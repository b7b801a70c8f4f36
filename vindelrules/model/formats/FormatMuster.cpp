/*
 * Matches a whole value against a format pattern, with the step limit applied to each match.
 */
#include "vindelrules/model/formats/FormatMuster.h"

#include "vindelrules/core/pattern/PatternMatcher.h"

namespace vindelrules_39_0 {

bool passtGanz(const Pattern& muster, const std::string& wert) {
    return PatternMatcher(muster, wert, kFormatMatchLimit).matches();
}

}  // namespace vindelrules_39_0
