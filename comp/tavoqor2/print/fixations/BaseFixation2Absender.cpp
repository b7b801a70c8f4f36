// The parts of BaseFixation2 that name people: the taxpayers, the tax office and the sender blocks.
#include "comp/tavoqor2/data/Empfaenger.h"
#include "comp/tavoqor2/data/QORDaten.h"
#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/fixations/BaseFixation2.h"
#include "comp/tavoqor2/print/fixations/PrintVariableNames.h"
#include "host/api/IHostDefinitionen.h"
#include "host/api/IPrintDaten.h"
#include "util/Convert.h"
#include "util/NumberText.h"
#include "util/Utf8.h"

namespace tavo::print2::businesslogic {

namespace iface = plugin2::iface;
using namespace druckvariable;
using qor2::hostLog;

namespace {

/// The value of a field that the data set knows; null for one it does not.
const std::string* wertOf(const DataSetServiceTAVODataImpl& service, const std::string& feldid) {
    const DataField* field = service.getDataField(feldid);
    return field == nullptr ? nullptr : &field->getWert();
}

std::string wertOrEmpty(const DataSetServiceTAVODataImpl& service, const std::string& feldid) {
    const std::string* wert = wertOf(service, feldid);
    return wert == nullptr ? std::string() : *wert;
}

std::string inputText(const SimplyTypedMap& inputVariables, const std::string& name) {
    std::string value;
    inputVariables.getStringVariable(name, value);
    return value;
}

std::string absenderVariable(std::int32_t block, const char* suffix) {
    return kExportAbsender + util::toString(block) + suffix;
}

void logOhneDatenfeldservice() {
    hostLog(iface::LOG_ERROR, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
}

}  // namespace

void BaseFixation2::exportSteuernamen(const DataSetServiceTAVODataImpl& service, const SimplyTypedMap& inputVariables,
                                      SimplyTypedMap& exportVariables) {
    const std::string nachname1 = inputText(inputVariables, kFeldidStpfl1Nachname);
    const std::string vorname1 = inputText(inputVariables, kFeldidStpfl1Vorname);
    if (nachname1.empty() && vorname1.empty()) return;

    std::string namen;
    if (const std::string* wert = wertOf(service, nachname1)) namen += *wert;
    if (const std::string* wert = wertOf(service, vorname1)) namen += " " + *wert;
    namen = util::trim(namen);
    if (namen.empty()) {
        if (inputText(inputVariables, kStpflNameOptional) != "ja")
            hostLog(iface::LOG_ERROR, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" + nachname1 +
                                          "< oder >" + vorname1 + "< muss im Nutzdatensatz vorhanden sein.");
        return;
    }
    bool undGeschrieben = false;
    if (const std::string* wert = wertOf(service, inputText(inputVariables, kFeldidStpfl2Nachname))) {
        namen += " und " + *wert;
        undGeschrieben = true;
    }
    if (const std::string* wert = wertOf(service, inputText(inputVariables, kFeldidStpfl2Vorname)))
        namen += (undGeschrieben ? " " : " und ") + *wert;
    exportVariables.setStringVariable(kExportSteuernamen, util::trim(namen));
}

void BaseFixation2::exportFinanzamtName(const iface::IPrintDaten* printDaten, SimplyTypedMap& exportVariables) {
    if (printDaten == nullptr) {
        hostLog(iface::LOG_ERROR, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const auto* block = dynamic_cast<const qor2::QORDaten*>(&printDaten->getNutzdatenblock());
    if (block == nullptr) {
        hostLog(iface::LOG_ERROR, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const qor2::Empfaenger empfaenger = qor2::empfaengerOf(*block);
    const std::string& nummer = empfaenger.text;
    const iface::IHostDefinitionen* definitionen = printDaten->getDruckParameter();
    std::string name1, name2, strasse, plz, ort;
    std::string name;
    if (empfaenger.istFinanzamt() && definitionen != nullptr &&
        definitionen->getFinanzamtAdresse(nummer, name1, name2, strasse, plz, ort, 0) == 0) {
        name = name2.empty() ? name1 : name1 + " " + name2;
    } else {
        hostLog(iface::LOG_ERROR, "Kann Namen fuer Finanzamt mit Nr=" + nummer + " nicht ermitteln - vermerke Nummer");
        name = nummer;
    }
    exportVariables.setStringVariable(kExportFinanzamtname, name);
}

void BaseFixation2::exportAbsenderWerte(FormatState& state, const SimplyTypedMap& inputVariables,
                                        SimplyTypedMap& exportVariables, std::int32_t block,
                                        const std::string& ueberschrift, const Absenderfelder& felder) {
    DataSetServiceTAVODataImpl* service = nullptr;
    if (!getDataSetService(state, service)) {
        logOhneDatenfeldservice();
        return;
    }
    const std::string plz = wertOrEmpty(*service, felder.plz);
    const std::string ort = wertOrEmpty(*service, felder.ort);
    const std::string telefon = wertOrEmpty(*service, felder.telefon);
    const std::string email = wertOrEmpty(*service, felder.email);
    exportVariables.setStringVariable(absenderVariable(block, kAbsenderUeberschrift), ueberschrift);
    exportVariables.setStringVariable(absenderVariable(block, kAbsenderName), wertOrEmpty(*service, felder.name));
    exportVariables.setStringVariable(absenderVariable(block, kAbsenderStrasseMitHausNr),
                                      wertOrEmpty(*service, felder.strasse));
    exportVariables.setStringVariable(absenderVariable(block, kAbsenderPlzort), plz.empty() ? ort : plz + " " + ort);
    if (!telefon.empty())
        exportVariables.setStringVariable(absenderVariable(block, kAbsenderTelefonnr),
                                          inputText(inputVariables, kAbsenderPrefixTelefonnr) + telefon);
    if (!email.empty())
        exportVariables.setStringVariable(absenderVariable(block, kAbsenderEmail),
                                          inputText(inputVariables, kAbsenderPrefixEmail) + email);
}

bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& inputVariables,
                                   SimplyTypedMap& exportVariables, std::int32_t block, const std::string& ueberschrift,
                                   const Anschriftfelder& felder) {
    DataSetServiceTAVODataImpl* service = nullptr;
    if (!getDataSetService(state, service)) {
        logOhneDatenfeldservice();
        return false;
    }
    const auto wert = [service](const std::string& feldid) { return wertOf(*service, feldid); };
    const std::string* bezeichnung = wert(felder.bezeichnung);
    const std::string* name = wert(felder.name);
    if (bezeichnung == nullptr && name == nullptr) return false;

    std::string nameZeile;
    if (bezeichnung != nullptr) nameZeile += *bezeichnung + " ";
    if (const std::string* vorname = wert(felder.vorname)) nameZeile += *vorname;
    if (name != nullptr) nameZeile += " " + *name;
    nameZeile = util::trim(nameZeile);

    std::string strasseZeile;
    if (const std::string* str = wert(felder.str)) strasseZeile += *str;
    if (const std::string* hausnummer = wert(felder.hausnummer))
        strasseZeile += " " + util::normalizeDecimal(*hausnummer);
    if (const std::string* zusatz = wert(felder.hNrZusatz)) strasseZeile += " " + *zusatz;

    const std::string* ort = wert(felder.ort);
    const std::string* postfachOrt = wert(felder.postfachOrt);
    const auto mitBlank = [](const std::string* text) { return text == nullptr ? std::string() : " " + *text; };
    std::string plzZeile;
    if (const std::string* plz = wert(felder.plz)) {
        plzZeile = *plz + mitBlank(ort);
    } else if (const std::string* auslandsPlz = wert(felder.auslandsPlz)) {
        plzZeile = *auslandsPlz + mitBlank(ort) + mitBlank(wert(felder.land));
    } else if (const std::string* gkPlz = wert(felder.gkPlz)) {
        plzZeile = *gkPlz + mitBlank(postfachOrt != nullptr ? postfachOrt : ort);
    } else if (const std::string* postfach = wert(felder.postfach)) {
        strasseZeile = "Postfach " + *postfach;
        const std::string* postfachPlz = wert(felder.postfachPlz);
        plzZeile = (postfachPlz != nullptr ? *postfachPlz : std::string()) +
                   mitBlank(postfachOrt != nullptr ? postfachOrt : ort);
    }

    exportVariables.setStringVariable(absenderVariable(block, kAbsenderName), nameZeile);
    exportVariables.setStringVariable(absenderVariable(block, kAbsenderUeberschrift), ueberschrift);
    if (!strasseZeile.empty())
        exportVariables.setStringVariable(absenderVariable(block, kAbsenderStrasseMitHausNr), strasseZeile);
    exportVariables.setStringVariable(absenderVariable(block, kAbsenderPlzort), plzZeile);
    exportDataField(state, felder.telefon, exportVariables, absenderVariable(block, kAbsenderTelefonnr), true,
                    inputText(inputVariables, kAbsenderPrefixTelefonnr));
    if (!felder.email.empty())
        exportDataField(state, felder.email, exportVariables, absenderVariable(block, kAbsenderEmail), true,
                        inputText(inputVariables, kAbsenderPrefixEmail));
    return true;
}

bool BaseFixation2::exportAbsenderAusBasispfad(FormatState& state, const SimplyTypedMap& inputVariables,
                                               SimplyTypedMap& exportVariables, std::int32_t block,
                                               const std::string& ueberschrift, const std::string& basispfad,
                                               const Anschriftfelder& namen, AbsenderLayout layout) {
    const auto pfad = [&basispfad](const std::string& name) { return name.empty() ? name : basispfad + "/" + name; };
    if (layout == AbsenderLayout::Einfach) {
        exportAbsenderWerte(state, inputVariables, exportVariables, block, ueberschrift,
                            {pfad(namen.name), pfad(namen.str), pfad(namen.plz), pfad(namen.ort), pfad(namen.telefon),
                             pfad(namen.email)});
        return true;
    }
    const Anschriftfelder felder{
        pfad(namen.bezeichnung), pfad(namen.vorname),     pfad(namen.name),     pfad(namen.str),
        pfad(namen.hausnummer),  pfad(namen.hNrZusatz),   pfad(namen.plz),      pfad(namen.ort),
        pfad(namen.land),        pfad(namen.auslandsPlz), pfad(namen.postfach), pfad(namen.postfachPlz),
        pfad(namen.postfachOrt), pfad(namen.gkPlz),       pfad(namen.telefon),  pfad(namen.email)};
    return exportAbsender(state, inputVariables, exportVariables, block, ueberschrift, felder);
}

}  // namespace tavo::print2::businesslogic
