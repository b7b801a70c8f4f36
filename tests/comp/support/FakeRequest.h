/*
 * Models one request in memory: the transfer document, its settings and whatever the plug-in
 * stores while it works. A test fills the public members first, runs the code against the
 * interfaces and then reads the same members to see what was written back. FakeVorgang owns the
 * settings and the payload list, but only views the data part.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api/INutzdaten.h"
#include "host/api/ITransferDaten.h"
#include "host/api/IVorgang.h"

namespace tavo::fakes {

namespace iface = plugin2::iface;

/// Transfer data as plain fields; the setters record what the plug-in passes back.
class FakeTransferDaten : public iface::ITransferDaten {
public:
    const std::string& getDatenart() const override { return datenart; }
    // The getters give references to the members, so a change a test makes between two calls is
    // seen at once.
    const std::string& getHerstellerId() const override { return herstellerId; }
    void setEmpfaengerId(const std::string& value) override { empfaengerId = value; }
    void setEmpfaenger(const std::string& value) override { empfaenger = value; }
    bool isFehlerGewuenscht() const override { return fehlerGewuenscht; }
    bool isDruckGewuenscht() const override { return druckGewuenscht; }
    bool isErfolgsdatenFlagA() const override { return erfolgsdatenA; }
    bool isErfolgsdatenFlagB() const override { return erfolgsdatenB; }
    bool isHinweisGewuenscht() const override { return hinweisGewuenscht; }
    bool isKontextValidierung() const override { return kontextValidierung; }
    const std::string& getPdfDateiname() const override { return pdfDateiname; }
    bool isTestfall() const override { return testfall; }
    const std::string& getTransferZeitstempel() const override { return transferZeitstempel; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }
    bool isVorschau() const override { return vorschau; }
    bool isErsteSeiteDruck() const override { return ersteSeiteDruck; }
    const std::string& getFusszeile() const override { return fusszeile; }

    std::string datenart = "UStVA";
    std::string herstellerId = "74931";
    std::string empfaengerId;  ///< as set by the plug-in
    std::string empfaenger;    ///< as set by the plug-in
    // By default errors and hints are wanted while printing is off, so a test of printing has to
    // switch druckGewuenscht on itself.
    bool fehlerGewuenscht = true;
    bool druckGewuenscht = false;
    bool erfolgsdatenA = false;
    bool erfolgsdatenB = false;
    bool hinweisGewuenscht = true;
    bool kontextValidierung = false;
    std::string pdfDateiname;
    bool testfall = false;
    std::string transferZeitstempel;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool signiert = false;
    bool vorschau = false;
    bool ersteSeiteDruck = false;
    std::string fusszeile;
};

/// A request over a transfer document; keeps what the plug-in hands to it.
class FakeVorgang : public iface::IVorgang {
public:
    explicit FakeVorgang(std::string xml = {}) : transferXml(std::move(xml)) {}

    const std::string& getTransferXml() const override { return transferXml; }
    // The reference is not const: setEmpfaenger and setEmpfaengerId called through it change the
    // member that the test reads afterwards.
    iface::ITransferDaten& getTransferDaten() override { return transferDaten; }
    // Null until a list has been set, which lets a test tell a missing list from an empty one.
    iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    // Takes ownership and destroys an earlier list, so pointers obtained from getNutzdaten before
    // this call dangle.
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> liste) override { nutzdaten = std::move(liste); }
    // Only the view is kept, not the characters. The text behind it must stay alive and unchanged
    // as long as datenTeil is read; a view into transferXml, for example, ends when that string is
    // reassigned.
    void setDatenTeil(std::string_view teil) override { datenTeil = teil; }

    std::string transferXml;
    FakeTransferDaten transferDaten;
    std::unique_ptr<iface::INutzdaten> nutzdaten;
    std::string_view datenTeil;
};

}  // namespace tavo::fakes
