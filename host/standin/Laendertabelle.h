#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::standin {

/// The tax-number facts of one federal state, as one row of the states' table gives them.
struct Land {
    std::vector<std::int32_t> nummern;  ///< the Land numbers, the leading two digits of its offices
    std::string kuerzel;
    std::string name;
    std::int32_t laengeFinanzamt = 0;  ///< office digits shown in the display form
    std::int32_t laengeTeil1 = 0;
    std::int32_t laengeTeil2 = 0;
    std::string textVorFinanzamt;
    std::string textNachFinanzamt;
    std::string textNachTeil1;
    std::string textNachTeil2;
    std::string verfahren;  ///< name of the check-digit method
    std::vector<std::int32_t> faktoren;
    std::vector<std::int32_t> summanden;
    std::string beispiel;  ///< one valid tax number in the 13-digit internal form
};

/// The federal states with their tax-number facts: a tab-separated table with a header row of the column
/// names land, kuerzel, name, laengeFinanzamt, laengeTeil1, laengeTeil2, textVorFinanzamt,
/// textNachFinanzamt, textNachTeil1, textNachTeil2, verfahren, faktoren, summanden, beispiel. Land numbers,
/// factors and summands are lists separated by ","; a text field holds its text exactly, a blank included.
class Laendertabelle {
public:
    /// Reads a table; throws std::runtime_error naming the line for a header or row that does not fit.
    static Laendertabelle parse(std::string_view tsv);

    /// The table that the host is built with.
    static const Laendertabelle& standard();

    /// The state of a Land number; null when none has it.
    const Land* find(std::int32_t land) const;
    /// The state of an abbreviation; null when none has it.
    const Land* findKuerzel(std::string_view kuerzel) const;

    const std::vector<Land>& laender() const { return laender_; }

private:
    std::vector<Land> laender_;
};

}  // namespace tavo::standin
