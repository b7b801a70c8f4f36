#pragma once

#include <string>

namespace vindelrules_39_0 {

class IDaten;
class IIdentifier;

/// A data set as a test case of the rule runtime, for the debug log: a "Testfall" element whose "Daten"
/// lists one "Feld" per entry, in the data set's order, named by `testfallFeldName`. The text has no line
/// breaks and its values are not escaped; it serves reading, not parsing.
std::string testfallAusgabe(const IDaten& daten, const std::string& art, const std::string& version);

/// An identifier as the test case names it: "/[" number "]" (nothing for NUMBER_NONE), then "/" part "["
/// index "]" for each path part. When parts and indices differ in number: with two or more of each and
/// exactly two indices, the middle parts show "[]" and the last part the second index; otherwise parts and
/// indices pair by position over the longer list, a missing one written as empty.
std::string testfallFeldName(const IIdentifier& feld);

}  // namespace vindelrules_39_0
