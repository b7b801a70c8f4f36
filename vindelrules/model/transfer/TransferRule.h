#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "vindelrules/core/identifiers/RtInternalIdentifier.h"
#include "vindelrules/core/utility/IdentifierListen.h"
#include "vindelrules/model/transfer/IfCondition.h"
#include "vindelrules/model/transform/Konvertierungsart.h"

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;

/// One target of a value transfer. Identifier texts are lists such as Kz81[1,1];Kz83[1,1] (IdentifierListen.h);
/// an index -1 stands for the fill number of the rule.
struct TransferTarget {
    std::string ziele{};
    KonvertierungsInformation konvertierung{};
    /// A target whose flag is clear ends its list: targets behind it are not read.
    bool gueltig = false;
    /// A value that does not convert is proposed as the empty text instead of ending the transfer.
    bool ignoriereKonvertierungsfehler = false;
    IfCondition bedingung{};
    /// Nothing is proposed when the target already holds the value (or, for an empty value, holds nothing).
    bool nurAenderungen = false;
};

/// The targets of one source part, and whether the user decides on the assignments made from them.
struct TransferZielTeil {
    std::vector<TransferTarget> ziele{};
    bool benutzerEntscheidet = false;
};

/// How a source part repeats over the group numbers of a rule.
struct Wiederholungsart {
    /// One assignment for the first group number.
    static constexpr std::int32_t EINMAL = 0;
    /// One assignment per group number.
    static constexpr std::int32_t JE_GRUPPE = 1;
    /// The sources as written, with their targets for the first group and copied or emptied for the others.
    static constexpr std::int32_t KOPIE = 2;
    /// The sources as written, only for the rule's first group number.
    static constexpr std::int32_t NUR_ERSTE = 3;
    /// One assignment that sums the sources of all group numbers.
    static constexpr std::int32_t SUMME = 4;
};

/// What a rule of a value-transfer definition is made of. Per source part i: its identifier texts, its
/// repetition kind and the level of its identifiers that counts the group.
struct TransferRuleDaten {
    std::int32_t nummer = 0;
    std::vector<std::string> quellTeile{};
    std::vector<std::int32_t> wiederholungsarten{};
    std::vector<std::size_t> gruppenPositionen{};
    /// Per group key of the definition, one target part per source part.
    std::map<std::int32_t, std::vector<TransferZielTeil>> zielTeile{};
    /// The two lists of target fields that a source payload needs.
    std::string zielFelder1{};
    std::string zielFelder2{};
    /// Repetition kind KOPIE copies the first group's targets to the other groups.
    bool kopieren = false;
    /// Both data types must outlive the rule.
    const IMetaDatenartVZApp* quellDatenart = nullptr;
    const IMetaDatenartVZApp* zielDatenart = nullptr;
};

/// One rule of a value-transfer definition, with its identifier texts read. Read only once built.
class TransferRule {
public:
    /// Throws what the identifier-list parser throws, and std::invalid_argument when the per-part lists
    /// differ in length or a data type is missing.
    explicit TransferRule(TransferRuleDaten daten);

    TransferRule(const TransferRule&) = delete;
    TransferRule& operator=(const TransferRule&) = delete;
    TransferRule(TransferRule&&) noexcept = default;

    const TransferRuleDaten& getDaten() const noexcept { return daten_; }
    /// The source parts as identifier templates.
    const std::vector<std::vector<RtInternalIdentifier>>& getQuellTeile() const noexcept { return quellTeile_; }
    /// The identifiers of both target-field lists; they live as long as the rule.
    const IdentifierListe& getZielFelder() const noexcept { return zielFelder_; }
    /// Whether a source part names one of the field names.
    bool beziehtSichAuf(const std::set<std::string>& namen) const;

private:
    TransferRuleDaten daten_;
    std::vector<std::vector<RtInternalIdentifier>> quellTeile_;
    IdentifierListe zielFelder_;
};

}  // namespace vindelrules_39_0
