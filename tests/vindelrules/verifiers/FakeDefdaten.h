/*
 * Supplies the host's tax-number reference data to tests from memory, filled from a tab-separated
 * table when a FakeDefdaten is constructed. Each row gives one LandDaten entry, plus a layout and
 * a check-digit method for each Land number it lists. The getters for these return references into
 * the maps, so a test must not erase an entry it still holds a reference to. A helper template
 * turns an expected exception into its message, so that tests can compare texts.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/SourceFile.h"
#include "vindelrules/core/IDefdatenSteuernummer.h"

namespace vindelrules_39_0::testfakes {

/// A state's tax-number data as the test table bundeslaender.tsv holds them: its Land numbers, layout,
/// check-digit method and one valid example number.
struct LandDaten {
    // One state may own several Land numbers; they all receive the same layout and method.
    std::vector<std::int32_t> landNummern;
    std::string kuerzel;
    std::string name;
    std::string beispiel;
};

class FakeFormatierung final : public IFormatierung {
public:
    std::int32_t laengeFinanzamt = 0, laengeTeil1 = 0, laengeTeil2 = 0;
    std::string vorFinanzamt, nachFinanzamt, nachTeil1, nachTeil2;

    std::int32_t getLaengeTeil1() const override { return laengeTeil1; }
    std::int32_t getLaengeFinanzamt() const override { return laengeFinanzamt; }
    // Fixed at 0 because the loader reads no column for it.
    std::int32_t getLaengeReserviert() const override { return 0; }
    std::int32_t getLaengeTeil2() const override { return laengeTeil2; }
    const std::string& getTextVorFinanzamt() const override { return vorFinanzamt; }
    const std::string& getTextNachFinanzamt() const override { return nachFinanzamt; }
    const std::string& getTextNachTeil1() const override { return nachTeil1; }
    const std::string& getTextNachTeil2() const override { return nachTeil2; }
};

class FakeVerfahren final : public IPruefziffernverfahrenDefinition {
public:
    std::string name;
    std::vector<std::int32_t> faktoren, summanden;

    const std::string& getName() const override { return name; }
    const std::vector<std::int32_t>& getFaktoren() const override { return faktoren; }
    const std::vector<std::int32_t>& getSummanden() const override { return summanden; }
};

class FakeAdresse final : public IFinanzamtAdresse {
public:
    // The interface returns references, so the four getters share one empty member; a temporary
    // would dangle.
    const std::string& getText1() const override { return leer_; }
    const std::string& getText2() const override { return leer_; }
    const std::string& getText3() const override { return leer_; }
    const std::string& getText4() const override { return leer_; }

private:
    std::string leer_;
};

/// Host reference data for tests, filled with the 16 states of the test table. Tests change the public
/// maps to describe other hosts; every question asked is counted.
class FakeDefdaten final : public IDefdatenSteuernummer {
public:
    std::map<std::int32_t, FakeFormatierung> formate;
    std::map<std::int32_t, FakeVerfahren> verfahren;
    // Empty after construction. A Land without an entry is answered with the shared empty list
    // keine_.
    std::map<std::int32_t, std::vector<Ausschlussmuster>> ausschluesse;
    std::set<std::int32_t> abgelehnteFinanzaemter;
    // The member initialiser runs before the constructor body, so the loader adds the states to
    // these two country codes and does not replace them.
    std::set<std::string> kuerzel = {"DE", "AT"};
    std::vector<LandDaten> laender;
    // Mutable because the queries are const. The queries for layout, office, method, exclusion
    // patterns and abbreviations raise it; getFinanzamtAdresse and getLandText do not.
    mutable std::int32_t anfragen = 0;
    // Office passed to the latest getPruefziffernverfahren call, 0 before the first one.
    mutable std::int32_t letztesFinanzamtDesVerfahrens = 0;

    // A row with too few columns makes f.at throw std::out_of_range, so a damaged table fails the
    // construction and with it the test.
    FakeDefdaten() { ladeLaender(); }

    const IFormatierung& getFormatierung(std::int32_t land) const override {
        ++anfragen;
        const auto it = formate.find(land);
        // Throws instead of inserting a default layout, so a question about an unknown Land stays
        // visible to the test.
        if (it == formate.end()) throw std::runtime_error("unbekanntes Land " + std::to_string(land));
        return it->second;
    }
    bool isFinanzamtGueltig(std::int32_t finanzamt) const override {
        ++anfragen;
        // The Land is the office number without its last two digits: 9181 / 100 = 91. There is no
        // list of offices, so 9198 is valid as soon as Land 91 has a layout, unless a test puts it
        // into abgelehnteFinanzaemter.
        return formate.contains(finanzamt / 100) && !abgelehnteFinanzaemter.contains(finanzamt);
    }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                                     std::int32_t) const override {
        ++anfragen;
        letztesFinanzamtDesVerfahrens = finanzamt;
        // An unknown Land raises std::out_of_range here, not the std::runtime_error of
        // getFormatierung.
        return verfahren.at(land);
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(std::int32_t) const override { return adresse_; }
    std::string getLandText(std::int32_t) const override { return ""; }
    const std::vector<Ausschlussmuster>& getAusschlussmuster(std::int32_t land) const override {
        ++anfragen;
        const auto it = ausschluesse.find(land);
        return it == ausschluesse.end() ? keine_ : it->second;
    }
    bool pruefeLaenderkuerzel(const std::string& k) const override {
        ++anfragen;
        return kuerzel.contains(k);
    }

private:
    static std::vector<std::string> felder(const std::string& zeile, char trenner) {
        std::vector<std::string> teile;
        std::string teil;
        std::istringstream in(zeile);
        while (std::getline(in, teil, trenner)) teile.push_back(teil);
        // std::getline reports no empty field after a final separator: "a,b," would give two
        // parts. The extra empty part keeps the column indexes right when the last column is
        // blank.
        if (!zeile.empty() && zeile.back() == trenner) teile.emplace_back();
        return teile;
    }
    static std::vector<std::int32_t> zahlen(const std::string& text) {
        std::vector<std::int32_t> werte;
        // "9,10" gives {9, 10} and an empty text gives no values; a part that does not start with
        // a number makes std::stoi throw.
        for (const std::string& t : felder(text, ',')) werte.push_back(std::stoi(t));
        return werte;
    }
    /// A text field of the table may be one blank, which is a real blank of the layout.
    void ladeLaender() {
        std::istringstream in(tavo::test::readSourceFile("tests/vindelrules/verifiers/data/bundeslaender.tsv"));
        std::string zeile;
        // Skips the heading line.
        std::getline(in, zeile);
        while (std::getline(in, zeile)) {
            const std::vector<std::string> f = felder(zeile, '\t');
            LandDaten land{zahlen(f.at(0)), f.at(1), f.at(2), f.at(13)};
            for (const std::int32_t nr : land.landNummern) {
                // operator[] creates the entry. A Land number that appears in two rows keeps the
                // values of the later one.
                FakeFormatierung& format = formate[nr];
                format.laengeFinanzamt = std::stoi(f.at(3));
                format.laengeTeil1 = std::stoi(f.at(4));
                format.laengeTeil2 = std::stoi(f.at(5));
                format.vorFinanzamt = f.at(6);
                format.nachFinanzamt = f.at(7);
                format.nachTeil1 = f.at(8);
                format.nachTeil2 = f.at(9);
                FakeVerfahren& methode = verfahren[nr];
                methode.name = f.at(10);
                methode.faktoren = zahlen(f.at(11));
                methode.summanden = f.at(12).empty() ? std::vector<std::int32_t>{} : zahlen(f.at(12));
            }
            // Has to come before the move below, after which land.kuerzel can no longer be relied
            // on.
            kuerzel.insert(land.kuerzel);
            laender.push_back(std::move(land));
        }
    }

    FakeAdresse adresse_;
    std::vector<Ausschlussmuster> keine_;
};

/// The message of the exception of type E that the call raises, or "kein Fehler".
template <class E, class F>
std::string fehlertextVon(F&& aufruf) {
    // Catches E and types derived from it; any other exception passes through to the calling test.
    // The message is copied into the returned string before the exception object is destroyed.
    try {
        aufruf();
    } catch (const E& e) {
        return e.what();
    }
    return "kein Fehler";
}

}  // namespace vindelrules_39_0::testfakes
