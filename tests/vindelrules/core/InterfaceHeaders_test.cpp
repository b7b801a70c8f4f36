// The interface headers of the rule runtime compile together in one translation unit.
#include <type_traits>

#include "vindelrules/core/IApplikationsBed.h"
#include "vindelrules/core/IDefdatenSteuernummer.h"
#include "vindelrules/core/IErgebnis.h"
#include "vindelrules/core/IIdentifier.h"
#include "vindelrules/core/ILogger.h"
#include "vindelrules/core/ITeilValidierungChecker.h"
#include "vindelrules/core/IVRValidator.h"
#include "vindelrules/core/IValidatorIntern.h"
#include "vindelrules/model/IDaten.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/IMetaContainer.h"
#include "vindelrules/model/IMetaDataValidierung.h"
#include "vindelrules/model/IMetaDatenartVZApp.h"
#include "vindelrules/model/IMetaEntity.h"
#include "vindelrules/model/IMetaFeld.h"
#include "vindelrules/model/IMetaRegel.h"
#include "vindelrules/model/MetaKeys.h"
#include "vindelrules/model/SortInfo.h"

namespace vindelrules_39_0 {

static_assert(std::is_abstract_v<IIdentifier> && std::has_virtual_destructor_v<IIdentifier>);
static_assert(std::is_abstract_v<IDaten> && std::has_virtual_destructor_v<IDaten>);
static_assert(std::is_abstract_v<IMetaDataValidierung> && std::has_virtual_destructor_v<IMetaDataValidierung>);

}  // namespace vindelrules_39_0
