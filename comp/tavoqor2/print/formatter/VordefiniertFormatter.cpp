/*
 * Decides by the field's type name how a value goes out: format settles the field without a type
 * first, then the short dates, then the rest, and sets the Kennzahl value on each path before it
 * returns. Only a tax number involves the host, through landesformat.
 */
#include "comp/tavoqor2/print/formatter/VordefiniertFormatter.h"

#include "comp/tavoqor2/log/HostLog.h"
#include "host/api/IHostDefinitionen.h"
#include "util/NumberText.h"

namespace tavo::print2::businesslogic::formatter {

namespace {

/// The tax number in its state's display format; the number itself when the host cannot convert it.
std::string landesformat(const FieldContext& context, const std::string& steuernummer) {
    const plugin2::iface::IPrintDaten* printDaten = context.getPrintDaten();
    const plugin2::iface::IHostDefinitionen* definitionen =
        printDaten == nullptr ? nullptr : printDaten->getDruckParameter();
    std::string konvertiert;
    // Only an answer of 0 counts as converted; otherwise the text in konvertiert is dropped.
    if (definitionen != nullptr && definitionen->konvertiereSteuernummer(steuernummer, konvertiert) == 0)
        return konvertiert;
    return steuernummer;
}

}  // namespace

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
    const DataField& field = context.getField();
    const std::string& wert = field.getWert();
    const std::string& typ = field.getVordefinierterTyp();
    if (typ.empty()) {
        qor2::hostLog(plugin2::iface::LOG_ERROR, "Illegales Feldformat für VordefiniertFormatter: " + field.getId());
        setKennzahlWert(kennzahlWert, "");
        return wert;
    }
    if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
        setKennzahlWert(kennzahlWert, util::digitsOnly(wert));
        return wert;
    }
    // Set from the unconverted value: a tax number's state format appears in the printed text
    // alone.
    setKennzahlWert(kennzahlWert, wert);
    return typ == "Steuernummer" ? landesformat(context, wert) : wert;
}

}  // namespace tavo::print2::businesslogic::formatter
