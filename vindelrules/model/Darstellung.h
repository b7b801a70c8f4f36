#pragma once

#include <cstdint>
#include <string>

#include "vindelrules/model/DarstellungsInformation.h"
#include "vindelrules/model/DatumDarstellung.h"

namespace vindelrules_39_0 {

/// The processed form of a caller's display information, which the field formats read when they check a
/// value written in the caller's notation and when they convert it. Built once per validation run or
/// conversion, read-only afterwards, and independent of the information it was built from.
class Darstellung {
public:
    /// The view of no display information: values are written as the data type writes them.
    explicit Darstellung(char internerDezimaltrenner);

    /// Checks the display information and reads it. `jahr` completes dates written without a year.
    /// Throws UngueltigeDarstellungsInformationException for inconsistent information.
    Darstellung(char internerDezimaltrenner, const DarstellungsInformation& info, std::int32_t jahr);

    /// The decimal separator of displayed numbers, and that of the data type.
    char getDezimaltrenner() const noexcept { return dezimaltrenner_; }
    char getInternerDezimaltrenner() const noexcept { return internerDezimaltrenner_; }
    /// 0 when numbers are displayed with ".", else 1.
    std::int32_t getTrennerIndex() const noexcept { return dezimaltrenner_ == '.' ? 0 : 1; }
    /// Whether the caller names a decimal separator of its own.
    bool hatDezimaltrenner() const noexcept { return dezimaltrennerGegeben_; }

    /// The caller's texts for true and false, "null" when it names none.
    const std::string& getWertWahr() const noexcept { return wertWahr_; }
    const std::string& getWertFalsch() const noexcept { return wertFalsch_; }

    /// Tax numbers are given in a federal state's layout.
    bool konvertiereSteuernummer() const noexcept { return konvertiereSteuernummer_; }
    /// Closed enumerations are given by their display texts.
    bool konvertiereEnumerationen() const noexcept { return konvertiereEnumerationen_; }

    // Dates. Without any display information these give their input unchanged.
    std::string darstellungsMuster(const std::string& muster) const;
    std::string datumZuIntern(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string datumZurDarstellung(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string bereichZuIntern(const std::string& wert, const std::string& muster, const std::string& formatTrenner,
                                Jahreswechsel jahreswechsel) const;
    std::string bereichZurDarstellung(const std::string& wert, const std::string& muster,
                                      const std::string& formatTrenner) const;

    // Dates, whether or not display information was given.
    const std::string& bereichTrenner(const std::string& vorgabe) const { return datum_.bereichTrenner(vorgabe); }
    bool istTagMonatMitPunkt(const std::string& muster) const { return datum_.istTagMonatMitPunkt(muster); }
    std::int32_t maxDatumLaenge(const std::string& muster) const { return datum_.maxDatumLaenge(muster); }
    std::int32_t minDatumLaenge(const std::string& muster) const { return datum_.minDatumLaenge(muster); }
    std::int32_t maxBereichLaenge(const std::string& muster, const std::string& vorgabeTrenner) const {
        return datum_.maxBereichLaenge(muster, vorgabeTrenner);
    }
    std::int32_t minBereichLaenge(const std::string& muster, const std::string& vorgabeTrenner) const {
        return datum_.minBereichLaenge(muster, vorgabeTrenner);
    }

    const DarstellungsInformation& getInformation() const noexcept { return info_; }
    const DatumDarstellung& getDatumDarstellung() const noexcept { return datum_; }

private:
    /// Whether the date operations apply the date representation.
    bool mitDatumDarstellung() const noexcept { return !info_.istLeer(); }

    DarstellungsInformation info_;
    DatumDarstellung datum_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool dezimaltrennerGegeben_ = false;
    std::string wertWahr_;
    std::string wertFalsch_;
    char internerDezimaltrenner_;
    char dezimaltrenner_;
};

}  // namespace vindelrules_39_0
