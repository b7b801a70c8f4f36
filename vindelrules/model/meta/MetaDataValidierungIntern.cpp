/*
 * Answers the questions of a validation run by looking up a field, group or rule in the data type
 * and returning one of its properties. Answers given by reference are no copies, so they must not
 * be used after the data type, which owns this view, is gone. A miss is handled differently by
 * method: some throw std::invalid_argument, others answer false, null, 0, NUMBER_NONE or an empty
 * set. The legal characters are the only state that can be changed through this view.
 */
#include "vindelrules/model/meta/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "vindelrules/model/MetaWert.h"
#include "vindelrules/model/meta/MetaContainer.h"
#include "vindelrules/model/meta/MetaDatenartVZApp.h"
#include "vindelrules/model/meta/MetaFeld.h"
#include "vindelrules/model/meta/MetaRegel.h"

namespace vindelrules_39_0 {

namespace {

// Being noreturn, this may stand as the last statement of a function that returns a reference,
// which is how the lookups below end after a miss.
[[noreturn]] void feldUnbekannt(const std::string& name) {
    throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

[[noreturn]] void containerUnbekannt(const std::string& name) {
    throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
}

}  // namespace

void MetaDataValidierungIntern::setErlaubteZeichen(const ErlaubteZeichen& zeichen) {
    // The caller may hand back the very reference that getErlaubteZeichen gave out; the address
    // test makes that a no-op.
    if (&zeichen != &erlaubteZeichen_) erlaubteZeichen_ = zeichen;
}

const std::vector<std::string>& MetaDataValidierungIntern::getUSBIndexFeldnamen() const {
    return datenart_.getUSBIndexFeldnamen();
}

const boost::posix_time::ptime& MetaDataValidierungIntern::getVZFuerDatumsErgaenzung() const {
    return datenart_.getVZFuerDatumsErgaenzung();
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return datenart_.getDaten().anwendung;
}
const std::string& MetaDataValidierungIntern::getDatenart() const {
    return datenart_.getDaten().datenart;
}
bool MetaDataValidierungIntern::istVZbasiert() const {
    return datenart_.getDaten().vzBasiert;
}
const std::string& MetaDataValidierungIntern::getVZ() const {
    return datenart_.getVZText();
}
const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return datenart_.getDaten().appVersion;
}
const std::string& MetaDataValidierungIntern::getVersion() const {
    return datenart_.getDaten().version;
}
char MetaDataValidierungIntern::getDezimaltrenner() const {
    return datenart_.getDaten().dezimaltrenner;
}

std::int32_t MetaDataValidierungIntern::getVZJahr() const {
    // The flag decides, not the year: a data type with vz 2021 but vzBasiert false answers 2000.
    return datenart_.getDaten().vzBasiert ? datenart_.getDaten().vz : 2000;
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    // Fields are tried by unique name before groups by path, so a text that fits both yields the
    // field's path. When neither fits, the message speaks of a container.
    if (const MetaFeld* feld = datenart_.feldEindeutig(name)) return feld->getPfad();
    if (const MetaContainer* container = datenart_.container(name)) return container->getPfad();
    containerUnbekannt(name);
}

const std::string& MetaDataValidierungIntern::getFeldname(const std::string& x) const {
    // Unlike getPfadName this takes a field's path as well as its unique name. A group has no
    // unique name here and is answered with its path.
    if (const MetaFeld* feld = datenart_.feld(x)) return feld->getUniqueName();
    if (const MetaContainer* container = datenart_.container(x)) return container->getPfad();
    feldUnbekannt(x);
}

bool MetaDataValidierungIntern::istFeld(const std::string& x) const {
    return datenart_.feld(x) != nullptr;
}

bool MetaDataValidierungIntern::istContainer(const std::string& x) const {
    return datenart_.container(x) != nullptr;
}

const Indices& MetaDataValidierungIntern::getMaxIndicesFeld(const IMetaFeld& feld) const {
    // The argument is known only as an interface, so the value is read by key instead of through
    // the typed accessor that the next method uses.
    return wertAls<Indices>(feld, KEY_MaxIndices);
}

const Indices& MetaDataValidierungIntern::getMaxIndicesFeldname(const std::string& name) const {
    if (const MetaFeld* feld = datenart_.feldEindeutig(name)) return feld->getMaxIndices();
    feldUnbekannt(name);
}

const Indices& MetaDataValidierungIntern::getMaxIndicesContainer(const std::string& pfad) const {
    if (const MetaContainer* container = datenart_.container(pfad)) return container->getMaxIndices();
    containerUnbekannt(pfad);
}

std::int32_t MetaDataValidierungIntern::getValidierung(const std::string& name) const {
    if (const MetaFeld* feld = datenart_.feldEindeutig(name)) return feld->getInterneNr();
    feldUnbekannt(name);
}

bool MetaDataValidierungIntern::istLomp() const {
    return datenart_.getDaten().quellDatenart;
}

bool MetaDataValidierungIntern::istEindeutigerName(const std::string& name) const {
    // True as soon as the name leads to a field. Whether the data type as a whole has unique field
    // names is a table flag, answered by istFeldnamenEindeutig.
    return datenart_.feldEindeutig(name) != nullptr;
}

bool MetaDataValidierungIntern::istFeldnamenEindeutig() const {
    return datenart_.getDaten().feldnamenEindeutig;
}

const std::vector<const IMetaFeld*>& MetaDataValidierungIntern::getIndexFields(const std::string& pfad) const {
    if (const MetaContainer* container = datenart_.container(pfad)) return container->getIndexFelder();
    containerUnbekannt(pfad);
}

bool MetaDataValidierungIntern::istIndexField(const std::string& name) const {
    // An unknown name is answered with false rather than an exception.
    const MetaFeld* feld = datenart_.feldEindeutig(name);
    return feld != nullptr && feld->istIndexFeld();
}

bool MetaDataValidierungIntern::hatIndexFields() const {
    return datenart_.hatIndexFelder();
}

const std::set<const RtInternalIdentifier*>& MetaDataValidierungIntern::getReferenzierteFelder(
    const std::string& regel) const {
    if (const MetaRegel* gefunden = datenart_.regel(regel)) return gefunden->getReferenzierteFelder();
    // The member set is never filled and exists so that a reference can be returned here. A caller
    // cannot tell an unknown rule from one without references.
    return keineReferenzen_;
}

bool MetaDataValidierungIntern::istExplicitlyMandatory(const std::string& x) const {
    if (const MetaFeld* feld = datenart_.feld(x)) return feld->istExplicitlyMandatory();
    feldUnbekannt(x);
}

const IMetaFeld& MetaDataValidierungIntern::getMetaFeld(const std::string& x) const {
    if (const MetaFeld* feld = datenart_.feld(x)) return *feld;
    throw std::invalid_argument("The set of fields does not contain <" + x + ">.");
}

std::set<std::string> MetaDataValidierungIntern::getFeldnamen(const std::string& pfad) const {
    std::set<std::string> namen = getFelderDesContainers(pfad);
    // The result mixes two kinds of text: unique names for the fields and paths for the
    // sub-groups. An unknown path gives an empty set, since both parts are then empty.
    namen.merge(getUnterContainer(pfad));
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getUnterContainer(const std::string& pfad) const {
    std::set<std::string> pfade;
    if (const MetaContainer* container = datenart_.container(pfad)) {
        // Only the direct sub-groups listed by the group are taken; there is no descent into their
        // own sub-groups.
        for (const IMetaContainer* unter : container->getUnterContainer()) {
            pfade.insert(wertAls<std::string>(*unter, KEY_PfadName));
        }
    }
    return pfade;
}

std::set<std::string> MetaDataValidierungIntern::getFelderDesContainers(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const MetaContainer* container = datenart_.container(pfad)) {
        for (const IMetaFeld* feld : container->getFelder()) namen.insert(wertAls<std::string>(*feld, KEY_UniqueName));
    }
    return namen;
}

std::int32_t MetaDataValidierungIntern::getMaxUSB(const std::string& name) const {
    return datenart_.getMaxUSB(name);
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& name) const {
    // Looks among the unique names only, so a field's path finds nothing unless it is also a
    // unique name. The pointer returned refers to the format held by the field, and the caller
    // must test it for null.
    const MetaFeld* feld = datenart_.feldNachUniqueName(name);
    return feld != nullptr ? &feld->getFormat() : nullptr;
}

std::int32_t MetaDataValidierungIntern::getMaxZeile(const std::string& name) const {
    const MetaFeld* feld = datenart_.feldNachUniqueName(name);
    // 0 marks an unknown name here, whereas a field record that leaves maxZeile out carries 1.
    return feld != nullptr ? feld->getMaxZeile() : 0;
}

const SortInfo& MetaDataValidierungIntern::getSortInfo() const {
    return datenart_.getSortInfo();
}

}  // namespace vindelrules_39_0
