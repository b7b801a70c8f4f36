#include "vindelrules/core/Exceptions.h"

#include <utility>

namespace vindelrules_39_0 {

VindelRulesException::VindelRulesException(std::string anwendung, std::string jahrOderVersion, std::string datenart,
                                           const std::string& message)
    : std::runtime_error(message),
      anwendung_(std::move(anwendung)),
      jahrOderVersion_(std::move(jahrOderVersion)),
      datenart_(std::move(datenart)) {}

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel,
                                                                     const IMetaEntity* speicher)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel + "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(schluessel),
      speicher_(speicher) {}

}  // namespace vindelrules_39_0
