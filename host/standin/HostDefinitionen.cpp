/*
 * Answers questions on states, tax offices and tax-number formats from one table of states. Checks
 * and conversions report an unknown Land in their answer (false, an empty text or 1), while the
 * two methods that hand out an object go through land() and throw. Those objects hold only a
 * reference to a table entry, so the table must outlive them as well as this class.
 */
#include "host/standin/HostDefinitionen.h"

#include <algorithm>
#include <stdexcept>

namespace tavo::standin {

namespace iface = plugin2::iface;

namespace {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kUnbekannt = 1;
// The internal form holds the four office digits, one reserved "0", then the two blocks and the check digit.
constexpr std::size_t kStellenFinanzamt = 4;
constexpr std::int32_t kStellenReserviert = 1;
// Thirteen digits: 4 for the office, 1 reserved and 8 for the two blocks with the check digit.
constexpr std::size_t kStellenSteuernummer = 13;

class Formatierung : public iface::IFormatierung {
public:
    explicit Formatierung(const Land& land) : land_(land) {}

    std::int32_t getLaengeTeil1() const override { return land_.laengeTeil1; }
    std::int32_t getLaengeFinanzamt() const override { return land_.laengeFinanzamt; }
    std::int32_t getLaengeReserviert() const override { return kStellenReserviert; }
    std::int32_t getLaengeTeil2() const override { return land_.laengeTeil2; }
    const std::string& getTextVorFinanzamt() const override { return land_.textVorFinanzamt; }
    const std::string& getTextNachFinanzamt() const override { return land_.textNachFinanzamt; }
    const std::string& getTextNachTeil1() const override { return land_.textNachTeil1; }
    const std::string& getTextNachTeil2() const override { return land_.textNachTeil2; }

private:
    const Land& land_;
};

class Pruefziffernverfahren : public iface::IPruefziffernverfahren {
public:
    explicit Pruefziffernverfahren(const Land& land) : land_(land) {}

    const std::string& getName() const override { return land_.verfahren; }
    std::vector<std::int32_t> getFaktoren() const override { return land_.faktoren; }
    std::vector<std::int32_t> getSummanden() const override { return land_.summanden; }

private:
    const Land& land_;
};

// True for an empty text too, so callers test the length first. Signs and blanks, which std::stoi
// would accept, are refused.
bool nurZiffern(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

const Land& HostDefinitionen::land(std::int32_t nummer) const {
    const Land* land = tabelle_.find(nummer);
    if (land == nullptr) throw std::runtime_error("Unbekanntes Bundesland: " + std::to_string(nummer));
    return *land;
}

std::int32_t HostDefinitionen::getFinanzamtAdresse(const std::string& finanzamt, std::string& name1, std::string& name2,
                                                   std::string& strasse, std::string& plz, std::string& ort,
                                                   std::int32_t /*option*/) const {
    if (finanzamt.size() != kStellenFinanzamt || !nurZiffern(finanzamt)) return kUnbekannt;
    if (!isFinanzamtGueltig(std::stoi(finanzamt))) return kUnbekannt;
    // The whole name stands in the first line, so that readers of one line and of two read the same.
    name1 = "Finanzamt " + finanzamt;
    // The unused lines are emptied, so that text of an earlier call does not remain in them.
    name2.clear();
    strasse.clear();
    plz.clear();
    ort.clear();
    return kOk;
}

bool HostDefinitionen::isFinanzamtGueltig(std::int32_t finanzamt) const {
    // Dividing by 100 leaves the first two of four digits: 9203 looks up 92, and 312, which is
    // office 0312, looks up 3. The range test comes first, since 12345 would look up 123 and -5
    // would look up 0.
    return finanzamt >= 0 && finanzamt <= 9999 && tabelle_.find(finanzamt / 100) != nullptr;
}

std::string HostDefinitionen::getLandText(std::int32_t land) const {
    const Land* eintrag = tabelle_.find(land);
    return eintrag == nullptr ? std::string() : eintrag->kuerzel;
}

std::unique_ptr<iface::IFormatierung> HostDefinitionen::getFormatierung(std::int32_t nummer) const {
    return std::make_unique<Formatierung>(land(nummer));
}

std::unique_ptr<iface::IPruefziffernverfahren> HostDefinitionen::getPruefziffernverfahren(
    std::int32_t nummer, std::int32_t /*finanzamt*/, std::int32_t /*bezirk*/) const {
    return std::make_unique<Pruefziffernverfahren>(land(nummer));
}

std::vector<iface::Ausschlussmuster> HostDefinitionen::getAusschlussmuster(std::int32_t /*land*/) const {
    return {};
}

bool HostDefinitionen::pruefeLaenderkuerzel(const std::string& kuerzel) const {
    return tabelle_.findKuerzel(kuerzel) != nullptr;
}

std::int32_t HostDefinitionen::konvertiereSteuernummer(const std::string& steuernummer,
                                                       std::string& landesformat) const {
    // The fixed positions below rely on this length; a refused number leaves `landesformat`
    // untouched.
    if (steuernummer.size() != kStellenSteuernummer || !nurZiffern(steuernummer)) return kUnbekannt;
    if (steuernummer[kStellenFinanzamt] != '0') return kUnbekannt;
    const Land* eintrag = tabelle_.find(std::stoi(steuernummer.substr(0, 2)));
    if (eintrag == nullptr) return kUnbekannt;

    const auto teil1 = static_cast<std::size_t>(eintrag->laengeTeil1);
    const auto teil2 = static_cast<std::size_t>(eintrag->laengeTeil2);
    const auto finanzamt = static_cast<std::size_t>(eintrag->laengeFinanzamt);
    const std::size_t bloecke = kStellenFinanzamt + kStellenReserviert;
    // With lengths 2, 3 and 4 for office, first and second block, "1234056789012" is cut into
    // "34", "567", "8901" and the check digit "2", with the entry's texts around them; the office
    // keeps its last digits and the reserved "0" drops out. An entry needs an office length of at
    // most 4 and blocks of at most 8 together, otherwise substr throws std::out_of_range.
    landesformat = eintrag->textVorFinanzamt + steuernummer.substr(kStellenFinanzamt - finanzamt, finanzamt) +
                   eintrag->textNachFinanzamt + steuernummer.substr(bloecke, teil1) + eintrag->textNachTeil1 +
                   steuernummer.substr(bloecke + teil1, teil2) + eintrag->textNachTeil2 +
                   steuernummer.substr(bloecke + teil1 + teil2);
    return kOk;
}

}  // namespace tavo::standin
