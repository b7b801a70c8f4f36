#pragma once

// Payloads of UStVA 2021 built from (path, value) pairs, a sink that records what a check reports, and a
// check of a payload through the validator with a fixed date as today.

#include <algorithm>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "generated/tavo_ustva_2021/VRValidator_tavo_ustva_2021.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/ValidierungsModus.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/DatenImpl.h"

namespace tavo_ustva_2021::testing {

/// One value of a payload: the path below "/Anmeldungssteuern/" and the text.
struct Wert {
    std::string pfad;
    std::string text;
};
using Werte = std::vector<Wert>;

/// The data set of the values, each at the single instance of its path.
inline vindelrules_39_0::DatenImpl nutzdaten(const Werte& werte) {
    vindelrules_39_0::DatenImpl daten;
    for (const Wert& wert : werte) {
        const std::string pfad = "/Anmeldungssteuern/" + wert.pfad;
        const auto teile = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
        daten.setWert(vindelrules_39_0::RtExternalIdentifier(pfad, vindelrules_39_0::Indices(teile, 1),
                                                             vindelrules_39_0::NUMBER_NONE),
                      wert.text);
    }
    return daten;
}

/// The values with some replaced, added (an empty text removes one).
inline Werte mit(Werte werte, const Werte& aenderungen) {
    for (const Wert& aenderung : aenderungen) {
        std::erase_if(werte, [&](const Wert& w) { return w.pfad == aenderung.pfad; });
        if (!aenderung.text.empty()) werte.push_back(aenderung);
    }
    return werte;
}

/// One reported error or hint.
struct Eintrag {
    bool fehler;
    std::string regel;
    std::string id;
    /// The reported field as "name(number,indices...)".
    std::string feld;
    std::string text;

    friend bool operator==(const Eintrag&, const Eintrag&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Eintrag& e) {
        return out << (e.fehler ? "Fehler " : "Hinweis ") << e.regel << " " << e.id << " " << e.feld << " \"" << e.text
                   << "\"";
    }
};

inline std::string zeige(const vindelrules_39_0::IIdentifier& feld) {
    std::string text = feld.getName() + "(" + std::to_string(feld.getNumber());
    for (const std::int32_t index : feld.getIndices()) text += "," + std::to_string(index);
    return text + ")";
}

/// Records every report; counts the errors of a category, as a real sink does.
class Ergebnisse : public vindelrules_39_0::IErgebnis {
public:
    int hinweis(const std::string& regel, const std::string& id, const vindelrules_39_0::IIdentifier* feld,
                const std::string& text, std::int32_t, const vindelrules_39_0::IdentifierSet&,
                const vindelrules_39_0::IdentifierSet&, const vindelrules_39_0::IdentifierSet&) override {
        eintraege.push_back({false, regel, id, zeige(*feld), text});
        return 0;
    }
    int fehler(const std::string& regel, const std::string& id, const vindelrules_39_0::IIdentifier* feld,
               const std::string& text, std::int32_t art, const vindelrules_39_0::IdentifierSet&,
               const vindelrules_39_0::IdentifierSet&, const vindelrules_39_0::IdentifierSet&) override {
        eintraege.push_back({true, regel, id, zeige(*feld), text});
        arten.push_back(art);
        return 0;
    }
    int anzahl(std::int32_t art) const override {
        return static_cast<int>(std::count(arten.begin(), arten.end(), art));
    }

    /// The ids of the entries, in the order of reporting.
    std::vector<std::string> ids() const {
        std::vector<std::string> result;
        for (const Eintrag& e : eintraege) result.push_back(e.id);
        return result;
    }
    /// The rule paths' last parts, in the order of reporting.
    std::vector<std::string> regeln() const {
        std::vector<std::string> result;
        for (const Eintrag& e : eintraege) result.push_back(e.regel.substr(e.regel.rfind('/') + 1));
        return result;
    }

    std::vector<Eintrag> eintraege;
    std::vector<std::int32_t> arten;
};

/// Records the lines of the levels it enables.
class Protokoll : public vindelrules_39_0::ILogger {
public:
    explicit Protokoll(bool debug = false, bool trace = false) : debugAn_(debug), traceAn_(trace) {}

