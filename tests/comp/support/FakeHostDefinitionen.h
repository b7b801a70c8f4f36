/*
 * Stands in for the host's reference data and message texts in tests. A test fills the public maps
 * and sets, and the queries answer from them or from simple rules on their arguments. Formats and
 * methods are handed out as new objects that own a copy of the entry, so later changes to the maps
 * do not reach them. A shared counter follows these objects, and mutable fields keep the arguments
 * of the latest queries.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/api/IHostDefinitionen.h"
#include "host/api/IMeldungstexte.h"

namespace tavo::fakes {

namespace iface = plugin2::iface;

/// The display format of one state, as the host answers it.
struct FakeFormat {
    std::int32_t laengeTeil1 = 0, laengeFinanzamt = 0, laengeReserviert = 0, laengeTeil2 = 0;
    std::string vorFinanzamt, nachFinanzamt, nachTeil1, nachTeil2;
};

// The two lists are independent; nothing here makes their lengths agree.
struct FakeVerfahren {
    std::string name;
    std::vector<std::int32_t> faktoren, summanden;
};

/// Reference data from maps; states without a format or method throw as the host does. Records the
/// arguments of the address query.
class FakeHostDefinitionen : public iface::IHostDefinitionen {
public:
    // Derives each part from the argument, so a test can see where it ends up: "9201" gives
    // "Strasse 9201", "PLZ 9201" and "Ort 9201". The result is 0 for any input, the empty text
    // included.
    std::int32_t getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                                     std::string& strasse, std::string& plz, std::string& ort,
                                     std::int32_t option) const override {
        adresseGefragt = finanzamt;
        adresseOption = option;
        name1 = "Finanzamt";
        name2 = finanzamt;
        strasse = "Strasse " + finanzamt;
        plz = "PLZ " + finanzamt;
        ort = "Ort " + finanzamt;
        return 0;
    }
    // Until a test fills the set, every number counts as invalid.
    bool isFinanzamtGueltig(std::int32_t finanzamt) const override { return gueltigeFinanzaemter.contains(finanzamt); }
    std::string getLandText(std::int32_t land) const override {
        const auto entry = landTexte.find(land);
        return entry == landTexte.end() ? std::string() : entry->second;
    }
    // The caller owns the answer, which stays valid after this fake is gone because it refers to
    // nothing in it.
    std::unique_ptr<iface::IFormatierung> getFormatierung(std::int32_t land) const override {
        const auto entry = formate.find(land);
        if (entry == formate.end()) throw std::runtime_error("Land unbekannt");
        return std::make_unique<Formatierung>(entry->second);
    }
    std::unique_ptr<iface::IPruefziffernverfahren> getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                                            std::int32_t bezirk) const override {
        // Stored before the lookup, so the arguments are kept even when the query throws. Only
        // land selects the entry; the other two are just recorded.
        verfahrenGefragt = {land, finanzamt, bezirk};
        const auto entry = verfahren.find(land);
        if (entry == verfahren.end()) throw std::runtime_error("Land unbekannt");
        return std::make_unique<Verfahren>(entry->second);
    }
    // An unknown land gives an empty list here, not an exception as in the two queries above.
    std::vector<iface::Ausschlussmuster> getAusschlussmuster(std::int32_t land) const override {
        const auto entry = ausschlussmuster.find(land);
        return entry == ausschlussmuster.end() ? std::vector<iface::Ausschlussmuster>() : entry->second;
    }
    bool pruefeLaenderkuerzel(const std::string& kuerzel) const override { return laenderkuerzel.contains(kuerzel); }
    // Puts "L" before the input and changes nothing else: "123" becomes "L123".
    std::int32_t konvertiereSteuernummer(const std::string& steuernummer, std::string& landesformat) const override {
        landesformat = "L" + steuernummer;
        return 0;
    }

    std::map<std::int32_t, std::string> landTexte;
    std::map<std::int32_t, FakeFormat> formate;
    std::map<std::int32_t, FakeVerfahren> verfahren;
    std::map<std::int32_t, std::vector<iface::Ausschlussmuster>> ausschlussmuster;
    std::set<std::int32_t> gueltigeFinanzaemter;
    std::set<std::string> laenderkuerzel;

    // Mutable because the queries that record into these fields are const. Each new query
    // overwrites the previous values.
    mutable std::string adresseGefragt;
    // Stays -1 until the first address query.
    mutable std::int32_t adresseOption = -1;
    // Empty before the first query, then land, finanzamt and bezirk in that order.
    mutable std::vector<std::int32_t> verfahrenGefragt;
    /// Answer objects of the host still alive: the caller must delete each.
    static inline std::int32_t antwortenAlive = 0;

private:
    // The text getters return references into f_, so they are valid only as long as this object
    // lives.
    class Formatierung : public iface::IFormatierung {
    public:
        // The counter is static and shared by all fakes; nothing resets it, so an object left over
        // from one test still counts in the next.
        explicit Formatierung(FakeFormat format) : f_(std::move(format)) { ++antwortenAlive; }
        ~Formatierung() override { --antwortenAlive; }
        std::int32_t getLaengeTeil1() const override { return f_.laengeTeil1; }
        std::int32_t getLaengeFinanzamt() const override { return f_.laengeFinanzamt; }
        std::int32_t getLaengeReserviert() const override { return f_.laengeReserviert; }
        std::int32_t getLaengeTeil2() const override { return f_.laengeTeil2; }
        const std::string& getTextVorFinanzamt() const override { return f_.vorFinanzamt; }
        const std::string& getTextNachFinanzamt() const override { return f_.nachFinanzamt; }
        const std::string& getTextNachTeil1() const override { return f_.nachTeil1; }
        const std::string& getTextNachTeil2() const override { return f_.nachTeil2; }

    private:
        FakeFormat f_;
    };

    // The name is returned by reference and lives as long as the object, while the two lists are
    // copies that the caller may keep.
    class Verfahren : public iface::IPruefziffernverfahren {
    public:
        explicit Verfahren(FakeVerfahren verfahren) : v_(std::move(verfahren)) { ++antwortenAlive; }
        ~Verfahren() override { --antwortenAlive; }
        const std::string& getName() const override { return v_.name; }
        std::vector<std::int32_t> getFaktoren() const override { return v_.faktoren; }
        std::vector<std::int32_t> getSummanden() const override { return v_.summanden; }

    private:
        FakeVerfahren v_;
    };
};

/// Message texts from a map; empty for an unknown id.
class FakeMeldungstexte : public iface::IMeldungstexte {
public:
    // Uses find because operator[] would insert missing ids and is not available on a const map.
    std::string getText(std::int32_t id) const override {
        const auto entry = texte.find(id);
        return entry == texte.end() ? std::string() : entry->second;
    }
    std::map<std::int32_t, std::string> texte;
};

}  // namespace tavo::fakes
