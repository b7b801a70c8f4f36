#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Names of the variables through which the print engine and the print classes talk, and the engine's
// function that splits the lists that templates write as text.

namespace tavo::print2 {

/// Print modes, held as an int in the global variable named by getTAVOPRINT2_CONTEXT_PRINT_MODE.
inline constexpr std::int32_t PRINT_MODE_UNSET = 0;
inline constexpr std::int32_t PRINT_MODE_PREVIEW = 1;
inline constexpr std::int32_t PRINT_MODE_LIVE = 2;
inline constexpr std::int32_t PRINT_MODE_DEBUG = 3;

/// The global int variable of the print mode.
inline const std::string& getTAVOPRINT2_CONTEXT_PRINT_MODE() {
    static const std::string name = "tavoprint.context.druckmodus";
    return name;
}

// The local variables of one printed field that the template reads.

/// The formatted value.
inline const std::string& getPrintOutput_VAR_FIELD_VALUE() {
    static const std::string name = "feld.druckwert";
    return name;
}
/// The Sachbereich.
inline const std::string& getPrintOutput_VAR_FIELD_SB() {
    static const std::string name = "feld.sb";
    return name;
}
/// The key of the Sachbereich.
inline const std::string& getPrintOutput_VAR_FIELD_SBKEY() {
    static const std::string name = "feld.sbkey";
    return name;
}
/// The Kennzahl.
inline const std::string& getPrintOutput_VAR_FIELD_KZ() {
    static const std::string name = "feld.kz";
    return name;
}
/// The value that belongs to the Kennzahl.
inline const std::string& getPrintOutput_VAR_FIELD_KZVALUE() {
    static const std::string name = "feld.kzwert";
    return name;
}

/// Splits a template list at each separator into `parts`, replacing what `parts` held. Blanks around a
/// part are dropped, and so are parts left empty: " a, ,b," at "," gives "a" and "b". An empty separator
/// leaves the whole text as one part.
inline void PrintUtil_splitStringX(std::string_view text, std::string_view separator, std::vector<std::string>& parts) {
    parts.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator, start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) return;
        start = end + separator.size();
    }
}

}  // namespace tavo::print2