    void debug(const std::string& text) const override { debugZeilen.push_back(text); }
    void info(const std::string&) const override {}
    void trace(const std::string& text) const override { traceZeilen.push_back(text); }
    void warn(const std::string&) const override {}
    void error(const std::string& text) const override { fehlerZeilen.push_back(text); }
    void fatal(const std::string&) const override {}
    bool isDebugEnabled() const override { return debugAn_; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return traceAn_; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return false; }

    mutable std::vector<std::string> debugZeilen;
    mutable std::vector<std::string> fehlerZeilen;
    mutable std::vector<std::string> traceZeilen;

    /// The timing entries of the rules, in the order in which they ran: "name", or "name(index)" for an
    /// index other than 1.
    std::vector<std::string> gelaufen() const {
        std::vector<std::string> namen;
        for (const std::string& zeile : traceZeilen) {
            const auto ende = zeile.rfind(": ");
            if (ende != std::string::npos && zeile.ends_with(" microsec") && zeile.find(' ') > ende) {
                namen.push_back(zeile.substr(0, ende));
            }
        }
        return namen;
    }

private:
    bool debugAn_;
    bool traceAn_;
};

/// The mode of a full check of the rule kind, with 15 May 2021 as today unless another day is given.
inline vindelrules_39_0::ValidierungsModus modus(std::int32_t regelart,
                                                 boost::gregorian::date heute = boost::gregorian::date(2021, 5, 15)) {
    vindelrules_39_0::ValidierungsModus m;
    m.setPruefungsart(vindelrules_39_0::ValidierungsModus::gesamtPruefung);
    m.setRegelart(regelart);
    m.setAktuellesDatumFuerTest(boost::posix_time::ptime(heute, boost::posix_time::hours(10)));
    return m;
}

/// The process-wide validator as the plug-in holds it.
inline const VRValidator_tavo_ustva_2021& validator() {
    static const VRValidator_tavo_ustva_2021 v;
    return v;
}

/// What the full check of the payload reports.
inline std::vector<Eintrag> pruefe(const Werte& werte, const vindelrules_39_0::ValidierungsModus& m) {
    const vindelrules_39_0::DatenImpl daten = nutzdaten(werte);
    Ergebnisse ergebnisse;
    const Protokoll protokoll;
    validator().checkAll(&daten, {}, &ergebnisse, m, &protokoll);
    return ergebnisse.eintraege;
}

inline std::vector<Eintrag> pruefe(const Werte& werte,
                                   std::int32_t regelart = vindelrules_39_0::ValidierungsModus::ALLE) {
    return pruefe(werte, modus(regelart));
}

/// What the partial check of the payload after changes of the fields at these paths reports; the rules
/// that ran are in the log's timing entries.
inline std::vector<Eintrag> pruefeTeil(const Werte& werte, const std::vector<std::string>& geaendert,
                                       std::int32_t regelart, const Protokoll& protokoll) {
    const vindelrules_39_0::DatenImpl daten = nutzdaten(werte);
    std::vector<vindelrules_39_0::RtExternalIdentifier> felder;
    for (const std::string& pfad : geaendert) {
        const std::string voll = "/Anmeldungssteuern/" + pfad;
        const auto teile = static_cast<std::size_t>(std::count(voll.begin(), voll.end(), '/'));
        felder.emplace_back(voll, vindelrules_39_0::Indices(teile, 1), vindelrules_39_0::NUMBER_NONE);
    }
    vindelrules_39_0::IdentifierSet menge;
    for (const auto& feld : felder) menge.insert(&feld);
    Ergebnisse ergebnisse;
    validator().check(&daten, menge, {}, &ergebnisse, modus(regelart), &protokoll);
    return ergebnisse.eintraege;
}

// Valid payloads of the three cases: they pass every rule in silence.
inline const Werte& kopf() {
    static const Werte werte{
        {"Erstellungsdatum", "20210408"},
        {"DatenLieferant/Name", "Musterbäckerei GmbH"},
        {"DatenLieferant/Strasse", "Musterstraße 1"},
        {"DatenLieferant/PLZ", "80331"},
        {"DatenLieferant/Ort", "München"},
        {"Steuerfall/Unternehmer/Bezeichnung", "Musterbäckerei GmbH"},
        {"Steuerfall/Unternehmer/Str", "Musterstraße"},
        {"Steuerfall/Unternehmer/Hausnummer", "1"},
        {"Steuerfall/Unternehmer/Ort", "München"},
        {"Steuerfall/Unternehmer/PLZ", "80331"},
    };
    return werte;
}

inline Werte voranmeldung() {
    return mit(kopf(), {{"Steuerfall/Umsatzsteuervoranmeldung/Jahr", "2021"},
                        {"Steuerfall/Umsatzsteuervoranmeldung/Zeitraum", "41"},
                        {"Steuerfall/Umsatzsteuervoranmeldung/Steuernummer", "9181081508155"},
                        {"Steuerfall/Umsatzsteuervoranmeldung/Kz09", "12345"},
                        {"Steuerfall/Umsatzsteuervoranmeldung/Kz66", "1520.40"},
                        {"Steuerfall/Umsatzsteuervoranmeldung/Kz81", "12000"},
                        {"Steuerfall/Umsatzsteuervoranmeldung/Kz83", "4119.60"},
                        {"Steuerfall/Umsatzsteuervoranmeldung/Kz86", "48000"}});
}

inline Werte dauerfristverlaengerung() {
    return mit(kopf(), {{"Steuerfall/Dauerfristverlaengerung/Jahr", "2021"},
                        {"Steuerfall/Dauerfristverlaengerung/Steuernummer", "9181081508155"},
                        {"Steuerfall/Dauerfristverlaengerung/Kz09", "12345"}});
}

inline Werte sondervorauszahlung() {
    return mit(kopf(), {{"Steuerfall/Umsatzsteuersondervorauszahlung/Jahr", "2021"},
                        {"Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer", "9181081508155"},
                        {"Steuerfall/Umsatzsteuersondervorauszahlung/Kz09", "12345"},
                        {"Steuerfall/Umsatzsteuersondervorauszahlung/Kz38", "1200"}});
}

// Changes of the valid payloads, named below the group that they change.
inline constexpr char kUStVA[] = "Steuerfall/Umsatzsteuervoranmeldung/";
inline constexpr char kDf[] = "Steuerfall/Dauerfristverlaengerung/";
inline constexpr char kSvz[] = "Steuerfall/Umsatzsteuersondervorauszahlung/";

/// The values with the paths below `gruppe`.
inline Werte in(const char* gruppe, const Werte& werte) {
    Werte result;
    for (const Wert& w : werte) result.push_back({gruppe + w.pfad, w.text});
    return result;
}

inline Werte ustva(const Werte& aenderungen) {
    return mit(voranmeldung(), in(kUStVA, aenderungen));
}
inline Werte df(const Werte& aenderungen) {
    return mit(dauerfristverlaengerung(), in(kDf, aenderungen));
}
inline Werte svz(const Werte& aenderungen) {
    return mit(sondervorauszahlung(), in(kSvz, aenderungen));
}
inline Werte ohne(const char* pfad) {
    return mit(voranmeldung(), {{pfad, ""}});
}
inline Werte berater(const Werte& felder) {
    return mit(voranmeldung(), in("Steuerfall/Berater/", felder));
}
/// The advance return with the entrepreneur's fields replaced by these.
inline Werte unternehmer(const Werte& felder) {
    Werte werte = voranmeldung();
    std::erase_if(werte, [](const Wert& w) { return w.pfad.starts_with("Steuerfall/Unternehmer/"); });
    return mit(werte, in("Steuerfall/Unternehmer/", felder));
}

/// The last parts of the entries' rule paths, in the order of reporting, of the rules whose path holds `teil`.
inline std::vector<std::string> regeln(const std::vector<Eintrag>& eintraege, const std::string& teil = "") {
    std::vector<std::string> namen;
    for (const Eintrag& e : eintraege) {
        if (e.regel.find(teil) != std::string::npos) namen.push_back(e.regel.substr(e.regel.rfind('/') + 1));
    }
    return namen;
}

}  // namespace tavo_ustva_2021::testing
