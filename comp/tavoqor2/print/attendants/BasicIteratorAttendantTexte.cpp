#include <cstdint>
#include <string>

#include "comp/tavoqor2/print/attendants/BasicIteratorAttendant.h"
#include "util/Convert.h"

// The code texts that a template may print beside a field. Only the codes below have a text of their own;
// any other code gets the fallback, since a wrong text on a printed return is worse than none.

namespace tavo::print2 {

namespace {

struct CodeText {
    std::int32_t code;
    const char* text;
};

constexpr CodeText kRechtsformen[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {99, "Sonstige ausländische Rechtsform"},
};

struct ReligionText {
    const char* code;
    const char* bis2011;  ///< the wording of assessment years before 2012
    const char* ab2012;
};

constexpr ReligionText kReligionen[] = {
    {"01", "evangelisch-lutherisch", "Evangelisch-lutherisch"},
};

/// The assessment year from which the religion texts read in their current wording.
constexpr std::int32_t kNeueReligionstexteAb = 2012;

}  // namespace

std::string BasicIteratorAttendant::exportBeteiligte(const DataField& field) {
    const std::int32_t code = util::toIntOrDefault(field.getWert(), -1);
    for (const auto& [bekannt, text] : kRechtsformen)
        if (bekannt == code) return text;
    return "Schlüssel unbekannt";
}

std::string BasicIteratorAttendant::exportReligion(FormatState& state, const DataField& field,
                                                   const std::string& veranlagungszeitraum) {
    (void)state;
    // A year that is no number is taken to be a current one.
    const bool alteFassung = util::toIntOrDefault(veranlagungszeitraum, kNeueReligionstexteAb) < kNeueReligionstexteAb;
    for (const ReligionText& religion : kReligionen)
        if (field.getWert() == religion.code) return alteFassung ? religion.bis2011 : religion.ab2012;
    return {};
}

}  // namespace tavo::print2
