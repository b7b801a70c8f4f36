#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/data/QORIdentifier.h"

namespace tavo::qor2 {

/// A second private Kennnummer for a field that already has one.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The fields of a declaration's Vorsatz (preamble), in the order of its accessors.
enum class Vorsatz : std::size_t {
    Unterfallart,
    OrdNrArt,
    Vorgang,
    StNr,
    ID,
    IDEhefrau,
    Zeitraum,
    Erstelldatum,
    Erstellzeit,
    AbsName,
    AbsStr,
    AbsPlz,
    AbsOrt,
};
inline constexpr std::size_t kVorsatzFelder = 13;

/// Declaration data ("Erklaerungssteuerfall"): a payload block with a Vorsatz under "/Vorsatzdat/Vorsatzdaten"
/// and a private Kennnummer per field. Its block prefix is empty and `toString` gives the short text of an
/// identifier ("StNr/1.1"). The Vorsatz accessors read and write values of the block, through `getWert` and
/// `setWert`, under the path of the field with the indices {1, 1}; a getter answers "" when nothing is stored.
class QORErklDaten : public QORDaten {
public:
    QORErklDaten();

    std::string toString(const vindelrules_39_0::IIdentifier& feld) const override;
    void dump() const override;

    std::string getUnterfallart() const { return getVorsatz(Vorsatz::Unterfallart); }
    std::string getOrdNrArt() const { return getVorsatz(Vorsatz::OrdNrArt); }
    std::string getVorgang() const { return getVorsatz(Vorsatz::Vorgang); }
    virtual std::string getStNr() const { return getVorsatz(Vorsatz::StNr); }
    std::string getID() const { return getVorsatz(Vorsatz::ID); }
    std::string getIDEhefrau() const { return getVorsatz(Vorsatz::IDEhefrau); }
    std::string getZeitraum() const { return getVorsatz(Vorsatz::Zeitraum); }
    std::string getErstelldatum() const { return getVorsatz(Vorsatz::Erstelldatum); }
    std::string getErstellzeit() const { return getVorsatz(Vorsatz::Erstellzeit); }
    std::string getAbsName() const { return getVorsatz(Vorsatz::AbsName); }
    std::string getAbsStr() const { return getVorsatz(Vorsatz::AbsStr); }
    std::string getAbsPlz() const { return getVorsatz(Vorsatz::AbsPlz); }
    std::string getAbsOrt() const { return getVorsatz(Vorsatz::AbsOrt); }

    void setUnterfallart(std::string wert) { setVorsatz(Vorsatz::Unterfallart, std::move(wert)); }
    void setOrdNrArt(std::string wert) { setVorsatz(Vorsatz::OrdNrArt, std::move(wert)); }
    void setVorgang(std::string wert) { setVorsatz(Vorsatz::Vorgang, std::move(wert)); }
    void setStNr(std::string wert) { setVorsatz(Vorsatz::StNr, std::move(wert)); }
    void setID(std::string wert) { setVorsatz(Vorsatz::ID, std::move(wert)); }
    void setIDEhefrau(std::string wert) { setVorsatz(Vorsatz::IDEhefrau, std::move(wert)); }
    void setZeitraum(std::string wert) { setVorsatz(Vorsatz::Zeitraum, std::move(wert)); }
    void setErstelldatum(std::string wert) { setVorsatz(Vorsatz::Erstelldatum, std::move(wert)); }
    void setErstellzeit(std::string wert) { setVorsatz(Vorsatz::Erstellzeit, std::move(wert)); }
    void setAbsName(std::string wert) { setVorsatz(Vorsatz::AbsName, std::move(wert)); }
    void setAbsStr(std::string wert) { setVorsatz(Vorsatz::AbsStr, std::move(wert)); }
    void setAbsPlz(std::string wert) { setVorsatz(Vorsatz::AbsPlz, std::move(wert)); }
    void setAbsOrt(std::string wert) { setVorsatz(Vorsatz::AbsOrt, std::move(wert)); }

    /// The private Kennnummer of an equal identifier; empty when there is none.
    virtual std::string getPrivateKennnummer(const vindelrules_39_0::IIdentifier& feld) const;
    /// Stores the private Kennnummer of a field once; a second one for an equal identifier keeps the first and
    /// throws PrivateKennnummerFehler.
    void setPrivateKennnummer(const vindelrules_39_0::IIdentifier& feld, std::string kennnummer);

    /// Texts about the declaration that the host may attach; the plug-in sets none of them.
    const std::string& getDatenart() const { return datenart_; }
    const std::string& getVerfahren() const { return verfahren_; }
    const std::string& getTestmerker() const { return testmerker_; }
    const std::string& getHerstellerId() const { return herstellerId_; }
    const std::string& getTelenummer() const { return telenummer_; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    const std::string& getTransferticket() const { return transferticket_; }
    void setDatenart(std::string text) { datenart_ = std::move(text); }
    void setVerfahren(std::string text) { verfahren_ = std::move(text); }
    void setTestmerker(std::string text) { testmerker_ = std::move(text); }
    void setHerstellerId(std::string text) { herstellerId_ = std::move(text); }
    void setTelenummer(std::string text) { telenummer_ = std::move(text); }
    void setOrdnungsbegriff(std::string text) { ordnungsbegriff_ = std::move(text); }
    void setTransferticket(std::string text) { transferticket_ = std::move(text); }

    /// Further texts per field, several allowed for equal identifiers; the plug-in adds none.
    using WeitereWerte = std::multimap<QORIdentifier, std::string>;
    const WeitereWerte& getWeitereWerte() const { return weitereWerte_; }
    void addWeiterenWert(const vindelrules_39_0::IIdentifier& feld, std::string text);

protected:
    /// The identifier under which a Vorsatz field is stored.
    virtual const QORIdentifier& vorsatzIdentifier(Vorsatz feld) const;

    std::string getVorsatz(Vorsatz feld) const { return getWert(vorsatzIdentifier(feld)); }
    void setVorsatz(Vorsatz feld, std::string wert) { setWert(vorsatzIdentifier(feld), std::move(wert)); }

    /// The identifier of a path with the indices {1, 1}.
    static QORIdentifier vorsatzPfad(std::string pfad) { return QORIdentifier(std::move(pfad), Indices{1, 1}); }

private:
    using Indices = QORIdentifier::Indices;

    std::string datenart_;
    std::string verfahren_;
    std::string testmerker_;
    std::string herstellerId_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
    std::string transferticket_;
    std::map<QORIdentifier, std::string> privateKennnummern_;
    WeitereWerte weitereWerte_;
};

}  // namespace tavo::qor2
