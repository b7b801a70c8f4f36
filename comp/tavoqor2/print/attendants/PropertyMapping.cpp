#include "comp/tavoqor2/print/attendants/PropertyMapping.h"

#include "host/api/DataField.h"

namespace tavo::print2 {

const std::map<std::string, std::string, std::less<>>& propertyMapping() {
    using P = DataItemSetTAVOData2;
    // Feldformat and Erste_seite_feld carry names that say they are not for the template's use; a template
    // that reads them anyway sees at once where the value came from.
    static const std::map<std::string, std::string, std::less<>> kMapping = {
        {std::string(P::Feldkennung), "feld.kennung"},
        {std::string(P::Kennzahl), "feld.kennzahl"},
        {std::string(P::Kennzahl_ignoriert), "feld.kennzahlIgnoriert"},
        {std::string(P::Lfdnr_vordruck), "feld.lfdnrvordruck"},
        {std::string(P::Mzi), "feld.mzi"},
        {std::string(P::Sachbereich), "feld.sachbereich"},
        {std::string(P::Sonderdruck), "feld.sonderdruck"},
        {std::string(P::Untersachbereich), "feld.untersachbereich"},
        {std::string(P::Wert), "feld.wert"},
        {std::string(P::Wertlaenge), "feld.wert.laenge"},
        {std::string(P::Format), "feld.format"},
        {std::string(P::Anzahlnachkommastellen), "feld.anzahlNachkommastellen"},
        {std::string(P::Index), "feld.index."},
        {std::string(P::Feldformat), "feld.feldformat.wird.nicht.exportiert"},
        {std::string(P::Erste_seite_feld), "feld.ersteSeiteFeld.wird.nicht.exportiert"},
    };
    return kMapping;
}

}  // namespace tavo::print2
