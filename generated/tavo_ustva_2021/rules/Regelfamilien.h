#pragma once

#include <vector>

#include "generated/tavo_ustva_2021/rules/Regel.h"

// The families of rules, each declared in a file of its own. Each appends its rules to the list; the order
// in which they run is kept apart, in the run lists of the rule set.
namespace tavo_ustva_2021 {

/// Name and address of adviser and entrepreneur: a name, one address type, and that type complete.
void anschriftRegeln(std::vector<Regel>& regeln);
/// Required fields left empty: of every payload, and of the case that the payload carries.
void pflichtfeldRegeln(std::vector<Regel>& regeln);
/// The year of a case, the length of Kz09, and the one case per payload.
void jahrUndFallRegeln(std::vector<Regel>& regeln);
/// The supplementary information of each case: mark and text together, and a hint when given.
void kz23Regeln(std::vector<Regel>& regeln);
/// The period of an advance return that lies in the future or has not yet ended.
void zeitraumRegeln(std::vector<Regel>& regeln);
/// Amounts declared as 0 in a return that is not a corrected one.
void nullwertRegeln(std::vector<Regel>& regeln);
/// Tax base and tax of one line, given together or not at all.
void betragspaarRegeln(std::vector<Regel>& regeln);

}  // namespace tavo_ustva_2021
