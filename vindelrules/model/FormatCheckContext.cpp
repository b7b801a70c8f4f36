/*
 * Turns a fault found by a formal check into an entry in the sink plus a result code; the
 * context-based variant completes the text, then delegates.
 */
#include "vindelrules/model/FormatCheckContext.h"

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/model/FehlerKeys.h"
#include "vindelrules/model/FehlerLookup.h"
#include "vindelrules/model/IFormatDefinition.h"

namespace vindelrules_39_0 {

std::int32_t reportFormatError(IErgebnis* ergebnis, const std::string& key, const IIdentifier* feld,
                               const std::string& text, bool quiet) {
    // A null sink acts like `quiet`; a null `feld` is still reported, but with an empty identifier
    // set.
    if (!quiet && ergebnis != nullptr) {
        IdentifierSet felder;
        if (feld != nullptr) felder.insert(feld);
        ergebnis->fehler(REGELNAME_FORMALE_PRUEFUNG, key, feld, text, ART_WERTFEHLER, felder, {}, {});
    }
    return key == IFeldtypVordefiniertFehlerIds::testIDNummer ? IFormatDefinition::PRUEFUNG_NUR_TEST_ID_NUMMER
                                                              : IFormatDefinition::PRUEFUNG_FEHLER;
}

std::int32_t reportFormatErrorForField(const std::string& key, const std::string& text,
                                       const FormatCheckContext& kontext) {
    // The name is substituted before `quiet` is tested, so `kontext` must support it even when
    // nothing is reported.
    return reportFormatError(kontext.ergebnis, key, kontext.feld, substituteFieldName(text, kontext), kontext.quiet);
}

}  // namespace vindelrules_39_0
