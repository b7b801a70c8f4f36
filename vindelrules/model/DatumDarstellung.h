#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vindelrules/core/dates/DatumBereichText.h"
#include "vindelrules/core/dates/DatumTeil.h"

namespace vindelrules_39_0 {

class DarstellungsInformation;

/// The caller's layout of dates: separator, order of day, month and year, optional leading zeros, and the
/// separator of date ranges. It turns the internal pattern of a field ("yyyyMMdd") into the pattern in which
/// the caller writes it ("dd.MM.yyyy") and converts values between the two. Read-only after construction.
class DatumDarstellung {
public:
    /// Reads "DatumTrenner", "DatumBereichTrenner", "DatumReihenfolge" and "DatumNullenOptional" and checks
    /// that they fit together. Throws UngueltigeDarstellungsInformationException otherwise.
    DatumDarstellung(const DarstellungsInformation& info, std::int32_t jahr);

    /// The pattern in which the caller writes a date of the internal pattern. A pattern with hours, and every
    /// pattern when neither an order nor optional zeros are given, stays as it is.
    std::string darstellungsMuster(const std::string& muster) const;

    /// Whether a date of the internal pattern, which has day and month but no year, is written day first
    /// with full stops and therefore ends with one ("31.12.").
    bool istTagMonatMitPunkt(const std::string& muster) const;

    /// A date in the caller's layout to the internal pattern, and back. A date without year is read in the
    /// completion year. With `teilbekannt` the parts written as zeros stay zeros. Throws the date parser's
    /// std::runtime_error for a value that does not read.
    std::string zuIntern(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string zurDarstellung(const std::string& wert, const std::string& muster, bool teilbekannt) const;

    /// A range in the caller's layout (its separator, else `formatTrenner`) to the internal pattern joined by
    /// `formatTrenner`, the years of its ends chosen by the `jahreswechsel` rule; and back.
    std::string bereichZuIntern(const std::string& wert, const std::string& muster, const std::string& formatTrenner,
                                Jahreswechsel jahreswechsel) const;
    std::string bereichZurDarstellung(const std::string& wert, const std::string& muster,
                                      const std::string& formatTrenner) const;

    /// The caller's range separator, or `vorgabe` when none is given.
    const std::string& bereichTrenner(const std::string& vorgabe) const;

    /// The longest and shortest text of a date of the internal pattern in the caller's layout.
    std::int32_t maxDatumLaenge(const std::string& muster) const;
    std::int32_t minDatumLaenge(const std::string& muster) const;
    /// The same for a range: two dates and the separator.
    std::int32_t maxBereichLaenge(const std::string& muster, const std::string& vorgabeTrenner) const;
    std::int32_t minBereichLaenge(const std::string& muster, const std::string& vorgabeTrenner) const;

    const std::string& getDatumTrenner() const noexcept { return datumTrenner_; }
    const std::string& getDatumBereichTrenner() const noexcept { return datumBereichTrenner_; }
    const std::vector<DatumTeil>& getReihenfolge() const noexcept { return reihenfolge_; }
    bool istNullenOptional() const noexcept { return nullenOptional_; }

private:
    /// The separator of the display pattern: the caller's, else the internal pattern's own.
    std::string trenner(const std::string& muster) const;

    std::string datumTrenner_;
    std::string datumBereichTrenner_;
    /// Empty, or year, month and day in the caller's order.
    std::vector<DatumTeil> reihenfolge_;
    bool nullenOptional_ = false;
    std::int32_t jahr_;
};

}  // namespace vindelrules_39_0
