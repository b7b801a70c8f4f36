/*
 * Sets up the state of one run and passes its formal errors to the log and the sink. The display
 * view and the run context are built over the command's own copy of the mode. Each error takes its
 * field text from the data set held in the context, so that data set has to be set before the
 * first error is reported.
 */
#include "vindelrules/core/check/CheckCommand.h"

#include <boost/algorithm/string/replace.hpp>

#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/identifiers/RtExternalIdentifier.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IMetaDataValidierung.h"

namespace vindelrules_39_0 {

// Members are initialised in declaration order: `modus_` has to come before the display view and
// the context, which take it or its address.
CheckCommand::CheckCommand(IValidatorIntern* regelwerk, const ValidierungsModus& modus,
                           const IMetaDataValidierung* meta, const ILogger* logger)
    : logger_(logger),
      modus_(modus),
      darstellung_(meta->getDezimaltrenner(), modus_.getDarstellungsInformation(), meta->getVZJahr()),
      regelwerk_(regelwerk),
      meta_(meta),
      kontext_(meta, &modus_, &darstellung_),
      legalChars_(meta->getErlaubteZeichen()),
      reportFormalErrors_(modus_.getRegelart() != ValidierungsModus::HINWEIS),
      defdaten_(modus_.getDefdatenSteuernummer()),
      info_(logger_.isInfoEnabled()) {}

// The temporary mode may end with the delegated call because `modus_` is a copy.
CheckCommand::CheckCommand(IValidatorIntern* regelwerk, const IMetaDataValidierung* meta, const ILogger* logger,
                           const IDaten* daten)
    : CheckCommand(regelwerk, ValidierungsModus(), meta, logger) {
    kontext_.setDaten(daten);
}

CheckCommand::~CheckCommand() = default;

void CheckCommand::reportFormalError(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& key,
                                     const std::string& text, std::int32_t art) {
    report(ergebnis, feld, key, text, art, true);
}

void CheckCommand::reportFormalErrorOhneInfo(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& key,
                                             const std::string& text) {
    report(ergebnis, feld, key, text, ART_WERTFEHLER, false);
}

void CheckCommand::report(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& key, const std::string& text,
                          std::int32_t art, bool infoZeile) {
    if (!reportFormalErrors_) return;
    const IDaten* daten = kontext_.getDaten();
    const std::string feldText = daten->toString(feld);
    // The log line shows the text with its "<fieldName>" placeholder; only the sink gets it filled
    // in.
    if (infoZeile && info_) logger_.info("Feld <" + feldText + "> hat formalen Fehler " + key + ": " + text);
    // Holds the address of the caller's identifier, not a copy of it.
    const IdentifierSet felder{&feld};
    ergebnis->fehler(REGELNAME_FORMALE_PRUEFUNG, key, &feld,
                     boost::algorithm::replace_all_copy(text, "<fieldName>", feldText), art, felder, IdentifierSet(),
                     IdentifierSet());
}

}  // namespace vindelrules_39_0
