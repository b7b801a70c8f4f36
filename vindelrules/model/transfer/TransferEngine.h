#pragma once

#include "vindelrules/core/utility/IdentifierListen.h"
#include "vindelrules/model/transfer/IMetaZuordnung.h"

namespace vindelrules_39_0 {

class IZuordnungsDefinition;
class TransferRule;

/// The assignments that one rule of a definition makes for a source and a target map (both in internal
/// form: names are the fields' unique names), in the order of their group numbers; empty when the
/// definition reports no group for the rule or nothing is left to propose.
///
/// The rule runs once per group key that the definition reports, over the group numbers of that key that
/// the source map uses. Summing source parts merge the proposals for one target field into one. Groups that
/// would propose only empty values are left out. Throws std::runtime_error for an unknown repetition kind,
/// for an unknown field, and for a value that does not convert into a target unless that target ignores
/// conversion errors; nothing made before stays alive.
ZuordnungsGruppe fuehreRegelAus(const TransferRule& regel, const IZuordnungsDefinition& definition,
                                const InterneWerte& quelle, const InterneWerte& ziel);

}  // namespace vindelrules_39_0
