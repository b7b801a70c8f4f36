#include "comp/tavoqor2/print/formatter/FormatterRegistry.h"

#include <initializer_list>

#include "comp/tavoqor2/log/HostLog.h"
#include "comp/tavoqor2/print/formatter/DatumFormatter.h"
#include "comp/tavoqor2/print/formatter/EnumerationFormatter.h"
#include "comp/tavoqor2/print/formatter/JaFormatter.h"
#include "comp/tavoqor2/print/formatter/StringFormatter.h"
#include "comp/tavoqor2/print/formatter/VordefiniertFormatter.h"
#include "comp/tavoqor2/print/formatter/ZahlFormatter.h"

namespace tavo::print2::businesslogic::formatter {

const FormatterRegistry& FormatterRegistry::instance() {
    static const FormatterRegistry registry;
    return registry;
}

FormatterRegistry::FormatterRegistry() : default_(makeIntrusive<StringFormatter>()) {
    const auto add = [this](std::initializer_list<const char*> names, const BaseIntrusivePtr<Formatter>& formatter) {
        for (const char* name : names) formatters_.emplace(name, formatter);
    };
    add({"String", "NichtAbgeschlosseneEnumeration", "Bundessteuernummer"}, default_);
    add({"Zahl"}, makeIntrusive<ZahlFormatter>());
    add({"GeldBetragMitCent"}, makeIntrusive<GeldMitCentFormatter>());
    add({"GeldBetragOhneCent"}, makeIntrusive<GeldOhneCentFormatter>());
    add({"Datum"}, makeIntrusive<DatumFormatter>());
    add({"DatumBereich"}, makeIntrusive<DatumBereichFormatter>());
    add({"Ja"}, makeIntrusive<JaFormatter>());
    add({"JaNein"}, makeIntrusive<JaNeinFormatter>());
    add({"EMail", "IDNr", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer", "Länderkürzel", "Laenderkuerzel",
         "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"},
        makeIntrusive<VordefiniertFormatter>());
    add({"Enumeration"}, makeIntrusive<EnumerationFormatter>());
}

const Formatter& FormatterRegistry::find(const std::string& formatName) const {
    const auto entry = formatters_.find(formatName);
    if (entry != formatters_.end()) return *entry->second;
    qor2::hostLog(plugin2::iface::LOG_ERROR,
                  "Unbekanntes Feldformat: " + formatName + ". Es wird das Feldformat 'String' verwendet.");
    return *default_;
}

}  // namespace tavo::print2::businesslogic::formatter
